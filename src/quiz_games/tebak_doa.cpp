/*
 * Runs the prayer quiz as one layer that goes from deal to deal. init builds the play layer, clock
 * and buttons; func_objek then deals three prayers and ask speaks the question. A tap reaches
 * answer, which hands func_objek to the result icon as the next step. Speech waits as an action on
 * a button, so whatever ends the round has to stop the actions of each node that may hold one, or
 * a late one would still sound.
 */
#include "quiz_games/tebak_doa.hpp"

#include <array>
#include <chrono>
#include <string>

#include "catalog/prayers.hpp"
#include "catalog/word_forms.hpp"
#include "engine/audio.hpp"
#include "engine/http.hpp"
#include "engine/log.hpp"
#include "engine/random.hpp"
#include "engine/stage.hpp"
#include "kit/answers.hpp"
#include "kit/coins.hpp"
#include "kit/result.hpp"
#include "quiz_games/common.hpp"
#include "shell/buttons.hpp"
#include "shell/globals.hpp"
#include "shell/host.hpp"
#include "shell/navigation.hpp"
#include "shell/scene.hpp"
#include "shell/settings.hpp"

namespace tebak_doa {

using namespace engine;
using namespace std::chrono_literals;

namespace {

constexpr int seconds = 240;
constexpr int reward = 5;
constexpr const char* question_voice = "sfx/voice/doa_doa/v_doaapa.mp3";

void to_menu() { shell::go_to(shell::SceneId::hp, Transition::fade(0.5s)); }

class Layer : public engine::Layer {
public:
    bool init() {
        music().stop();
        Rect v = visible_area();
        add(ColorLayer::create(Color::white()));
        // The guessing games' sky, so that the icons do not stand on a blank page. It stays
        // under the result, which hides only the play.
        add(Sprite::create("game/game_tebak/bg.png"))->set_position(v.centre());
        play_ = add(engine::Layer::create());
        back_ = add(shell::make_button("multi_tombol/ui_doa/b_back.png",
                                       [this] {
                                           // Speech may be waiting on back_ and the next deal on
                                           // the icon; both are stopped so that neither comes
                                           // through while the scene fades out.
                                           back_->stop_all_actions();
                                           round_.icon.icon()->stop_all_actions();
                                           sound().stop_all();
                                           to_menu();
                                       }),
                    10);
        back_->place(v.top_right(10), anchor::top_right);

        round_.hud.build(play_, {v.left() + v.size.width / 2 - 10, v.top() - 10},
                         anchor::top_right);
        time_ = kit::time_bar(play_, "game/game_tebak/bar_time.png",
                              {v.left() + v.size.width / 2 + 10, v.top() - 10}, anchor::top_left,
                              {160, 48}, Color::black());

        for (int i = 0; i < 3; ++i) {
            // The x factors centre the buttons in three equal columns: a width of 1200 gives about
            // 200, 599 and 999. The picture is set with each deal.
            auto b = shell::make_button("", [this, i] { answer(i); });
            b->set_position(v.left() + v.size.width * 0.1665f + v.size.width * 0.333f * i,
                            v.top() - 400);
            // A child of the button, so it scales along with it. Its position depends on the
            // icon's size and is therefore left to func_objek.
            auto plate = Sprite::create("game/game_tebak/bar_text.png");
            plate->set_anchor(anchor::bottom);
            plate->set_opacity(0);
            auto name = Label::create("", "font/scb.ttf", 40);
            name->set_text_color(Color::black());
            // The longest name ("memohon_umur_panjang") is set smaller to stay on its plate.
            name->set_box({plate->width() - 24, plate->height() - 8});
            name->shrink_to_fit(23);
            name->set_position(plate->content_size().centre());
            names_[i] = plate->add(name);
            plates_[i] = b->add(plate);
            buttons_[i] = play_->add(b, 2);
        }
        round_.icon.build(play_, v.centre(), {"game/icon_win_lose/", "slh1.png"});
        voice_ = play_->add(shell::make_button("multi_tombol/ui_doa/b_voice.png",
                                               [this] {
                                                   // Either button may still hold a waiting recitation;
                                                   // clearing both before asking again keeps two from
                                                   // overlapping.
                                                   voice_->stop_all_actions();
                                                   back_->stop_all_actions();
                                                   ask(voice_);
                                               }),
                            10);
        voice_->place(v.top_left(10), anchor::top_left);

        round_.build_result(this, play_, kit::ResultArt::in_folder("game/game_tebak/result/"),
                            shell::SceneId::tebak_doa, "mainulang-game_tebakdoa", to_menu);
        // Needs time_ and the result built first. The score goes in as a function so that it is
        // read when wanted, not fixed at its present 0.
        round_.countdown.start(
            this, time_, seconds, &round_.result, [this] { return score_; },
            [this] {
                // Time is up: no voice and no next question may follow the result.
                sound().stop_all();
                stop_all_actions();
                round_.icon.icon()->stop_all_actions();
                back_->stop_all_actions();
                voice_->stop_all_actions();
            });
        round_.flight.build(this, &round_.hud);
        // Follows the building steps, since a deal fills the buttons, plates and names and runs
        // its speech on back_.
        func_objek();
        shell::on_any_key_released(this, to_menu);
        return true;
    }

private:
    void func_objek() {
        auto drawn = kit::distinct_draw(3, static_cast<int>(catalog::prayers.size()) - 1);
        for (int i = 0; i < 3; ++i) {
            prayers_[i] = drawn[static_cast<size_t>(i)];
            Button* b = buttons_[i];
            // Shrunk to nothing before the picture changes, so the new icon is first seen growing.
            b->set_scale(0);
            b->set_picture("doa_doa/icon/" + std::to_string(prayers_[i]) + ".png");
            b->run(scale_to(1, 1s, Ease::back_out));
            // Uses the button's size, so it follows set_picture; the plate's bottom edge lands 10
            // below the icon's top.
            plates_[i]->set_position(b->width() / 2, b->height() - 10);
            names_[i]->set_text(
                catalog::display_form(catalog::prayers[static_cast<size_t>(prayers_[i])].name));
        }
        // Must be settled before ask, which builds the recitation's path from it.
        answer_slot_ = random_int(0, 2);
        open_ = true;
        ask(back_);
    }

