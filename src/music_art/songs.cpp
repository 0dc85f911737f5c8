/*
 * Builds a song scene from its catalog entry and plays it by a one-second clock. init() starts the
 * recording, the animated stage, the title card and the hidden closing panel, then leaves the rest
 * to logic_anim(). Each tick looks up the entries for that second: switches change the stage's
 * animation, events replace or clear the lyric line, and the end event brings up the panel. At the
 * bottom, a macro defines the public createScene() functions, which all go through make_song().
 */
#include "music_art/songs.hpp"

#include <chrono>
#include <cmath>
#include <string>

#include "catalog/songs.hpp"
#include "engine/animation.hpp"
#include "engine/audio.hpp"
#include "engine/button.hpp"
#include "engine/clipping.hpp"
#include "engine/log.hpp"
#include "engine/sprite.hpp"
#include "engine/stage.hpp"
#include "shell/ads.hpp"
#include "shell/buttons.hpp"
#include "shell/host.hpp"
#include "shell/navigation.hpp"

namespace music_art {

using namespace engine;
using namespace std::chrono_literals;
using shell::SceneId;

float stage_scale(float visible_right) {
    float p = visible_right * 0.052083332f;
    // Only the whole part counts, and a negative value is taken as 0.
    auto whole = static_cast<long long>(p < 0 ? 0 : p);
    double shift = 10;
    // shift ends as ten to the number of digits in whole, which puts all of them behind the
    // decimal point. For 1280 the product is about 66.67, whole is 66, shift goes from 10 to 100,
    // and the result is 0.66 + 0.1 = 0.76.
    for (long long rest = whole / 10; rest > 0; rest /= 10) shift *= 10;
    auto digits = static_cast<float>(static_cast<double>(whole) / shift);
    return static_cast<float>(static_cast<double>(digits) + 0.1);
}

namespace {

// One playing song. It keeps a reference to the catalog entry, not a copy, so the entry must
// outlive the layer.
class SongLayer : public Layer {
public:
    SongLayer(const catalog::Song& song, SceneId id) : song_(song), id_(id) {}

    bool init() {
        Rect v = visible_area();
        Vec2 centre = v.centre();
        folder_ = "lagu_anak/" + std::string(song_.folder) + "/";
        // The balloons' song is the one that silences what the menu left sounding.
        if (song_.class_name == "lagu_balonku") sound().stop_all();
        // The song itself runs through sound(), so stopping music() here does not touch it.
        if (music().playing()) music().stop();
        sound().play(folder_ + "full.mp3", false, 1.0f);

        stage_ = add(load_animation("lagu_anak/file_anim/" + std::string(song_.animation_file)));
        stage_->place(centre, anchor::centre);
        if (song_.scaled) stage_->set_scale(stage_scale(v.right()));
        stage_->timeline()->play("anim_0", true);
        if (song_.class_name == "lagu_abc") {
            letters_ = stage_->add(load_animation(catalog::abc_letters_file));
            letters_->place({848, 500}, anchor::centre);
            letters_->timeline()->play("anim_0");
            // The letters stay hidden until a switch with a positive letters value shows them.
            letters_->set_visible(false);
        }

        // Lyrics get a layer of their own, so that clearing a line with remove_all_children()
        // leaves the stage, card and panel alone.
        lyrics_ = add(Layer::create());
        auto info = add(Sprite::create(folder_ + "info.png"));
        info->set_position(centre);
        info->set_scale(0);
        // The card takes 1 s to pop in, holds for 4 s and fades for 1 s, so it is gone after six
        // seconds. It is left in the layer, fully transparent.
        info->run(sequence(scale_to(1, 1s, Ease::back_out), delay(4s), fade_to(0, 1s)));

        // The delay comes first, so the first tick falls one second after the scene is built.
        run(forever(sequence(delay(1s), call([this] { logic_anim(); }))));
        build_panel(centre);

        shell::on_any_key_released(this, [] {
            music().stop();
            sound().stop_all();
            shell::go_to(SceneId::hp, Transition::fade(0.5s));
        });
        swallow_touches();
        return true;
    }

private:
    void build_panel(Vec2 centre) {
        panel_ = add(Sprite::create("lagu_anak/notif/bar.png"));
        panel_->set_position(centre);
        // Scale 0 hides the panel until finish() scales it up to 1.
        panel_->set_scale(0);
        Size bar = panel_->content_size();
        panel_->add(Sprite::create("lagu_anak/notif/t.png"))
            ->place({bar.width / 2, bar.height / 2 - 40}, anchor::bottom);
        auto replay = Button::create("lagu_anak/notif/b_ulangi.png");
        // The two buttons are anchored by their facing corners, 8 units either side of the middle,
        // which leaves a gap of 16 whatever their widths.
        replay->place({bar.width / 2 - 8, 15}, anchor::bottom_right);
        replay->on_click([this] {
            ::log_FB_ui(("mainulang-lagu-" + std::string(song_.replay_event)).c_str());
            // The new scene's init() silences old sounds for one song only, so without this the
            // running recording would sound on under the replay.
            sound().stop_all();
            shell::go_to(id_, Transition::rotate_zoom(0.5s));
        });
        panel_->add(replay);
        auto choose = Button::create("lagu_anak/notif/b_pilih.png");
        choose->place({bar.width / 2 + 8, 15}, anchor::bottom_left);
        choose->on_click([] {
            sound().stop_all();
            shell::go_to(SceneId::hp, Transition::fade(0.5s));
        });
        panel_->add(choose);
    }

