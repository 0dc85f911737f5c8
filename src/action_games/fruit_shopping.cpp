/*
 * Runs a cycle of orders beside a clock. actiom_objeksz deals and shuffles, tap collects the right
 * fruits, and the last of them starts order_done, whose sequence on the shopper calls win_step
 * after 1 second and push_step after 4. push_step tidies the basket and has the next order dealt
 * while it is out of view. The tick on the time label leads to time_over, which can fall in the
 * middle of a cheer; the two paths share fireworks_ and look at win_ and over_ to see which of
 * them is using it.
 */
#include "action_games/fruit_shopping.hpp"

#include <array>
#include <chrono>
#include <string>

#include "action_games/game_frame.hpp"
#include "action_games/shopping_rules.hpp"
#include "engine/animation.hpp"
#include "engine/audio.hpp"
#include "engine/button.hpp"
#include "engine/label.hpp"
#include "engine/sprite.hpp"
#include "engine/stage.hpp"
#include "engine/store.hpp"
#include "kit/answers.hpp"
#include "kit/probe.hpp"
#include "shell/ads.hpp"
#include "shell/buttons.hpp"
#include "shell/scene.hpp"

namespace belanja_buah {

namespace {

using namespace engine;
using namespace std::chrono_literals;
using action_games::shopping_buttons;

const std::string kDir = "game/belanja_buah/";
constexpr const char* best_key = "hight_score_belanja_buah";
constexpr int points_per_order = 10;

std::string fruit_picture(int f) { return "buah/belajar/objek/" + std::to_string(f) + ".png"; }

Ptr<Label> lettering(std::string_view text) {
    auto l = Label::create(text, "font/ravo.otf", 50);
    l->set_text_color(Color::white());
    l->set_outline(3, Color::black());
    return l;
}

class Layer : public engine::Layer {
public:
    bool init();

private:
    void actiom_objeksz();
    void tap(int i);
    void order_done();
    void win_step();
    void push_step();
    void time_over();

