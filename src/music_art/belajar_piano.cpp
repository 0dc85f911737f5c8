/*
 * Runs a guided song lesson on a shared piano: picking a song sets the song and note index, and
 * from then on a white key press is compared with the note due there. A right key moves the index
 * on and the next key is hinted; when the notes run out, the finish panel replaces the keyboard.
 * The same tunes also feed the demo, which turns them into playback notes on the piano's overlay.
 * The picker, finish panel, overlay and main panel are shown and hidden by hand, and the back key
 * reads their visibility to decide what to close.
 */
#include "music_art/belajar_piano.hpp"

#include <chrono>
#include <string>

#include "engine/audio.hpp"
#include "engine/button.hpp"
#include "engine/log.hpp"
#include "engine/stage.hpp"
#include "music_art/lesson_tunes.hpp"
#include "music_art/piano.hpp"
#include "shell/ads.hpp"
#include "shell/buttons.hpp"
#include "shell/navigation.hpp"
#include "shell/scene.hpp"

namespace belajar_piano {

using namespace engine;
using namespace std::chrono_literals;
using music_art::Piano;

namespace {

const Piano::FlyPoints kFly{{{163, 346},
                             {55, 523},
                             {163, 535},
                             {280, 523},
                             {1025, 346},
                             {914, 523},
                             {1025, 535},
                             {1142, 523}}};

Ptr<Button> button(std::string_view picture, std::function<void()> fn) {
    auto b = Button::create(picture);
    b->on_click(std::move(fn));
    return b;
}

class Layer : public engine::Layer {
public:
    bool init() {
        // The handlers below index this by song number without a bounds check, so it has to hold
        // nine entries, one for each picker button; an empty entry stands for a tune that can't be
        // played.
        tunes_ = music_art::read_lesson_tunes(kit::XmlDocument::open(catalog::lesson_tunes_file),
                                              catalog::lesson_tunes);
        Rect v = visible_area();
        float cx = v.centre().x, top = v.top();
        piano_.build(this, kFly,
                     {.white_press = [this](int key) { press(key); },
                      .after_black = {},
                      .keep_key_looks = [this] { return learning_; }});
        Node* main = piano_.main_panel();
        auto play = main->add(button("asset_piano/all/belajar/b_play.png", [this] { demo(); }));
        Node* skin = piano_.skin_button();
        play->place({cx - play->width() / 2 - 5, top - 10}, anchor::top);
        skin->place({cx + skin->width() / 2 + 5, top - 10}, anchor::top);
        main->add(button("asset_piano/all/belajar/b_pilih_lagu.png", [this] { open_picker(); }))
            ->place({v.left() + 10, top - 10}, anchor::top_left);
        piano_.on_back([this] { leave(); });
        // The running playback is stopped before a new one is built, so the song starts over from
        // its first note instead of sounding twice at once.
        piano_.on_reload([this] {
            piano_.stop_playback();
            putar_hasil();
        });
        piano_.on_close([this] {
            piano_.stop_playback();
            piano_.close_overlay();
        });
        build_picker(v);
        build_finish(v);
        shell::start_ad_ticker(this);
        shell::on_any_key_released(this, [this] { back_key(); });
        return true;
    }

private:
    void build_picker(const Rect& v) {
        float cx = v.centre().x, cy = v.centre().y;
        picker_ = piano_.add_overlay_layer();
        picker_->set_visible(true);
        float first_y = cy + 100, row_two = 0;
        for (int i = 0; i < 9; ++i) {
            auto b = button("asset_piano/all/belajar/stage_lagu/" + std::to_string(i) + ".png",
                            [this, i] { choose(i); });
            // The second row hangs off the height of the first button, so it is set once, at i =
            // 0, before any button needs it. The five upper buttons run from cx - 484 to cx + 484
            // and the four lower ones from cx - 363 to cx + 363, so both rows are centred.
            if (i == 0) row_two = first_y - b->height() - 20;
            if (i < 5)
                b->place({cx - 595 + 242 * i + 111, first_y}, anchor::bottom);
            else
                b->place({cx - 474 + 242 * (i - 5) + 111, row_two}, anchor::bottom);
            picker_->add(b);
        }
        picker_
            ->add(button("asset_piano/all/main_bebas/in_hasil/b_close.png",
                         [this] {
                             picker_->set_visible(false);
                             piano_.main_panel()->set_visible(true);
                         }))
            ->place(v.top_right(10), anchor::top_right);
    }

