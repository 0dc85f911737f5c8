/*
 * Runs a picture quiz in one of eight themes. init builds the theme's three carriers, or one
 * train, with three answer buttons on them; func_objek then draws a subject, three pictures and
 * the right slot, sends the carriers in with enter and starts the question voice, with the name
 * following by a delayed say_answer. A tap goes through answer to quiz_, which is handed
 * func_objek for the next question, and func_objek ends the game by finish once quiz_ reports a
 * win. numbers_, pictures_ and answer_ share the slot index 0 to 2.
 */
#include "quiz_games/menguji.hpp"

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
#include "kit/test_games.hpp"
#include "quiz_games/common.hpp"
#include "quiz_games/rules.hpp"
#include "shell/buttons.hpp"
#include "shell/globals.hpp"
#include "shell/host.hpp"
#include "shell/scene.hpp"

namespace menguji {

using namespace engine;
using namespace std::chrono_literals;
using namespace quiz_games;
using varezozu::Globals;

namespace {

enum class Entry { from_below, from_right, from_left, bouncing_ball };
enum class Row { top, middle, ball };  // top - 370, centre - 59, centre - 30

struct Theme {
    const char* background;
    const char* carrier;
    Row row;
    Vec2 picture_at;  // on the carrier; negative x: the carrier's centre
    float max_height, max_width;
    Entry entry;
};

// build_carriers tests x alone, so the y of a picture_at with negative x has no effect.
constexpr Vec2 carrier_centre{-1, -1};
const std::array<Theme, 8> themes{{
    {"menguji/jenis/bg/bg_4.png",
     "menguji/jenis/balon_udara.png",
     Row::top,
     {-1, 266},
     173,
     239,
     Entry::from_below},
    {"menguji/jenis/bg/bg_4.png",
     "menguji/jenis/balon.png",
     Row::top,
     {-1, 296},
     173,
     173,
     Entry::from_below},
    {"menguji/jenis/bg/bg_3.png",
     "menguji/jenis/perahu.png",
     Row::middle,
     {207, 231},
     138,
     179,
     Entry::from_right},
    {"menguji/jenis/bg/bg_2.png",
     "menguji/jenis/kapal_selam.png",
     Row::top,
     {236, 117},
     152,
     197,
     Entry::from_right},
    {"menguji/jenis/bg/bg_1.png",
     "menguji/jenis/truck/0.png",
     Row::middle,
     {112, 141},
     130,
     169,
     Entry::from_left},
    {"menguji/jenis/bg/bg_4.png", "menguji/jenis/gelembung.png", Row::top, carrier_centre, 159, 206,
     Entry::from_below},
    {"menguji/jenis/bg/bg_0.png",
     "menguji/jenis/kereta/0.png",
     Row::middle,
     {},
     116,
     149,
     Entry::from_right},
    {"menguji/jenis/bg/bg_5.png", "menguji/jenis/bola.png", Row::ball, carrier_centre, 161, 208,
     Entry::bouncing_ball},
}};
// Indexes into themes, so they have to follow when the table is reordered.
constexpr int train_theme = 6, truck_theme = 4;
constexpr Vec2 train_places[] = {{388, 139}, {601, 139}, {807, 139}};
constexpr int reward = 10;

class Layer : public engine::Layer {
public:
    bool init() {
        Rect v = visible_area();
        int t = Globals::select_jenis_menguji;
        // A theme number outside 0 to 7 falls back to the first theme.
        theme_ = t >= 0 && t < int(themes.size()) ? t : 0;
        const Theme& th = themes[theme_];

        play_ = add(ColorLayer::create(Color::white()));
        play_->set_visible(false);
        play_->add(Sprite::create(th.background))->set_position(v.centre());
        quiz_.win.build(this, {0, 0, 0, 150},
                        {"menguji/in/result/cahaya.png",
                         "game/memory/result/bar.png",
                         kit::return_button("game/memory/result/b_kembali.png"),
                         {-1, 63}},
                        kit::leave_to_origin);
        // The name voice's delay runs on the result layer, so the end does not cut it short.
        result_layer_ = quiz_.win.layer();

        back_ = play_->add(shell::back_button([this] { leave_by_back(); }), 10);
        quiz_.hud.build(play_, {}, anchor::top);
        quiz_.hud.bar()->set_position(v.left() + 20 + quiz_.hud.bar()->width() / 2, v.top() - 10);
        quiz_.flight.build(this, &quiz_.hud);

        build_carriers(v, th);
        quiz_.icon.build(play_, v.centre());

        sound_ =
            play_->add(shell::make_button("multi_tombol/ui_mengenal/b_sound.png",
                                          [this] {
                                              sound().stop_all();
                                              sound().play("sfx/voice/yang_manakah.mp3");
                                              sound_->stop_all_actions();
                                              // Waits 1.8 s for the question to be spoken before
                                              // the name. The stop before it keeps quick taps from
                                              // queuing several names.
                                              sound_->run(sequence(delay(1.8s),
                                                                   call([this] { say_answer(); })));
                                          }),
                       10);
        sound_->place({back_->position().x - back_->width() - 20, v.top() - 10}, anchor::top_right);

        auto bar = Sprite::create("menguji/in/star/bar.png");
        // The star row gets the room left between the hud bar and the sound button, so both have
        // to be placed first.
        quiz_.stars.build_between(play_, v.top() - bar->height() / 2 - 15,
                                  quiz_.hud.bar()->position().x + quiz_.hud.bar()->width() / 2 + 10,
                                  sound_->position().x - sound_->width() - 10);

        probe_connection(this);
        play_->set_visible(true);
        func_objek();
        shell::on_any_key_released(this, [this] { leave_by_back(); });
        hide_adsBanner();
        return true;
    }

private:
    void build_carriers(Rect v, const Theme& th) {
        Vec2 centre = v.centre();
        // The train is one carrier with all three pictures; carriers_[1] and carriers_[2] stay
        // null, which is why enter counts to 1 for this theme.
        if (theme_ == train_theme) {
            auto train = Sprite::create(th.carrier);
            train->set_position(centre.x, centre.y - 68);
            carriers_[0] = play_->add(train, 2);
            homes_[0] = train->position();
            for (int i = 0; i < 3; ++i) pictures_[i] = add_picture(train.get(), train_places[i], i);
            return;
        }
        float row_y = th.row == Row::top      ? v.top() - 370
                      : th.row == Row::middle ? centre.y - 59
                                              : centre.y - 30;
        for (int i = 0; i < 3; ++i) {
            auto carrier = Sprite::create(th.carrier);
            // The 100 is the two gaps of 50. Carriers 400 wide make a row of 1300; a view 1280
            // wide gives fit 1260 / 1300, about 0.97, and the centres lie at -436, 0 and 436 from
            // the middle.
            float w = carrier->width(), row_width = 100 + 3 * w;
            // A row wider than a narrow screen shrinks to fit it, 10 in from either edge.
            const float fit = std::min(1.0f, (v.size.width - 20) / row_width);
            // Pictures and wheels are children of the carrier and shrink with it, so their places
            // stay in the art's own units.
            carrier->set_scale(fit);
            carrier->set_position(centre.x + (-row_width / 2 + w / 2 + (w + 50) * i) * fit, row_y);
            if (theme_ == truck_theme)
                for (Vec2 at : {Vec2{51, 34}, Vec2{267, 34}}) {
                    auto wheel = Sprite::create("menguji/jenis/truck/1.png");
                    wheel->set_position(at);
                    wheels_.push_back(carrier->add(wheel));
                }
            Vec2 at = th.picture_at.x < 0 ? carrier->content_size().centre() : th.picture_at;
            pictures_[i] = add_picture(carrier.get(), at, i);
            carriers_[i] = play_->add(carrier, 2);
            homes_[i] = carrier->position();
        }
    }

