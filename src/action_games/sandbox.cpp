/*
 * Builds a world of movable items and, over it, a picker with three tabs of scrolling icons. A tap
 * on an icon stores the item's number in creating_ and create_item puts that item in the middle of
 * the world, though characters first pass an ownership check. The same number, 0 to 75, serves as
 * the node's tag in the world, as the index into placed_ and as the value of dragged_, so the
 * three must stay in step. Touches move items only while the picker is closed.
 */
#include "action_games/sandbox.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <string>
#include <vector>

#include "engine/animation.hpp"
#include "engine/audio.hpp"
#include "engine/button.hpp"
#include "engine/input.hpp"
#include "engine/log.hpp"
#include "engine/scroll_view.hpp"
#include "engine/sprite.hpp"
#include "engine/stage.hpp"
#include "engine/store.hpp"
#include "shell/ads.hpp"
#include "shell/buttons.hpp"
#include "shell/effects.hpp"
#include "shell/globals.hpp"
#include "shell/scene.hpp"

namespace game_lo_1 {

namespace {

using namespace engine;
using namespace std::chrono_literals;
using varezozu::Globals;

// The values index the three tables below as well as tabs_ and views_, so their order must match.
// Characters take the numbers 0 to 29, animals 30 to 39 and objects 40 to 75, which adds up to
// item_total.
enum Kind { character, animal, object };
constexpr int counts[] = {30, 10, 36};
constexpr int first_index[] = {0, 30, 40};
constexpr int item_total = 76;
// Lies outside 0 to 75, so it can't be mistaken for an item; it must be tested before dragged_ is
// used as an index.
constexpr int none = 999;
constexpr float inner_heights[] = {2000, 720, 2150};  // at least; more if the icons need it

std::string owned_key(int i) { return "status_karakter_" + std::to_string(i); }

// k counts from 0 within its own kind; it is not the number over all the items that create_item
// works with.
std::string icon_of(Kind kind, int k) {
    switch (kind) {
        case character:
            return "varezozu/selection/" + std::to_string(k) + ".png";
        case animal:
            return "game/lorimba/hewan/icon/" + std::to_string(k) + ".png";
        default:
            return "game/lorimba/objek/icon/" + std::to_string(k) + ".png";
    }
}

class Layer : public engine::Layer {
public:
    bool init();

private:
    void build_picker();
    void tab_look(int t);
    void tap_character(int j);
    void create_item(Kind kind);
    void leave_or_close();
    void grab(Vec2 at);  // takes hold of the placed item under the finger, if any
    void drag(Vec2 at);

