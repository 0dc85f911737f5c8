/*
 * Sets up the free-play screen around a shared Piano: hooks pass the pressed keys to a Recorder,
 * and a kept melody comes back from it into playing_, to be replayed on the piano's overlay. The
 * panels are layers switched by their visible flags, and the back key reads the same flags to
 * decide what to close. Timed steps, from the saving notice to the playback, run as actions on the
 * layer itself, so stop_all_actions cuts off whichever is pending. The piano must be built first,
 * since everything else hangs on nodes it makes.
 */
#include "music_art/main_bebas.hpp"

#include <algorithm>
#include <chrono>
#include <string>

#include "catalog/piano.hpp"
#include "engine/audio.hpp"
#include "engine/button.hpp"
#include "engine/label.hpp"
#include "engine/log.hpp"
#include "engine/scroll_view.hpp"
#include "engine/stage.hpp"
#include "engine/store.hpp"
#include "music_art/piano.hpp"
#include "music_art/recorder.hpp"
#include "shell/ads.hpp"
#include "shell/buttons.hpp"
#include "shell/navigation.hpp"
#include "shell/scene.hpp"

namespace main_bebas {

using namespace engine;
using namespace std::chrono_literals;
using music_art::Piano;
using music_art::Recorder;

namespace {

// Four points for the left side, then four for the right: where a flying note starts, then its
// three possible ends. Piano::fly picks them by index, so the order matters: the right side starts
// at index 4, {1075, 346}.
const Piano::FlyPoints kFly{{{163, 346},
                             {5, 523},
                             {113, 535},
                             {230, 523},
                             {1075, 346},
                             {1014, 523},
                             {1125, 535},
                             {1242, 523}}};

constexpr const char* kFont = "font/scb.ttf";
constexpr const char* kNoSong = "Pilih lagu";
constexpr Color kOrange{255, 108, 0, 255};

Ptr<Button> button(std::string_view picture, std::function<void()> fn, float zoom = -0.1f) {
    auto b = Button::create(picture);
    b->set_pressed_zoom(zoom);
    b->on_click(std::move(fn));
    return b;
}

Ptr<Label> label(std::string_view text, float size, Color colour = Color::white()) {
    auto l = Label::create(text, kFont, size);
    l->set_text_color(colour);
    return l;
}

class Layer : public engine::Layer {
public:
    Layer() : recorder_(store()) {}

