/*
 * Runs one visit as two strands that may end in either order: fetching the panel's files, and the
 * gate of sums. The document's answer leads to downloads in batches and then to create_ast, which
 * builds the panel in a layer that stays hidden until the gate is passed. A wrong answer, a failed
 * fetch, the close button and the key release lead to goto_toko, which acts once per visit. The
 * flags complete_, failed_, leaving_ and leave_when_complete_ tie the strands together, and
 * show_waiting works out from them whether the waiting picture is due.
 */
#include "shell/scenes/sc_toko.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "engine/button.hpp"
#include "engine/files.hpp"
#include "engine/http.hpp"
#include "engine/label.hpp"
#include "engine/log.hpp"
#include "engine/platform.hpp"
#include "engine/random.hpp"
#include "engine/sprite.hpp"
#include "engine/stage.hpp"
#include "shell/buttons.hpp"
#include "shell/navigation.hpp"
#include "shell/scene.hpp"
#include "shell/shop_document.hpp"

namespace sc_toko {
namespace {

using namespace std::chrono_literals;
using namespace engine;
namespace fs = std::filesystem;

constexpr int batch_size = 5;
// The number of answer buttons as well as of drawn values; the offset of 395 in create_verifikasi
// has to suit it.
constexpr int answers = 5;
// The texts on screen write this number out ("Verifikasi 0/3", "3x"), so a change here needs them
// changed too.
constexpr int right_needed = 3;
// Under the writable path this is where create_ast looks for its pictures, so the paths in the
// set-up document have to lead here. The gate's own art has the same folder name but is loaded
// without the writable path.
constexpr const char* folder = "asst_iklan";
// A download that shows no progress for this long is given up, as a failed one is.
constexpr float stall_limit = 30;

constexpr const char* no_document =
    "Tidak dapat memuat data!\nPastikan Perangkat Terhubung Dengan Koneksi Internet";
constexpr const char* no_download =
    "Tidak dapat memuat data!\nPastikan Perangkat Memiliki Koneksi Internet";

// A sum of two numbers whose total is one of five distinct values from 20 to 40.
struct Question {
    std::array<int, answers> values{};
    // The index of the right answer in values, not the answer itself.
    int right = 0;
    int a = 0, b = 0;
};

// The right answer is picked first and then split into two summands, so the sum always matches one
// button. If the total is 33 and a is drawn as 25, b becomes 8; a total of 20 leaves only 20 + 0.
Question draw_question() {
    Question q;
    q.values[0] = random_int(20, 40);
    // A repeat starts the drawing again from the second value; the first stays.
    for (size_t i = 1; i < q.values.size();) {
        int v = random_int(20, 40);
        // Searches the first i values alone: the slots after them may hold zeros or leftovers from
        // a drawing that was started again.
        bool seen = std::find(q.values.begin(), q.values.begin() + static_cast<long>(i), v) !=
                    q.values.begin() + static_cast<long>(i);
        if (seen) {
            i = 1;
        } else {
            q.values[i++] = v;
        }
    }
    q.right = random_int(0, answers - 1);
    int total = q.values[static_cast<size_t>(q.right)];
    q.a = random_int(20, total);
    q.b = total - q.a;
    return q;
}

fs::path writable(const std::string& relative) { return files().writable_path() / relative; }

class Layer : public engine::Layer {
public:
    // Covers a layer that goes away without goto_toko; after goto_toko there is nothing left to
    // cancel and this does nothing.
    ~Layer() override { cancel_transfers(); }

    bool init() {
        Vec2 centre = visible_area().centre();
        auto bg = add(Sprite::create("hp/bg.png"));
        bg->place(centre, anchor::centre);
        panel_layer_ = add(engine::Layer::create());
        panel_layer_->set_visible(false);
        gate_ = add(engine::Layer::create());

        // The error_code overload reports a filesystem failure instead of throwing it, and a
        // folder that already exists is no failure.
        std::error_code ignored;
        fs::create_directories(writable(folder), ignored);
        build_waiting(centre);
        // The panel, gate and waiting layers are made before the request goes out, because its
        // answer can lead to show_waiting and goto_toko, which use them without a null check.
        cek_pembaruan();
        create_verifikasi();
        // The back key goes back to the shop from wherever the visit stands.
        shell::on_any_key_released(this, [this] { goto_toko(); });
        on_update([this](float dt) { watch_downloads(dt); });
        return true;
    }

private:
    // ---- The set-up document.
    void cek_pembaruan() {
        request_ =
            http().get(shell::shop_document_address(), Weak<Ref>(this),
                       [this](const HttpResponse& r) { onHttnRequestCompleted(r); },
                       {.timeout_seconds = 15, .max_bytes = shell::ShopDocument::max_bytes + 1});
    }