    Sprite* basket_ = nullptr;
    std::array<Button*, shopping_buttons> buttons_{};
    // The fixed home places of the buttons in the basket. push_step returns the buttons to them
    // before each new deal.
    std::array<Vec2, shopping_buttons> slots_{};
    // The places as read at the latest deal, before shuffling; of the 30 entries the first
    // shopping_buttons are filled.
    std::array<Vec2, 30> get_pos_objek{};
    std::array<int, 30> xx_rands{};
    Sprite* target_ = nullptr;
    Label* score_label_ = nullptr;
    Label* time_label_ = nullptr;
    Node* win_ = nullptr;
    Sprite* light_ = nullptr;
    Node* over_ = nullptr;
    Label* result_ = nullptr;
    std::array<Sprite*, 5> stars_{};
    AnimatedNode* shopper_ = nullptr;
    Sprite* cart_ = nullptr;
    action_games::Fireworks fireworks_;
    action_games::ShoppingOrder order_;
    action_games::ShoppingClock clock_;
    // picked_ counts the right taps of the current order and goes back to 0 in order_done; score_
    // lasts for the whole round.
    int picked_ = 0, score_ = 0;
};

bool Layer::init() {
    sound().stop_all();
    music().stop();
    kit::probe_connection(this);
    const Rect v = visible_area();
    const Vec2 c = v.centre();

    auto bg = Sprite::create(kDir + "bg.png");
    bg->set_position(c);
    add(bg);
    auto basket = Sprite::create(kDir + "keranjang.png");
    basket->set_position(c + Vec2{0, 20});
    basket_ = add(basket, 1);
    for (int i = 0; i < shopping_buttons; ++i) {
        const int col = i < 5 ? i : i - 5;
        // Two rows, five to the lower one. Button 7 has column 2, so it stands at x = a tenth of
        // the basket's width + 100 + 320, y = 376.
        slots_[static_cast<size_t>(i)] = {basket_->width() * 0.1f + 100 + 160.0f * col,
                                          i < 5 ? 208.0f : 376.0f};
        auto b = Button::create(fruit_picture(0));
        b->set_pressed_zoom(-0.1f);
        b->place(slots_[static_cast<size_t>(i)], anchor::bottom);
        b->set_scale(0.4f);
        b->on_click([this, i] { tap(i); });
        // The lower row gets the higher level, so its fruits are drawn over those of the row
        // behind.
        buttons_[static_cast<size_t>(i)] = basket_->add(b, i < 5 ? 2 : 1);
    }
    add(shell::back_button([this] {
            shell::leave_through_ad_gate(this, shell::SceneId::hp, Transition::fade(0.5s));
        }),
        40);

    auto icon_bar = Sprite::create(kDir + "bar_icon.png");
    icon_bar->place({v.left() + icon_bar->width() / 2 + 20, v.top() - 10}, anchor::top);
    Sprite* ib = add(icon_bar, 5);
    auto target = Sprite::create(fruit_picture(0));
    target->set_scale(0.4f);
    target->set_position(ib->content_size().centre());
    target_ = ib->add(target);
    auto score_bar = Sprite::create(kDir + "bar_score.png");
    score_bar->place(
        {ib->position().x + ib->width() / 2 + 20 + score_bar->width() / 2, v.top() - 10},
        anchor::top);
    Sprite* sb = add(score_bar, 5);
    // Measured on the score bar but used for the time label as well, so a change to that bar's
    // picture moves both texts.
    const Vec2 label_at{sb->width() / 2 + 52, sb->height() / 2};
    auto score = lettering("00");
    score->set_position(label_at);
    score_label_ = sb->add(score);
    auto time_bar = Sprite::create(kDir + "bar_time.png");
    time_bar->place({sb->position().x + sb->width() / 2 + 20 + time_bar->width() / 2, v.top() - 10},
                    anchor::top);
    Sprite* tb = add(time_bar, 5);
    auto time = lettering(clock_.text());
    time->set_position(label_at);
    time_label_ = tb->add(time);

    // The levels matter here: the cheer at 10 covers the basket at 1 but not the shopper at 20 or
    // the back button at 40, while the time-over panel at 50 covers them all.
    auto win = ColorLayer::create({40, 120, 230, 150});
    win->set_visible(false);
    win_ = add(win, 10);
    win_->swallow_touches();  // while the shopper cheers, what is left in the basket is out of play
    auto light = Sprite::create(kDir + "cicrel_cahaya.png");
    light->set_position(c);
    light->set_visible(false);
    light_ = win_->add(light);

    auto over = ColorLayer::create({0, 0, 0, 200});
    over->set_visible(false);
    over_ = add(over, 50);
    auto title = Sprite::create(kDir + "t_waktu_berakhir.png");
    title->set_position({c.x, v.top() - 100});
    Sprite* t = over_->add(title);
    float star_y = t->position().y - 200;
    for (int i = 0; i < 5; ++i) {
        auto bar = Sprite::create(kDir + "bar_bintang.png");
        // Five equal columns with a bar in the middle of each: on a screen 1000 wide starting at 0
        // they stand at 100, 300, 500, 700 and 900.
        bar->set_position({v.left() + 0.1f * v.size.width + 0.2f * v.size.width * i, star_y});
        Sprite* sb5 = over_->add(bar);
        auto star = Sprite::create(kDir + "bintang.png");
        star->set_position(sb5->content_size().centre());
        star->set_scale(0);
        stars_[static_cast<size_t>(i)] = sb5->add(star);
    }
    auto result_bar = Sprite::create(kDir + "bar_score_result.png");
    result_bar->set_position({c.x, star_y - 200});
    Sprite* rb = over_->add(result_bar);
    auto result = lettering("0");
    result->set_position({rb->width() / 2 + 20, rb->height() / 2});
    result_ = rb->add(result);
    auto home = shell::make_button("menguji/doa/b_kembali.png", [] {
        shell::go_to(shell::SceneId::hp, Transition::fade(0.5s));
    });
    home->place(v.bottom_left(20), anchor::bottom_left);
    over_->add(home);
    auto again = shell::make_button("menguji/doa/b_ulang.png", [] {
        shell::go_to(shell::SceneId::belanja_buah, Transition::fade_down(0.5s));
    });
    again->place(v.bottom_right(20), anchor::bottom_right);
    over_->add(again);

    auto shopper = load_animation("enci/enci_anim.csb");
    // The figure's feet stand 145 under the animation's origin: 160 keeps them on the screen.
    shopper->place({v.left() + 160, v.bottom() + 160}, anchor::bottom_left);
    shopper->timeline()->play("idle", true);
    shopper_ = add(shopper, 20);
    auto cart = Sprite::create(kDir + "keranjang_item.png");
    cart->place({v.left() + 170, -130}, anchor::bottom_left);
    cart_ = shopper_->add(cart);

    // An empty text from tick() leaves the label as it is. The tick runs as an action of the label
    // itself, so time_over ends it by stopping the label's actions.
    time_label_->run(forever(sequence(delay(1s), call([this] {
                                          const std::string text = clock_.tick();
                                          if (!text.empty()) time_label_->set_text(text);
                                          if (clock_.over()) time_over();
                                      }))));
    actiom_objeksz();
    shell::start_ad_ticker(this);
    shell::on_any_key_released(this, [this] {
        shell::leave_through_ad_gate(this, shell::SceneId::hp, Transition::fade(0.5s));
    });
    return true;
}

void Layer::actiom_objeksz() {
    order_ = action_games::deal_order();
    target_->set_picture(fruit_picture(order_.target));
    for (int i = 0; i < shopping_buttons; ++i) {
        Button* b = buttons_[static_cast<size_t>(i)];
        const std::string picture = fruit_picture(order_.fruit[static_cast<size_t>(i)]);
        b->set_picture(picture);
        // A picked button is disabled while it flies to the cart; with the same picture for that
        // state its look does not change.
        b->set_disabled_picture(picture);
        b->set_enabled(true);
        // The places are gathered in a loop of their own. Were buttons moved in the same pass,
        // later ones would read places already changed by the shuffle.
        get_pos_objek[static_cast<size_t>(i)] = b->position();
    }
    // The draw has to give each index once, or two buttons would share a place. If order[2] is 6,
    // button 2 moves to where button 6 stood.
    const std::vector<int> order = kit::distinct_draw(shopping_buttons, shopping_buttons - 1);
    for (int j = 0; j < shopping_buttons; ++j) {
        xx_rands[static_cast<size_t>(j)] = order[static_cast<size_t>(j)];
        buttons_[static_cast<size_t>(j)]->set_position(
            get_pos_objek[static_cast<size_t>(order[static_cast<size_t>(j)])]);
    }
    // Cuts off sounds still playing, so that the spoken order is heard; the fruit's name follows
    // 1.4 seconds after the request begins.
    sound().stop_all();
    sound().play("sfx/voice/pilihlah_semua_buah.mp3");
    const int target = order_.target;
    run(sequence(delay(1.4s), call([target] {
                     sound().play("sfx/voice/buah/" + std::to_string(target) + ".mp3");
                 })));
}

void Layer::tap(int i) {
    Button* b = buttons_[static_cast<size_t>(i)];
    if (!order_.right[static_cast<size_t>(i)]) {
        sound().play("sfx/warning.mp3");
        // Repeated wrong taps restart the wobble instead of stacking it. It ends at 0.4, the
        // buttons' normal scale.
        b->stop_all_actions();
        b->run(sequence(scale_to(0.5f, 0.6s, Ease::bounce_out), scale_to(0.4f, 0.3s)));
        return;
    }
    // Into the cart, behind its wire front (the shopper and the cart draw above the basket),
    // where it shrinks away: the cart leaves with the shopper and must not leave it behind.
    const Vec2 to = basket_->to_node_space(
        cart_->to_world_space(cart_->content_size().centre() + Vec2{-10, 20}));
    b->run(sequence(move_to(to, 0.5s), scale_to(0, 0.2s)));
    // Without this a second tap during the flight would count the same fruit twice.
    b->set_enabled(false);
    ++picked_;
    sound().play("sfx/cring.mp3");
    sound().play("sfx/voice/angka/" + std::to_string(picked_) + ".mp3");
    // Must come after the increment: with a count of 3, the third right tap makes picked_ 3 and
    // completes the order.
    if (picked_ >= order_.count) order_done();
}

void Layer::order_done() {
    sound().play("sfx/levelup.mp3");
    picked_ = 0;
    score_ += points_per_order;
    score_label_->set_text(std::to_string(score_));
    // Shown at once, before the shopper sets off, because win_ also swallows touches and so keeps
    // the finished order from being tapped again.
    win_->set_visible(true);
    cart_->set_visible(false);
    const Rect v = visible_area();
    shopper_->stop_all_actions();
    // Counted from the last tap, win_step comes at 1 second, push_step at 1 + 2 + 1 = 4, and the
    // idle animation returns at 6. The last fruit's flight of 0.7 seconds is long over when
    // push_step resets the buttons.
    shopper_->run(sequence(move_to(v.centre(), 1s), call([this] { win_step(); }), delay(2s),
                           move_to({v.left() + 160, v.bottom() + 130}, 1s),
                           call([this] { push_step(); }), delay(2s),
                           call([this] { shopper_->timeline()->play("idle", true); })));
}

void Layer::win_step() {
    shopper_->timeline()->play("win", true);
    // time_over hides the shopper but does not stop this sequence, so the call can arrive with the
    // panel already up, and fireworks_ then belongs to the panel.
    if (over_->visible()) return;
    fireworks_.start(this);
    light_->set_visible(true);
    light_->run(forever(rotate_by(100, 2s)));
}

void Layer::push_step() {
    shopper_->timeline()->play("dorong", true);
    cart_->set_visible(true);
    win_->set_visible(false);
    const Rect v = visible_area();
    const float half = basket_->width() / 2;
    const float y = basket_->position().y;
    for (int i = 0; i < shopping_buttons; ++i) {
        // Picked buttons are still at the cart with scale 0. They must be home before the next
        // deal, which reads the current places and shuffles those.
        buttons_[static_cast<size_t>(i)]->set_position(slots_[static_cast<size_t>(i)]);
        buttons_[static_cast<size_t>(i)]->set_scale(0.4f);
    }
    // One second out to the left, a new deal there, a jump to the right side and one second back
    // in, so the pictures change out of sight.
    basket_->run(sequence(
        move_to({v.left() - half - 100, y}, 1s), call([this] { actiom_objeksz(); }),
        engine::place({v.right() + half + 100, y}), move_to(v.centre() + Vec2{0, 20}, 1s)));
    // With the panel up, the fireworks running are those of time_over, which stops them itself
    // after 2 seconds.
    if (!over_->visible()) fireworks_.stop();
    light_->stop_all_actions();
    light_->set_visible(false);
}

void Layer::time_over() {
    // A visible win_ means a cheer may have fireworks_ running; it is stopped before being started
    // again on the panel.
    if (win_->visible()) fireworks_.stop();
    // The one place in this class where the best score is stored, so a round left early does not
    // count towards it.
    if (score_ >= store().get_int(best_key)) store().set_int(best_key, score_);
    over_->set_visible(true);
    win_->set_visible(false);
    shopper_->set_visible(false);
    basket_->set_visible(false);
    result_->set_text(std::to_string(score_));
    time_label_->stop_all_actions();
    fireworks_.start(over_);
    over_->run(sequence(delay(2s), call([this] { fireworks_.stop(); })));
    const int stars = action_games::shopping_stars(score_);
    // Star i waits i seconds and then pops up from scale 0: three stars come at 0, 1 and 2
    // seconds. stars_ has five entries, so the count must not exceed five.
    for (int i = 0; i < stars; ++i)
        stars_[static_cast<size_t>(i)]->run(
            sequence(delay(Seconds(i)), scale_to(1, 0.5s, Ease::back_out)));
}

}  // namespace

Ptr<Scene> createScene() { return shell::make_layer_scene<Layer>("belanja_buah"); }

}  // namespace belanja_buah