    bool init() {
        Rect v = visible_area();
        float cx = v.centre().x, top = v.top();
        // A white_press hook replaces the piano's own response, so it has to call
        // plain_white_press itself or the key would stay silent. It gets the key's index from 0,
        // while melodies hold note codes from 1: key 0 is recorded as note 1. The black keys' hook
        // runs after the sound and already gets a note code.
        piano_.build(this, kFly,
                     {.white_press =
                          [this](int key) {
                              piano_.plain_white_press(key);
                              record(key + 1);
                          },
                      .after_black = [this](int note) { record(note); },
                      .keep_key_looks = {}});
        Node* main = piano_.main_panel();
        results_button_ =
            main->add(button("asset_piano/id/main_bebas/b_hasil.png", [this] { reload_hasil(); }));
        results_button_->place({cx - 607, top - 10}, anchor::top_left);
        // The buttons are laid out from the left, each starting 10 past the one before, so their
        // places follow from the picture widths.
        float x = cx - 607 + results_button_->width() + 10;
        record_ = main->add(button("asset_piano/id/main_bebas/b_rekam.png", [this] { start(); }));
        record_->place({x, top - 10}, anchor::top_left);
        piano_.skin_button()->place({x + record_->width() + 10, top - 10}, anchor::top_left);
        // Stop takes the very place of the record button; start() and stop() show one and hide the
        // other.
        stop_ = main->add(button("asset_piano/id/main_bebas/b_stop_rec.png", [this] { stop(); }));
        stop_->place({x, top - 10}, anchor::top_left);
        stop_->set_visible(false);
        // On a narrow screen the song menu ends short of the back button rather than under it.
        const float menu_right =
            std::min(cx + 607, piano_.back_button()->bounding_box().left() - 10);
        build_song_menu(main, {menu_right, top - 10});
        build_saving(v);
        build_results(v);
        build_full_notice(v);
        piano_.on_back([this] {
            sound().stop_all();
            music().stop();
            leave();
        });
        // playing_ still holds the melody opened last, so a reload needs no second read from the
        // recorder.
        piano_.on_reload([this] {
            piano_.stop_playback();
            putar_hasil();
        });
        // The overlay is opened from the list of melodies, so closing it leads back there and not
        // to the keyboard.
        piano_.on_close([this] {
            piano_.stop_playback();
            results_->set_visible(true);
            piano_.overlay()->set_visible(false);
        });
        shell::on_any_key_released(this, [this] { back_key(); });
        return true;
    }

private:
    // ---- Play-along songs.
    void build_song_menu(Node* main, Vec2 top_right) {
        auto menu = main->add(button("asset_piano/all/main_bebas/menu_lagu/b_lagu.png",
                                     [this] { list_->set_visible(!list_->visible()); }));
        menu->place(top_right, anchor::top_right);
        song_label_ = menu->add(label(kNoSong, 50));
        song_label_->set_position(336, menu->height() / 2);
        // The list is a child of the menu button and hangs from its lower edge, so it moves and
        // hides with it.
        auto list = Sprite::create("asset_piano/all/main_bebas/menu_lagu/bar_list.png");
        list->place({menu->width() / 2, 0}, anchor::top);
        list_ = menu->add(list);
        list_->set_visible(false);
        Size ls = list->content_size();
        list->add(button("asset_piano/all/main_bebas/menu_lagu/b_tanpa_lagu.png",
                         [this] {
                             sound().stop_all();
                             song_label_->set_text(kNoSong);
                             list_->set_visible(false);
                         }))
            ->place({ls.width / 2, ls.height - 5}, anchor::top);
        // The view is 77 shorter than the list picture, which leaves the strip at the top to the
        // no-song button.
        auto view = ScrollView::create({ls.width, ls.height - 77});
        view->set_bounce(true);
        view->place({ls.width / 2, ls.height - 77}, anchor::top);
        // The content is 277 taller than the view: (height + 200) - (height - 77). Rows are placed
        // down from its top edge.
        float inner = ls.height + 200;
        view->content()->set_content_size({ls.width, inner});
        for (size_t i = 0; i < catalog::play_alongs.size(); ++i) {
            const catalog::PlayAlong& song = catalog::play_alongs[i];
            auto item = button(
                "asset_piano/all/main_bebas/menu_lagu/bar_mini.png",
                [this, &song] {
                    song_label_->set_text(song.title);
                    list_->set_visible(false);
                    if (music().playing()) {
                        music().stop();
                        return;
                    }
                    sound().stop_all();
                    // The song goes through sound(), not music(), which is why sound().stop_all()
                    // is what silences it elsewhere.
                    sound().play(song.music, false, 0.5f);
                },
                0);
            item->place({ls.width / 2, inner - 10 - i * (item->height() + 10)}, anchor::top);
            auto title = item->add(label(song.title, 40, kOrange));
            title->place({10, item->height() / 2}, anchor::left);
            view->content()->add(item);
        }
        list->add(view);
    }

    // ---- Recording.
    void record(int note) { recorder_.press(note, piano_.instrument() + 1, stage().time()); }

    // Begins a recording, or shows the notice that the memory is full and leaves everything else
    // as it was. While recording, the results button is disabled and the skin button hidden;
    // stop() restores both.
    void start() {
        if (recorder_.free_places() <= 0) {
            piano_.main_panel()->set_visible(false);
            full_->set_visible(true);
            return;
        }
        sound().stop_all();
        song_label_->set_text(kNoSong);
        record_->set_visible(false);
        piano_.skin_button()->set_visible(false);
        stop_->set_visible(true);
        // The pulse runs on the button itself, so the layer's stop_all_actions below does not end
        // it. stop() ends it separately and sets the scale back to 1, since it may be caught at
        // any size down to 0.8.
        stop_->run(forever(sequence(scale_to(1, 2s), scale_to(0.8f, 2s))));
        results_button_->set_enabled(false);
        stop_all_actions();
        recorder_.start();
    }