    void onHttnRequestCompleted(const HttpResponse& response) {
        // The request is over, so its id is dropped first; 0 means none is under way, and
        // cancel_transfers then leaves it alone.
        request_ = 0;
        if (response.status != 200) {
            log("gagal");
            return no_answer();
        }
        // The precision bounds what is logged to 2000 bytes and has to be an int, hence the cast
        // after the minimum is taken.
        log("file content: %.*s", static_cast<int>(std::min<size_t>(response.body.size(), 2000)),
            response.body.data());
        shell::ShopDocumentReading reading = shell::read_shop_document(response.body);
        if (!reading.document) {
            log("JSON ERROR: \"%s\" IN %zu SYMBOL", reading.error.c_str(), reading.offset);
            return no_answer();
        }
        log("json berhasil di muat");
        doc_ = std::move(*reading.document);
        log("versi : %i", doc_.version);
        for (size_t i = 0; i < doc_.files.size(); ++i) {
            log("link_download_%zu : %s", i, doc_.files[i].address.c_str());
            log("lok_fd_%zu : %s", i, doc_.files[i].path.c_str());
        }
        for (size_t i = 0; i < doc_.buttons.size(); ++i) {
            log("posx_btn_%zu : %i", i, doc_.buttons[i].x);
            log("posy_btn_%zu : %i", i, doc_.buttons[i].y);
        }
        func_download();
    }

    void no_answer() {
        show_message("Gagal Memuat Data", no_document);
        goto_toko();
    }

    // ---- Downloads, five at a time: the next five start once a whole batch has come.
    void func_download() {
        log("memanggil_fungsi_download");
        int total = static_cast<int>(doc_.files.size());
        // A document without files counts as complete at once, and the panel is built from what is
        // already in the folder.
        if (total == 0) return all_downloaded();
        // next_ counts the files that have come, and it equals the first index not yet started
        // because a batch begins only when the one before is complete. With 12 files the calls
        // start 0 to 4, then 5 to 9, then 10 and 11.
        for (int i = next_; i < total; ++i) {
            if (started_in_batch_ == batch_size) {
                started_in_batch_ = 0;
                log("stop");
                break;
            }
            const shell::ShopDocument::File& f = doc_.files[static_cast<size_t>(i)];
            tasks_.push_back(http().download(
                f.address, writable(f.path), Weak<Ref>(this), [this](double) { quiet_ = 0; },
                [this, i](bool ok, const std::string& error) { downloaded(i, ok, error); }));
            ++started_in_batch_;
        }
    }

    void downloaded(int index, bool ok, const std::string& error) {
        if (!ok) return download_failed(index, error);
        quiet_ = 0;
        int total = static_cast<int>(doc_.files.size());
        // The files of a batch may end in another order than they began, so progress is a count,
        // and index serves only the log. After 5 of 12 files the log shows 5 * 100 / 12 = 41%.
        ++next_;
        ++finished_in_batch_;
        log("ejir_download %i", finished_in_batch_);
        if (next_ < total) {
            log("%i.%s", index, doc_.files[static_cast<size_t>(index)].path.c_str());
            log("sedang mengunduh : %i%s", next_ * 100 / total, "%");
            // A last batch of fewer than five never gets here; it ends when next_ reaches the
            // total. The old ids go before the next batch starts, so tasks_ holds that batch's ids
            // alone.
            if (finished_in_batch_ == batch_size) {
                finished_in_batch_ = 0;
                tasks_.clear();
                func_download();
                log("ejir di reset");
            }
            return;
        }
        all_downloaded();
    }

    void all_downloaded() {
        log("semua_file_selesai_di_doenload!.....");
        tasks_.clear();
        complete_ = true;
        show_waiting();
        // Set by a wrong answer given while files were still coming: the visit then ends here and
        // no panel is built.
        if (leave_when_complete_) return goto_toko();
        create_ast();
    }