    void build_finish(const Rect& v) {
        finish_ = piano_.add_overlay_layer();
        auto note =
            finish_->add(Sprite::create("asset_piano/id/belajar/notif/t_finis_belajar.png"));
        note->set_position(v.centre().x, v.centre().y + 100);
        note->add(button("asset_piano/id/belajar/notif/b_belajar_lagu_lain.png",
                         [this] {
                             finish_->set_visible(false);
                             piano_.main_panel()->set_visible(false);
                             picker_->set_visible(true);
                         }))
            ->set_position(704, 99);
        note->add(button("asset_piano/id/belajar/notif/b_ulangi_belajar.png",
                         [this] {
                             next_ = 0;
                             learning_ = true;
                             learn_note();
                             finish_->set_visible(false);
                             piano_.main_panel()->set_visible(true);
                             picker_->set_visible(false);
                         }))
            ->set_position(244, 99);
        finish_
            ->add(button("asset_piano/all/main_bebas/in_hasil/b_close.png",
                         [this] {
                             sound().stop_all();
                             music().stop();
                             stop_all_actions();
                             shell::go_to(shell::SceneId::hp, Transition::fade(0.5s));
                         }))
            ->place(v.top_right(10), anchor::top_right);
    }

    void open_picker() {
        piano_.main_panel()->set_visible(false);
        picker_->set_visible(true);
    }

    void choose(int song) {
        // A tune that could not be read is not started: the picker stays.
        if (tunes_[song].empty()) {
            log("lagu %d tidak terbaca", song);
            return;
        }
        picker_->set_visible(false);
        piano_.main_panel()->set_visible(true);
        next_ = 0;
        learning_ = true;
        song_ = song;
        learn_note();
    }

    const std::vector<music_art::LessonNote>& tune() const { return tunes_[song_]; }

    // Puts every white key back to full opacity, which also wipes the previous hint, then dims the
    // key due at next_. Past the last note it ends the lesson instead, clearing learning_ so that
    // press() no longer reads a note beyond the tune's end.
    void learn_note() {
        log("maggil belajar fungsi");
        for (int i = 0; i < music_art::white_keys; ++i) piano_.white_key(i)->set_opacity(255);
        if (next_ >= static_cast<int>(tune().size())) {
            learning_ = false;
            piano_.main_panel()->set_visible(false);
            finish_->set_visible(true);
            log("selesai");
            return;
        }
        // Tune keys count from 1 and the piano's white keys from 0, so a note with key 3 dims
        // white key 2.
        piano_.white_key(tune()[next_].key - 1)->set_opacity(100);
    }

    // Outside a lesson the keys play freely. In one, a wrong key makes no call to
    // plain_white_press() and leaves next_ alone, so the child can try until the hinted key is
    // hit.
    void press(int key) {
        if (!learning_) {
            piano_.plain_white_press(key);
            return;
        }
        int hinted = tune()[next_].key - 1;
        if (key == hinted) {
            piano_.plain_white_press(key);
            ++next_;
            learn_note();
        } else {
            log("salah touch");
            piano_.white_key(key)->set_opacity(255);
        }
    }

    void demo() {
        if (tune().empty()) return;
        // The play button stays pressable under the dimmed song picker: the demo then plays the
        // current song, and the picker goes, so that it neither hides the playback nor takes
        // the close button's taps meant for it.
        picker_->set_visible(false);
        piano_.show_overlay();
        putar_hasil();
    }

    // The demo always sounds on the first instrument; its last key stays lit.
    void putar_hasil() {
        piano_.set_progress(0);
        piano_.unlight_overlay();
        // Drops a playback action still running on this layer, so that it does not go on beside
        // the new one.
        stop_all_actions();
        std::vector<music_art::PlayedNote> notes;
        for (const music_art::LessonNote& n : tune()) notes.push_back({n.key, 1, n.pause});
        run(piano_.playback(std::move(notes), 100));
    }

    void leave() {
        sound().stop_all();
        music().stop();
        shell::leave_through_ad_gate(this, shell::SceneId::hp, Transition::fade(0.5s));
    }

    // Closes one thing per press, in a fixed order: song picker, skin picker, playback overlay,
    // and only then the lesson itself. The last test has to stay last: demo() leaves the main
    // panel visible under the overlay, and testing it earlier would leave the lesson instead of
    // closing the overlay.
    void back_key() {
        if (picker_->visible()) {
            picker_->set_visible(false);
            piano_.main_panel()->set_visible(true);
        } else if (piano_.skin_picker()->visible()) {
            piano_.close_skin_picker();
        } else if (piano_.overlay()->visible()) {
            piano_.close_overlay();
            piano_.stop_playback();
        } else if (finish_->visible() || piano_.main_panel()->visible()) {
            stop_all_actions();
            leave();
        }
    }

    Piano piano_;
    std::vector<std::vector<music_art::LessonNote>> tunes_;
    Node* picker_ = nullptr;
    Node* finish_ = nullptr;
    // next_ is the index of the note due in the current tune and is used only while learning_ is
    // true; song 0 is what the demo plays before any choice is made.
    int song_ = 0, next_ = 0;
    bool learning_ = false;
};

}  // namespace

Ptr<Scene> createScene() { return shell::make_layer_scene<Layer>("belajar_piano"); }

}  // namespace belajar_piano
