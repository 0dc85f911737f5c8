/*
 * Runs an ice cream shop in which the child picks a level and serves its customers one by one.
 * choose() resets the count and call_pembeli() draws an order and builds the customer; the tap
 * handlers then ask serving_ for a verdict, animate the ingredient and pass on through ask_next()
 * until the order is done. call_anim_sukses_eskrim() pays for it and either brings the next
 * customer or opens the next level. The delays between these steps are actions on the layer, a
 * button or the customer, so leaving midway has to cancel them, which restart() does.
 */
#include "action_games/ice_cream.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "action_games/game_frame.hpp"
#include "action_games/ice_cream_orders.hpp"
#include "engine/animation.hpp"
#include "engine/audio.hpp"
#include "engine/button.hpp"
#include "engine/label.hpp"
#include "engine/loading_bar.hpp"
#include "engine/random.hpp"
#include "engine/sprite.hpp"
#include "engine/stage.hpp"
#include "engine/store.hpp"
#include "kit/coins.hpp"
#include "kit/probe.hpp"
#include "kit/screen_shape.hpp"
#include "shell/ads.hpp"
#include "shell/buttons.hpp"
#include "shell/effects.hpp"
#include "shell/host.hpp"
#include "shell/scene.hpp"
#include "shell/wallet.hpp"

namespace game_eskrim {

namespace {

using namespace engine;
using namespace std::chrono_literals;
using action_games::IceCreamOrder;
using action_games::Serving;

const std::string kDir = "game/game_eskrim/";
// Positions in the counter's own space, so they hold when the counter is scaled down. The scoops
// start here, bob from here and are put back here after use.
constexpr std::array<Vec2, 5> scoop_homes{
    {{63, 359}, {212, 369}, {362, 355}, {510, 380}, {670, 373}}};
// Where a scoop is dropped and a bottle or a fruit is held, from the middle of the customer's
// cone: the counter stands on the screen's bottom edge and the customer in the door, so the
// two come nearer on a wide screen and part on a tall one.
const Vec2 pour_over_cone{21, 204};
const Vec2 scoop_over_cone{-19, 134};
constexpr float over_door = 43.5f;  // the counter's top above the door's middle at 16:9
// The fruit buttons' places in the counter's space, indexed by fruit number less one.
const Vec2 fruit_homes[2] = {{264, 436}, {346, 442}};

// The key under which a level's unlocking is stored: level 3 gives "unlck_lvl3_game_eskrim".
// Levels count from 1 here. Changing the spelling would lock the levels a child has already
// opened.
std::string unlock_key(int level) { return "unlck_lvl" + std::to_string(level) + "_game_eskrim"; }
// Picture path for a numbered item: file("s", 2) gives "game/game_eskrim/s_2.png".
std::string file(const std::string& name, int n) {
    return kDir + name + "_" + std::to_string(n) + ".png";
}

// Scale 0 is set before the action starts, so the node grows from nothing rather than flashing at
// full size first.
void pop_in(Node* n) {
    n->set_visible(true);
    n->set_scale(0);
    n->run(scale_to(1, 1s, Ease::back_out));
}

// One layer holds three screens as children, the level grid, the shop and the level-up panel, and
// switches between them by visibility. The shop is built once and reused for each customer; only
// the customer, with the cone and bubble hanging on it, is made anew.
class Layer : public engine::Layer {
public:
    bool init();

private:
    void build_stage();
    void build_shop();
    void build_level_up();
    void refresh_levels();
    void choose(int level);
    void call_pembeli();
    void tap_scoop(int j);
    void tap_milk(int n);
    void tap_sprinkles();
    void tap_fruit(int n);
    void wrong(Button* b);
    // Plays a bottle's trip to the cone and back, and calls `then` once the bottle is home and the
    // buttons are enabled again.
    void pour(Button* bottle, Vec2 home, Sprite* topping, std::function<void()> then);
    void ask_next(const std::string& picture, std::initializer_list<Button*> buttons);
    void set_ingredients_enabled(bool on);
    void order_complete(bool hide_bubble);
    void call_anim_sukses_eskrim();
    void end_celebration();
    // The offset is added in scene units, before the change to the counter's space, so a counter
    // scaled down doesn't shorten it. A cone centred at (900, 500) with pour_over_cone gives the
    // scene point (921, 704), which is then expressed for a button on the counter. With no cone it
    // falls back to the middle of the counter's top edge.
    [[nodiscard]] Vec2 over_cone(Vec2 offset) const {
        if (!cone_) return {box_->width() / 2, box_->height()};
        return box_->to_node_space(cone_->to_world_space(cone_->content_size().centre()) + offset);
    }
    // Customers to serve in the current level; level_ counts from 1, the table from 0.
    [[nodiscard]] int target() const {
        return action_games::customers_per_level[static_cast<size_t>(level_ - 1)];
    }
    void show_level_up();
    void restart();

