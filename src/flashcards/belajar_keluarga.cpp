// The family: nine relatives as cards and in a one-row strip, and a third view that draws the
// family as a tree of ten, the tenth being the child itself ("kamu"). A tap on a member says
// its name; autoplay on the tree says them all once, grandparents first, and stops by itself.
// There is no game button.
#include <array>
#include <chrono>

#include "engine/audio.hpp"
#include "flashcards/flashcard_scene.hpp"
#include "flashcards/topics.hpp"
#include "flashcards/view_buttons.hpp"
#include "kit/card_frame.hpp"
#include "shell/buttons.hpp"
#include "shell/scene.hpp"

namespace flashcards {

using namespace engine;
using namespace std::chrono_literals;

class belajar_keluarga : public FlashcardScene {
public:
    static Ptr<Scene> createScene() {
        return shell::make_layer_scene<belajar_keluarga>("belajar_keluarga");
    }

    int mode_tampilan = 0;  // 0 card, 1 strip, 2 tree
    int index_pohon = 0;    // the member the tree's autoplay says next

    bool init() {
        mode_tampilan = 0;
        index_pohon = 0;
        if (!build({
                .content = &catalog::family,
                .origin = 9,
                .background = "lagu_anak/bg/6.png",
                .parts = {.strip_button = false},
                // The faces are packed at 280 for the strip; they fill it to its edges, so the
                // card shows them at 252, the chin clear of the name band.
                .card = {.picture_scale = 1,
                         .pop_scale = 0.9f,
                         .picture_zoom = 0.1f,
                         .picture_tap = PictureTap::always,
                         .refresh_picture = false},
                .strip = {.scroll_step = 15,
                          .tile = "warna/bar_mini.png",
                          .row_x = kit::even_row(20, 297),
                          .picture_scale = 1},
            }))
            return false;
        build_tree();
        views_.build(ui_layer_, autoplay_, spell_, [this](int view) { choose_view(view); });
        return true;
    }

protected:
    void toggle_autoplay() override {
        if (mode_otomatis) {
            stop_autoplay();
            stop_all_actions();  // the ad ticker too, for the rest of the visit
            return;
        }
        for (Button* b : {spell_, next_, previous_}) b->set_visible(false);
        if (mode_tampilan != 2) return start_autoplay(values().autoplay_seconds);
        mode_otomatis = true;
        kit::show_autoplay(autoplay_, true);
        index_pohon = 0;
        autoplay_->run(forever(sequence(call([this] { func_tree(); }), delay(2s))));
    }

private:
    static constexpr int members = 10;

    void build_tree() {
        const Rect v = visible_area();
        auto bg = Sprite::create("keluarga/belajar/tree/bar.png");
        bg->set_position(v.centre() + Vec2{0, 5});
        bg->set_visible(false);
        tree_ = content_layer_->add(bg);
        for (int i = 0; i < members; ++i) {
            auto b = shell::make_button("keluarga/belajar/tree/" + std::to_string(i) + ".png",
                                        [this, i] { tap_member(i); });
            b->set_position(catalog::family_tree[i].x, catalog::family_tree[i].y);
            tombol_pohon_[i] = tree_->add(b);
        }
    }

    void tap_member(int i) {
        index_pohon = i;
        index_objek = i;  // the card is not redrawn; previous and next wrap from here
        sound().stop_all();
        sound().play(voice(i), false, 1.0f);
    }

    void func_tree() {
        const int m = index_pohon;
        if (m < 0 || m >= members) return;
        sound().play(voice(m), false, 1.0f);
        tombol_pohon_[m]->set_scale(0.3f);
        tombol_pohon_[m]->run(scale_to(1, 1s, Ease::back_out));
        if (m < members - 1) {
            index_pohon = m + 1;
            return;
        }
        index_pohon = 0;
        mode_otomatis = false;
        autoplay_->stop_all_actions();
        kit::show_autoplay(autoplay_, false);
        spell_->set_visible(true);
    }

    void choose_view(int view) {
        views_.light(view);
        mode_tampilan = view;
        strip_.set_open(view == 1);
        frame_->set_visible(view == 0);
        tree_->set_visible(view == 2);
        previous_->set_visible(view == 0);
        next_->set_visible(view == 0);
        spell_->set_visible(view == 0);
        if (view == 1) return;
        mode_otomatis = false;
        autoplay_->stop_all_actions();
        kit::show_autoplay(autoplay_, false);
    }

    Sprite* tree_ = nullptr;
    std::array<Button*, members> tombol_pohon_{};
    ViewButtons views_;
};

Ptr<Scene> create_belajar_keluarga() { return belajar_keluarga::createScene(); }

}  // namespace flashcards
