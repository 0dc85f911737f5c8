/*
 * Runs a fried rice cooking game as a chain of steps held in step_. A tap counts only in its own
 * step; it starts an animation, and when that ends selesai_anim_objek moves step_ on, dims what
 * was used and lights what comes next. anim_objek also reads step_ to choose what to fade, so
 * step_ must not change while an animation is under way. The last stretch is a drag: the touch
 * handlers carry the finished dish to the plate, and the closing panel follows. Kitchen pieces are
 * children of bg_, so their positions are in its points, not the screen's.
 */
#include "action_games/cooking.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <string>

#include "engine/audio.hpp"
#include "engine/button.hpp"
#include "engine/input.hpp"
#include "engine/log.hpp"
#include "engine/particles.hpp"
#include "engine/sprite.hpp"
#include "engine/stage.hpp"
#include "kit/result.hpp"
#include "shell/ads.hpp"
#include "shell/buttons.hpp"
#include "shell/effects.hpp"
#include "shell/globals.hpp"
#include "shell/host.hpp"
#include "shell/scene.hpp"

namespace game_memasak {

namespace {

using namespace engine;
using namespace std::chrono_literals;

const std::string kDir = "game/game_memasak/";
constexpr std::uint8_t dimmed = 100;  // an ingredient not yet wanted
// drag_ holds either this or 0, which means the dish is held; the value only has to differ from 0.
constexpr int not_dragging = 9999;
// Entry n is where picture n.png sits, the same index as in wok_pictures_. Entry 6, the finished
// dish, has to equal dish_home, since a missed drop sends the dish back there.
constexpr std::array<Vec2, 7> wok_places{
    {{1277, 577}, {1277, 615}, {1277, 615}, {1238, 616}, {1322, 612}, {1279, 655}, {1283, 607}}};
// The bowl with the rice in it, at the left of the counter.
constexpr Vec2 bowl_place{455, 542}, rice_in_bowl{-2, 35};
const Vec2 dish_home{1283, 607};

// Listed in order of play, but the order is carried by the cases of selesai_anim_objek and by
// ended, not by arithmetic on the values. A new step needs a case there and a tap or timer that
// leads to it.
enum Step { oil, stove_on, rice, seasoning, soy, chilli, egg, stirring, stove_off, serve, served };

// Cuts every sound before it speaks, so two lines never overlap; effects still playing are cut as
// well.
void voice(int n) {
    sound().stop_all();
    sound().play("sfx/voice/game/memasak/nasgor/" + std::to_string(n) + ".mp3");
}

// Swells and shrinks in a cycle of 4 s that never ends by itself. Whoever stops it must also set
// the scale back to 1, as it may be caught at any size in between.
ActionPtr pulse(float to) { return forever(sequence(scale_to(to, 2s), scale_to(1, 2s))); }

class Layer : public engine::Layer {
public:
    bool init();

private:
    // The fill is a child of the button, so it travels and tips with it. home is where the bottle
    // stands and returns to, point is where it hangs over the wok while it pours.
    struct Pour {
        Button* button;
        Sprite* fill;
        Vec2 home, point;
        float angle;
    };
    Button* ingredient(const std::string& picture, Vec2 at, const std::string& fill, Vec2 fill_at,
                       Sprite** fill_out);
    void tap_pour(int which, Step wanted);
    void tap_knob();
    void tap_bowl();
    void tap_egg();
    void func_objek();
    void anim_objek();
    void selesai_anim_objek();
    void began(Vec2 p);
    void moved(Vec2 p);
    void ended();
    static void leave();