    engine::Layer* stage_ = nullptr;
    engine::Layer* game_ = nullptr;
    engine::Node* level_up_ = nullptr;
    engine::Label* level_done_ = nullptr;
    std::vector<Button*> levels_;
    Sprite* shop_ = nullptr;
    Sprite* box_ = nullptr;
    Sprite* door_ = nullptr;
    Sprite* door_light_ = nullptr;
    LoadingBar* fill_ = nullptr;
    kit::CoinHud hud_;
    std::array<Button*, 5> scoops_{};
    Button* sprinkles_ = nullptr;
    std::array<Button*, 2> milk_{};
    std::array<Button*, 2> fruit_{};
    Sprite* panel_ = nullptr;
    Sprite* panel_light_ = nullptr;

    // The customer owns the nodes below it, down to order_picture_, so removing it takes them
    // along. Only customer_ and cone_ are then set to null; the others must not be used until
    // call_pembeli() has set them again.
    AnimatedNode* customer_ = nullptr;
    Sprite* cone_ = nullptr;
    Sprite* cone_scoop_ = nullptr;
    Sprite* cone_milk_ = nullptr;
    Sprite* cone_sprinkles_ = nullptr;
    Sprite* cone_fruit_ = nullptr;
    Sprite* bubble_ = nullptr;
    Sprite* order_picture_ = nullptr;
    action_games::Fireworks fireworks_;