    // Once a second: the stage's switches of this second, then its lyric event.
    void logic_anim() {
        // Incremented before use: the first tick is second 1, and a catalog entry for second 0
        // would not fire.
        int n = ++ticks_;
        for (const catalog::SongSwitch& s : song_.switches) {
            // The whole table is scanned on each tick, so entries need no sorting and several for
            // the same second all apply, in table order.
            if (s.second != n) continue;
            stage_->stop_all_actions();
            // The second argument is the loop flag, hence the negation of once.
            stage_->timeline()->play(s.animation, !s.once);
            // Positive letters restarts and shows the alphabet, negative hides it, and 0 leaves it
            // as it is. letters_ is null in every song but lagu_abc.
            if (letters_ && s.letters > 0) {
                letters_->stop_all_actions();
                letters_->timeline()->play("anim_0");
                letters_->set_visible(true);
            } else if (letters_ && s.letters < 0) {
                letters_->set_visible(false);
            }
        }
        for (const catalog::SongEvent& e : song_.events) {
            if (e.second != n) continue;
            switch (e.kind) {
                case catalog::SongEvent::show: {
                    std::string k = folder_ + "lirik/" + std::to_string(e.line);
                    // The "a" picture is the visible line and the "b" picture is the shape that
                    // clips the highlight.
                    show_line(k + "a.png", k + "b.png", e.sweep);
                    break;
                }
                case catalog::SongEvent::empty:
                    // A line without its own pictures uses the same blank file name for front and
                    // stencil, so it takes the normal path through show_line().
                    show_line(folder_ + "lirik/kosongan.png", folder_ + "lirik/kosongan.png",
                              e.sweep);
                    break;
                case catalog::SongEvent::clear:
                    lyrics_->remove_all_children();
                    break;
                case catalog::SongEvent::end:
                    finish();
                    break;
            }
        }
    }

    // The line's letters on top; under them, clipped to the letters' shape, the highlight
    // that moves from left to right in the time the line is sung.
    void show_line(const std::string& front_picture, const std::string& stencil_picture,
                   int sweep) {
        // Removing the old line first means at most one is on screen, even if its sweep has not
        // finished.
        lyrics_->remove_all_children();
        Rect v = visible_area();
        auto front = Sprite::create(front_picture);
        // Subtracting half the height puts the picture's top edge 20 units below the visible top.
        front->set_position(v.centre().x, v.top() - 20 - front->height() / 2);
        lyrics_->add(front, 99);
        auto stencil = Sprite::create(stencil_picture);
        Size s = stencil->content_size();
        auto marker = Sprite::create(song_.table ? "lagu_anak/penanda.png" : "penanda.png");
        // With the right anchor, the marker's x is its leading edge, which is what the sweep below
        // moves.
        marker->set_anchor(anchor::right);
        auto clip = ClippingNode::create(stencil);
        clip->set_position(front->position());
        // Stencil pixels with almost no opacity are left out of the shape, so the highlight does
        // not show around the letters.
        clip->set_alpha_threshold(0.05f);
        clip->set_content_size(s);
        clip->add(stencil, 1);
        clip->add(marker, 2);
        lyrics_->add(clip, 98);
        // The highlight's right edge runs from the line's left end to its right end in the
        // line's whole time, so it keeps pace with the singing to the last word.
        marker->set_position(-s.width / 2, 0);
        marker->run(move_to({s.width / 2, 0}, Seconds(sweep)));
    }

    // The clock is not stopped here, so a catalog event later than the end would still be carried
    // out.
    void finish() {
        shell::interstitial();
        lyrics_->remove_all_children();
        if (song_.table) log("selesai");
        panel_->run(scale_to(1, 1s, Ease::back_out));
    }

    const catalog::Song& song_;
    SceneId id_;
    std::string folder_;
    int ticks_ = 0;
    AnimatedNode* stage_ = nullptr;
    AnimatedNode* letters_ = nullptr;
    Layer* lyrics_ = nullptr;
    Sprite* panel_ = nullptr;
};

// Gives null when the catalog has no song of that name. The id is kept only so that the replay
// button can open the same scene again.
Ptr<Scene> make_song(std::string_view class_name, SceneId id) {
    const catalog::Song* song = catalog::find_song(class_name);
    if (!song) return nullptr;
    auto layer = make<SongLayer>(*song, id);
    if (!layer->init()) return nullptr;
    auto scene = Scene::create();
    scene->name = std::string(class_name);
    scene->add(layer);
    return scene;
}

}  // namespace

}  // namespace music_art

// NAME serves as namespace, catalog key and SceneId enumerator at once, so all three must be
// spelled alike. A wrong namespace or enumerator fails to compile, while a wrong catalog key shows
// only at run time, as a null scene.
#define LIRASENA_SONG(NAME)                                       \
    engine::Ptr<engine::Scene> NAME::createScene() {              \
        return music_art::make_song(#NAME, shell::SceneId::NAME); \
    }

LIRASENA_SONG(lagu_1234)
LIRASENA_SONG(lagu_abc)
LIRASENA_SONG(lagu_balonku)
LIRASENA_SONG(lagu_becak)
LIRASENA_SONG(lagu_burung_kakak_tua)
LIRASENA_SONG(lagu_cicak)
LIRASENA_SONG(lagu_dua_mata_saya)
LIRASENA_SONG(lagu_naik_delman)
LIRASENA_SONG(lagu_naik_kereta)
LIRASENA_SONG(lagu_pelangi)
LIRASENA_SONG(lagu_tekotek)
LIRASENA_SONG(lagu_topi_bundar)
