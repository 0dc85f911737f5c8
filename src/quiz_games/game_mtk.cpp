/*
 * Asks spoken sums in a loop of timed actions. call_soal draws a sum, puts its three numbers on
 * the fish and schedules five beats; next_beat builds up the text and voice step by step and sends
 * the fish in at the last one. A tapped number goes to answer, which parks the fish, pays if it is
 * right and gives call_soal to the answer icon as its callback. call_soal also checks the score,
 * so the win appears only when another question would begin.
 */
#include "quiz_games/game_mtk.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <string>

#include "engine/animation.hpp"
#include "engine/audio.hpp"
#include "engine/label.hpp"
#include "engine/loading_bar.hpp"
#include "engine/log.hpp"
#include "engine/stage.hpp"
#include "kit/answers.hpp"
#include "kit/coins.hpp"
#include "quiz_games/common.hpp"
#include "quiz_games/rules.hpp"
#include "shell/buttons.hpp"
#include "shell/effects.hpp"
#include "shell/globals.hpp"
#include "shell/navigation.hpp"
#include "shell/scene.hpp"

namespace game_mtk {

using namespace engine;
using namespace std::chrono_literals;
using namespace quiz_games;
using varezozu::Globals;

namespace {

constexpr int reward = 10;
constexpr float fish_start = -500;  // from the visible left edge
constexpr double beat_seconds = 3;
// Addition or subtraction; a value other than 20 or 21 keeps the last one.
bool subtracting = false;

std::string number(int n) { return std::to_string(n); }

class Layer : public engine::Layer {
public:
    bool init() {
        if (Globals::select_jenis_menguji == 20) subtracting = false;
        if (Globals::select_jenis_menguji == 21) subtracting = true;
        Rect v = visible_area();
        Vec2 centre = v.centre();
        add(Sprite::create("game/pancing/bg.png"))->set_position(centre);
        game_ = add(engine::Layer::create());

        Button* back = game_->add(shell::back_button([this] { leave(); }), 10);
        // The beats run on the layer but the swim runs on each fish, so both must be stopped.
        // right_ is not touched, so a reload costs no progress.
        reload_ = game_->add(shell::make_button("penjumlahan/main/b_reload.png",
                                                [this] {
                                                    stop_all_actions();
                                                    park_fish();
                                                    call_soal();
                                                }),
                             10);
        // Left of the back button, clear of it.
        reload_->place({back->position().x - back->width() - 10, v.top() - 10}, anchor::top_right);

        board_ = game_->add(Sprite::create("penjumlahan/main/bar_angka.png"));
        board_->place({centre.x, v.top() - 130}, anchor::top);
        board_->set_scale(0.8f);
        board_label_ = board_->add(Label::create("Siap siap ya.....", "font/jnd.ttf", 100));
        board_label_->set_text_color({102, 102, 255, 255});
        board_label_->set_position(board_->content_size().centre());

        icon_.build_under(game_, centre, board_);

        hud_.build(game_, {}, anchor::top);
        hud_.bar()->set_position(v.left() + 20 + hud_.bar()->width() / 2, v.top() - 10);
        flight_.build(this, &hud_);

        // Centred, unless a narrow screen would put the fish at its left end over the coins.
        progress_ = game_->add(Sprite::create("game/mtk/0/load/bar.png"));
        auto fish = Sprite::create("game/mtk/0/load/icon.png");
        // Right edge of the coins, a gap of 10, half the fish that sits on the bar's left end, and
        // half the bar. With the coins ending at 280, a fish of 100 and a bar of 600 this is 640:
        // the bar starts at 340 and the fish at 290.
        const float clear = hud_.bar()->position().x + hud_.bar()->width() / 2 + 10 +
                            fish->width() / 2 + progress_->width() / 2;
        progress_->place({std::max(centre.x, clear), v.top() - 30}, anchor::top);
        fill_ = progress_->add(LoadingBar::create("game/mtk/0/load/isi.png", 0));
        fill_->set_position(progress_->content_size().centre());
        progress_->add(fish, 1)->set_position(0, progress_->height() / 2);

        for (int i = 0; i < 3; ++i) add_fish(i, v);

        win_.build(this, {0, 0, 0, 200},
                   {"game/mtk/0/result/cahaya.png",
                    "game/mtk/0/result/bar.png",
                    "game/mtk/0/result/b_kembali.png",
                    {-1, 38},
                    anchor::bottom},
                   [this] { leave(); });

        game_->set_visible(true);
        // Comes after the building above because it already uses the icon, the number buttons and
        // the board's text.
        call_soal();
        shell::on_any_key_released(this, [this] { leave(); });
        return true;
    }

private:
    void add_fish(int i, Rect v) {
        auto fish = load_animation("game/mtk/0/ikan/fish_anim.csb");
        fish->timeline()->play("idle", true);
        fish->set_anchor(anchor::centre);
        fish->set_position(v.left() + fish_start, v.centre().y - 100);
        // The picture is only a first one; call_soal replaces it for each question. The captured i
        // stays with the fish and is what answer compares with right_fish.
        auto button = shell::make_button("game/mtk/0/number/10.png", [this, i] { answer(i); });
        button->set_position(fish->width() / 2 - 20, fish->height() / 2);
        button->set_scale(0.9f);
        numbers_[i] = fish->add(button, 5);
        fish_[i] = game_->add(fish, 3);
    }

