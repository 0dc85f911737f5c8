/*
 * Turns the download percent and flags in splash::Globals into what the tile bars show, and probe
 * answers into an online flag. After start(), two loops feed the bars: poll() consumes the flags,
 * while cek_koneksi() repeats on a timer and hands its answer to onHttnRequestCompleted(). Both
 * write through each_bar(), so a label shows whichever wrote last. The store keys
 * "assets_tersedia" and "pernah_melakukan_pad" decide whether start() sets up anything and whether
 * the host is still asked for the pack.
 */
#include "shell/pack_progress.hpp"

#include <chrono>
#include <cstdio>
#include <string>

#include "engine/audio.hpp"
#include "engine/log.hpp"
#include "engine/store.hpp"
#include "shell/buttons.hpp"
#include "shell/globals.hpp"
#include "shell/host.hpp"
#include "shell/settings.hpp"

namespace shell {

using namespace std::chrono_literals;
using namespace engine;

namespace {

// One string shared by all nodes, filled from the settings on first use. The probe reads it anew
// at each request, so a changed address counts from the next probe on.
std::string& probe_address() {
    static std::string url = settings::probe_url;
    return url;
}

constexpr std::string_view installing = "sedang\nmemasang data";
constexpr std::string_view offline = "berhenti\nmemuat data\ntidak ada\nkoneksi internet";
constexpr std::string_view offline_body =
    "supaya bisa membuka menu ini\nharus diunduh dulu\nkamu tidak memiliki koneksi "
    "internet\nsilakan hidupkan koneksi internetmu";

// "%.f" rounds to a whole number, so 42.4 gives "42%" on the second line. The percent sign is
// passed as an argument because a bare one in the format would start a conversion.
std::string progress_text(double percent) {
    char text[64];
    std::snprintf(text, sizeof text, "Memuat Data\n%.f%s", percent, "%");
    return text;
}

// Taken off on both sides: a tile 300 wide leaves the label 300 - 2 * 8 = 284.
constexpr float tile_inset = 8;

Ptr<Label> white_label(std::string_view text, float size, float line_height) {
    auto l = Label::create(text, "font/fredoka.ttf", size);
    l->set_text_color(Color::white());
    l->set_line_height(line_height);
    l->set_box({600, 0}, HAlign::centre);
    return l;
}

}  // namespace

void PackProgress::set_probe_url(std::string_view url) { probe_address() = std::string(url); }
const std::string& PackProgress::probe_url() { return probe_address(); }

Ptr<PackProgress> PackProgress::create(Look look) { return make<PackProgress>(look); }

// The three nodes become children of the entry, and bars_ keeps plain pointers to them, so the
// entries must stay alive for as long as this node updates its bars.
void PackProgress::add_bar(Node* entry, bool never) {
    bool hub = look_ == Look::hub;
    Vec2 centre = entry->content_size().centre();
    auto bar = LoadingBar::create(
        hub ? "varezozu/download/loadingbar.png" : "varezozu/download/loadingbar2.png", 100);
    bar->place(centre, anchor::centre);
    bar->set_rotation(270);
    auto frame =
        Sprite::create(hub ? "varezozu/download/bar_mini.png" : "varezozu/download/bar_mini2.png");
    frame->place(centre, anchor::centre);
    auto label =
        hub ? white_label("memuat data\n50%", 25, 35) : white_label("memuat data\n50%", 40, 55);
    // The longest notice (no connection, four lines) stays on the tile: within its width less
    // an inset and half its height, set smaller if it must be, never below a readable size.
    label->set_box({entry->width() - 2 * tile_inset, entry->height() / 2}, HAlign::centre);
    label->shrink_to_fit(hub ? 23 : 30);
    label->place(centre, anchor::centre);

    // The bar is fed what is still missing: at 30 percent downloaded it is set to 70. poll() uses
    // the same reversal, and the two must stay in step.
    double percent = splash::Globals::persendownload;
    bar->set_percent(static_cast<float>(100 - percent));
    label->set_text(splash::Globals::sedang_transfer_assets ? std::string(installing)
                                                            : progress_text(percent));
    bool hide = never || store().get_bool("assets_tersedia");
    for (Node* n : {static_cast<Node*>(bar.get()), static_cast<Node*>(frame.get()),
                    static_cast<Node*>(label.get())})
        n->set_visible(!hide);
    Bar b{entry->add(bar), entry->add(frame), entry->add(label)};
    // An entry that never needs the pack stays out of bars_, otherwise the next progress step in
    // poll() would make its hidden frame visible again.
    if (!never) bars_.push_back(b);
}

void PackProgress::build_notice(Node* parent, Vec2 at) {
    auto panel = Sprite::create("notif/download/bar.png");
    panel->place(at, anchor::centre);
    panel->set_visible(false);
    auto title = Label::create("sedang memuat data", "font/fredoka.ttf", 38);
    title->set_text_color(Color::white());
    title->set_align(HAlign::centre);
    title->set_position(354.5f, 335.5f);
    auto body = Label::create("Aplikasi dalam proses\nmemuat data\nmohon bersabar menunggu ya",
                              "font/fredoka.ttf", 30);
    body->set_text_color(Color::black());
    body->set_line_height(45);
    body->set_box({600, 0}, HAlign::centre);
    body->set_position(354.5f, 172);
    Sprite* p = panel.get();
    // Closing shrinks the panel to scale 0 and leaves it marked visible; show_notif_download()
    // starts from scale 0 again. Its actions are stopped first so that an opening still growing
    // does not pull against the shrinking.
    auto close = make_button("notif/download/b_close.png", [p] {
        sound().stop_all();
        p->stop_all_actions();
        p->run(scale_to(0, 0.3s, Ease::circle_in));
    });
    close->set_position(652.5f, 325.5f);
    title_ = panel->add(title);
    body_ = panel->add(body);
    panel->add(close);
    panel_ = parent->add(panel);
}

// With the pack already installed this returns early, and on_ready is kept but not called. Build
// the notice first if the probe is to run on its body; without one it runs on this node.
void PackProgress::start(std::function<void()> on_ready) {
    on_ready_ = std::move(on_ready);
    if (store().get_bool("assets_tersedia")) return;
    // The repetition runs on the notice's body, so it ends with the scene.
    Node* runner = body_ ? static_cast<Node*>(body_) : this;
    runner->run(forever(sequence(call([this] { cek_koneksi(); }), delay(5s))));
    on_update([this](float) { poll(); });
}

void PackProgress::cek_koneksi() {
    http().get(probe_address(), Weak<Ref>(this),
               [this](const HttpResponse& r) { onHttnRequestCompleted(r); });
}

void PackProgress::onHttnRequestCompleted(const HttpResponse& response) {
    if (response.status == 200) {
        log("koneksi internet ada");
        online_ = true;
        // The host is asked again at each successful probe until poll() has seen a percent above 0
        // and stored the key.
        if (!store().get_bool("pernah_melakukan_pad")) callcek_assetspack();
        return;
    }
    log("tidak ada koneksi internet");
    online_ = false;
    each_bar([](const Bar& b) {
        // 100 is the reversed scale's value for nothing downloaded yet.
        b.bar->set_percent(100);
        b.frame->set_visible(false);
        b.label->set_text(offline);
    });
}

// Seen progress adds 2 and being online adds 1: online before any progress gives 1, offline after
// some progress gives 2.
int PackProgress::notice_type() const {
    bool seen = store().get_bool("pernah_melakukan_pad");
    return seen ? (online_ ? 3 : 2) : (online_ ? 1 : 0);
}

// Types 0 and 2 share the offline text; 3 falls to the default, the one case with a voice, and
// stops other sounds before playing it. Without a built notice the call does nothing.
void PackProgress::show_notif_download(int type) {
    if (!panel_) return;
    switch (type) {
        case 0:
        case 2:
            title_->set_text("internet tidak terhubung");
            body_->set_text(offline_body);
            break;
        case 1:
            title_->set_text("proses memuat data");
            body_->set_text(
                "memuat data dalam proses\nmohon bersabar menunggu\npastikan internetmu "
                "terkoneksi");
            break;
        default:
            title_->set_text("sedang memuat data");
            body_->set_text("sedang memuat data aplikasi\nmohon bersabar menunggu");
            sound().stop_all();
            sound().play("sfx/voice/notif_memuat_data.mp3", false, 1.0f);
            break;
    }
    panel_->set_visible(true);
    panel_->set_scale(0);
    panel_->run(scale_to(1, 0.5s, Ease::circle_out));
}

// The three checks run in the order of a download, so if several flags are up in one frame the
// later stage has the last word on the bars.
void PackProgress::poll() {
    using splash::Globals;
    // exchange() reads and clears in one step, so each raised flag is handled once. As the percent
    // is read after the clearing, a flag raised meanwhile waits for the next frame.
    if (Globals::can_set_persen.exchange(false)) {
        double percent = Globals::persendownload;
        each_bar([percent](const Bar& b) {
            // An offline answer hides the frame; fresh progress brings it back.
            if (!b.frame->visible()) b.frame->set_visible(true);
            b.bar->set_percent(static_cast<float>(100 - percent));
            b.label->set_text(progress_text(percent));
        });
        if (percent > 0 && !store().get_bool("pernah_melakukan_pad"))
            store().set_bool("pernah_melakukan_pad", true);
    }
    if (Globals::assetspack_in_transfer.exchange(false)) {
        // Kept set so that add_bar() gives bars made later the installing text too.
        Globals::sedang_transfer_assets = true;
        each_bar([](const Bar& b) {
            b.bar->set_visible(false);
            b.label->set_text(installing);
        });
    }
    if (Globals::assetspack_ready.exchange(false)) {
        stop_update();
        store().set_bool("assets_tersedia", true);
        add_pack_search_path();
        // The probe runs on the body or on this node, depending on what start() found, so both are
        // stopped.
        if (body_) body_->stop_all_actions();
        stop_all_actions();
        each_bar([](const Bar& b) {
            b.bar->set_visible(false);
            b.frame->set_visible(false);
            b.label->set_visible(false);
        });
        if (on_ready_) {
            // The local copy keeps the callable alive if the callback destroys this node, and
            // on_ready_ with it.
            auto fn = on_ready_;
            fn();
        }
    }
}

void PackProgress::each_bar(const std::function<void(const Bar&)>& fn) const {
    for (const Bar& b : bars_) fn(b);
}

}  // namespace shell