    Step step_ = oil;
    // turned_ lets one knob tap through for each of the two stove steps and is cleared when the
    // stirring ends. cracked_ does the same for the egg and is never cleared, as the egg is used
    // once.
    bool turned_ = false, cracked_ = false;
    int drag_ = not_dragging;
    Sprite* bg_ = nullptr;
    Sprite* wok_ = nullptr;
    std::array<Sprite*, 7> wok_pictures_{};
    Button* knob_ = nullptr;
    Button* bowl_ = nullptr;
    Vec2 rice_home_;
    Button* egg_ = nullptr;
    Sprite* egg_fill_ = nullptr;
    Sprite* rice_ = nullptr;
    Sprite* plate_ = nullptr;
    Sprite* plate_dish_ = nullptr;
    Sprite* hint_ = nullptr;
    Node* final_ = nullptr;
    Sprite* panel_ = nullptr;
    // Oil, seasoning, soy sauce and chilli sauce, by the step each is poured in.
    std::array<Pour, 4> pours_{};
};

// The button starts dimmed and without a click action; init sets that afterwards. A named fill is
// added hidden and handed back through fill_out, which may be null only when the name is empty, as
// for the bowl.
Button* Layer::ingredient(const std::string& picture, Vec2 at, const std::string& fill,
                          Vec2 fill_at, Sprite** fill_out) {
    auto b = shell::make_button(kDir + picture, {});
    b->set_position(at);
    b->set_cascade_opacity(true);  // the picture is the button's child: it dims with it
    b->set_opacity(dimmed);
    Button* added = bg_->add(b, 10);
    if (!fill.empty()) {
        auto f = Sprite::create(kDir + "isi/" + fill);
        f->set_position(fill_at);
        f->set_visible(false);
        *fill_out = added->add(f);
    }
    return added;
}

bool Layer::init() {
    const Rect v = visible_area();
    // The kitchen is centred; where a narrow screen would cut the rice bowl at the far left
    // (its left edge lies 355 into the kitchen, the rice in it a little further), the whole
    // kitchen moves right to show it.
    auto bg = Sprite::create(kDir + "bg.png");
    const float rice_left = bowl_place.x + rice_in_bowl.x -
                            Sprite::create(kDir + "masak_nasi_goreng/1.png")->width() / 2;
    const float bowl_left = v.centre().x - bg->width() / 2 + std::min(355.0f, rice_left);
    // The shift is never negative, so the kitchen moves only to the right. With the visible area
    // starting at 0, a bowl_left of -90 moves it 10 + 90 = 100 points, while a bowl_left of 50
    // leaves it centred.
    bg->set_position(v.centre() + Vec2{std::max(0.0f, v.left() + 10 - bowl_left), 0});
    bg_ = add(bg);
    add(engine::Layer::create());

    auto stove = Sprite::create(kDir + "kompor.png");
    stove->set_position({1388, 522});  // its left burner under the wok, its knob at 1283
    bg_->add(stove);
    auto wok = Sprite::create(kDir + "wajan.png");
    wok->set_position({1277, 592});
    wok_ = bg_->add(wok);
    for (size_t i = 0; i < wok_pictures_.size(); ++i) {
        auto p = Sprite::create(kDir + "masak_nasi_goreng/" + std::to_string(i) + ".png");
        p->set_position(wok_places[i]);
        p->set_visible(false);
        // Orders 1001 to 1007 let each later picture cover the ones before it and keep all of them
        // above the bottles at 10 and the flying rice at 11. The smoke at 1500 and the hint at
        // 2000 go above these.
        wok_pictures_[i] = bg_->add(p, 1001 + static_cast<int>(i));
    }

    auto knob = shell::make_button(kDir + "tombol_k_off.png", [this] { tap_knob(); });
    knob->set_position({1283, 490});
    knob_ = bg_->add(knob, 10);
    // One variable serves all four bottles: each call overwrites it, so it must be copied into
    // pours_ before the next call.
    Sprite* fill = nullptr;
    Button* soy_bottle = ingredient("kecap.png", {957, 621}, "isi_kecap.png", {103, 314}, &fill);
    pours_[2] = {soy_bottle, fill, soy_bottle->position(), {1109, 827}, -241};
    Button* chilli_bottle = ingredient("saos.png", {856, 621}, "isi_saos.png", {103, 314}, &fill);
    pours_[3] = {chilli_bottle, fill, chilli_bottle->position(), {1187, 825}, -241};
    Button* seasoning_jar = ingredient("bumbu.png", {750, 561}, "isi_bumbu.png", {92, 221}, &fill);
    pours_[1] = {seasoning_jar, fill, seasoning_jar->position(), {1155, 777}, -241};
    Button* oil_bottle = ingredient("minyak.png", {616, 601}, "isi_minyak.png", {111, 285}, &fill);
    pours_[0] = {oil_bottle, fill, oil_bottle->position(), {1173, 775}, -236};
    // Index i here must name the step that pours_[i] belongs to; anim_objek and selesai_anim_objek
    // use the same fixed indices.
    const Step wanted[] = {oil, seasoning, soy, chilli};
    for (int i = 0; i < 4; ++i)
        pours_[static_cast<size_t>(i)].button->on_click(
            [this, i, w = wanted[i]] { tap_pour(i, w); });
    bowl_ = ingredient("mangkuk.png", bowl_place, "", {}, nullptr);
    bowl_->on_click([this] { tap_bowl(); });
    rice_home_ = bowl_place + rice_in_bowl;
    // This copy of picture 1 lies in the bowl and flies to the wok, where wok_pictures_[1] takes
    // its place.
    auto rice_art = Sprite::create(kDir + "masak_nasi_goreng/1.png");
    rice_art->set_position(rice_home_);
    rice_art->set_opacity(dimmed);
    rice_ = bg_->add(rice_art, 11);
    egg_ = ingredient("telur.png", {1279, 751}, "isi_telur.png", {80, 0}, &egg_fill_);
    // Unlike the other ingredients the egg waits unseen, not dimmed, until the chilli sauce is in.
    egg_->set_opacity(255);
    egg_->set_visible(false);
    egg_->on_click([this] { tap_egg(); });

    auto plate = Sprite::create(kDir + "piring.png");
    plate->set_position({724, 529});
    plate->set_visible(false);
    plate_ = bg_->add(plate, 5);
    auto on_plate = Sprite::create(kDir + "masak_nasi_goreng/6.png");
    on_plate->set_position({140, 68});
    on_plate->set_visible(false);
    plate_dish_ = plate_->add(on_plate);

    add(shell::back_button(leave), 50);
    auto hint = Sprite::create(kDir + "touch.png");
    hint->place(dish_home, anchor::top_right);
    hint->set_visible(false);
    hint_ = bg_->add(hint, 2000);

    auto dim = ColorLayer::create({0, 0, 0, dimmed});
    dim->set_visible(false);
    final_ = add(dim, 100);
    final_->swallow_touches();  // the dimmed kitchen below the panel is out of play
    const Vec2 centre = v.centre() + Vec2{0, 100};
    auto light = Sprite::create("game/papan_pramuka/final/cahaya.png");
    light->set_position(centre);
    light->run(forever(rotate_by(150, 1s)));
    final_->add(light);
    auto panel = Sprite::create(kDir + "final/bar.png");
    panel->set_position(centre);
    panel_ = final_->add(panel);
    auto menu = shell::make_button(kDir + "final/b_menu.png", leave);
    menu->set_position({203, 133});
    panel_->add(menu);
    auto again = shell::make_button(kDir + "final/b_ulangi.png", [] {
        log_FB_ui("mainulang-game_memasak");
        sound().stop_all();
        shell::go_to(shell::SceneId::game_memasak, Transition::fade(0.5s));
    });
    again->set_position({558, 133});
    panel_->add(again);

    func_objek();
    voice(0);
    shell::on_any_key_released(this, leave);
    on_touches({.began = claim_all([this](const Touch& t) { began(t.location); }),
                .moved = [this](const Touch& t) { moved(t.location); },
                .ended = [this](const Touch&) { ended(); }});
    if (varezozu::Globals::iklan_aktif) show_adsBannerBottom();
    return true;
}

void Layer::leave() {
    sound().stop_all();
    shell::go_to(shell::SceneId::hp, Transition::fade(0.5s));
}

// Lights the first ingredient only; from then on selesai_anim_objek does the lighting.
void Layer::func_objek() {
    if (step_ == oil) pours_[0].button->set_opacity(255);
}

// Each pour: to the wok, tipped over, the contents running out while the wok's picture comes
// in, then upright and home again.
void Layer::tap_pour(int which, Step wanted) {
    Pour& p = pours_[static_cast<size_t>(which)];
    // A bottle away from home is still pouring, so further taps on it are dropped. step_ stays the
    // same until the bottle is back, 6.5 s after the tap.
    if (step_ != wanted || p.button->position() != p.home) return;
    // The 3.2 s wait outlasts the 3 s fades that anim_objek starts, so the bottle turns upright
    // only once it has run out.
    p.button->run(sequence(move_to(p.point, 1s), rotate_to(p.angle, 1s),
                           call([this] { anim_objek(); }), delay(3.2s), rotate_to(0, 0.3s),
                           move_to(p.home, 1s), call([this] { selesai_anim_objek(); })));
}

void Layer::anim_objek() {
    auto fade_picture_in = [this](int n) {
        Sprite* w = wok_pictures_[static_cast<size_t>(n)];
        w->set_visible(true);
        w->set_opacity(0);
        w->run(fade_in(3s));
    };
    auto empty = [](Sprite* fill) {
        fill->set_visible(true);
        fill->set_opacity(255);
        fill->run(fade_out(3s));
    };
    switch (step_) {
        case oil:
            empty(pours_[0].fill);
            fade_picture_in(0);
            break;
        case seasoning:
            empty(pours_[1].fill);
            fade_picture_in(2);
            break;
        case soy:
            empty(pours_[2].fill);
            fade_picture_in(3);
            break;
        case chilli:
            empty(pours_[3].fill);
            fade_picture_in(4);
            break;
        case egg:
            empty(egg_fill_);
            fade_picture_in(5);
            break;
        case stirring:
            // The six earlier pictures fade away under the finished dish. They stay visible nodes
            // at zero opacity, and nothing uses them again.
            for (int i = 0; i <= 5; ++i) wok_pictures_[static_cast<size_t>(i)]->run(fade_out(3s));
            fade_picture_in(6);
            break;
        default:
            break;
    }
}

void Layer::tap_knob() {
    // Turning the stove on leaves step_ unchanged for 5 s while the smoke runs, so turned_ is what
    // blocks a second tap and a second timer.
    if ((step_ != stove_on && step_ != stove_off) || turned_) return;
    turned_ = true;
    knob_->stop_all_actions();
    knob_->set_scale(1);
    if (step_ == stove_off) {
        knob_->set_picture(kDir + "tombol_k_off.png");
        selesai_anim_objek();
        return;
    }
    knob_->set_picture(kDir + "tombol_k_on.png");
    auto smoke = ParticleSystem::smoke();
    smoke->set_texture("partikel/smoke.png");
    smoke->set_angle(270, 100);
    smoke->set_duration(5);
    smoke->set_mode(ParticleSystem::Mode::radius);
    smoke->set_speed(100);
    smoke->set_end_radius(250);
    smoke->set_start_color({1, 1, 1, 100 / 255.0f});
    smoke->set_end_color({1, 1, 1, 100 / 255.0f});
    smoke->set_auto_remove(true);
    smoke->set_position(wok_->position());
    bg_->add(smoke, 1500);
    run(sequence(delay(5s), call([this] { selesai_anim_objek(); })));
}

void Layer::tap_bowl() {
    // The bowl takes the tap but the rice moves, so the rice's position tells whether it has
    // already set off.
    if (step_ != rice || rice_->position() != rice_home_) return;
    rice_->run(sequence(move_to(wok_places[1], 1s), call([this] { selesai_anim_objek(); })));
}

void Layer::tap_egg() {
    if (step_ != egg || cracked_) return;
    egg_->stop_all_actions();
    egg_->set_scale(1);
    // The egg stays in place, so no position can show that it is in use; this flag does.
    cracked_ = true;
    egg_->set_picture(kDir + "telur_pecah.png");
    anim_objek();
    run(sequence(delay(3.2s), call([this] { selesai_anim_objek(); })));
}

void Layer::selesai_anim_objek() {
    // On entry step_ is still the step just finished. Each case sets the next one before it starts
    // anything that depends on it.
    switch (step_) {
        case oil:
            step_ = stove_on;
            pours_[0].button->set_opacity(dimmed);
            knob_->run(pulse(2));
            break;
        case stove_on:
            voice(1);
            step_ = rice;
            bowl_->set_opacity(255);
            rice_->set_opacity(255);
            break;
        case rice:
            voice(2);
            step_ = seasoning;
            // The flying rice ended at this picture's own place, so showing one and hiding the
            // other in the same call makes no visible jump.
            wok_pictures_[1]->set_visible(true);
            wok_pictures_[1]->set_opacity(255);
            bowl_->set_opacity(dimmed);
            rice_->set_visible(false);
            pours_[1].button->set_opacity(255);
            break;
        case seasoning:
            voice(3);
            step_ = soy;
            pours_[1].button->set_opacity(dimmed);
            pours_[2].button->set_opacity(255);
            break;
        case soy:
            voice(4);
            step_ = chilli;
            pours_[2].button->set_opacity(dimmed);
            pours_[3].button->set_opacity(255);
            break;
        case chilli:
            voice(5);
            step_ = egg;
            pours_[3].button->set_opacity(dimmed);
            egg_->set_visible(true);
            egg_->run(pulse(1.4f));
            break;
        case egg:
            voice(6);
            step_ = stirring;
            egg_->set_visible(false);
            // Stirring needs no tap. step_ must already be stirring here, or anim_objek would play
            // the egg again.
            anim_objek();
            run(sequence(delay(3.2s), call([this] { selesai_anim_objek(); })));
            break;
        case stirring:
            voice(7);
            turned_ = false;
            step_ = stove_off;
            knob_->run(pulse(2));
            break;
        case stove_off:
            voice(8);
            step_ = serve;
            for (const Pour& p : pours_) p.button->set_visible(false);
            bowl_->set_visible(false);
            rice_->set_visible(false);
            plate_->set_visible(true);
            hint_->set_visible(true);
            // The hint glides to the plate in 2 s, jumps back to the wok and repeats, showing the
            // drag to make.
            hint_->run(
                forever(sequence(move_to(plate_->position(), 2s), engine::place(dish_home))));
            break;
        // serve has no case because the player's drop ends it: ended sets served itself and calls
        // this 3 s later.
        case served:
            voice(9);
            shell::interstitial();
            final_->set_visible(true);
            panel_->set_scale(0);
            panel_->run(scale_to(1, 1s, Ease::back_out));
            break;
        default:
            break;
    }
}

void Layer::began(Vec2 p) {
    const Vec2 at = bg_->to_node_space(p);
    Sprite* dish = wok_pictures_[6];
    // The dish is first shown when stirring starts, so it can be pressed before serve; moved and
    // ended check the step before they let it go anywhere.
    if (dish->visible() && dish->bounding_box().contains(at)) {
        drag_ = 0;
        log("ajib mang");
        hint_->set_visible(false);
    } else {
        drag_ = not_dragging;
    }
}

void Layer::moved(Vec2 p) {
    if (drag_ == 0 && step_ == serve) wok_pictures_[6]->set_position(bg_->to_node_space(p));
}

void Layer::ended() {
    if (drag_ != 0) return;
    drag_ = not_dragging;
    Sprite* dish = wok_pictures_[6];
    // Any overlap of the two bounding boxes counts as served. They can be compared directly
    // because plate and dish are both children of bg_.
    if (step_ == serve && plate_->visible() && dish->visible() &&
        plate_->bounding_box().intersects(dish->bounding_box())) {
        log("jawaban_1_benar");
        sound().play("sfx/cring.mp3");
        shell::sun_burst(bg_, plate_->position());
        // The dragged dish is swapped for the copy that belongs to the plate, so it sits right
        // wherever the drop fell. Hidden, it can no longer be picked up by began.
        dish->set_visible(false);
        plate_dish_->set_visible(true);
        step_ = served;
        hint_->stop_all_actions();
        hint_->set_visible(false);
        run(sequence(delay(3s), call([this] { selesai_anim_objek(); })));
        return;
    }
    if (step_ == serve) hint_->set_visible(true);
    log("jawaban_salah");
    dish->stop_all_actions();
    dish->run(move_to(dish_home, 0.5s));
}

}  // namespace

Ptr<Scene> createScene() { return shell::make_layer_scene<Layer>("game_memasak"); }

}  // namespace game_memasak
