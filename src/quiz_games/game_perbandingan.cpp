/*
 * Asks which of three words fits between two numbers and lets the child tap a bubble to answer.
 * func_objek() sets each question, answer() passes the verdict to quiz_, and func_objek() goes
 * along as the callback that brings the next one. The end of the game is noticed in func_objek()
 * too, after the new question is laid out, and finish() then shows the win panel over it. quiz_
 * carries the coins, stars and win state between questions, while the layer holds just the current
 * numbers and words.
 */
#include "quiz_games/game_perbandingan.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <string>

#include "engine/audio.hpp"
#include "engine/label.hpp"
#include "engine/log.hpp"
#include "engine/random.hpp"
#include "engine/stage.hpp"
#include "kit/answers.hpp"
#include "kit/coins.hpp"
#include "quiz_games/common.hpp"
#include "quiz_games/rules.hpp"
#include "shell/buttons.hpp"
#include "shell/navigation.hpp"
#include "shell/scene.hpp"

namespace game_perbandingan {

using namespace engine;
using namespace std::chrono_literals;
using namespace quiz_games;

namespace {

constexpr int reward = 5;

// word_names is indexed by the Word itself, so it has to follow the order of that enum.
std::string word_picture(Word w) { return std::string("perbandingan/") + word_names[w] + ".png"; }

class Layer : public engine::Layer {
public:
    bool init() {
        Rect v = visible_area();
        Vec2 centre = v.centre();
        game_ = add(ColorLayer::create(Color::black()));
        game_->set_visible(false);
        game_->add(Sprite::create("lagu_anak/bg/3.png"))->set_position(centre);

        auto board = game_->add(Sprite::create("game/game_perbandingan/papan.png"));
        board->place({centre.x, v.top() - 10}, anchor::top);
        board_label_ = board->add(Label::create("6 ... 7", "font/angka_font.ttf", 120));
        board_label_->set_text_color({255, 0, 0, 255});
        board_label_->set_line_height(50);
        board_label_->set_box({600, 0}, HAlign::centre);
        board_label_->set_position(board->content_size().centre());

        quiz_.hud.build_top_left(game_);
        Button* back = game_->add(shell::back_button([] { leave(); }), 10);

        // The bubbles stand 100 above the screen's foot; on a short screen (20:9), midway
        // between the board and the foot, where 100 up they touched the board.
        const float bubble_h = Sprite::create("menguji/jenis/gelembung.png")->height();
        // With the board's lower edge 300 above the foot and bubbles 200 high, the lift is 50,
        // leaving 50 above and below them. With 500 it would be 150 and is held at 100.
        const float lift =
            std::min(100.0f, (board->bounding_box().bottom() - v.bottom() - bubble_h) / 2);
        for (int i = 0; i < 3; ++i) {
            auto bubble = Sprite::create("menguji/jenis/gelembung.png");
            float w = bubble->width(), row_width = 100 + 3 * w;
            // Bubbles stand 50 apart and the row is centred: at a width of 200 the row is 700 wide
            // and the centres lie at -250, 0 and +250 from the middle.
            homes_[i] = {centre.x - row_width / 2 + w / 2 + w * i + 50 * i,
                         v.bottom() + lift + bubble_h / 2};
            bubble->set_position(homes_[i]);
            // The button remembers its slot, not its word, because the words are dealt anew for
            // each question; this picture is a placeholder until func_objek() runs.
            auto word = shell::make_button(word_picture(kurang), [this, i] { answer(i); });
            word->set_position(bubble->content_size().centre());
            words_[i] = bubble->add(word);
            bubbles_[i] = game_->add(bubble, 2);
        }
        quiz_.icon.build_under(game_, centre, board);
        auto bar = Sprite::create("menguji/in/star/bar.png");
        Sprite* coins = quiz_.hud.bar();
        // The stars take the room between the coin bar and the back button with 10 to spare on
        // either side, so both must be in place before this call.
        quiz_.stars.build_between(game_, v.top() - bar->height() / 2 - 25,
                                  coins->position().x + coins->width() / 2 + 10,
                                  back->position().x - back->width() - 10);

        quiz_.win.build(this, {0, 0, 0, 150},
                        {"menguji/in/result/cahaya.png",
                         "menguji/in/result/bar.png",
                         "menguji/in/result/b_kembali.png",
                         {-1, 38},
                         anchor::bottom},
                        [] { leave(); });

        probe_connection(this);
        shell::on_any_key_released(this, [] { leave(); });
        game_->set_visible(true);
        quiz_.flight.build(this, &quiz_.hud);
        func_objek();
        return true;
    }

private:
    void func_objek() {
        // The numbers are drawn independently, so equal ones do come up, in 11 of the 121 pairs.
        a_ = random_int(0, 10);
        b_ = random_int(0, 10);
        board_label_->set_text(std::to_string(a_) + " ... " + std::to_string(b_));
        int order = random_int(0, 2);
        log("xrand %d", order);
        Rect v = visible_area();
        for (int i = 0; i < 3; ++i) {
            // Records which word sits in which slot; answer() looks the tapped slot up here.
            order_[i] = word_orders[order][i];
            Button* w = words_[i];
            // The swaying below repeats for ever, so without this stop another copy would be added
            // with each question.
            w->stop_all_actions();
            w->set_scale(0);
            w->set_picture(word_picture(order_[i]));
            w->run(scale_to(1, 1s, Ease::back_out));
            w->run(forever(sequence(scale_to(1.1f, 1s), scale_to(1, 1s), rotate_to(-3, 2s),
                                    rotate_to(3, 2s))));
            Sprite* bubble = bubbles_[i];
            bubble->stop_all_actions();
            // Starts below the foot of the screen, out of sight, and rises from there to its home.
            bubble->set_position(homes_[i].x, -bubble->height() - 50 - v.bottom());
            bubble->run(move_to(homes_[i], 3s, Ease::back_out));
        }
        right_word_ = compare(a_, b_);
        log("jawaban benar : %d", static_cast<int>(right_word_));
        // Opens the question for answers once right_word_ belongs to the numbers on the board.
        quiz_.open = true;
        sound().stop_all();
        // A second stop after 1.8 s, which also ends any sound started in the meantime.
        run(sequence(delay(1.8s), call([] { sound().stop_all(); })));
        if (quiz_.won()) finish();
    }