    void park_fish() {
        Rect v = visible_area();
        for (Node* f : fish_) {
            // The swim has to stop before the fish is moved, or it would carry the fish back into
            // view.
            f->stop_all_actions();
            static_cast<AnimatedNode*>(f)->timeline()->play("idle", true);
            f->set_position(v.left() + fish_start, f->position().y);
        }
    }

    // Builds a question and speaks it, one beat every 3 s.
    void call_soal() {
        // A reload in the middle of the feedback takes the icon away with it.
        icon_.icon()->stop_all_actions();
        icon_.icon()->set_scale(0);
        stop_all_actions();
        log("soal fungsi di panggil");
        beat_ = 0;
        sound().stop_all();
        log(subtracting ? "pengurangan dipanggil" : "penjumlahan dipanggil");
        sum_ = draw_sum(subtracting);
        for (int i = 0; i < 3; ++i) {
            numbers_[i]->set_picture("game/mtk/0/number/" + number(sum_.numbers[i]) + ".png");
            log("x %d", sum_.numbers[i]);
        }
        log("jwb_benar_is %d", sum_.right_fish);
        board_label_->set_text("Siap siap ya......");
        // For 7 + 5 the board reads 7 at 3 s, 7 + at 6 s, 7 + 5 at 9 s and 7 + 5 =... at 12 s; the
        // fish set out at 15 s. The count of 5 matches the branches of next_beat, which relies on
        // beat_ starting at 0.
        run(repeat(sequence(delay(Seconds(beat_seconds)), call([this] { next_beat(); })), 5));
        // Must follow the run above, because finish cancels the beats just scheduled. Testing here
        // and not in answer lets the feedback for the last right answer play first.
        if (right_ >= answers_to_win) finish();
    }

    void next_beat() {
        const char* sign = sum_.subtract ? " -" : " +";
        std::string a = number(sum_.a), b = number(sum_.b);
        switch (beat_++) {
            case 0:
                say(a, "sfx/voice/angka/" + a + ".mp3");
                break;
            case 1:
                say(a + sign, sum_.subtract ? "sfx/voice/mtk/sub.mp3" : "sfx/voice/mtk/add.mp3");
                break;
            case 2:
                say(a + sign + " " + b, "sfx/voice/angka/" + b + ".mp3");
                break;
            case 3:
                say(a + sign + " " + b + " =...", "sfx/voice/mtk/sama_dengan.mp3");
                break;
            default:
                // The fish stop at x = 350, 800 and 1250, in the order of their indices.
                for (int i = 0; i < 3; ++i)
                    fish_[i]->run(move_to({350.0f + 450 * i, visible_area().centre().y - 100}, 1s));
        }
    }

    void say(const std::string& text, const std::string& voice) {
        board_label_->set_text(text);
        sound().play(voice, false, 1.0f);
    }

    void answer(int i) {
        // Parking comes first, so the number buttons leave with their fish and the same question
        // is not answered twice.
        park_fish();
        if (i == sum_.right_fish) {
            shell::sun_burst(game_, progress_->position() - Vec2{0, progress_->height() / 2});
            // The board hangs by its top and is drawn at 0.8, so half its scaled height down is
            // its middle: 80 below the top for a board 200 high.
            flight_.fly(board_->parent()->to_world_space(
                            board_->position() - Vec2{0, board_->height() * board_->scale() / 2}),
                        reward);
            ++right_;
            // Each right answer adds 10 percent; a miss writes the same value again and takes
            // nothing away.
            fill_->set_percent(right_ * 10.0f);
            icon_.right([this] { call_soal(); }, 2.5);
        } else {
            fill_->set_percent(right_ * 10.0f);
            icon_.wrong([this] { call_soal(); }, 2.5);
        }
    }

    void finish() {
        stop_all_actions();
        for (Node* f : fish_) f->set_visible(false);
        // A tap on reload would start a new question behind the result.
        reload_->set_visible(false);
        music().stop();
        win_.show({"unlck_menguji_1", "unlock_sertifikat"});
    }

    // Stopping the beats as well as the sound keeps a later beat from speaking during the fade.
    void leave() {
        stop_all_actions();
        sound().stop_all();
        shell::go_to(shell::SceneId::hp, Transition::fade(0.5s));
    }

    Sum sum_;
    int beat_ = 0, right_ = 0;
    Node* game_ = nullptr;
    Button* reload_ = nullptr;
    Sprite* board_ = nullptr;
    Label* board_label_ = nullptr;
    Sprite* progress_ = nullptr;
    LoadingBar* fill_ = nullptr;
    std::array<Node*, 3> fish_{};
    std::array<Button*, 3> numbers_{};
    kit::AnswerIcon icon_;
    kit::CoinHud hud_;
    kit::RewardFlight flight_;
    WinResult win_;
};

}  // namespace

Ptr<Scene> createScene() { return shell::make_layer_scene<Layer>("game_mtk"); }

}  // namespace game_mtk