    int level_ = 1;
    // Orders finished in this level; choose() sets it to 0, and it drives both the bar and the end
    // of the level.
    int served_ = 0;
    // Empty until the first customer is called. The tap handlers read it unchecked, which holds
    // because the ingredient buttons stay hidden until an order exists.
    std::optional<Serving> serving_;
    // True from the start of a celebration to end_celebration(), so that restart() knows whether
    // there is one to take down.
    bool celebrating_ = false;
    bool customer_present_ = false;
};

bool Layer::init() {
    sound().stop_all();
    auto game = engine::Layer::create();
    game->set_visible(false);
    game_ = add(game);
    stage_ = add(engine::Layer::create());
    auto up = engine::Layer::create();
    up->set_visible(false);
    level_up_ = add(up, 50);
    // Must come before build_stage(), which reads the keys to decide which level buttons are
    // enabled; otherwise a new player would find the first level locked.
    store().set_int(unlock_key(1), 1);
    build_stage();
    build_shop();
    // Needs build_shop() to have run, since the panel's room copies the position of shop_.
    build_level_up();
    kit::probe_connection(this);

    auto keys = KeyListener::create();
    keys->released = [this](Key) {
        // Releasing a key goes one step back: from the grid to the menu, from the shop or the
        // level-up panel to a fresh grid. Pending actions are stopped first, so nothing delayed
        // fires during the fade.
        if (stage_->visible()) {
            stop_all_actions();
            action_games::leave_to_menu();
        } else if (game_->visible() || level_up_->visible()) {
            restart();
        }
    };
    add_listener(keys);
    return true;
}

void Layer::build_stage() {
    const Rect v = visible_area();
    auto bg = Sprite::create("hp/bg.png");
    bg->set_position(v.centre());
    stage_->add(bg);
    auto title = Sprite::create(kDir + "stage/t.png");
    title->place({v.centre().x, v.top() - 10}, anchor::top);
    Sprite* t = stage_->add(title);
    stage_
        ->add(shell::make_button("multi_tombol/b_back.png", [] { action_games::leave_to_menu(); }))
        ->place(v.top_right(10), anchor::top_right);
    const float left = v.centre().x - 1035.0f / 2;
    for (int i = 0; i < action_games::ice_cream_levels; ++i) {
        auto b = Button::create(kDir + "stage/" + std::to_string(i) + ".png", {},
                                kDir + "stage/lock.png");
        b->set_pressed_zoom(-0.1f);
        b->on_click([this, i] { choose(i + 1); });
        // The first five buttons stand 211 apart from the left; each later one sits 210 below the
        // button five places before it, so i = 7 goes under i = 2. This relies on levels_ being
        // filled in order.
        const Vec2 at = i < 5 ? Vec2{left + 211.0f * static_cast<float>(i), t->position().y - 150}
                              : levels_[static_cast<size_t>(i - 5)]->position() - Vec2{0, 210};
        b->place(at, anchor::top_left);
        levels_.push_back(stage_->add(b));
    }
    refresh_levels();
}

void Layer::refresh_levels() {
    // The stored flag decides whether a button can be tapped; a disabled one shows the lock. Index
    // 0 reads the key of level 1.
    for (size_t i = 0; i < levels_.size(); ++i)
        levels_[i]->set_enabled(store().get_int(unlock_key(static_cast<int>(i) + 1)) != 0);
}

void Layer::build_shop() {
    const Rect v = visible_area();
    // On a screen wider than 16:9 the bottom edge comes up under the counter: the room rises
    // half as far, which keeps the customer's bubble under the top edge, and the counter is
    // made lower, so that it stands as high against the customer as on a 16:9 screen.
    const float rise = std::max(0.f, -kit::height_beyond_sixteen_nine() / 2);
    // The beyond-height is negative on wide screens: -60 gives a rise of 30 and puts the room at y
    // = 399. At 16:9 or taller the rise is 0 and y stays 384.
    auto shop = Sprite::create(kDir + "bg.png");
    shop->set_position({640, 384 + rise / 2});
    shop_ = game_->add(shop);

    auto back = shell::make_button("multi_tombol/b_back.png", [this] { restart(); });
    back->place(v.top_right(10), anchor::top_right);
    Button* back_button = game_->add(back, 999);
    // The back button is added first because its width sets how far left the coin bar starts.
    hud_.build(game_, v.top_right(10) - Vec2{back_button->width() + 15, 0}, anchor::top_right);
    hud_.bar()->set_z(999);

    auto frame = Sprite::create(kDir + "bar_load.png");
    frame->place({v.left() + 50, v.top() - 30}, anchor::top_left);
    Sprite* f = game_->add(frame, 999);
    auto fill = LoadingBar::create(kDir + "in_load.png", 0);
    fill->set_position(f->content_size().centre());
    fill_ = f->add(fill);
    auto star = Sprite::create(kDir + "bintang.png");
    star->set_position({0, f->height() / 2});
    f->add(star);

    auto door = Sprite::create(kDir + "pintu.png");
    door->set_position({845, 761});
    door_ = shop_->add(door, 1);
    auto light = Sprite::create("all/cicrel_cahaya.png");
    light->set_position(door_->position());
    light->set_visible(false);
    door_light_ = shop_->add(light, 0);

    // The counter stands on the screen's bottom edge, whatever its shape, and the awning hangs
    // from the line of the door's top, or rests on the counter where the screen is too low for
    // that, so neither is cut off nor floats.
    auto box = Sprite::create(kDir + "box_es.png");
    box->place({846, v.bottom()}, anchor::bottom);
    // The highest point the counter may reach, taken from the door's place in the scene. With that
    // at 600, the screen's foot at 0 and a counter 640 high, the scale is 600 / 640, about 0.94; a
    // counter that fits keeps scale 1.
    const float highest_top = door_->to_world_space(door_->content_size().centre()).y + over_door;
    box->set_scale(std::min(1.f, (highest_top - v.bottom()) / box->height()));
    box_ = game_->add(box, 5);
    auto roof = Sprite::create(kDir + "atap.png");
    const Vec2 door_top = door_->to_world_space({door_->width() / 2, door_->height()});
    // The counter is anchored at its bottom, so its y plus its scaled height is its top.
    const float counter_top = box->position().y + box->height() * box->scale();
    // With the door's top at 700, the counter's at 600 and an awning 150 high, the awning's top
    // goes to 750, so its lower edge just rests on the counter.
    roof->place({846, std::max(door_top.y, counter_top + roof->height())}, anchor::top);
    game_->add(roof, 4);
    auto fruit_holder = Sprite::create(kDir + "penyangga_buah.png");
    fruit_holder->set_position({299, 390});
    box_->add(fruit_holder);
    auto bottle_holder = Sprite::create(kDir + "penyangga_btl.png");
    bottle_holder->set_position({573, 409});
    box_->add(bottle_holder);

    // Makes a hidden button on the counter. The disabled picture is the same as the normal one, so
    // switching the buttons off during an animation doesn't change how they look.
    auto ingredient = [this](const std::string& picture, Vec2 at, std::function<void()> fn) {
        auto b = Button::create(picture, {}, picture);
        b->set_pressed_zoom(-0.1f);
        b->on_click(std::move(fn));
        b->set_position(at);
        b->set_visible(false);
        return box_->add(b, 2);
    };
    sprinkles_ = ingredient(kDir + "btl_misis.png", {673, 478}, [this] { tap_sprinkles(); });
    // The handlers count bottles and fruit from 1, as the picture names do, while the arrays count
    // from 0.
    milk_[1] = ingredient(kDir + "btl_susu_2.png", {573, 478}, [this] { tap_milk(2); });
    milk_[0] = ingredient(kDir + "btl_susu_1.png", {474, 478}, [this] { tap_milk(1); });
    fruit_[0] = ingredient(kDir + "buah_1.png", fruit_homes[0], [this] { tap_fruit(1); });
    fruit_[1] = ingredient(kDir + "buah_2.png", fruit_homes[1], [this] { tap_fruit(2); });
    for (int j = 0; j < 5; ++j) {
        scoops_[static_cast<size_t>(j)] = ingredient(
            file("centong", j), scoop_homes[static_cast<size_t>(j)], [this, j] { tap_scoop(j); });
        // Above the other ingredients, which are at 2.
        scoops_[static_cast<size_t>(j)]->set_z(3);
    }
}

void Layer::build_level_up() {
    const Rect v = visible_area();
    // The shop's room, dimmed, stands behind the panel (the shop itself is hidden, so that
    // nothing in it can be tapped).
    auto room = Sprite::create(kDir + "bg.png");
    room->set_position(shop_->position());
    level_up_->add(room);
    level_up_->add(ColorLayer::create({0, 0, 0, 150}));
    auto light = Sprite::create("game/memory/result/cahaya.png");
    light->set_position(v.centre());
    panel_light_ = level_up_->add(light);
    auto panel = Sprite::create("game/memory/result/bar.png");
    panel->set_position(v.centre());
    // Stays at nothing until show_level_up() lets it grow; the label and the button are its
    // children and grow with it.
    panel->set_scale(0);
    panel_ = level_up_->add(panel);
    // Over the panel's top edge (it has no room for words), popping in with it: the level just
    // finished.
    auto done = Label::create("", "font/fredoka.ttf", 64);
    done->set_text_color(Color::white());
    done->set_outline(5, {150, 40, 70, 255});  // the games' raspberry, darkened
    done->set_align(HAlign::centre);
    done->place({panel_->width() / 2, panel_->height() + 55}, anchor::centre);
    level_done_ = panel_->add(done);
    // Back to the level grid, which its symbol shows.
    auto ok = shell::make_button(kDir + "b_stage.png", [this] {
        // Goes back to the grid within the same scene; show_level_up() has already refreshed the
        // buttons, so a newly opened level can be tapped at once.
        stop_all_actions();
        level_up_->set_visible(false);
        game_->set_visible(false);
        stage_->set_visible(true);
    });
    ok->set_position({panel_->width() / 2, 63});
    panel_->add(ok);
}

void Layer::choose(int level) {
    log_FB_ui("c_stage-gameeskrim");
    stage_->set_visible(false);
    served_ = 0;
    // Set before call_pembeli(), which draws the order for this level.
    level_ = level;
    fill_->set_percent(0);
    game_->set_visible(true);
    call_pembeli();
}

// Puts the counter back to its starting state, whatever the last customer left behind, then draws
// an order and builds its customer. Customer and scoops stay hidden for one second, until the door
// opens.
void Layer::call_pembeli() {
    set_ingredients_enabled(true);
    for (Button* b : {sprinkles_, milk_[0], milk_[1], fruit_[0], fruit_[1]}) b->set_visible(false);
    sprinkles_->set_position({673, 478});
    milk_[1]->set_position({573, 478});
    milk_[0]->set_position({474, 478});
    fruit_[0]->set_position(fruit_homes[0]);
    fruit_[1]->set_position(fruit_homes[1]);
    for (size_t j = 0; j < scoops_.size(); ++j) {
        Button* s = scoops_[j];
        // The bobbing never ends by itself, so the old loop is stopped before a new one starts;
        // otherwise two would pull at the same scoop.
        s->stop_all_actions();
        s->set_scale(1);
        s->set_position(scoop_homes[j]);
        s->set_enabled(true);
        // Up by 70, then back to the fixed home rather than down by 70, so the scoop can't drift
        // over many rounds.
        s->run(
            forever(sequence(move_by({0, 70}, 3s), move_to(scoop_homes[j], 3s, Ease::back_out))));
        s->set_visible(false);
    }
    const IceCreamOrder order = IceCreamOrder::draw(level_);
    serving_.emplace(order);

    auto customer =
        load_animation(kDir + "hewan/anim_hwn_" + std::to_string(order.animal) + ".csb");
    customer->place(door_->position(), anchor::centre);
    customer->timeline()->play("idle", true);
    customer->set_visible(false);
    customer_ = shop_->add(customer, 2);
    auto cone = Sprite::create(kDir + "wadah.png");
    cone->set_position({80, -30});
    Sprite* c = customer_->add(cone);
    cone_ = c;
    // The toppings are all placed on the cone at once but hidden; serving one only makes it
    // visible. Anchored at the bottom, they stand on their point, which for the fruit is 85 higher
    // than for the rest.
    auto topping = [c](const std::string& picture, Vec2 at) {
        auto s = Sprite::create(picture);
        s->place(at, anchor::bottom);
        s->set_visible(false);
        return c->add(s);
    };
    const Vec2 scoop_at{c->width() / 2, c->height() - 50};
    cone_scoop_ = topping(kDir + "s_1.png", scoop_at);
    cone_milk_ = topping(kDir + "susu_1.png", scoop_at);
    cone_sprinkles_ = topping(kDir + "misis.png", scoop_at);
    cone_fruit_ = topping(kDir + "buah_1.png", scoop_at + Vec2{0, 85});
    auto bubble = Sprite::create(kDir + "alas_dialog.png");
    bubble->place({customer_->width() / 2 - 50, customer_->height() + 70}, anchor::bottom);
    bubble_ = customer_->add(bubble);
    // A first picture to size the sprite; the flavour really ordered replaces it when the customer
    // appears.
    auto wanted = Sprite::create(kDir + "s_0.png");
    wanted->set_position({bubble_->width() / 2, bubble_->height() / 2 + 10});
    order_picture_ = bubble_->add(wanted);

    customer_present_ = true;
    door_->set_visible(true);
    // Runs on the layer, so stop_all_actions() in restart() cancels it before it can reach a
    // customer who has been removed.
    run(sequence(delay(1s), call([this] {
                     if (!customer_) return;
                     door_->set_visible(false);
                     customer_->set_visible(true);
                     for (Button* s : scoops_) s->set_visible(true);
                     order_picture_->set_picture(file("s", serving_->order().flavour));
                 })));
}

// Stopping the button's actions first lets a quick second wrong tap start the bounce afresh
// instead of running two scalings at once. It ends at scale 1.
void Layer::wrong(Button* b) {
    sound().play("sfx/lose_0.mp3");
    sound().play("sfx/warning.mp3");
    b->stop_all_actions();
    b->set_scale(0);
    b->run(sequence(scale_to(1.3f, 0.6s, Ease::bounce_out), scale_to(1, 0.3s)));
}

void Layer::tap_scoop(int j) {
    Button* scoop = scoops_[static_cast<size_t>(j)];
    const Serving::Tap tap = serving_->scoop(j);
    if (tap == Serving::Tap::wrong) return wrong(scoop);
    if (tap == Serving::Tap::ignored) return;
    // Only the chosen scoop stays on show during its one-second trip, so no other can be tapped
    // meanwhile.
    for (Button* other : scoops_)
        if (other != scoop) other->set_visible(false);
    scoop->stop_all_actions();
    scoop->set_scale(1);
    scoop->run(
        sequence(move_to(over_cone(scoop_over_cone), 1s), call([this, scoop, j] {
                     cone_scoop_->set_picture(file("s", j));
                     cone_scoop_->set_visible(true);
                     // The button jumps home and is hidden in the same step in which the cone's
                     // own scoop appears, so the ice cream seems to have been set down.
                     scoop->set_position(scoop_homes[static_cast<size_t>(j)]);
                     for (Button* s : scoops_) {
                         s->set_visible(false);
                         s->set_enabled(true);
                     }
                     ask_next(file("btl_susu", serving_->order().milk), {milk_[0], milk_[1]});
                 })));
}

// What the order asks for next pops up in the bubble, with the buttons that serve it; a
// finished order goes to its celebration.
void Layer::ask_next(const std::string& picture, std::initializer_list<Button*> buttons) {
    // Checked before anything is shown, so an order that ends early skips the next ingredient, and
    // the picture passed in goes unused.
    if (serving_->done()) return order_complete(true);
    order_picture_->set_picture(picture);
    pop_in(order_picture_);
    for (Button* b : buttons) pop_in(b);
}

void Layer::set_ingredients_enabled(bool on) {
    for (Button* b : {sprinkles_, milk_[0], milk_[1], fruit_[0], fruit_[1]}) b->set_enabled(on);
}

// The topping starts to fade in after 1.5 s, once the bottle is over the cone and tilted, and
// `then` runs after 4.5 s in all. The bottles and fruit are disabled for that time, so a second
// pour can't overlap this one.
void Layer::pour(Button* bottle, Vec2 home, Sprite* topping, std::function<void()> then) {
    set_ingredients_enabled(false);
    bottle->stop_all_actions();
    bottle->set_scale(1);
    bottle->run(sequence(move_to(over_cone(pour_over_cone), 1s), rotate_to(-80, 0.5s),
                         call([topping] {
                             topping->set_visible(true);
                             topping->set_opacity(0);
                             topping->run(fade_in(1s));
                         }),
                         delay(1.5s), rotate_to(0, 0.5s), delay(1s),
                         call([this, bottle, home, then = std::move(then)] {
                             // Enabled before `then` runs, because `then` may bring up the next
                             // buttons, which must accept taps.
                             set_ingredients_enabled(true);
                             bottle->set_position(home);
                             then();
                         })));
}

void Layer::tap_milk(int n) {
    Button* bottle = milk_[static_cast<size_t>(n - 1)];
    if (serving_->milk(n) == Serving::Tap::wrong) return wrong(bottle);
    // The cone's picture is chosen before the pour, which only makes the topping visible.
    cone_milk_->set_picture(file("susu", n));
    pour(bottle, bottle->position(), cone_milk_,
         [this] { ask_next(kDir + "btl_misis.png", {sprinkles_}); });
}

void Layer::tap_sprinkles() {
    // A wrong verdict needs no reply here, as there is only one bottle to choose; whatever isn't
    // right is dropped.
    if (serving_->sprinkles() != Serving::Tap::right) return;
    pour(sprinkles_, sprinkles_->position(), cone_sprinkles_, [this] {
        ask_next(file("buah", serving_->order().fruit), {fruit_[0], fruit_[1]});
    });
}

void Layer::tap_fruit(int n) {
    Button* fruit = fruit_[static_cast<size_t>(n - 1)];
    const Serving::Tap tap = serving_->fruit(n);
    if (tap == Serving::Tap::wrong) return wrong(fruit);
    if (tap == Serving::Tap::ignored) return;
    // The fruit is set down without a tilt, so this does its own switching off and on instead of
    // going through pour().
    set_ingredients_enabled(false);
    fruit->stop_all_actions();
    fruit->set_scale(1);
    fruit->run(sequence(move_to(over_cone(pour_over_cone), 1s), call([this, fruit, n] {
                            cone_fruit_->set_picture(file("buah", n));
                            cone_fruit_->set_visible(true);
                            set_ingredients_enabled(true);
                            fruit->set_position({n == 1 ? 264.0f : 346.0f, 436});
                            // The bubble is left standing for the moment; the celebration hides it
                            // a second later.
                            order_complete(false);
                        })));
}

// The pause of a second lets the last topping be seen before the celebration starts.
void Layer::order_complete(bool hide_bubble) {
    if (hide_bubble) bubble_->set_visible(false);
    run(sequence(delay(1s), call([this] { call_anim_sukses_eskrim(); })));
}

void Layer::call_anim_sukses_eskrim() {
    // Runs on the customer, not the layer, so removing the customer in restart() also ends the
    // five-second wait.
    customer_->run(sequence(
        call([this] {
            customer_->timeline()->play("win", true);
            bubble_->set_visible(false);
            ++served_;
            // The share of the level done: the second of five customers gives 2 * 100 / 5 = 40.
            fill_->set_percent(static_cast<float>(served_) * 100.0f / static_cast<float>(target()));
            sound().play("sfx/cring.mp3");
            sound().play("sfx/win_" + std::to_string(random_int(0, 2)) + ".mp3");
            celebrating_ = true;
            const Vec2 bar = hud_.bar()->position();
            shell::sun_burst(game_, bar - Vec2{hud_.bar()->width() / 2, 50});
            // The coins are added before the refresh, so that the bar shows the new sum.
            shell::add_coins(action_games::coins_per_order);
            hud_.refresh();
            fireworks_.start(game_);
            door_light_->set_visible(true);
            door_light_->run(forever(rotate_by(100, 2s)));
        }),
        delay(5s), call([this] {
            // Puts the closed door back before the customer is removed, so the doorway is not left
            // empty.
            end_celebration();
            if (customer_) customer_->remove_from_parent();
            customer_ = nullptr;
            cone_ = nullptr;
            customer_present_ = false;
            if (served_ < target()) {
                // The waits from here on run on the layer, since the customer is gone. The next
                // one comes after 2 s and, hidden at first, appears a second later.
                run(sequence(delay(2s), call([this] { call_pembeli(); })));
                return;
            }
            // Stored before show_level_up() is due, whose refresh_levels() reads it to enable the
            // next button.
            store().set_int(unlock_key(level_ + 1), 1);
            run(sequence(delay(1s), call([this] { show_level_up(); })));
        })));
}

// Shared by the normal end and by restart(). The light's endless turn is stopped as well as
// hidden, so that the next celebration starts a single new one.
void Layer::end_celebration() {
    celebrating_ = false;
    fireworks_.stop();
    door_light_->stop_all_actions();
    door_light_->set_visible(false);
    door_->set_visible(true);
}

void Layer::show_level_up() {
    shell::interstitial();
    level_done_->set_text("Level " + std::to_string(level_) + " selesai!");
    level_up_->set_visible(true);
    // Set back to 0 each time, as the panel is still at full size from an earlier level.
    panel_->set_scale(0);
    panel_->run(scale_to(1, 1s, Ease::back_out));
    panel_light_->run(forever(rotate_by(150, 1s)));
    // Hides the shop with its buttons, so only the panel can be tapped.
    game_->set_visible(false);
    sound().play("sfx/levelup.mp3");
    refresh_levels();
}

// Leaves the shop by opening the same scene anew, which starts at the level grid. Progress within
// the level is lost, but unlocked levels remain because they are in the store.
void Layer::restart() {
    // The customer's entrance and the end of a celebration may still be due: they would reach
    // a customer who is gone.
    stop_all_actions();
    if (celebrating_) end_celebration();
    // Removing the customer ends its own actions, which stop_all_actions() on the layer doesn't
    // reach.
    if (customer_present_ && customer_) {
        customer_->remove_from_parent();
        customer_ = nullptr;
        cone_ = nullptr;
        customer_present_ = false;
    }
    for (Button* s : scoops_) s->stop_all_actions();
    refresh_levels();
    shell::go_to(shell::SceneId::game_eskrim, Transition::fade(0.5s));
}

}  // namespace

Ptr<Scene> createScene() { return shell::make_layer_scene<Layer>("game_eskrim"); }

}  // namespace game_eskrim
