/*
 * Throws fruit and bombs from both sides and lets a moving finger cut them. After the tutorial,
 * start schedules clock, which throws and then calls checkRemove to clear what has fallen or been
 * cut; touches reach thrown_ through moved, which passes a hit to slice or explode. Cut fruit is
 * just marked and parked there, and checkRemove alone erases from the list. paused_ shuts out
 * cutting before the start and once the round is lost, and both a bomb and the last miss end in
 * gameOver.
 */
#include "action_games/fruit_slicing.hpp"

#include <chrono>
#include <string>
#include <vector>

#include "action_games/fruit_throws.hpp"
#include "action_games/game_frame.hpp"
#include "engine/audio.hpp"
#include "engine/input.hpp"
#include "engine/label.hpp"
#include "engine/log.hpp"
#include "engine/particles.hpp"
#include "engine/random.hpp"
#include "engine/sprite.hpp"
#include "engine/stage.hpp"
#include "engine/store.hpp"
#include "shell/ads.hpp"
#include "shell/buttons.hpp"
#include "shell/scene.hpp"
#include "shell/wallet.hpp"

namespace FN_GameScene {

namespace {

using namespace engine;
using namespace std::chrono_literals;
using action_games::bomb_kind;
using action_games::fruit_kinds;
using action_games::FruitRound;

constexpr float throwtime = 1.5f;  // seconds between throws from the left
constexpr float clock_step = 0.125f;
constexpr float parked_y = -30;  // a sliced fruit waits here, invisible, to be removed
constexpr const char* best_key = "BestScoreFN";
constexpr float number_gap = 12;  // between a score plate and its number

// The sprite belongs to the layer and has to be removed from it before the entry is erased. Once
// sliced is true, the entry is ignored by further cuts and cannot count as a miss.
struct Thrown {
    Sprite* sprite;
    int kind;
    bool sliced = false;
};

class Layer : public engine::Layer {
public:
    bool init();

private:
    void start();
    void clock(float dt);
    void throwFruit(bool from_right);
    void checkRemove();
    void miss(int kind);
    void slice(Thrown& fruit);
    void explode(Thrown& bomb);
    void creatflash();
    void showScoreTips(Vec2 at, int value);
    void gameOver();
    [[nodiscard]] bool on_back(Vec2 p) const { return back_->bounding_box().contains(p); }
    bool began(Vec2 p);
    void moved(Vec2 p);
    void ended(Vec2 p);