    engine::Layer* world_ = nullptr;
    engine::Layer* picker_ = nullptr;
    engine::Layer* lock_layer_ = nullptr;
    Sprite* lock_ = nullptr;
    Button* back_ = nullptr;
    // The open button and the picker take turns: whatever shows one hides the other, so both must
    // change together.
    Button* open_ = nullptr;
    std::array<Button*, 3> tabs_{};
    std::array<ScrollView*, 3> views_{};
    std::array<bool, item_total> placed_{};
    int dragged_ = none;
    int creating_ = 0;
    int front_ = 0;  // the z-order of the item in front: placed or picked up last
};

bool Layer::init() {
    const Rect v = visible_area();
    auto bg = Sprite::create("game/lorimba/1/bg.png");
    bg->set_position(v.centre());
    add(bg);
    world_ = add(engine::Layer::create());
    auto picker = engine::Layer::create();
    picker->set_visible(false);
    // The picker at 10 covers the world, the lock notice at 20 covers the picker, and the two
    // buttons at 30 stay above both, so the back button can still close an open picker.
    picker_ = add(picker, 10);
    auto lock_layer = engine::Layer::create();
    lock_layer->set_visible(false);
    lock_layer_ = add(lock_layer, 20);

    auto back_art = shell::make_button("multi_tombol/b_back.png", [this] {
        shell::play_click();
        leave_or_close();
    });
    back_art->place(v.top_right(10), anchor::top_right);
    back_ = add(back_art, 30);
    auto open = shell::make_button("game/lorimba/ui/b_p_char.png", [this] {
        shell::play_click();
        open_->set_visible(false);
        picker_->set_visible(true);
    });
    open->place(v.top_left(10), anchor::top_left);
    open_ = add(open, 30);
    build_picker();

    auto lock = Sprite::create("varezozu/selection/notif/lock.png");
    lock->set_position(v.centre() + Vec2{0, 50});
    lock->set_scale(0);
    lock_ = lock_layer_->add(lock);
    // Has to follow build_picker, which fills the tabs and views that this call changes.
    tab_look(object);

    shell::start_ad_ticker(back_);
    shell::on_any_key_released(this, [this] { leave_or_close(); });
    on_touches({.began = claim_all([this](const Touch& t) { grab(t.location); }),
                .moved = [this](const Touch& t) { drag(t.location); },
                .ended = [this](const Touch&) { dragged_ = none; }});
    return true;
}

// Of the items under the finger, the one in front is picked up, and stays in front.
void Layer::grab(Vec2 at) {
    // The items are children of world_, so the touch is turned into its coordinates before it is
    // compared with their boxes.
    const Vec2 p = world_->to_node_space(at);
    Node* picked = nullptr;
    for (int i = 0; i < item_total; ++i) {
        if (!placed_[static_cast<size_t>(i)]) continue;
        Node* item = world_->child_by_tag(i);
        if (item && item->bounding_box().contains(p) && !picker_->visible()) {
            log("char %i di drag", i);
            if (!picked || item->z() >= picked->z()) {
                picked = item;
                dragged_ = i;
            }
        }
    }
    // front_ only grows, and placing an item raises it too, so no two items share a z-order. With
    // items at 1, 2 and 3, picking up the first moves it to 4, and the next one placed gets 5.
    if (picked) picked->set_z(++front_);
}

void Layer::drag(Vec2 at) {
    // The test against none comes first, since 999 would index far past the end of placed_. The
    // item's centre then goes straight to the finger; the place where it was gripped is not
    // remembered.
    if (dragged_ == none || !placed_[static_cast<size_t>(dragged_)] || picker_->visible()) return;
    if (Node* item = world_->child_by_tag(dragged_)) item->set_position(world_->to_node_space(at));
}

void Layer::build_picker() {
    const Rect v = visible_area();
    auto shop = shell::make_button("varezozu/b_shop.png", [] {
        shell::play_click();
        Globals::from_menu = 1;
        shell::go_to(shell::SceneId::toko, Transition::fade(0.5s));
    });
    shop->place({v.left() + 20, v.top() - 10}, anchor::top_left);
    picker_->add(shop);
    auto panel_art = Sprite::create("game/lorimba/menu_selection/bar.png");
    panel_art->set_position(v.centre() - Vec2{0, 35});
    Sprite* panel = picker_->add(panel_art);

    const Vec2 tab_places[] = {{177, 537}, {500, 537}, {823, 537}};
    for (int t = 0; t < 3; ++t) {
        const std::string base = "game/lorimba/menu_selection/b_s_item_" + std::to_string(t);
        auto tab = Button::create(base + ".png", base + "_c.png");
        tab->set_pressed_zoom(-0.1f);
        tab->on_click([this, t] {
            shell::play_click();
            tab_look(t);
        });
        tab->set_position(tab_places[t]);
        tabs_[static_cast<size_t>(t)] = panel->add(tab, -1);
    }

    for (int t : {character, object, animal}) {
        const Kind kind = static_cast<Kind>(t);
        // The list scrolls over the panel's cream, from 13 below its top to 47 above its foot.
        const float list_top = 13, list_foot = 47;
        auto view = ScrollView::create({panel->width(), panel->height() - list_top - list_foot});
        // The rows of four, each an icon and 35 below it, from 20 under the top.
        const float icon_height = Sprite::create(icon_of(kind, 0))->height();
        // Rounds up: 30 characters make 8 rows, 10 animals 3 and 36 objects 9. Icons 200 high
        // would need 20 + 8 * 235 = 1900 for the characters, so the minimum of 2000 holds; at 220
        // they need 2060 and the list grows.
        const int rows = (counts[t] + 3) / 4;  // four icons a row
        const float inner_height =
            std::max(inner_heights[t], 20 + static_cast<float>(rows) * (icon_height + 35));
        view->content()->set_content_size({panel->width(), inner_height});
        // The strip left free at the foot is 34 larger than the one at the top, so the list's
        // centre sits 17 above the panel's.
        view->place(panel->position() + Vec2{0, (list_foot - list_top) / 2}, anchor::centre);
        view->set_bounce(true);
        view->set_clipping(true);
        view->set_swallow_touches(false);
        view->set_scale(0);
        view->run(scale_to(1, 1.5s, Ease::back_out));
        ScrollView* shown = picker_->add(view);
        views_[static_cast<size_t>(t)] = shown;
        Node* inner = shown->content();
        std::vector<Button*> icons;
        for (int k = 0; k < counts[t]; ++k) {
            auto icon = shell::make_button(icon_of(kind, k), [this, kind, k] {
                // Only characters have an owner's check to pass. The others go straight to
                // create_item, which reads creating_, so the number is set first: animal 3 becomes
                // 33.
                if (kind == character) return tap_character(k);
                sound().play("sfx/open_gacha/click.mp3");
                creating_ = first_index[kind] + k;
                create_item(kind);
            });
            icon->set_anchor(anchor::top);
            // These tags repeat from list to list and have nothing to do with the item numbers
            // used as tags in world_.
            icon->tag = k + 999;
            // The first row sets the columns. On a panel 1000 wide with icons of 200, the centres
            // fall at 132, 372, 612 and 852. The first icon uses its own width because there is
            // none before it, and the sum assumes icons of equal width.
            if (k < 4) {
                const float b = icon->width();
                const float before = k == 0 ? b : icons.back()->width();
                icon->set_position(
                    {shown->width() / 2 - 468 + b / 2 + (before + 40) * static_cast<float>(k),
                     inner_height - 20});
            } else {
                // Later rows copy the column of the icon four places back. Since icons are
                // anchored at their top, its height and the gap of 35 give the next row's top
                // edge.
                Button* above = icons[static_cast<size_t>(k - 4)];
                icon->set_position(
                    {above->position().x, above->position().y - above->height() - 35});
            }
            icon->set_scale(0);
            // The icons pop up one after another, the first after 0.5 seconds and the last of 36
            // after 4.
            icon->run(sequence(delay(Seconds(0.5 + 0.1 * k)), scale_to(1, 1s, Ease::back_out)));
            if (kind == character) {
                auto badge = Sprite::create("varezozu/selection/beli.png");
                badge->set_position(icon->content_size().centre());
                auto price = Sprite::create("varezozu/selection/b_beli.png");
                price->set_position({badge->width() / 2, 5});
                badge->add(price);
                // Ownership is read once, while the picker is built; nothing in this layer
                // refreshes the badge later, though a tap reads the store anew.
                badge->set_visible(store().get_int(owned_key(k)) != 1);
                icon->add(badge);
            }
            icons.push_back(inner->add(icon));
        }
    }
}

void Layer::tab_look(int t) {
    for (int i = 0; i < 3; ++i) {
        // All three tabs are set on each call, so no earlier choice has to be remembered.
        views_[static_cast<size_t>(i)]->set_visible(i == t);
        const std::string base = "game/lorimba/menu_selection/b_s_item_" + std::to_string(i);
        tabs_[static_cast<size_t>(i)]->set_picture(base + (i == t ? "_c.png" : ".png"));
    }
}

void Layer::tap_character(int j) {
    const int owned = store().get_int(owned_key(j));
    if (owned == 1 && picker_->visible()) {
        sound().play("sfx/open_gacha/click.mp3");
        creating_ = j;
        create_item(character);
    } else if (owned == 0 && picker_->visible()) {
        sound().play("sfx/open_gacha/click.mp3");
        sound().play("sfx/notif/notif.mp3");
        lock_layer_->set_visible(true);
        // Another tap while the notice is up starts it over. Without the stop, the earlier
        // sequence would go on and hide the layer before the new 3.8 seconds were done.
        lock_->stop_all_actions();
        lock_->set_scale(0);
        lock_->run(sequence(scale_to(1, 0.5s, Ease::circle_out), delay(3s), scale_to(0, 0.3s),
                            call([this] { lock_layer_->set_visible(false); })));
    }
}

void Layer::create_item(Kind kind) {
    // Takes the item's number from creating_, which the caller must have set to one that belongs
    // to `kind`.
    const int n = creating_;
    dragged_ = none;
    picker_->set_visible(false);
    open_->set_visible(true);
    // Each item exists at most once, because grab and drag find it by its tag. Choosing one that
    // is already placed therefore brings it back to the middle as a new node.
    if (Node* old = world_->child_by_tag(n)) old->remove_from_parent();
    const Vec2 centre = visible_area().centre();
    Ptr<Node> item;
    if (kind == object) {
        item = Sprite::create("game/lorimba/objek/" + std::to_string(n - 40) + ".png");
        log("item_yg_dibuat %i", n);
    } else {
        // The files of each kind are numbered from 0, so the kind's first number is taken off:
        // item 33 loads animal 3, and object 43 above loads picture 3.
        auto scene = load_animation(kind == character
                                        ? "char/" + std::to_string(n) + ".csb"
                                        : "game/lorimba/hewan/" + std::to_string(n - 30) + ".csb");
        scene->timeline()->play(kind == character ? "gerak" : "diam", true);
        if (kind == character) scene->set_scale(0.6f);
        item = scene;
    }
    item->place(centre, anchor::centre);
    item->tag = n;
    world_->add(item, ++front_);  // in front of everything placed before
    placed_[static_cast<size_t>(n)] = true;
    shell::sun_burst(this, centre);
}

void Layer::leave_or_close() {
    // With the picker open, a press of back or a key only closes it; the next one leaves the
    // scene.
    if (picker_->visible()) {
        picker_->set_visible(false);
        open_->set_visible(true);
        return;
    }
    shell::leave_through_ad_gate(back_, shell::SceneId::hp, Transition::fade(0.5s));
}

}  // namespace

Ptr<Scene> createScene() { return shell::make_layer_scene<Layer>("game_lo_1"); }

}  // namespace game_lo_1
