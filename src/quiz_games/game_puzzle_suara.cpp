/*
 * Runs a timed listening puzzle. func_objek deals three entries, puts their pictures in the boxes
 * and sets the speakers at rotated places below. began picks the speaker under the finger and
 * plays its voice, moved carries it, and ended lets drop settle whether it lies on the box with
 * its own index or goes back to homes_. When placed_ is full, ended raises score_ and the icon's
 * callback deals again. Box i, speaker i, entries_[i] and placed_[i] belong together; just the
 * starting places are mixed.
 */
#include "quiz_games/game_puzzle_suara.hpp"

#include <array>
#include <chrono>
#include <string>

#include "engine/audio.hpp"
#include "engine/log.hpp"
#include "engine/random.hpp"
#include "engine/stage.hpp"
#include "engine/store.hpp"
#include "kit/answers.hpp"
#include "kit/coins.hpp"
#include "kit/result.hpp"
#include "quiz_games/puzzle_rules.hpp"
#include "shell/buttons.hpp"
#include "shell/effects.hpp"
#include "shell/globals.hpp"
#include "shell/host.hpp"
#include "shell/scene.hpp"

namespace game_puzzle_suara {

using namespace engine;
using namespace std::chrono_literals;
using quiz_games::sound_puzzle_table;
using varezozu::Globals;

namespace {

constexpr int none = 9999;
constexpr int seconds = 300;
constexpr int reward = 1;

class Layer : public engine::Layer {
public:
    bool init() {
        Rect v = visible_area();
        add(Sprite::create("menguji/jenis/bg/bg_3.png"))->set_position(v.centre());
        play_ = add(engine::Layer::create());
        Button* back = play_->add(shell::back_button(kit::leave_to_origin), 10);

        time_ = kit::time_bar(play_, "game/game_pasang/bar_time.png",
                              {v.left() + v.size.width / 2, v.top() - 10}, anchor::top, {151, 47},
                              {101, 43, 0, 255}, "1");

        round_.hud.build_top_left(play_);

        // The outer boxes stand as far in from the sides as the back button is wide and 20
        // more: 30 in, the right one's corner lay under the back button.
        const float inset = back->width() + 20;
        for (int i = 0; i < 3; ++i) {
            auto box = Sprite::create("game/game_puzzle_suara/kotak_soal.png");
            float half = box->width() / 2;
            float x = i == 0   ? v.left() + half + inset
                      : i == 1 ? v.left() + v.size.width / 2
                               : v.right() - half - inset;
            // Anchored at its top edge, so the box's position is the middle of that edge; drop
            // relies on this when it works out the centre.
            box->place({x, v.top() - 120}, anchor::top);
            auto picture = Sprite::create("buah/belajar/objek/0.png");
            picture->set_position(box->content_size().centre());
            pictures_[i] = box->add(picture);
            boxes_[i] = play_->add(box, 1);

            auto speaker = Sprite::create("game/game_puzzle_suara/b_voice.png");
            speaker->set_position(x, v.bottom() + 230);
            // slots_ keeps the three fixed places; func_objek hands them out anew as homes_ and so
            // has to run after this loop.
            slots_[i] = speaker->position();
            speakers_[i] = play_->add(speaker, 5);
        }
        round_.icon.build(play_, v.centre() + Vec2{0, 100}, {"game/icon_win_lose/", "slh.png"});

        kit::ResultArt art;
        art.star_on = "game/game_pasang/result/bintang_on.png";
        round_.build_result(this, play_, art, shell::SceneId::game_puzzle_suara,
                            "mainulang-game_puzzlesuara");
        round_.countdown.start(this, time_, seconds, &round_.result, [this] { return score_; });
        round_.flight.build(this, &round_.hud);

        shell::on_any_key_released(this, kit::leave_to_origin);
        on_touches({.began = [this](const Touch& t) { return began(t.location); },
                    .moved = [this](const Touch& t) { moved(t.location); },
                    .ended = [this](const Touch& t) { ended(t.location); }});
        func_objek();
        hide_adsBanner();
        return true;
    }

private:
    // Deals three different pictures of the origin's topic and shuffles the speakers.
    void func_objek() {
        bool arabic = store().get_bool("selesai_di_unduh_tag_13") &&
                      store().get_int("menu_mengaji_aktif") == 1;
        entries_ =
            quiz_games::deal_three(quiz_games::sound_puzzle_ranges(Globals::dari_mana, arabic));
        placed_ = {};
        solved_ = false;
        // A rotation by k: with k = 1 speaker 0 starts in the middle, 1 at the right and 2 at the
        // left; with k = 0 each starts under its own box.
        int k = random_int(0, 2);
        for (int i = 0; i < 3; ++i) {
            homes_[i] = slots_[(i + k) % 3];
            // A move left from the last deal would otherwise carry the speaker away from the home
            // set next.
            speakers_[i]->stop_all_actions();
            speakers_[i]->set_position(homes_[i]);
            const auto& item = sound_puzzle_table()[static_cast<size_t>(entries_[i])];
            pictures_[i]->set_picture(item.picture);
            // The fit is worked out from the picture's size, so set_picture has to come first.
            pictures_[i]->set_scale(
                quiz_games::fit_in_box(pictures_[i]->width(), pictures_[i]->height()));
            boxes_[i]->set_scale(0);
            boxes_[i]->run(scale_to(1, 1s, Ease::back_out));
            speakers_[i]->run(scale_to(1, 1s, Ease::back_out));
        }
    }