    Button* add_picture(Sprite* carrier, Vec2 at, int i) {
        auto b = shell::make_button("hewan/belajar/objek/0.png", [this, i] { answer(i); });
        b->set_position(at);
        return carrier->add(b, 1);
    }

    // Builds and asks the next question.
    void func_objek() {
        subject_ = quiz_subject(Globals::dari_mana, Globals::jenis_materi_uji,
                                store().get_int("menu_mengaji_aktif") == 1,
                                store().get_bool("selesai_di_unduh_tag_13"));
        numbers_ = kit::distinct_draw(3, subjects[subject_].max_picture);
        big_letters_ = random_int(0, 1) == 1;
        const Theme& th = themes[theme_];
        for (int i = 0; i < 3; ++i) {
            Button* p = pictures_[i];
            p->stop_all_actions();
            p->set_scale(0);
            p->set_picture(quiz_picture(subject_, numbers_[i], big_letters_));
            // The fit is measured on the picture just set, so this comes after set_picture.
            p->set_scale(fit_scale(p->content_size(), th.max_height, th.max_width));
        }
        enter();
        answer_ = random_int(0, 2);
        log("jawaban benar : %d", answer_);
        quiz_.open = true;

        sound().stop_all();
        sound().play("sfx/voice/yang_manakah.mp3");
        // say_answer reads answer_ when it runs and not when it is queued. A delay left from the
        // last question would therefore name the new answer too early, so it is dropped here.
        result_layer_->stop_all_actions();
        result_layer_->run(sequence(delay(2s), call([this] { say_answer(); })));

        // The win is tested after the deal, so on a win a fresh question is already up and finish
        // has to hide its pictures.
        if (quiz_.won()) finish();
    }