    // The first failure ends the visit; the batch's other files are given up with it, so a
    // child sees one message however many of them fail.
    void download_failed(int index, const std::string& error) {
        log("ERROR downloading, file %i: %s", index, error.c_str());
        // The flag is set before the transfers are cancelled, so a further failure from the same
        // batch stops at this test after its log line.
        if (failed_) return;
        failed_ = true;
        cancel_transfers();
        show_waiting();
        show_message("Gagal Memuat Data", no_download);
        // Has to come before the delayed return is started, since it would stop that action as
        // well.
        stop_all_actions();
        run(sequence(delay(1s), call([this] { goto_toko(); })));
    }

    // Counts the time since the files under way last showed progress; a stalled file ends the
    // visit as a failed one does.
    void watch_downloads(float dt) {
        // The time is counted only while a batch is under way. One clock serves the whole batch:
        // progress on one file sets it back for the others too.
        if (tasks_.empty() || complete_ || failed_ || leaving_) {
            quiet_ = 0;
            return;
        }
        quiet_ += dt;
        if (quiet_ >= stall_limit) download_failed(next_, "no progress for 30 s");
    }

    // ---- While the visit waits for its files with the gate gone.
    void build_waiting(Vec2 centre) {
        waiting_ = add(engine::Layer::create());
        waiting_->set_visible(false);
        auto ring = waiting_->add(Sprite::create("asst_iklan/veri/tunggu.png"));
        ring->place(centre + Vec2{0, 60}, anchor::centre);
        ring->run(forever(rotate_by(360, 1.2s)));
        auto words = waiting_->add(
            text("sedang memuat data\nmohon tunggu", 44, {77, 77, 77, 255}, centre - Vec2{0, 90}));
        words->set_line_height(56);
    }
    // Shown while the gate is gone and the files are still coming.
    void show_waiting() {
        // Worked out afresh from the flags, so a caller that changes one of them or hides the gate
        // calls this afterwards.
        waiting_->set_visible(!gate_->visible() && !complete_ && !failed_ && !leaving_);
    }

    void cancel_transfers() {
        for (int id : tasks_) http().cancel(id);
        tasks_.clear();
        if (request_) http().cancel(request_);
        request_ = 0;
    }

    // ---- The panel, from the downloaded pictures.
    void create_ast() {
        // The panel layer may still be hidden here. If the gate was passed first, the pop is seen
        // now; if not, answered() plays it again when it uncovers the layer.
        panel_ =
            panel_layer_->add(Sprite::create(writable(std::string(folder) + "/bar.png").string()));
        panel_->place(visible_area().centre(), anchor::centre);
        pop_panel();
        auto close = panel_->add(
            shell::make_button(writable(std::string(folder) + "/b_close.png").string(), [this] {
                shell::play_click();
                goto_toko();
            }));
        close->set_position(1312, 554);
        for (size_t j = 0; j < doc_.buttons.size(); ++j) {
            const shell::ShopDocument::Link& link = doc_.buttons[j];
            // Pictures go by position: the document's first button shows b_0.png, the second
            // b_1.png, so the order of its buttons and the file names must agree.
            std::string picture = std::string(folder) + "/b_" + std::to_string(j) + ".png";
            auto b = panel_->add(
                shell::make_button(writable(picture).string(), [address = link.address] {
                    if (!address.empty()) open_url(address);
                }));
            b->set_position(static_cast<float>(link.x), static_cast<float>(link.y));
        }
    }

    void pop_panel() {
        panel_->stop_all_actions();
        panel_->set_scale(0);
        panel_->run(scale_to(1, 0.5s, Ease::quad_out));
    }