    bool began(Vec2 at) {
        dragged_ = none;
        for (int i = 0; i < 3; ++i) {
            // Placed speakers are passed over, so they can't be dragged off again; where two
            // speakers overlap the lower index wins.
            if (placed_[i] || !speakers_[i]->bounding_box().contains(at)) continue;
            dragged_ = i;
            // Cuts off the voice of a speaker touched just before, so two words don't sound
            // together.
            sound().stop_all();
            sound().play(voice(i), false, 1.0f);
            break;
        }
        return true;
    }

    void moved(Vec2 at) {
        if (dragged_ != none) speakers_[dragged_]->set_position(at);
    }

    void ended(Vec2 at) {
        for (auto* s : speakers_) s->stop_all_actions();
        if (dragged_ == none) {
            // The stop above also halts speakers on their way home, so a touch that took hold of
            // none sends the unplaced ones off again.
            for (int i = 0; i < 3; ++i)
                if (!placed_[i]) go_home(i);
        } else {
            drop(dragged_, at);
        }
        dragged_ = none;
        // This test runs at the end of each touch. Until the next deal all three stay placed, and
        // solved_ keeps a further touch from scoring the same puzzle twice.
        if (placed_[0] && placed_[1] && placed_[2] && !round_.result.shown() && !solved_) {
            solved_ = true;
            ++score_;
            log("tampilkan_result");
            round_.icon.right([this] { func_objek(); }, 3, 1);
        }
    }

    void drop(int i, Vec2 at) {
        static const char* right[] = {"jawaban_1_benar", "jawaban_2__benar", "jawaban_3__benar"};
        static const char* wrong[] = {"jawaban_1_salah", "jawaban_2_salah", "jawaban_3_salah"};
        Sprite* box = boxes_[i];
        // Tests the speaker against the box of its own index alone, so a drop on another box ends
        // like one on bare ground.
        if (placed_[i] || !speakers_[i]->bounding_box().intersects(box->bounding_box())) {
            log("%s", wrong[i]);
            go_home(i);
            return;
        }
        placed_[i] = true;
        log("%s", right[i]);
        // position().y is the top edge: a box 200 high with its top at 600 has its centre at 500.
        Vec2 centre{box->position().x, box->position().y - box->height() / 2};
        speakers_[i]->run(move_to(centre, 1s, Ease::back_out));
        sound().play("sfx/cring.mp3", false, 1.0f);
        shell::sun_burst(this, at);
        round_.flight.fly(play_->to_world_space(centre), reward);
    }

    void go_home(int i) { speakers_[i]->run(move_to(homes_[i], 1s, Ease::back_out)); }

    std::string voice(int i) const {
        return sound_puzzle_table()[static_cast<size_t>(entries_[i])].voice;
    }

    Node* play_ = nullptr;
    Label* time_ = nullptr;
    std::array<Sprite*, 3> boxes_{}, pictures_{}, speakers_{};
    std::array<Vec2, 3> slots_{}, homes_{};
    std::array<int, 3> entries_{};
    std::array<bool, 3> placed_{};
    bool solved_ = false;
    int dragged_ = none;
    int score_ = 0;
    kit::TimedRound round_;
};

}  // namespace

Ptr<Scene> createScene() { return shell::make_layer_scene<Layer>("game_puzzle_suara"); }

}  // namespace game_puzzle_suara