    void say_answer() { sound().play(quiz_voice(subject_, numbers_[answer_])); }

    // The carriers (or the train) come in to their homes, each theme its own way.
    void enter() {
        Rect v = visible_area();
        int count = theme_ == train_theme ? 1 : 3;
        for (int i = 0; i < count; ++i) {
            Sprite* c = carriers_[i];
            Vec2 home = homes_[i];
            c->stop_all_actions();
            // The ball may have been stopped in mid-roll; each entry starts upright.
            c->set_rotation(0);
            switch (themes[theme_].entry) {
                case Entry::from_below:
                    // Starts wholly below the view: with v.bottom() at 0 a carrier 300 high starts
                    // at -350.
                    c->set_position(home.x, -c->height() - 50 - v.bottom());
                    c->run(move_to(home, 3s, Ease::back_out));
                    break;
                case Entry::from_right:
                    // A view's width and a carrier's width to the right of home. The shift is
                    // equal for all carriers, so their spacing holds on the way in.
                    c->set_position(home.x + v.size.width + v.left() + c->width(), home.y);
                    c->run(move_to(home, 3s, Ease::circle_out));
                    break;
                case Entry::from_left:
                    c->set_position(home.x - (v.size.width + v.left()) - c->width(), home.y);
                    c->run(move_to(home, 3s, Ease::circle_out));
                    // This loop runs once for each truck and so restarts each wheel three times;
                    // the stop keeps it to one spin. 900 degrees are 2.5 turns in the same 3 s as
                    // the drive.
                    for (Sprite* wheel : wheels_) {
                        wheel->stop_all_actions();
                        wheel->run(rotate_by(900, 3s));
                    }
                    break;
                case Entry::bouncing_ball:
                    c->set_position(home.x - (v.size.width + v.left()) - c->width(), home.y);
                    // The roll of 1500 degrees is four turns and 60 degrees, which would leave the
                    // picture tilted; the short rotate_to brings the ball upright before it hops
                    // 200 up and bounces back home.
                    c->run(sequence(spawn(move_to(home, 2s, Ease::circle_out),
                                          rotate_by(1500, 2s, Ease::circle_out)),
                                    rotate_to(360, 0.1s),
                                    move_to(home + Vec2{0, 200}, 1s, Ease::circle_out),
                                    move_to(home, 3s, Ease::bounce_out)));
                    break;
            }
        }
    }

    void answer(int i) {
        Button* p = pictures_[i];
        // The button's position is in its carrier's space, so the parent turns it into world
        // space, which takes in where the carrier is and how it is scaled.
        quiz_.answer(i == answer_, p->parent()->to_world_space(p->position()), reward,
                     [this] { func_objek(); });
    }

    void finish() {
        stop_all_actions();
        for (Button* p : pictures_) p->set_visible(false);
        sound_->set_visible(false);
        // The key counts subjects from 1: subject_ 0 gives unlck_menguji_1.
        quiz_.win.show({"unlck_menguji_" + std::to_string(subject_ + 1), "unlock_sertifikat"});
    }

    void leave_by_back() {
        // Called while dari_mana still holds its earlier value; 999 is stored after that.
        kit::leave_to_origin();
        Globals::dari_mana = 999;
    }

    int theme_ = 0, subject_ = 0, answer_ = 0;
    bool big_letters_ = false;
    std::vector<int> numbers_{0, 1, 2};
    Node* play_ = nullptr;
    Node* result_layer_ = nullptr;
    Button* back_ = nullptr;
    Button* sound_ = nullptr;
    std::array<Sprite*, 3> carriers_{};
    // Resting places that enter moves the carriers to; they are stored once and used for each
    // question.
    std::array<Vec2, 3> homes_{};
    std::array<Button*, 3> pictures_{};
    std::vector<Sprite*> wheels_;
    StarQuiz quiz_;
};

}  // namespace

Ptr<Scene> createScene() { return shell::make_layer_scene<Layer>("menguji"); }

}  // namespace menguji
