// A list taught by narration and song: an introduction pops up while the narration plays, then
// the song names the items one by one and each enters the screen as it is named. Afterwards
// the song button plays the song again and a tap on an item says it while it hops. The
// letters, the pillars of faith and of Islam, the prophets and the angels are this pattern
// with their own values.
#include <chrono>
#include <string>
#include <vector>

#include "catalog/hijaiyah.hpp"
#include "catalog/taught_lists.hpp"
#include "engine/animation.hpp"
#include "engine/audio.hpp"
#include "engine/button.hpp"
#include "engine/log.hpp"
#include "engine/sprite.hpp"
#include "engine/stage.hpp"
#include "islamic/songs.hpp"
#include "kit/screen_shape.hpp"
#include "shell/ads.hpp"
#include "shell/buttons.hpp"
#include "shell/host.hpp"
#include "shell/navigation.hpp"
#include "shell/scene.hpp"

namespace {

using namespace engine;
using namespace std::chrono_literals;
using shell::SceneId;

enum class Entrance {
    fly,  // from off screen to its place
    pop,  // grows where it rests
};

struct SongValues {
    const char* name;
    std::string pictures;  // folder of "%i.png"
    std::string bar;
    std::string voices;  // "sfx/voice/nabi/"
    std::vector<Vec2> rest;
    std::vector<int> order;  // the item that enters at each song step; empty: item k at step k
    Entrance entrance = Entrance::fly;
    bool second_text = false;        // a tapped item then says its "%i_a"
    bool pause_after_intro = false;  // 0.8 s between the narration and the song
    bool grid_button = false;        // the letters' way to their cards
    const char* event;
};

constexpr float kSideMargin = 10;  // from a list to the screen's edge

// The mode the scene is in.
enum class Mode { narration, song, idle, item };

class SongSequence : public engine::Layer {
public:
    explicit SongSequence(SongValues values) : v_(std::move(values)) {}

    bool init() {
        const Rect v = visible_area();
        auto bg = Sprite::create("hp/bg.png");
        bg->set_position(v.centre());
        add(bg);
        back_ = add(shell::back_button([this] { leave(); }));

        bar_ = add(Sprite::create(v_.bar));
        // On a screen taller than 16:9 (4:3) the list keeps its 16:9 distance from the bottom
        // edge, so that it stands nearer the middle.
        const float drop = std::max(0.0f, kit::height_beyond_sixteen_nine());
        bar_->place({v.centre().x, v.top() - 130 - drop}, anchor::top);
        // At 4:3 the widest lists (the prophets, the letters) are wider than the screen: there
        // the whole list is shown smaller rather than cut off at both edges.
        const float room = v.size.width - 2 * kSideMargin;
        if (bar_->width() > room) bar_->set_scale(room / bar_->width());
        bar_->set_opacity(0);  // only its items show
        for (size_t i = 0; i < v_.rest.size(); ++i) {
            auto b = shell::make_button(v_.pictures + std::to_string(i) + ".png",
                                        [this, i] { tap_item(static_cast<int>(i)); });
            b->set_position(v_.rest[i]);
            items_.push_back(bar_->add(b));
            put_away(static_cast<int>(i));
        }
        if (v_.grid_button) {
            auto grid = shell::make_button("multi_tombol/ui_mengenal/b_petak_0.png", [] {
                sound().stop_all();
                shell::go_to(SceneId::belajar_hijaiyah, Transition::fade(0.3s));
            });
            grid->set_position(v.centre().x, v.top() - grid->height() / 2 - 10);
            grid->set_visible(false);
            grid_ = add(grid);
        }
        song_ = add(shell::make_button("rukun_iman/b_lagu.png", [this] { replay(); }));
        song_->place({-300, back_->position().y}, anchor::top_left);

        auto intro = load_animation("anim/prolog/prolog.csb");
        intro->set_anchor(anchor::centre);
        intro->set_position(v.centre().x, v.centre().y - 100);
        intro->timeline()->play("gerak", true);
        intro->set_scale(0);
        intro->run(scale_to(1, 1s, Ease::back_out));
        intro_ = add(intro, 10);

        mode_ = Mode::narration;
        play(v_.voices + "narasi.mp3");
        shell::start_ad_ticker(this);
        shell::on_any_key_released(this, [this] { leave(); });
        return true;
    }

private:
    int item_at(int step) const {
        return v_.order.empty() ? step : v_.order[static_cast<size_t>(step)];
    }