    // "Which prayer is this?", then the recitation; `holder` runs it, so stopping it ends it.
    void ask(Node* holder) {
        std::string recitation =
            "sfx/voice/doa_doa/arb/" + std::to_string(prayers_[answer_slot_]) + ".mp3";
        // Counted from this call, the question starts at 0.5 s and the recitation at 3 s, each
        // cutting off whatever still sounds. The path is copied into the action because the local
        // string is gone by then.
        holder->run(sequence(delay(0.5s), call([] {
                                 sound().stop_all();
                                 sound().play(question_voice, false, 1.0f);
                             }),
                             delay(2.5s), call([recitation] {
                                 sound().stop_all();
                                 sound().play(recitation, false, 1.0f);
                             })));
    }

    void answer(int i) {
        // Comes ahead of the open_ test, so even a tap on a question already answered cuts the
        // sound.
        back_->stop_all_actions();
        sound().stop_all();
        if (!open_) return;
        // Closed at the first tap, so a second one while the icon shows can neither score nor
        // queue another deal.
        open_ = false;
        if (i == answer_slot_) {
            ++score_;
            round_.icon.right([this] { func_objek(); }, 2);
            // The button's position is relative to its parent, so it is turned into world space
            // for the flight.
            round_.flight.fly(buttons_[i]->parent()->to_world_space(buttons_[i]->position()),
                              reward);
        } else {
            round_.icon.wrong([this] { func_objek(); }, 2);
        }
        // Right or wrong, only the first answer in this scene starts the probe.
        if (++answers_ == 1) quiz_games::probe_connection(this);
    }

    Node* play_ = nullptr;
    Button* back_ = nullptr;
    Button* voice_ = nullptr;
    Label* time_ = nullptr;
    std::array<Button*, 3> buttons_{};
    std::array<Sprite*, 3> plates_{};
    std::array<Label*, 3> names_{};
    // Index into catalog::prayers for each button, from left to right.
    std::array<int, 3> prayers_{};
    // A button from 0 to 2, not a prayer: prayers_[answer_slot_] is the one recited.
    int answer_slot_ = 0;
    // True from a deal until its first tap.
    bool open_ = false;
    int answers_ = 0;
    int score_ = 0;
    kit::TimedRound round_;
};

}  // namespace

Ptr<Scene> createScene() { return shell::make_layer_scene<Layer>("tebak_doa"); }

}  // namespace tebak_doa
