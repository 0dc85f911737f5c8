// Traffic signs and lights: 49 cards in five groups chosen by buttons on the card, each group
// with its own one-row strip. The name stands as text beside the sign and is never spelled;
// there is no game. Autoplay follows the voices: each spoken name that ends shows the next.
#include <array>
#include <string>

#include "engine/audio.hpp"
#include "engine/label.hpp"
#include "flashcards/flashcard_scene.hpp"
#include "flashcards/topics.hpp"
#include "kit/card_frame.hpp"
#include "shell/buttons.hpp"
#include "shell/scene.hpp"

namespace flashcards {

namespace {
constexpr int groups = 5;
constexpr std::array<int, 4> scroll_steps = {28, 20, 28, 26};
constexpr float pitch = 377;  // from one tile's left edge to the next
constexpr engine::Vec2 picture_at{231, 192};
constexpr float name_y = 192;        // the name's middle on the card, beside the sign
constexpr float smallest_name = 36;  // a size every parent reads at arm's length
const std::string ui = "multi_tombol/ui_mengenal/";

std::string group_button(const char* look, int g) {
    return "rambu/" + std::string(look) + std::to_string(g) + ".png";
}
}  // namespace

class belajar_rambu : public FlashcardScene {
public:
    static engine::Ptr<engine::Scene> createScene() {
        return shell::make_layer_scene<belajar_rambu>("belajar_rambu");
    }

    bool init() {
        return build({
            .content = &catalog::traffic_signs,
            .parts = {.name_picture = false, .strip = false, .spelling = false},
            .card =
                {.frame_lift = -10, .picture_scale = 1, .pop_scale = 1, .refresh_picture = false},
            .stops = {.before_name = true},
        });
    }

private:
    [[nodiscard]] const catalog::SignGroup& group() const { return catalog::sign_groups[kategori]; }
    [[nodiscard]] int item_count() const override { return static_cast<int>(group().names.size()); }
    [[nodiscard]] std::string picture(int i) const override {
        return "rambu/" + std::string(group().folder) + "/" +
               std::to_string(catalog::sign_picture_number(kategori, i)) + ".png";
    }
    [[nodiscard]] std::string voice(int i) const override {
        return "sfx/voice/rambu/" + std::string(group().folder) + "/" + std::to_string(i) + ".mp3";
    }
    [[nodiscard]] std::string display_name(int i) const override {
        return i >= 0 && i < item_count() ? std::string(group().names[i]) : std::string();
    }

    // The name text and the group buttons; the strips, one per group, come once the frame is
    // built, as the pattern builds its own strip after the card.
    void add_to_card() override {
        // A long name is set smaller rather than running down the card or up under the group
        // buttons: its box reaches from 20 over the card's bottom to 10 under the buttons, and
        // from just right of the sign to the card's rim, so that the longest names take three
        // lines rather than five that touch the rim below and the buttons above.
        auto name = engine::Label::create("aaa", "font/scb.ttf", 60);
        name->set_text_color({51, 51, 51, 225});
        name->set_box({500, 2 * (name_y - 20)});
        name->shrink_to_fit(smallest_name);
        name->set_position(655, name_y);
        name_ = frame_->add(name);
        const float xs[groups] = {113, 281, 448, 616, 784};
        for (int g = 0; g < groups; ++g) {
            auto button = shell::make_button(group_button("bk_", g), [this, g] { choose(g); });
            button->set_position(xs[g], 414);
            groups_[g] = frame_->add(button);
        }
        groups_[0]->set_picture(group_button("b_", 0));
        build_strips();
    }

    void build_strips() {
        const int saved = kategori;
        for (int g = 0; g < groups; ++g) {
            kategori = g;
            std::vector<std::string> thumbnails;
            thumbnails.reserve(static_cast<size_t>(item_count()));
            for (int i = 0; i < item_count(); ++i) thumbnails.push_back(picture(i));
            kit::StripLayout layout{.tile = "warna/bar_mini.png",
                                    .row_x = kit::even_row(40, pitch),
                                    .picture_scale = 1,
                                    .first_tag = 999 + 1000 * g};
            if (g < 4)
                layout.scroll_step = scroll_steps[g];
            else
                layout.row_width = strip_width();
            strips_[g].build(content_layer_, frame_->position(), strip_width(), thumbnails, layout);
        }
        kategori = saved;
        // The lights stand still in one centred row.
        kit::Strip& lights = strips_[4];
        lights.view()->set_touch_enabled(false);
        const engine::Node* content = lights.view()->content();
        for (int k = 0; k < lights.size(); ++k)
            lights.tile(k)->place(
                {content->width() / 2 + 300.0f * static_cast<float>(k - 1), content->height() / 2},
                engine::anchor::centre);
    }

    void on_shown() override {
        picture_->set_position(picture_at.x, picture_at.y);
        name_->set_text(display_name(index_objek));
        if (kategori < 4) strips_[kategori].scroll_to(index_objek);
        strips_[kategori].hop(index_objek);
    }

    // Every name said here may carry autoplay on to the next sign when it ends; a stop of all
    // audio cuts it and so never moves on.
    void say_name() override {
        const int id = engine::sound().play(voice(index_objek), false, 1.0f);
        if (id == engine::invalid_sound) return;
        engine::sound().on_finish(id, engine::Weak<engine::Ref>(this), [this] {
            if (!mode_otomatis) return;
            ++index_objek;
            func_objek();
        });
    }

    // The sign pops and speaks again; the name, strip and tile stay as they are.
    void tap_picture() override {
        picture_->set_scale(0.3f);
        picture_->run(engine::scale_to(1, std::chrono::milliseconds(500), engine::Ease::back_out));
        engine::sound().stop_all();
        say_name();
    }

    void toggle_autoplay() override {
        if (mode_otomatis) return stop_autoplay();
        mode_otomatis = true;
        kit::show_autoplay(autoplay_, true, {previous_, next_});
        func_objek();
    }

    void choose(int g) {
        kategori = g;
        for (int b = 0; b < groups; ++b) groups_[b]->set_picture(group_button("bk_", b));
        groups_[g]->set_picture(group_button("b_", g));
        func_objek();
    }

    // Opening a strip also ends the ad ticker for the rest of this scene's life.
    void toggle_strip() override {
        stop_all_actions();
        if (!strip_open_) {
            strip_button_->set_picture(ui + "b_petak_0.png");
            for (kit::Strip& s : strips_) s.set_open(false);
            strips_[kategori].set_open(true);
            frame_->set_visible(false);
            previous_->set_visible(false);
            next_->set_visible(false);
            strip_open_ = true;
            return;
        }
        strip_button_->set_picture(ui + "b_petak_1.png");
        for (kit::Strip& s : strips_) s.set_open(false);
        frame_->set_visible(true);
        previous_->set_visible(!mode_otomatis);
        next_->set_visible(!mode_otomatis);
        picture_->set_position(193, 192);
        strip_open_ = false;
    }

    [[nodiscard]] bool strip_shown() const override { return strip_open_; }

    void tile_test(engine::Vec2 q) override {
        if (mode_otomatis || !(touch_began() == q)) return;
        for (int g = 0; g < groups; ++g) {
            if (!strips_[g].view()->visible()) continue;
            for (int k : strips_[g].tiles_at(q)) {
                index_objek = k;
                func_objek();
            }
        }
    }

    engine::Label* name_ = nullptr;
    std::array<engine::Button*, groups> groups_{};
    std::array<kit::Strip, groups> strips_;
    bool strip_open_ = false;
};

engine::Ptr<engine::Scene> create_belajar_rambu() { return belajar_rambu::createScene(); }

}  // namespace flashcards