    // ---- The gate: three right sums in a row.
    void create_verifikasi() {
        auto bar = gate_->add(Sprite::create("asst_iklan/veri/bar.png"));
        bar->place(visible_area().centre(), anchor::centre);
        progress_ = bar->add(text("Verifikasi 0/3", 44, Color::white(), {444, 538}));
        auto hint =
            bar->add(text("untuk memastikan anda adalah orang tua\njawab pertanyaan di bawah ini",
                          38, {77, 77, 77, 255}, {444, 418}));
        hint->set_line_height(60);
        question_label_ = bar->add(text("", 70, Color::black(), {444, 291}));
        for (int i = 0; i < answers; ++i) {
            auto b = bar->add(
                shell::make_button("asst_iklan/veri/bar_button.png", [this, i] { answered(i); }));
            float bw = b->width();
            // The first button's left edge stands 395 left of the bar's middle, with gaps of 25
            // between buttons. The row is centred when a button is 138 wide: 5 * 138 + 4 * 25 =
            // 790, twice 395.
            b->place({bar->width() / 2 + bw / 2 - 395 + (bw + 25) * static_cast<float>(i), 200},
                     anchor::top);
            answer_labels_[static_cast<size_t>(i)] =
                b->add(text("", 60, Color::white(), b->content_size().centre()));
        }
        call_soal_verifikasi();
    }

    static Ptr<Label> text(const std::string& s, float size, Color colour, Vec2 at) {
        auto l = Label::create(s, "font/notif.ttf", size);
        l->set_text_color(colour);
        l->set_align(HAlign::centre);
        l->place(at, anchor::centre);
        return l;
    }

    void call_soal_verifikasi() {
        question_ = draw_question();
        for (size_t i = 0; i < answer_labels_.size(); ++i)
            answer_labels_[i]->set_text(std::to_string(question_.values[i]));
        question_label_->set_text(std::to_string(question_.a) + " + " +
                                  std::to_string(question_.b));
    }

    void answered(int i) {
        // The gate can still be on screen during the second before a failed visit leaves and
        // during the fade, so answers given then are dropped.
        if (failed_ || leaving_) return;
        if (i != question_.right) return wrong();
        shell::play_click();
        ++right_;
        progress_->set_text("Verifikasi " + std::to_string(right_) + "/3");
        // The label pops as a whole: the engine's labels draw their letters as one picture.
        progress_->stop_all_actions();
        progress_->set_scale(0);
        progress_->run(scale_to(1, 0.5s));
        if (right_ < right_needed) return call_soal_verifikasi();
        gate_->set_visible(false);
        panel_layer_->set_visible(true);
        show_waiting();
        // With the files not yet here panel_ is null; create_ast then plays the pop itself when
        // they come.
        if (complete_ && panel_) pop_panel();
    }

    // One wrong answer ends the visit rather than starting the count again. With the files already
    // here it leaves at once; otherwise the waiting picture stands until they have come and
    // all_downloaded leaves.
    void wrong() {
        right_ = 0;
        progress_->set_text("Verifikasi 0/3");
        show_message("Jawaban Salah",
                     "Untuk membuka fitur toko anda harus menjawab pertanyaan dengan "
                     "benar\nsebanyak 3x");
        gate_->set_visible(false);
        show_waiting();
        leave_when_complete_ = true;
        if (complete_) goto_toko();
    }

    void goto_toko() {
        // Several paths can meet here, such as a key released during the delay after a failure;
        // only the first one changes the scene.
        if (leaving_) return;
        leaving_ = true;
        show_waiting();
        cancel_transfers();  // a file cut off here leaves no partial copy behind
        // This lets go of the panel and its buttons, so panel_ is cleared with them.
        panel_layer_->remove_all_children();
        panel_ = nullptr;
        stop_all_actions();
        shell::go_to(shell::SceneId::toko, Transition::fade(0.5s));
    }

    shell::ShopDocument doc_;
    int request_ = 0;
    std::vector<int> tasks_;
    // next_ counts finished files over the whole visit; the other two count within a batch and go
    // back to 0 for the next.
    int next_ = 0, started_in_batch_ = 0, finished_in_batch_ = 0;
    bool complete_ = false, leave_when_complete_ = false, failed_ = false, leaving_ = false;
    float quiet_ = 0;  // seconds since the files under way last showed progress
    Node* waiting_ = nullptr;

    Question question_;
    // Right answers in a row, from 0 to right_needed.
    int right_ = 0;
    Node* gate_ = nullptr;
    Node* panel_layer_ = nullptr;
    Sprite* panel_ = nullptr;
    Label* progress_ = nullptr;
    Label* question_label_ = nullptr;
    std::array<Label*, answers> answer_labels_{};
};

}  // namespace

Ptr<Scene> createScene() { return shell::make_layer_scene<Layer>("sc_toko"); }

}  // namespace sc_toko