    // Ends the recording and puts the saving notice in place of the keyboard. recorder_.stop() has
    // returned before the notice appears, so the notice's length is a fixed time and does not
    // measure the saving.
    void stop() {
        shell::interstitial();
        sound().stop_all();
        song_label_->set_text(kNoSong);
        stop_->stop_all_actions();
        stop_->set_scale(1);
        stop_->set_visible(false);
        record_->set_visible(true);
        piano_.skin_button()->set_visible(true);
        results_button_->set_enabled(true);
        stop_all_actions();
        recorder_.stop();
        saving_text_->set_text("Sedang menyimpan rekaman\nMohon ditunggu sebentar");
        saving_->set_visible(true);
        piano_.main_panel()->set_visible(false);
        for (int i = 0; i < 3; ++i) {
            Sprite* d = dots_[i];
            // The height is worked out from the text and not from the dot, which may have been
            // left anywhere on its path by an earlier notice.
            float y0 = saving_text_->position().y + 130;
            d->set_visible(true);
            // saved() only hides the dots, so the endless movement of the previous recording has
            // to be stopped here before a new one is run.
            d->stop_all_actions();
            d->set_position(d->position().x, y0);
            // The waiting time is part of the repeated sequence, so the dots start 0, 0.4 and 0.8
            // seconds in and then repeat every 4, 4.4 and 4.8 seconds, drifting further apart.
            d->run(forever(sequence(
                delay(Seconds(0.4 * i)), move_to({d->position().x, y0 + 75}, 1s, Ease::circle_out),
                move_to({d->position().x, y0 - 75}, 0.5s, Ease::circle_out), delay(2.5s))));
        }
        // The notice stays 6 + 2 + 4 seconds; each step stops what the layer runs first.
        run(sequence(delay(6s), call([this] {
                         stop_all_actions();
                         run(sequence(delay(2s), call([this] { saved(); })));
                     })));
    }

    // Second half of the notice, reached 8 seconds after stop(): the text changes, and 4 seconds
    // later the keyboard is back.
    void saved() {
        for (Sprite* d : dots_) d->set_visible(false);
        saving_text_->set_text("Rekaman berhasil disimpan\nSilakan cek di menu HASIL");
        stop_all_actions();
        run(sequence(delay(4s), call([this] {
                         piano_.main_panel()->set_visible(true);
                         saving_->set_visible(false);
                     })));
    }

    void build_saving(const Rect& v) {
        saving_ = piano_.add_overlay_layer();
        // The dots are only a first text; stop() sets the real one before the layer is shown.
        saving_text_ = saving_->add(label(".....", 38));
        saving_text_->set_position(v.centre());
        for (int i = 0; i < 3; ++i) {
            auto d = Sprite::create("asset_piano/all/main_bebas/loading/cir.png");
            // The offsets from the centre come to -63.5, -0.5 and 62.5, so the three dots stand in
            // a row about the middle of the text.
            d->place({v.centre().x - 89.5f + 63 * i + 26, v.centre().y + 130}, anchor::bottom);
            dots_[i] = saving_->add(d);
        }
    }