    FruitRound round_;
    std::vector<Thrown> thrown_;
    float timer_ = 0;
    bool paused_ = true;
    // previous_ is the point before current_ for the trail, and also the record of whether a touch
    // has stayed on the back button; see moved and ended.
    Vec2 previous_, current_;
    Sprite* back_ = nullptr;
    Label* score_label_ = nullptr;
    std::vector<Sprite*> lives_;
    // Held by a Ptr because it is taken out of the layer between touches and has to survive
    // without a parent.
    Ptr<ParticleSystem> light_;  // the finger's glitter, moved from touch to touch
    action_games::Tutorial tutorial_;
    action_games::GameOverPanel panel_;
    float hud_bottom_ = 0;  // the foot of the score plates
};

bool Layer::init() {
    const Rect v = visible_area();
    tutorial_.build(this,
                    {.z = 12,
                     .animation = "game/fruit/tutor/tutor_fruitmaster.csb",
                     .offset = {0, 40},
                     .scale = 0.6f,
                     .narration = "sfx/voice/narasi_fruitmaster.mp3"},
                    [this] { start(); });
    auto bg = Sprite::create("game/fruit/bg.png");
    bg->set_position(v.centre());
    add(bg, -1);

    auto back = Sprite::create("game/fruit/b_back.png");
    back->set_position(v.top_right(10) - Vec2{back->width() / 2, back->height() / 2});
    back_ = add(back, 5);

    // Each number stands just after its plate and grows into the room before the back button.
    const float numbers_end = back_->position().x - back_->width() - 20;
    auto plate = Sprite::create("game/fruit/bar_score.png");
    // The plate ends 170 before numbers_end and the number starts 12 after the plate, which leaves
    // it 170 - 12 = 158 to grow into.
    plate->place({numbers_end - 170, back_->position().y}, anchor::right);
    Sprite* score_plate = add(plate, 4);
    auto score = Label::create("0", "font/jnd.ttf", 65);
    score->set_text_color(Color::white());
    score->place({score_plate->position().x + number_gap, back_->position().y}, anchor::left);
    score_label_ = add(score, 5);
    auto best_art = Sprite::create("game/fruit/bar_best_score.png");
    best_art->place({score_plate->position().x - score_plate->width() / 2,
                     score_plate->position().y - score_plate->height() / 2 - 10},
                    anchor::top);
    Sprite* best_plate = add(best_art, 4);
    hud_bottom_ = best_plate->bounding_box().bottom();
    auto best = Label::create(std::to_string(store().get_int(best_key)), "font/jnd.ttf", 35);
    best->set_text_color(Color::white());
    // The best plate hangs from the middle of its top edge, so half its width leads to its right
    // side and half its height down to its middle.
    best->place({best_plate->position().x + best_plate->width() / 2 + number_gap,
                 best_plate->position().y - best_plate->height() / 2},
                anchor::left);
    add(best, 5);

    for (int i = 0; i < FruitRound::lives; ++i) {
        auto life = Sprite::create("game/fruit/hp_0.png");
        // Laid out from left to right; miss relies on this order when it picks the life to cross
        // out.
        life->place({v.left() + 20 + (life->width() + 5) * static_cast<float>(i), v.top() - 20},
                    anchor::top_left);
        lives_.push_back(add(life, 5));
    }

    light_ = ParticleSystem::load("partikel/kilau.plist");

    on_touches({.began = [this](const Touch& t) { return began(t.location); },
                .moved = [this](const Touch& t) { moved(t.location); },
                .ended = [this](const Touch& t) { ended(t.location); }});

    auto keys = KeyListener::create();
    keys->released = [](Key key) {
        sound().stop_all();
        if (key == Key::back) {
            log("keyBackClicked");
            action_games::leave_with_interstitial();
        } else {
            log("keyMenuClicked");
        }
    };
    add_listener(keys);
    return true;
}

void Layer::start() {
    schedule("throw", clock_step, [this](float dt) { clock(dt); });
    paused_ = false;
}

// With steps of exactly 0.125, the right side throws at 0.625, as 0.5 is not above 0.5 and 0.75 is
// outside the window. The left side throws at 1.625, the first step above 1.5, and the timer
// starts again from 0.
void Layer::clock(float dt) {
    timer_ += dt;
    if (timer_ > throwtime) {
        throwFruit(false);
        timer_ = 0;
        sound().play("sfx/game/fruit/throw.mp3");
    }
    if (timer_ > 0.5f && timer_ - 0.5f < 0.2f) {
        throwFruit(true);
        sound().play("sfx/game/fruit/throw.mp3");
    }
    checkRemove();
}

void Layer::throwFruit(bool from_right) {
    const int kind = FruitRound::draw_kind();
    const auto& k = fruit_kinds[static_cast<size_t>(kind)];
    auto fruit = Sprite::create(k.images[0]);
    // From the left x runs from 201.25 to 400.25, from the right from 1408.75 to 1607.75.
    const float x0 =
        static_cast<float>(random_int(0, 199)) + 201.25f + (from_right ? 1207.5f : 0.0f);
    fruit->set_position({x0, 50});
    fruit->set_scale(k.scale);
    fruit->tag = from_right ? 91 : 92;
    const float peak = static_cast<float>(random_int(0, 99)) + 895.125f;
    // Mirrors the start about x = 805: a fruit thrown at 301.25 goes 1007.5 across and comes down
    // at 1308.75, while one from 1508.75 gets a negative distance and flies left.
    const float across = 1610 - 2 * x0;
    // The points are offsets from the start. peak is the height of the two control points, which
    // the curve itself does not reach, and the end at 50 - 2000 = -1950 lies far below the limit
    // of -50 in checkRemove.
    fruit->run(spawn(bezier_by({0, peak}, {across, peak}, {across, -2000}, 3s),
                     rotate_by(static_cast<float>(random_int(0, 359)), 3s)));
    thrown_.push_back({add(fruit, 2), kind});
}

// Every fruit that has left the screen is dealt with as it leaves: a sliced one is taken
// away, a bomb goes quietly, any other fruit is a miss.
void Layer::checkRemove() {
    for (size_t i = 0; i < thrown_.size();) {
        Thrown& t = thrown_[i];
        const float y = t.sprite->position().y;
        const bool fallen = !t.sliced && y <= -50;
        // The exact comparison holds because moved sets y to this same constant after stopping the
        // flight. As -30 is above -50, the parked height cannot be taken for a fall.
        if (!fallen && !(t.sliced && y == parked_y)) {
            ++i;
            continue;
        }
        // Both values are taken before the erase, after which t no longer refers to this entry. i
        // stays put, since the next entry has moved into its place.
        const bool counts = fallen && t.kind != bomb_kind;
        const int kind = t.kind;
        t.sprite->remove_from_parent();
        thrown_.erase(thrown_.begin() + static_cast<long>(i));
        if (counts) miss(kind);
    }
}

void Layer::miss(int kind) {
    const FruitRound::Fall fall = round_.fell(kind);
    if (fall == FruitRound::Fall::nothing) return;
    sound().play("sfx/warning.mp3");
    // misses() is read after fell(), so the first miss picks index lives - 1, the rightmost
    // picture, and the last one index 0.
    Sprite* life = lives_[static_cast<size_t>(FruitRound::lives - round_.misses())];
    life->set_picture("game/fruit/hp_1.png");
    auto shake = sequence(move_by({-10, 0}, 0.05s), move_by({10, 0}, 0.05s),
                          move_by({0, 10}, 0.05s), move_by({0, -10}, 0.05s));
    if (fall == FruitRound::Fall::last_miss) {
        // Stops the cutting during the 0.2 seconds of shaking and the 0.5 of waiting, so the score
        // cannot change before gameOver.
        paused_ = true;
        life->run(sequence(shake, delay(0.5s), call([this] { gameOver(); })));
    } else {
        life->run(shake);
    }
}

bool Layer::began(Vec2 p) {
    previous_ = p;
    if (paused_) {
        // While paused, a touch is accepted only on the tutorial's animation, here with a margin
        // of 20.
        if (!tutorial_.shown()) return false;
        if (!tutorial_.on_animation(p, 20)) return false;
    }
    if (on_back(p)) back_->run(scale_to(0.9f, 0.05s));
    // Taken out first because the glitter may still hang in the layer from an earlier touch; reset
    // starts it afresh at the new point.
    light_->remove_from_parent();
    light_->set_position(p);
    light_->reset();
    add(light_, 10);
    return true;
}

void Layer::moved(Vec2 p) {
    current_ = p;
    // Must run before previous_ is updated below, as the trail takes its angle from the step
    // between the two points.
    creatflash();
    if (paused_) {
        if (!tutorial_.shown() || !tutorial_.on_animation(p)) return;
        sound().stop_all();
        tutorial_.close();
    }
    light_->set_position(p);
    for (Thrown& t : thrown_) {
        // The first uncut fruit under the finger is taken and the loop ends, so one move event
        // cuts at most one, even where two overlap.
        if (t.sliced || !t.sprite->bounding_box().contains(p)) continue;
        // The flight must end before parking, or it would carry the sprite away from parked_y and
        // checkRemove would not find it there.
        t.sprite->stop_all_actions();
        t.sprite->set_scale(0);
        if (t.kind == bomb_kind)
            explode(t);
        else
            slice(t);
        // Parking waits until slice or explode is done, because both read the sprite's position to
        // place their effects.
        t.sliced = true;
        t.sprite->set_position({t.sprite->position().x, parked_y});
        break;
    }
    // Off the button previous_ follows the finger; on it previous_ keeps its old value. A finger
    // that slides in from outside thus still has an outside point there, and ended does not take
    // it for a press.
    if (!on_back(p)) {
        back_->run(scale_to(1, 0.05s));
        previous_ = current_;
    }
}

void Layer::slice(Thrown& fruit) {
    const auto& k = fruit_kinds[static_cast<size_t>(fruit.kind)];
    const Vec2 at = fruit.sprite->position();
    sound().play("sfx/game/fruit/splatter.mp3");
    showScoreTips(at, k.score);
    round_.slice(fruit.kind);
    score_label_->set_text(std::to_string(round_.score()));
    shell::add_coins(k.score);
    log("%i belah", fruit.kind);
    for (int side = 0; side < 2; ++side) {
        // Picture 0 is the whole fruit, 1 and 2 its halves. Cut at (800, 600), they fall to (740,
        // 0) and (860, 0) within a second and then remove themselves.
        auto half = Sprite::create(k.images[static_cast<size_t>(side) + 1]);
        half->set_position(at);
        half->set_rotation(fruit.sprite->rotation());
        half->set_scale(k.scale);
        const float dx = side == 0 ? -60.0f : 60.0f;
        half->run(sequence(bezier_to({at.x + dx, at.y}, {at.x + dx, at.y}, {at.x + dx, 0}, 1s),
                           remove_self()));
        add(half, 3);
    }
}

void Layer::explode(Thrown& bomb) {
    // No more fruit can be cut from here on. The throws end when the sequence below starts, and
    // gameOver follows 0.8 seconds after that.
    paused_ = true;
    sound().play("sfx/game/fruit/boom.mp3");
    const Vec2 at = bomb.sprite->position();
    auto flash = Sprite::create(fruit_kinds[bomb_kind].images[1]);
    flash->set_position(at);
    flash->run(spawn(scale_to(10, 1s), rotate_by(360, 1s)));
    add(flash, 10);
    auto boom = load_animation("game/fruit/boom/boom.csb");
    boom->place(at, anchor::centre);
    boom->set_scale(0.62f);
    AnimatedNode* shown = add(boom, 11);
    shown->run(sequence(call([this, shown] {
                            unschedule("throw");
                            shown->timeline()->play("ledak");
                        }),
                        delay(0.8s), call([this] { gameOver(); })));
}

void Layer::ended(Vec2 p) {
    // A press needs the release and previous_ both on the button, so a slice that happens to end
    // there does not leave the game.
    if (on_back(p) && on_back(previous_) && !tutorial_.shown()) {
        back_->run(scale_to(1, 0.05s));
        unschedule("throw");
        shell::interstitial();
        // The click is played after this call, which would otherwise cut it off.
        sound().stop_all();
        shell::play_click();
        action_games::leave_to_menu();
    }
    log("point ended : %f, %f", static_cast<double>(p.x), static_cast<double>(p.y));
    light_->remove_from_parent();
}

void Layer::creatflash() {
    auto flash = Sprite::create("game/fruit/flash.png");
    flash->set_position(current_);
    flash->set_scale(0.4f);
    flash->set_rotation(action_games::trail_angle(previous_, current_));
    flash->run(sequence(delay(0.3s), remove_self()));
    add(flash, 9);
}

void Layer::showScoreTips(Vec2 at, int value) {
    auto tip = Label::create("+ " + std::to_string(value), "font/jnd.ttf", 48);
    tip->set_text_color({0, 255, 0, 255});
    tip->set_position(at);
    tip->run(sequence(delay(0.8s), remove_self()));
    add(tip, 8);
}

void Layer::gameOver() {
    // The bomb and the last miss both come through this gate; when end() returns false, no panel
    // is shown and the throws are left as they are.
    if (!round_.end()) return;
    paused_ = true;
    if (round_.score() >= 100) shell::interstitial();
    log("Game Over");
    unschedule("throw");
    panel_.show(this, "game/fruit/bar_score.png", round_.score(), best_key,
                action_games::leave_with_interstitial, shell::SceneId::FN_GameScene,
                "mainulang-game_fruitmaster", hud_bottom_);
}

}  // namespace

Ptr<Scene> createScene() { return shell::make_layer_scene<Layer>("FN_GameScene"); }

}  // namespace FN_GameScene