    // Compares the word in the tapped slot with the right one. The bubble's place is handed over
    // in world space, since it is stored in the coordinates of game_.
    void answer(int i) {
        quiz_.answer(order_[i] == right_word_, game_->to_world_space(bubbles_[i]->position()),
                     reward, [this] { func_objek(); });
    }

    void finish() {
        // Also cancels the delayed sound stop that func_objek() has queued just before calling
        // this.
        stop_all_actions();
        for (Button* w : words_) w->set_visible(false);
        quiz_.win.show({"unlck_game_perbandingan_1", "unlock_sertifikat"});
    }

    // Static because it needs nothing from the layer, so the callbacks that use it capture
    // nothing.
    static void leave() {
        sound().stop_all();
        shell::go_to(shell::SceneId::hp, Transition::fade(0.5s));
    }

    int a_ = 0, b_ = 0;
    Word right_word_ = kurang;
    std::array<Word, 3> order_{};
    Node* game_ = nullptr;
    Label* board_label_ = nullptr;
    std::array<Sprite*, 3> bubbles_{};
    std::array<Button*, 3> words_{};
    std::array<Vec2, 3> homes_{};
    // Its flight holds the address of its own hud, so this object has to stay in place for the
    // layer's whole life.
    StarQuiz quiz_;
};

}  // namespace

Ptr<Scene> createScene() { return shell::make_layer_scene<Layer>("game_perbandingan"); }

}  // namespace game_perbandingan