    // Off screen (the flying ones, at the side they come from) or shrunk to nothing.
    void put_away(int i) {
        Button* b = items_[static_cast<size_t>(i)];
        b->stop_all_actions();
        const Vec2 rest = v_.rest[static_cast<size_t>(i)];
        if (v_.entrance == Entrance::fly) {
            b->set_position(rest.x < bar_->width() / 2 ? -2000 : 2000, rest.y);
        } else {
            b->set_position(rest);
            b->set_scale(0);
        }
    }

    void bring_in(int i) {
        Button* b = items_[static_cast<size_t>(i)];
        if (v_.entrance == Entrance::fly)
            b->run(move_to(v_.rest[static_cast<size_t>(i)], 1s, Ease::cubic_out));
        else
            b->run(scale_to(1, 1s, Ease::back_out));
    }

    void play(const std::string& path) {
        sound().stop_all();
        audio_ = sound().play(path, false, 1.0f);
        if (audio_ == invalid_sound) return;  // the scene waits where it is
        sound().on_finish(audio_, Weak<Ref>(this), [this] { finished(); });
    }

    void sing(int step) {
        step_ = step;
        bring_in(item_at(step));
        play(v_.voices + "lagu/" + std::to_string(step) + ".mp3");
    }

    void finished() {
        log("audio stop");
        audio_ = invalid_sound;
        switch (mode_) {
            case Mode::narration:
                intro_->stop_all_actions();
                intro_->run(scale_to(0, 0.5s, Ease::back_in));
                mode_ = Mode::song;
                if (v_.pause_after_intro)
                    run(sequence(delay(0.8s), call([this] { sing(0); })));
                else
                    sing(0);
                break;
            case Mode::song:
                if (step_ + 1 < static_cast<int>(items_.size())) {
                    sing(step_ + 1);
                } else {
                    mode_ = Mode::idle;
                    song_->run(move_to({visible_area().left() + 20, back_->position().y}, 1s,
                                       Ease::back_out));
                    if (grid_ && !grid_->visible()) {
                        grid_->set_visible(true);
                        grid_->set_scale(0);
                        grid_->run(scale_to(1, 0.5s, Ease::back_out));
                    }
                }
                break;
            case Mode::item:
                if (second_pending_) {
                    second_pending_ = false;
                    play(v_.voices + std::to_string(tapped_) + "_a.mp3");
                } else {
                    mode_ = Mode::idle;
                }
                break;
            case Mode::idle:
                break;
        }
    }

    void tap_item(int i) {
        if (mode_ != Mode::idle) return;
        Button* b = items_[static_cast<size_t>(i)];
        const Vec2 rest = v_.rest[static_cast<size_t>(i)];
        b->stop_all_actions();
        b->run(sequence(move_to({rest.x, rest.y + 30}, 0.3s, Ease::circle_in),
                        move_to(rest, 1s, Ease::bounce_out)));
        tapped_ = i;
        if (v_.second_text) {
            // The name, then its task; the next tap waits for both.
            mode_ = Mode::item;
            second_pending_ = true;
            play(v_.voices + std::to_string(i) + ".mp3");
            if (audio_ == invalid_sound) mode_ = Mode::idle;
        } else {
            play(v_.voices + std::to_string(i) + ".mp3");
        }
    }

    void replay() {
        if (mode_ != Mode::idle) return;
        log_FB_ui(v_.event);
        for (int i = 0; i < static_cast<int>(items_.size()); ++i) put_away(i);
        song_->stop_all_actions();
        song_->set_position(-300, back_->position().y);
        mode_ = Mode::song;
        sing(0);
    }

    void leave() {
        sound().stop_all();
        shell::leave_through_ad_gate(this, SceneId::hp, Transition::fade(0.5s));
    }

