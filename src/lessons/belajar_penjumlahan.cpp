/*
 * Teaches one addition or subtraction at a time by running timed steps as actions on the layer.
 * start() prepares the problem and queues five calls of present(), whose last one queues the
 * count_step() calls; the final count queues show_result() and then after_result(), which either
 * brings the buttons back or starts the next problem. These stages share sum_, op_, objects_ and
 * count_obj_, and each stage cancels the layer's actions before queuing its own. start() does not
 * cancel anything itself, so whoever calls it during a running problem has to do so first.
 */
#include "lessons/belajar_penjumlahan.hpp"

#include <array>
#include <chrono>
#include <cstdio>

#include "engine/audio.hpp"
#include "engine/random.hpp"
#include "engine/stage.hpp"
#include "kit/card_frame.hpp"
#include "lessons/lessons.hpp"
#include "shell/ads.hpp"
#include "shell/buttons.hpp"
#include "shell/effects.hpp"
#include "shell/globals.hpp"
#include "shell/scene.hpp"

namespace lessons {

using namespace engine;
using namespace std::chrono_literals;

namespace {
// The things' widths, for spacing a row.
constexpr std::array<int, 5> kWidths{94, 115, 97, 107, 107};
// Indexed by the same number that names the picture in row(), so the order must match the numbered
// files.
constexpr Color kLabelColour{255, 102, 102, 255};
constexpr const char* kSet = "penjumlahan/main/set/";
std::string set_picture(const char* name) { return std::string(kSet) + name; }
std::string number_voice(int n) { return "sfx/voice/angka/" + std::to_string(n) + ".mp3"; }
}  // namespace

Ptr<Scene> belajar_penjumlahan::createScene() {
    return shell::make_layer_scene<belajar_penjumlahan>("belajar_penjumlahan");
}

// Build order matters: content_ is added before the controls, and start() uses the bar and buttons
// that build_controls() creates, so the first problem is launched only after everything is built.
bool belajar_penjumlahan::init() {
    otomatis_aktif_ = false;
    music().stop();
    sum_ = {1, 1};
    const Rect v = visible_area();
    auto bg = Sprite::create("penjumlahan/main/bg.png");
    bg->set_position(v.centre());
    add(bg);
    content_ = add(Layer::create());
    build_controls();
    build_settings();

    shell::on_any_key_released(this, [this] {
        music().stop_all_effects();
        music().stop();
        leave();
    });
    shell::start_ad_ticker(this);
    // The same test picks the panel's icon in build_settings(), so the two must stay in step.
    if (varezozu::Globals::select_menu_belajar == 5)
        call_pengurangan();
    else
        call_penjumlahan();
    return true;
}

void belajar_penjumlahan::build_controls() {
    const Rect v = visible_area();
    back_ = add(shell::back_button([this] {
        stop_all_actions();
        leave();
    }));
    // Plays the same problem again: sum_ is left as it is, and only the two pictures are drawn
    // anew.
    auto replay = shell::make_button("penjumlahan/main/b_reload.png", [this] {
        stop_all_actions();
        start();
    });
    // Placed from the back button's position and height, so back_ has to exist by now.
    replay->place({v.right() - 10, back_->position().y - back_->height() - 10}, anchor::top_right);
    replay_ = add(replay);

    auto autoplay = shell::make_button("multi_tombol/ui_mengenal/b_otomatis.png",
                                       [this] { toggle_autoplay(); });
    autoplay->place(v.top_left(10), anchor::top_left);
    autoplay_ = add(autoplay);
    // Opens the panel at 0 and 0 whatever problem is showing. The running problem carries on
    // behind it, since the panel edits set_a_ and set_b_ and leaves sum_ alone until the calculate
    // button is pressed.
    auto numbers = shell::make_button("penjumlahan/main/b_atur_angka.png", [this] {
        set_a_ = set_b_ = 0;
        first_label_->set_text("0");
        second_label_->set_text("0");
        settings_->set_visible(true);
    });
    numbers->place({v.left() + 10, autoplay_->position().y - autoplay_->height() - 10},
                   anchor::top_left);
    add(numbers);

    // Changes the second number with no bounds check, because start() puts the pair through
    // normalise() before any step reads it. Without the cancel, queued steps of the old problem
    // would go on running among the new ones.
    auto turn = [this](int delta) {
        stop_all_actions();
        sum_.b += delta;
        start();
    };
    auto previous = shell::make_button("multi_tombol/ui_mengenal/b_prev.png", [turn] { turn(-1); });
    previous->place({v.left() + 10, v.centre().y}, anchor::left);
    previous_ = add(previous);
    auto next = shell::make_button("multi_tombol/ui_mengenal/b_next.png", [turn] { turn(+1); });
    next->place({v.right() - 10, v.centre().y}, anchor::right);
    next_ = add(next);

    auto bar = Sprite::create("penjumlahan/main/bar_angka.png");
    // The bar hangs by its top edge here; start() compares against this point to see whether the
    // bar has to travel back.
    bar_home_ = {v.centre().x, v.top() - 10};
    bar->place(bar_home_, anchor::top);
    bar_ = add(bar);
    auto label = Label::create("10 + 10 =...", "font/jnd.ttf", 100);
    label->set_text_color(kLabelColour);
    label->set_position(bar_->content_size().centre());
    label_ = bar_->add(label);
}

// The settings panel: two numbers, each with an up and a down button, and the operator.
void belajar_penjumlahan::build_settings() {
    const Rect v = visible_area();
    auto dim = ColorLayer::create({0, 0, 0, 200});
    dim->set_visible(false);
    settings_ = add(dim, 1000);
    // The dimmed screen takes every touch that misses the panel's buttons.
    settings_->on_touches({.began = [this](const Touch&) { return settings_->shown(); }});

    auto panel = Sprite::create(set_picture("bar.png"));
    panel->set_position(v.centre());
    Sprite* p = settings_->add(panel);
    const float pw = p->width(), ph = p->height();
    auto close =
        shell::make_button(set_picture("b_close.png"), [this] { settings_->set_visible(false); });
    close->set_position(pw, ph);
    p->add(close);

    // Builds one number with its two buttons. The "20" and "10" are placeholders, overwritten when
    // the panel is opened.
    auto number_box = [&](const char* box, float x, const char* down, const char* up, bool first) {
        auto b = Sprite::create(set_picture(box));
        b->set_position(pw / 2 + x, ph / 2);
        Sprite* s = p->add(b);
        auto label = Label::create(first ? "20" : "10", "font/jnd.ttf", 80);
        label->set_text_color(kLabelColour);
        label->set_position(s->content_size().centre());
        Label* l = s->add(label);
        (first ? first_label_ : second_label_) = l;
        // Reads op_ at the moment of the press, as it must: init() builds the panel before the
        // operator is set. It captures by value because the buttons keep it after number_box has
        // gone. In subtraction the second number may rise only as far as the first.
        auto step = [this, first](int delta) {
            if (first)
                step_setting(set_a_, delta, 10);
            else
                step_setting(set_b_, delta, op_ == Operation::addition ? 10 : set_a_);
        };
        auto d = shell::make_button(set_picture(down), [step] { step(-1); });
        d->set_position(s->width() / 2, -50);
        s->add(d);
        auto u = shell::make_button(set_picture(up), [step] { step(+1); });
        u->set_position(s->width() / 2, s->height() + 50);
        s->add(u);
    };
    number_box("bar_mini.png", -250, "b_down.png", "b_up.png", true);
    number_box("bar_mini2.png", 250, "b_down1.png", "b_up1.png", false);

    auto calculate = shell::make_button(set_picture("b_hitung.png"), [this] {
        sum_ = {set_a_, set_b_};
        stop_all_actions();
        start();
        settings_->set_visible(false);
    });
    calculate->set_position(pw / 2, 70);
    p->add(calculate);
    // Taken from the global and not from op_, which still holds its default while the panel is
    // being built.
    const bool subtraction = varezozu::Globals::select_menu_belajar == 5;
    auto icon = Sprite::create(set_picture(subtraction ? "icon_min.png" : "icon_plus.png"));
    icon->set_position(pw / 2, ph / 2 + 15);
    p->add(icon);
}

// Within 0 to `largest`, wrapping at both ends; the label pops with the new value.
void belajar_penjumlahan::step_setting(int& value, int delta, int largest) {
    value += delta;
    if (value < 0) value = largest;
    if (value > largest) value = 0;
    // The second number never stands above a lowered first one in subtraction.
    if (op_ == Operation::subtraction && set_b_ > set_a_) set_b_ = 0;
    // Both labels are rewritten because changing the first number may just have reset the second.
    for (auto [label, n] : {std::pair{first_label_, set_a_}, std::pair{second_label_, set_b_}}) {
        label->set_text(std::to_string(n));
    }
    Label* changed = &value == &set_a_ ? first_label_ : second_label_;
    changed->set_scale(0.4f);
    changed->run(scale_to(1, 1s, Ease::back_out));
}

// ---- A problem

void belajar_penjumlahan::call_penjumlahan() {
    op_ = Operation::addition;
    start();
}

void belajar_penjumlahan::call_pengurangan() {
    op_ = Operation::subtraction;
    start();
}

// Expects the layer's earlier steps to be cancelled already. present(0) comes without a delay and
// the others follow 2 s apart, so counting begins about 8 s in.
void belajar_penjumlahan::start() {
    music().stop_all_effects();
    previous_->set_visible(!otomatis_aktif_);
    next_->set_visible(!otomatis_aktif_);
    replay_->set_visible(false);
    // The bar is away from home after a result has been shown, or still on its way there, hence
    // the stop before the new move.
    if (!(bar_->position() == bar_home_)) {
        bar_->stop_all_actions();
        bar_->run(move_to(bar_home_, 1s, Ease::back_in_out));
    }
    rand_ob_1_ = random_int(0, 4);
    // Draws again until the kinds differ, so that the two rows of an addition never look alike.
    do {
        rand_ob_2_ = random_int(0, 4);
    } while (rand_ob_2_ == rand_ob_1_);
    sum_ = normalise(sum_, op_);
    // The buttons hang under content_ and objects_ holds plain pointers to them, so the list is
    // emptied together with the nodes. Later steps index it from 0 and rely on it holding this
    // problem's things alone.
    for (Button* o : objects_) o->remove_from_parent();
    objects_.clear();

    std::vector<ActionPtr> steps;
    for (int i = 0; i < 5; ++i) {
        if (i) steps.push_back(delay(2s));
        steps.push_back(call([this, i] { present(i); }));
    }
    run(sequence(std::move(steps)));
}

const std::string& belajar_penjumlahan::equation() const { return label_->text(); }

void belajar_penjumlahan::set_label(const std::string& text) { label_->set_text(text); }

// The equation as far as `step`: the first number, the sign, the second number, equals.
void belajar_penjumlahan::say_equation(int step) {
    const std::string a = std::to_string(sum_.a), b = std::to_string(sum_.b);
    switch (step) {
        case 0:
            set_label(a);
            say(sum_.a);
            break;
        case 1:
            set_label(a + " " + sign());
            say(op_ == Operation::addition ? "sfx/voice/mtk/add.mp3" : "sfx/voice/mtk/sub.mp3");
            break;
        case 2:
            set_label(a + " " + sign() + " " + b);
            say(sum_.b);
            break;
        default:
            set_label(a + " " + sign() + " " + b + " =...");
            say("sfx/voice/mtk/sama_dengan.mp3");
    }
}

// Steps 0 to 3 build up the equation, with things changing at 0 and 2; step 4 says nothing and
// hands over to the counting.
void belajar_penjumlahan::present(int step) {
    const Rect v = visible_area();
    if (step < 4) say_equation(step);
    if (step == 0) row(sum_.a, rand_ob_1_, v.centre().y + 40);
    if (step == 2) {
        // From here until after_result() the problem cannot be changed with these buttons.
        previous_->set_visible(false);
        next_->set_visible(false);
        // Addition appends a second row after the first, so counting runs on through both.
        // Subtraction fades the last things of the one row: for 5 - 2, indices 3 and 4 fade, and 0
        // to 2 remain to be counted.
        if (op_ == Operation::addition)
            row(sum_.b, rand_ob_2_, v.centre().y - 120);
        else
            for (int i = sum_.a - sum_.b; i < sum_.a; ++i) objects_[i]->set_opacity(100);
    }
    if (step < 4) return;
    count_obj_ = 0;
    stop_all_actions();
    // A difference of nothing still takes one (silent) step.
    const int n = std::max(1, result(sum_, op_));
    std::vector<ActionPtr> steps;
    for (int i = 0; i < n; ++i) {
        steps.push_back(call([this] { count_step(); }));
        steps.push_back(delay(1.5s));
    }
    run(sequence(std::move(steps)));
}

// Centres the row with gaps of 20. Three things of kind 0 (width 94) take 114 * 3 - 20 = 322, so
// the left edge is 161 left of the middle and the centres fall at -114, 0 and +114. A count of 0
// adds nothing.
void belajar_penjumlahan::row(int count, int kind, float y) {
    const Rect v = visible_area();
    const int w = kWidths[kind];
    const int width = (w + 20) * count - 20;
    const float left = v.centre().x - static_cast<float>(width) / 2;
    const std::string picture = "penjumlahan/main/objek_1/" + std::to_string(kind) + ".png";
    for (int i = 0; i < count; ++i) {
        auto o = shell::make_button(picture, [] {});
        o->set_cascade_opacity(true);  // a taken-away object fades with its picture
        o->set_position(left + static_cast<float>((w + 20) * i) + static_cast<float>(w) / 2, y);
        o->set_scale(0);
        o->run(scale_to(1, 0.5s, Ease::back_out));
        objects_.push_back(content_->add(o));
    }
}

// Counts one thing and hides it; count_obj_ is both the next index and how many are done. When it
// reaches the total, the same call goes on to queue the result.
void belajar_penjumlahan::count_step() {
    const int total = result(sum_, op_);
    if (total > 0) {
        sound().play("sfx/cring.mp3");
        Button* o = objects_[count_obj_];
        shell::sun_burst(content_, o->position());
        say(count_obj_ + 1);
        o->set_visible(false);
        ++count_obj_;
    }
    if (count_obj_ < total) return;
    const Rect v = visible_area();
    // The bar is anchored at its top, so its target is half its height above the middle, which
    // leaves the bar itself centred.
    bar_->run(move_to(v.centre() + Vec2{0, bar_->height() / 2}, 1s, Ease::back_in_out));
    // The faded things were not counted and are still showing, so they are cleared here before the
    // equation is repeated.
    if (op_ == Operation::subtraction)
        for (int i = sum_.a - sum_.b; i < sum_.a; ++i) objects_[i]->set_visible(false);
    stop_all_actions();
    std::vector<ActionPtr> steps;
    // Each step waits first, unlike in start(), which leaves time for the bar's 1 s move.
    for (int i = 0; i < 5; ++i) {
        steps.push_back(delay(2s));
        steps.push_back(call([this, i] { show_result(i); }));
    }
    steps.push_back(call([this] { after_result(); }));
    run(sequence(std::move(steps)));
}

// Repeats the four equation steps, then step 4 adds the answer, as in "3 + 2 = 5". The label is a
// child of the bar, so its hop is measured in the bar's own coordinates.
void belajar_penjumlahan::show_result(int step) {
    if (step < 4) return say_equation(step);
    const int r = result(sum_, op_);
    set_label(std::to_string(sum_.a) + " " + sign() + " " + std::to_string(sum_.b) + " = " +
              std::to_string(r));
    say(r);
    const Vec2 centre = bar_->content_size().centre();
    label_->run(sequence(move_to(centre + Vec2{0, 50}, 1s, Ease::cubic_in),
                         move_to(centre, 1s, Ease::bounce_out)));
}

// By hand, sum_ stays unchanged so that replay repeats it. In autoplay the second number goes up
// by one and start() normalises the pair after a 2 s pause.
void belajar_penjumlahan::after_result() {
    if (!otomatis_aktif_) {
        for (Button* b : {previous_, next_, replay_}) b->set_visible(true);
        return;
    }
    for (Button* b : {previous_, next_, replay_}) b->set_visible(false);
    ++sum_.b;
    stop_all_actions();
    run(sequence(delay(2s), call([this] { start(); })));
}

void belajar_penjumlahan::say(int number) { sound().play(number_voice(number)); }
void belajar_penjumlahan::say(const char* voice) { sound().play(voice); }

// ---- Autoplay and leaving

void belajar_penjumlahan::toggle_autoplay() {
    stop_all_actions();
    if (!otomatis_aktif_) {
        otomatis_aktif_ = true;
        kit::show_autoplay(autoplay_, true, {previous_, next_, replay_});
        autoplay_->run(forever(sequence(scale_to(1, 2s), scale_to(0.7f, 2s))));
        start();
        return;
    }
    otomatis_aktif_ = false;
    kit::show_autoplay(autoplay_, false, {previous_, next_, replay_});
    // The pulse runs on the button and not on the layer, so it needs its own stop, and the scale
    // is reset because the pulse may end at any size between 0.7 and 1.
    autoplay_->stop_all_actions();
    autoplay_->set_scale(1);
}

void belajar_penjumlahan::leave() {
    shell::leave_through_ad_gate(this, shell::SceneId::hp, Transition::fade(0.5s));
}

Ptr<Scene> create_belajar_penjumlahan() { return belajar_penjumlahan::createScene(); }

}  // namespace lessons