    // ---- The kept melodies.
    void build_results(const Rect& v) {
        // Stays hidden until reload_hasil() fills and shows it.
        results_ = piano_.add_overlay_layer(255);
        results_->add(Sprite::create("asset_piano/bg/0.png"))->set_position(v.centre());
        auto panel =
            results_->add(Sprite::create("asset_piano/all/main_bebas/in_hasil/panel_atas.png"));
        panel->place({v.centre().x, v.top()}, anchor::top);
        free_label_ = panel->add(label("Memori rekaman tersisa : 20", 60));
        free_label_->set_position(panel->content_size().centre());
        results_
            ->add(button("asset_piano/all/main_bebas/in_hasil/b_close.png",
                         [this] {
                             results_->set_visible(false);
                             piano_.main_panel()->set_visible(true);
                         }))
            ->place(v.top_right(10), anchor::top_right);
        // Shares the middle of the screen with the rows: reload_hasil() and remove() show one of
        // the two and hide the other.
        status_ = results_->add(label(".....", 70, kOrange));
        status_->set_position(v.centre());
        // The rows scroll in all the room below the top panel, down to the foot of the screen.
        const float below_panel = v.top() - panel->height() - 10;
        // The view hangs from the panel's lower edge but is 10 shorter than the room there, so it
        // ends 10 above the foot of the screen.
        rows_ = results_->add(ScrollView::create({v.size.width, below_panel - v.bottom()}));
        rows_->set_bounce(true);
        rows_->place({v.centre().x, v.top() - panel->height()}, anchor::top);
    }

    // Opens the list, and also refreshes it after a deletion. The rows are rebuilt from the
    // recorder each time, so the list and the count of free places cannot lag behind what is kept.
    void reload_hasil() {
        piano_.main_panel()->set_visible(false);
        saving_->set_visible(false);
        results_->set_visible(true);
        free_label_->set_text("Memori rekaman tersisa : " +
                              std::to_string(recorder_.free_places()));
        std::vector<int> slots = recorder_.slots();
        rows_->content()->remove_all_children();
        if (slots.empty()) {
            status_->set_text("tidak ada rekaman yang disimpan!");
            status_->set_visible(true);
            rows_->set_visible(false);
            return;
        }
        rows_->set_visible(true);
        // Each row takes its height and a gap of 10, so that the last of twenty can be reached.
        const float step =
            Sprite::create("asset_piano/all/main_bebas/in_hasil/bar.png")->height() + 10;
        // Rows are placed down from the content's top, so the content is at least as tall as the
        // view; otherwise a short list would not begin at the view's top edge. With a step of 110,
        // twenty rows need 2210.
        const float inner = std::max(rows_->height(), step * static_cast<float>(slots.size()) + 10);
        rows_->content()->set_content_size({rows_->width(), inner});
        float cx = rows_->width() / 2;
        for (size_t i = 0; i < slots.size(); ++i) {
            // The handlers below take the slot number by value, since the list of slots is gone
            // once this method returns. The same number names the row, so a melody's title does
            // not depend on its place in the list.
            int slot = slots[i];
            auto row = Sprite::create("asset_piano/all/main_bebas/in_hasil/bar.png");
            Size rs = row->content_size();
            row->place({cx, inner - 10 - step * static_cast<float>(i)}, anchor::top);
            row->add(button("asset_piano/id/main_bebas/in_hasil/b_main.png",
                            [this, slot] { play(slot); }))
                ->place({rs.width - 10, rs.height - 10}, anchor::top_right);
            auto name = row->add(label("Rekaman " + std::to_string(slot), 70, kOrange));
            name->place({50, rs.height / 2}, anchor::left);
            row->add(button("asset_piano/id/main_bebas/in_hasil/b_hapus.png",
                            [this, slot] { remove(slot); }))
                ->place({rs.width - 10, 10}, anchor::bottom_right);
            rows_->content()->add(row);
        }
        status_->set_visible(false);
    }

    // Deletes at once, then shows the message for a second before the list is rebuilt. The rebuild
    // throws away the row whose button called this, so it runs in a later action and not inside
    // that button's own click.
    void remove(int slot) {
        rows_->set_visible(false);
        status_->set_text("Berhasil Menghapus");
        status_->set_visible(true);
        recorder_.remove(slot);
        run(sequence(delay(1s), call([this] { reload_hasil(); })));
    }