    SongValues v_;
    Mode mode_ = Mode::narration;
    int step_ = 0;
    int tapped_ = 0;
    bool second_pending_ = false;
    int audio_ = invalid_sound;
    Button* back_ = nullptr;
    Button* song_ = nullptr;
    Button* grid_ = nullptr;
    Sprite* bar_ = nullptr;
    Node* intro_ = nullptr;
    std::vector<Button*> items_;
};

// ---- The five lists' places.

std::vector<Vec2> letters_rest() {
    constexpr float xs[] = {1380, 1233, 1087, 941, 795, 648, 502, 356, 210, 64};
    constexpr float ys[] = {352, 208, 63};
    std::vector<Vec2> out;
    out.reserve(30);
    for (int j = 0; j < 30; ++j) out.push_back({xs[j % 10], ys[j / 10] - 40});
    return out;
}

std::vector<Vec2> prophets_rest() {
    constexpr float xs[] = {144, 438, 731, 1025, 1319};
    constexpr float ys[] = {490, 380, 270, 160, 50};
    std::vector<Vec2> out;
    out.reserve(25);
    for (int i = 0; i < 25; ++i) out.push_back({xs[i / 5], ys[i % 5]});
    return out;
}

std::vector<Vec2> angels_rest() {
    constexpr float ys[] = {518, 405, 293, 181, 69};
    std::vector<Vec2> out;
    out.reserve(10);
    for (int i = 0; i < 10; ++i) out.push_back({i < 5 ? 334.0f : 1005.0f, ys[i % 5]});
    return out;
}

template <const SongValues& (*Values)()>
class List : public SongSequence {
public:
    List() : SongSequence(Values()) {}
};

const SongValues& letters() {
    static const SongValues v{.name = "huruf_arab",
                              .pictures = "hijaiyah/",
                              .bar = "hijaiyah/bar.png",
                              .voices = "sfx/voice/hijaiyah/",
                              .rest = letters_rest(),
                              .entrance = Entrance::pop,
                              .grid_button = true,
                              .event = "c_b_lagu-hurufarab"};
    return v;
}
const SongValues& faith() {
    static const SongValues v{
        .name = "rukun_iman",
        .pictures = "rukun_iman/belajar/",
        .bar = "rukun_iman/belajar/bar.png",
        .voices = "sfx/voice/rukun_iman/",
        .rest = {{336, 423}, {336, 256}, {336, 90}, {1004, 423}, {1004, 256}, {1004, 90}},
        .entrance = Entrance::pop,
        .pause_after_intro = true,
        .event = "c_b_lagu-rukuniman"};
    return v;
}
const SongValues& islam() {
    static const SongValues v{.name = "rukun_islam",
                              .pictures = "rukun_islam/belajar/",
                              .bar = "rukun_islam/belajar/bar.png",
                              .voices = "sfx/voice/rukun_islam/",
                              .rest = {{336, 423}, {336, 256}, {336, 90}, {1004, 423}, {1004, 256}},
                              .entrance = Entrance::pop,
                              .pause_after_intro = true,
                              .event = "c_b_lagu-rukunislam"};
    return v;
}
const SongValues& prophets() {
    static const SongValues v{
        .name = "nama_nabi",
        .pictures = "nabi/belajar/",
        .bar = "nabi/belajar/bar.png",
        .voices = "sfx/voice/nabi/",
        .rest = prophets_rest(),
        .order = {catalog::prophets.order.begin(), catalog::prophets.order.end()},
        .event = "c_b_lagu-namanabi"};
    return v;
}
const SongValues& angels() {
    static const SongValues v{.name = "nama_malaikat",
                              .pictures = "malaikat/belajar/",
                              .bar = "malaikat/belajar/bar.png",
                              .voices = "sfx/voice/malaikat/",
                              .rest = angels_rest(),
                              .order = {catalog::angels.order.begin(), catalog::angels.order.end()},
                              .second_text = true,
                              .event = "c_b_lagu-namamalaikat"};
    return v;
}

template <const SongValues& (*Values)()>
Ptr<Scene> make() {
    return shell::make_layer_scene<List<Values>>(Values().name);
}

}  // namespace

namespace islamic {

Ptr<Scene> create_huruf_arab() { return make<letters>(); }
Ptr<Scene> create_rukun_iman() { return make<faith>(); }
Ptr<Scene> create_rukun_islam() { return make<islam>(); }
Ptr<Scene> create_nama_nabi() { return make<prophets>(); }
Ptr<Scene> create_nama_malaikat() { return make<angels>(); }

}  // namespace islamic
