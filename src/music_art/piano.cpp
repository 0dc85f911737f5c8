/*
 * Builds the toy piano under a layer the screen provides and turns touches into notes. White keys
 * are found by one listener on that layer, so a finger can slide across them, while black keys and
 * drums answer for themselves. A key press sounds with the chosen instrument, sends up flying
 * notes and reaches the screen through its hooks. Melodies are replayed on a separate overlay by
 * an action that the screen runs on the same layer, where stop_playback() can end it. build() has
 * to come before the other methods, which use the nodes it makes.
 */
#include "music_art/piano.hpp"

#include <chrono>
#include <cstdio>
#include <string>

#include "catalog/piano.hpp"
#include "engine/audio.hpp"
#include "engine/button.hpp"
#include "engine/log.hpp"
#include "engine/random.hpp"
#include "engine/stage.hpp"
#include "engine/store.hpp"

namespace music_art {

using namespace engine;
using namespace std::chrono_literals;

namespace {

// The chosen skin and room are stored under these names; a renamed key would lose the choice
// already saved on a device.
constexpr const char* kSkinKey = "piano_dipakai";
constexpr const char* kRoomKey = "latar_dipakai";
constexpr float kKeyWidth = 140;
// Black keys hang at the joint right of these white keys.
constexpr auto kBlackOver = catalog::black_key_joints;
// Both keyboards index the joints by black key number, so the two counts have to agree.
static_assert(kBlackOver.size() == black_keys);

// The pattern must hold exactly one integer placeholder. A result longer than 127 characters is
// cut short and does not overrun the buffer.
std::string numbered(const char* pattern, int n) {
    char buf[128];
    std::snprintf(buf, sizeof buf, pattern, n);
    return buf;
}

Ptr<Button> plain_button(std::string_view picture, std::function<void()> fn, float zoom = -0.1f) {
    auto b = Button::create(picture);
    b->set_pressed_zoom(zoom);
    b->on_click(std::move(fn));
    return b;
}

// A picture that answers a finger landing on it (and, when asked, its moves and lift) without
// waiting for the lift, as keys and drums must.
void on_touch(Node* node, std::function<void()> began, std::function<void()> lifted = {}) {
    TouchHandlers handlers{.began = [node, began = std::move(began)](const Touch& t) {
        // The handlers stay registered while the node is hidden, so a picture on a hidden panel
        // has to refuse the finger itself.
        if (!node->shown()) return false;
        Rect box = node->bounding_box();
        // The bounding box is in the parent's coordinates, so the finger is converted to those and
        // not to the node's own.
        if (!box.contains(node->parent()->to_node_space(t.location))) return false;
        began();
        return true;
    }};
    if (lifted) {
        // The moved handler takes a copy first, because the next line moves the function away and
        // would leave it empty. A black key thus gets its look back as soon as the finger moves,
        // not only when it lifts.
        handlers.moved = [lifted](const Touch&) { lifted(); };
        handlers.ended = [lifted = std::move(lifted)](const Touch&) { lifted(); };
    }
    node->on_touches(std::move(handlers));
}

// A drum's picture, the base name of its sound file and its place within the bar before scaling.
// Two pads may share a sound, as the two bass drums do.
struct Pad {
    const char* picture;
    const char* sound;
    Vec2 at;
};
constexpr std::array<Pad, 8> kPads{{{"bass1.png", "kick", {487, 191}},
                                    {"bass2.png", "kick", {834, 191}},
                                    {"snare.png", "snare", {150, 157}},
                                    {"floor.png", "floor_tom", {1169, 169}},
                                    {"tom1.png", "mid_tom", {507, 430}},
                                    {"tom2.png", "lo_tom", {784, 444}},
                                    {"simbal1.png", "simbal_lite_crash", {273, 361}},
                                    {"simbal2.png", "simbal_crash", {1015, 374}}}};

}  // namespace

// Both numbers count from 1: folder 1 and note 3 give sfx/nada/1/3.mp3. Callers that start from an
// index add 1 themselves, while a recorded note already holds its folder number.
std::string note_sound(int instrument_folder, int note) {
    return "sfx/nada/" + std::to_string(instrument_folder) + "/" + std::to_string(note) + ".mp3";
}

Sprite* add_drum_bar(Node* parent, Vec2 top_centre, float scale) {
    const std::string dir = "asset_piano/all/main_bebas/play/drum/";
    auto bar = Sprite::create(dir + "bar.png");
    bar->place(top_centre, anchor::top);
    // The bar's own picture is made transparent; it serves as the frame in which the pads' places
    // are given.
    bar->set_opacity(0);
    // The ninth button, the bass drums' pedal at their feet: its pad index lies past the
    // drums, so it sounds nothing.
    auto ninth = Sprite::create(dir + "bas1.png");
    ninth->place({bar->width() / 2, 0}, anchor::bottom);
    on_touch(bar->add(ninth), [] {});
    for (const Pad& p : kPads) {
        auto pad = Sprite::create(dir + p.picture);
        pad->set_position(p.at);
        Sprite* raw = bar->add(pad);
        std::string sound = std::string("sfx/drum/") + p.sound + ".mp3";
        on_touch(raw, [raw, sound] {
            engine::sound().play(sound);
            // A quick second hit may come while the pad is still growing back, so that action is
            // stopped before the pad shrinks again.
            raw->stop_all_actions();
            raw->set_scale(0.9f);
            raw->run(scale_to(1, 0.12s));
        });
    }
    bar->set_scale(scale);
    return parent->add(bar);
}

// Stores the layer and hooks first, since the steps below use them. The picker and the overlay are
// added after the main panel, and layers a screen adds later follow them.
void Piano::build(Node* layer, const FlyPoints& fly, Hooks hooks) {
    layer_ = layer;
    fly_ = fly;
    hooks_ = std::move(hooks);
    key_up_.fill(true);
    Rect v = visible_area();
    background_ = layer->add(Sprite::create("asset_piano/bg/0.png"));
    background_->set_position(v.centre());
    // The first picture only gives the sprite something to start with; the room kept in the store
    // replaces it at once.
    background_->set_picture(numbered("asset_piano/bg/%i.png", store().get_int(kRoomKey)));
    build_main(v);
    build_skin_picker(v);
    build_overlay(v);

    auto touches = TouchListener::create();
    touches->swallow = true;
    // Takes the finger even when it lands beside the keys, so that its later moves still arrive
    // and it can slide onto one.
    touches->began = [this](const Touch& t) {
        touch_white(t.location, false);
        return true;
    };
    touches->moved = [this](const Touch& t) { touch_white(t.location, true); };
    // A lift frees all the white keys at once. Their looks are left alone while the screen's
    // keep_key_looks hook answers true; without such a hook they brighten.
    touches->ended = [this](const Touch&) {
        key_up_.fill(true);
        if (hooks_.keep_key_looks && hooks_.keep_key_looks()) return;
        for (Sprite* k : white_) k->set_opacity(255);
    };
    layer->add_listener(touches);
}

void Piano::build_main(const Rect& v) {
    float cx = v.centre().x, top = v.top();
    main_ = layer_->add(Layer::create());
    // The callback is looked up at the press, so the screen may set it after build(); until then
    // the button does nothing.
    back_ = main_->add(plain_button("asset_piano/id/main_bebas/b_kembali.png", [this] {
        if (on_back_) on_back_();
    }));
    back_->place({v.right() - 10, top - 10}, anchor::top_right);
    skin_button_ = main_->add(
        plain_button("asset_piano/all/main_bebas/b_skin.png", [this] { show_skin_picker(); }));
    auto base = main_->add(Sprite::create("asset_piano/all/piano/alas.png"));
    base->place({cx, top - 590}, anchor::bottom);
    skin_ = main_->add(Sprite::create("asset_piano/all/piano/skin/0.png"));
    skin_->place({cx, top - 140}, anchor::top);
    skin_->set_picture(numbered("asset_piano/all/piano/skin/%i.png", store().get_int(kSkinKey)));
    for (int i = 0; i < white_keys; ++i) {
        auto key = Sprite::create(numbered("asset_piano/all/piano/%i.png", i));
        // Key centres lie 140 apart, beginning half a key in from the left: key 0 at cx - 490, key
        // 1 at cx - 350.
        key->place({cx - 560 + kKeyWidth * i + 70, base->position().y - 5}, anchor::bottom);
        white_[i] = main_->add(key);
    }
    float key_height = white_[0]->height();
    for (int j = 0; j < black_keys; ++j) {
        Sprite* under = white_[kBlackOver[j]];
        auto key = Sprite::create("asset_piano/all/piano/hitam.png");
        // A white key's position is the middle of its lower edge. Adding 70, half a key, reaches
        // the joint on its right, and adding the key's height lines up the tops.
        key->place({under->position().x + 70, under->position().y + key_height}, anchor::top);
        Sprite* raw = black_[j] = main_->add(key);
        // Black notes are numbered after the white ones, so the first is white_keys + 1. Sound
        // files, recordings and the overlay share this numbering.
        int note = white_keys + 1 + j;
        on_touch(
            raw,
            [this, raw, note] {
                raw->set_opacity(200);
                sound().play(note_sound(instrument_ + 1, note));
                fly();
                if (hooks_.after_black) hooks_.after_black(note);
            },
            [raw] { raw->set_opacity(255); });
    }
    for (int j = 0; j < 10; ++j) {
        // Two rows of five: button 6 is the second of the lower row, at 279 + 81 = 360 across and
        // 345 up.
        Vec2 at{279.0f + 81 * (j % 5), j < 5 ? 431.0f : 345.0f};
        auto b = plain_button(numbered("asset_piano/all/piano/btn/t%i.png", j + 1),
                              [this, j] { choose_instrument(j); });
        b->set_position(at);
        b->set_cascade_opacity(true);
        // The dimmed button is the chosen one, and the first starts out chosen;
        // choose_instrument() moves the mark.
        b->set_opacity(j == 0 ? 100 : 255);
        instruments_[j] = skin_->add(b);
    }
    static constexpr std::array<const char*, 4> rhythms{"sener", "bas", "cimbal", "kick"};
    for (int j = 0; j < 4; ++j) {
        // Two by two: 0 and 1 share the upper row, 2 and 3 the lower one. These sounds ignore the
        // chosen instrument and call no hook, so they do not enter a recording.
        Vec2 at{j % 2 ? 937.0f : 855.0f, j < 2 ? 431.0f : 345.0f};
        auto b = plain_button(numbered("asset_piano/all/piano/btn/b_m_%i.png", j), [j] {
            sound().play(std::string("sfx/nada/") + rhythms[j] + ".mp3");
        });
        b->set_position(at);
        skin_->add(b);
    }
    // The flying notes belong to the skin picture, so the points given to build() are in its
    // coordinates. At scale 0 they cannot be seen until fly() uses them.
    for (auto& n : notes_) {
        n = skin_->add(Sprite::create("asset_piano/all/piano/anim_nada/0.png"));
        n->set_scale(0);
    }
}

void Piano::build_skin_picker(const Rect& v) {
    float cx = v.centre().x, top = v.top();
    skins_ = add_overlay_layer();
    skins_
        ->add(plain_button("asset_piano/id/main_bebas/b_kembali.png",
                           [this] { close_skin_picker(); }))
        ->place({v.right() - 10, top - 10}, anchor::top_right);
    skins_->add(Sprite::create("asset_piano/all/piano/icon_skin/t_skin.png"))
        ->place({cx, top - 10}, anchor::top);
    skins_->add(Sprite::create("asset_piano/all/piano/icon_latar/t_latar.png"))
        ->place({cx, top - 320}, anchor::top);
    for (int u = 0; u < 3; ++u) {
        auto skin = plain_button(numbered("asset_piano/all/piano/icon_skin/%i.png", u), [this, u] {
            // The store is written first because the picture is then chosen by reading the value
            // back.
            store().set_int(kSkinKey, u);
            skin_->set_picture(
                numbered("asset_piano/all/piano/skin/%i.png", store().get_int(kSkinKey)));
            close_skin_picker();
        });
        float w = skin->width();
        // u - 1 gives -1, 0 and 1, so the three stand left, middle and right; at a width of 300
        // they are 350 apart.
        skin->place({cx + (u - 1) * (w + 50), top - 110}, anchor::top);
        auto room = plain_button(numbered("asset_piano/all/piano/icon_latar/%i.png", u), [this, u] {
            store().set_int(kRoomKey, u);
            background_->set_picture(numbered("asset_piano/bg/%i.png", store().get_int(kRoomKey)));
            close_skin_picker();
        });
        float rw = room->width();
        room->place({cx + (u - 1) * (rw + 50), top - 110 - 305}, anchor::top);
        skins_->add(skin);
        skins_->add(room);
    }
}

void Piano::build_overlay(const Rect& v) {
    float cx = v.centre().x, top = v.top();
    overlay_ = add_overlay_layer();
    overlay_->add(Sprite::create("asset_piano/bg/0.png"))->set_position(v.centre());
    // The big keys hang whole just below the top edge, between the reload and close buttons.
    Node* keyboard = overlay_->add(Node::create());
    keyboard->set_position({cx, top - 24});
    for (int i = 0; i < white_keys; ++i) {
        auto key = Sprite::create(numbered("asset_piano/all/piano/%i.png", i));
        key->place({-560 + kKeyWidth * i + 70, 0}, anchor::top);
        overlay_keys_[i] = keyboard->add(key);
    }
    for (int j = 0; j < black_keys; ++j) {
        auto key = Sprite::create("asset_piano/all/piano/hitam.png");
        key->place({overlay_keys_[kBlackOver[j]]->position().x + 73, -10}, anchor::top);
        // White keys fill the front of the array and black ones follow, so a note's key is at
        // index note - 1, as light_overlay() expects.
        overlay_keys_[white_keys + j] = keyboard->add(key);
    }
    auto bar = overlay_->add(Sprite::create("asset_piano/all/main_bebas/play/bar_load.png"));
    bar->place({cx, top - 350}, anchor::bottom);
    bar->set_visible(false);
    auto inner = LoadingBar::create("asset_piano/all/main_bebas/play/inner.png", 75);
    inner->set_position(bar->content_size().centre());
    progress_ = bar->add(inner);
    reload_ = overlay_->add(plain_button("asset_piano/all/main_bebas/play/b_reload.png", [this] {
        if (on_reload_) on_reload_();
    }));
    reload_->place({v.left() + 20, top - 10}, anchor::top_left);
    close_ = overlay_->add(plain_button("asset_piano/all/main_bebas/play/b_close.png", [this] {
        if (on_close_) on_close_();
    }));
    close_->place({v.right() - 20, top - 10}, anchor::top_right);
    // A narrow screen leaves less room between the buttons than the keys span: they shrink.
    const float span = overlay_keys_[white_keys - 1]->bounding_box().right() -
                       overlay_keys_[0]->bounding_box().left();
    const float room = close_->bounding_box().left() - reload_->bounding_box().right() - 20;
    if (span > room) keyboard->set_scale(room / span);
    // The drums stand clear below the big keys.
    add_drum_bar(overlay_, {cx, top - 240}, 0.7f);
}

// Adds a hidden black layer beside the main panel, not inside it, so it can be shown while that
// panel is hidden.
Node* Piano::add_overlay_layer(std::uint8_t opacity) {
    auto l = ColorLayer::create({0, 0, 0, 255});
    l->set_opacity(opacity);
    l->set_visible(false);
    return layer_->add(l);
}

// A landing finger presses the key under it. A moving one presses a key only on entering it and
// frees it on leaving: sliding from key 2 to key 3 sounds key 3 once, however many moves follow
// inside it. Keys of a hidden main panel do not sound.
void Piano::touch_white(Vec2 at, bool moving) {
    for (int i = 0; i < white_keys; ++i) {
        bool inside = white_[i]->bounding_box().contains(main_->to_node_space(at));
        if (inside && main_->visible() && (!moving || key_up_[i])) {
            white_[i]->set_opacity(150);
            // Marked as down before the press, so the next move within the same key is not taken
            // for a new one.
            key_up_[i] = false;
            press_white(i);
        } else if (moving && !inside && !key_up_[i]) {
            log("b_piano_besar%d_dilepas", i);
            key_up_[i] = true;
            if (!(hooks_.keep_key_looks && hooks_.keep_key_looks())) white_[i]->set_opacity(255);
        }
    }
}

// The screen's hook takes the place of the plain response and decides whether the key sounds at
// all.
void Piano::press_white(int key) {
    if (hooks_.white_press)
        hooks_.white_press(key);
    else
        plain_white_press(key);
}

// With the first instrument, key 4 plays sfx/nada/1/5.mp3.
void Piano::plain_white_press(int key) {
    sound().play(note_sound(instrument_ + 1, key + 1));
    log("b_piano_besar%d_disentuh", key);
    fly();
}

// Sends one note up on each side, taking three sprites per side in turn so that quick presses can
// overlap. On turn 1 sprites 1 and 4 fly from points 0 and 4 to points 2 and 6.
void Piano::fly() {
    if (rotor_ > 2) rotor_ = 0;
    int r = rotor_;
    for (int side = 0; side < 2; ++side) {
        Sprite* n = notes_[r + 3 * side];
        // By the fourth quick press a sprite may still be flying, so it is stopped and reset
        // before reuse.
        n->stop_all_actions();
        n->set_scale(0);
        n->set_position(fly_[4 * static_cast<size_t>(side)]);
        n->set_picture(numbered("asset_piano/all/piano/anim_nada/%i.png", random_int(0, 8)));
        n->run(move_to(fly_[4 * side + 1 + r], 1s, Ease::circle_out));
        // Runs alongside the move: 0.8 seconds growing and 0.2 shrinking add up to the move's one
        // second, so the note vanishes as it arrives.
        n->run(sequence(scale_to(1, 0.8s), scale_to(0, 0.2s)));
    }
    ++rotor_;
}

// Takes effect from the next key press.
void Piano::choose_instrument(int j) {
    instrument_ = j;
    for (Node* b : instruments_) b->set_opacity(255);
    instruments_[j]->set_opacity(100);
}

void Piano::show_skin_picker() {
    main_->set_visible(false);
    skins_->set_visible(true);
}

void Piano::close_skin_picker() {
    skins_->set_visible(false);
    main_->set_visible(true);
}

void Piano::show_overlay() {
    main_->set_visible(false);
    overlay_->set_visible(true);
}

void Piano::close_overlay() {
    overlay_->set_visible(false);
    main_->set_visible(true);
}

void Piano::unlight_overlay() {
    for (Sprite* k : overlay_keys_) k->set_opacity(255);
}

// A note outside the keyboard, such as 0, lights nothing instead of reaching past the array.
void Piano::light_overlay(int note, std::uint8_t lit) {
    if (note >= 1 && note <= white_keys + black_keys) overlay_keys_[note - 1]->set_opacity(lit);
}

void Piano::set_progress(float percent) { progress_->set_percent(percent); }

// Only builds the action; the caller runs it on the layer given to build(), or stop_playback()
// would not reach it. The steps hold this object's pointer, so the piano must outlive them, while
// each note is copied into its step. The first note's pause is left out, so the melody begins at
// once.
ActionPtr Piano::playback(std::vector<PlayedNote> notes, std::uint8_t lit) {
    std::vector<ActionPtr> steps;
    int last = static_cast<int>(notes.size()) - 1;
    for (int k = 0; k <= last; ++k) {
        const PlayedNote n = notes[k];
        if (k > 0) steps.push_back(delay(Seconds(n.pause)));
        steps.push_back(call([this, n, k, last, lit] {
            // Five notes give 0, 25, 50, 75 and 100. A single note gives 100 directly, which
            // avoids dividing by zero.
            set_progress(last > 0 ? 100.0f / last * k : 100.0f);
            unlight_overlay();
            light_overlay(n.note, lit);
            sound().play(note_sound(n.instrument, n.note));
        }));
    }
    return sequence(std::move(steps));
}

// Stops everything the layer runs, including the screen's own timed steps. Lit keys and the
// progress stay as they are.
void Piano::stop_playback() {
    sound().stop_all();
    layer_->stop_all_actions();
}

}  // namespace music_art