    // Shown by start() in place of the keyboard when no place is free; closing it brings the
    // keyboard back.
    void build_full_notice(const Rect& v) {
        full_ = piano_.add_overlay_layer();
        auto bg = full_->add(Sprite::create("asset_piano/bg/0.png"));
        bg->set_position(v.centre());
        bg->add(Sprite::create("asset_piano/id/main_bebas/notif/t_batas_p_penuh.png"))
            ->set_position(bg->content_size().centre());
        full_
            ->add(button("asset_piano/all/main_bebas/in_hasil/b_close.png",
                         [this] {
                             full_->set_visible(false);
                             piano_.main_panel()->set_visible(true);
                         }))
            ->place(v.top_right(10), anchor::top_right);
    }

    // ---- Playing a melody back, with its own instruments and pauses.
    void play(int slot) {
        // Keeps its own list of the notes for reloads. The overlay is switched directly and not
        // with show_overlay() and close_overlay(), because those would swap it with the keyboard
        // instead of the list of melodies.
        playing_ = recorder_.notes(slot);
        results_->set_visible(false);
        piano_.overlay()->set_visible(true);
        putar_hasil();
    }

    // The melody with its own instruments and pauses; a second after its last note the
    // keys go dark.
    void putar_hasil() {
        // An interrupted run may leave a key lit and the bar half full, so both are reset before
        // anything is played, and also for an empty melody.
        piano_.set_progress(0);
        piano_.unlight_overlay();
        // Removes an earlier playback, so that two never run on the layer together.
        stop_all_actions();
        if (playing_.empty()) return;  // an empty melody plays nothing
        run(sequence(piano_.playback(playing_, 200), delay(1s), call([this] {
                         piano_.set_progress(100);
                         piano_.unlight_overlay();
                     })));
    }

    // ---- Leaving.
    void leave() {
        // Both ways out, the piano's back button and the back key, silence the sounds and the
        // music before they come here.
        recorder_.discard();
        shell::interstitial();
        shell::go_to(shell::SceneId::hp, Transition::fade(0.5s));
    }

    // Closes one thing per press, and leaves the screen only when the keyboard alone is showing.
    // The song list is tested first because it lies on the main panel, which is visible too while
    // the list is open. Under the saving notice the main panel is hidden, so with the list closed
    // no branch applies and the key does nothing until the notice ends.
    void back_key() {
        if (list_->visible()) {
            list_->set_visible(false);
        } else if (piano_.skin_picker()->visible()) {
            piano_.close_skin_picker();
        } else if (piano_.overlay()->visible()) {
            piano_.overlay()->set_visible(false);
            results_->set_visible(true);
            piano_.stop_playback();
        } else if (results_->visible()) {
            results_->set_visible(false);
            piano_.main_panel()->set_visible(true);
        } else if (full_->visible()) {
            full_->set_visible(false);
            piano_.main_panel()->set_visible(true);
        } else if (piano_.main_panel()->visible()) {
            sound().stop_all();
            music().stop();
            stop_all_actions();
            leave();
        }
    }

    Piano piano_;
    Recorder recorder_;
    // The melody on the overlay, replaced by play() and read again at each reload.
    std::vector<Recorder::Note> playing_;
    // These plain pointers are set while init() builds the screen. The Ptr each node was made with
    // does not outlive the building, so the node tree is what keeps them alive.
    Button* results_button_ = nullptr;
    Node* record_ = nullptr;
    Node* stop_ = nullptr;
    Label* song_label_ = nullptr;
    Node* list_ = nullptr;
    Node* saving_ = nullptr;
    Label* saving_text_ = nullptr;
    std::array<Sprite*, 3> dots_{};
    Node* results_ = nullptr;
    Label* free_label_ = nullptr;
    Label* status_ = nullptr;
    ScrollView* rows_ = nullptr;
    Node* full_ = nullptr;
};

}  // namespace

Ptr<Scene> createScene() { return shell::make_layer_scene<Layer>("main_bebas"); }

}  // namespace main_bebas
