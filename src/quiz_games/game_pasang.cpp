/*
 * Runs a timed round of dragging in which two plates have to reach their own boxes. func_objek()
 * sets a question: pick_material() loads the items, two of them are drawn, and their names and
 * pictures go into nodes that were built once. began(), moved() and ended() turn touches into a
 * drag, drop() judges it, and ended() rewards a finished pair and passes func_objek() on as the
 * next step. Index 0 or 1 ties a plate to its box throughout; plates trade places on the screen
 * but not indexes.
 */
#include "quiz_games/game_pasang.hpp"

#include <algorithm>
#include <chrono>
#include <numeric>
#include <string>
#include <vector>

#include "catalog/quiz_games.hpp"
#include "engine/audio.hpp"
#include "engine/input.hpp"
#include "engine/label.hpp"
#include "engine/log.hpp"
#include "engine/random.hpp"
#include "engine/sprite.hpp"
#include "engine/stage.hpp"
#include "kit/answers.hpp"
#include "kit/coins.hpp"
#include "kit/result.hpp"
#include "quiz_games/matching_items.hpp"
#include "shell/buttons.hpp"
#include "shell/effects.hpp"
#include "shell/globals.hpp"
#include "shell/host.hpp"
#include "shell/navigation.hpp"
#include "shell/scene.hpp"

namespace game_pasang {

namespace {

using namespace engine;
using namespace std::chrono_literals;
using varezozu::Globals;

constexpr int reward = 5;
constexpr int seconds = 300;
// Marks that no plate is held. It must stay clear of 0 and 1, which index plates_.
constexpr int none = 9999;
// The value of dari_mana for which the plates are lettered at 54 instead of 56.
constexpr int vehicles_origin = 3;
// A placed plate's centre stands this far over its box's top.
constexpr float plate_rest = 25;
// The back button, the coins and the clock along the top edge, with their margin.
constexpr float top_bar = 140;

class Layer : public engine::Layer {
public:
    bool init();

private:
    // A name plate with its label as a child, so the text follows the drag. start is where a miss
    // sends it back to, and placed locks it against further dragging until the next question.
    struct Plate {
        Sprite* plate;
        Label* label;
        Vec2 start;
        bool placed = false;
    };

    void build_question_nodes();
    void func_objek();
    [[nodiscard]] bool pick_material();
    void began(Vec2 at);
    void moved(Vec2 at);
    void ended();
    void drop(int which);
    void leave();

    std::vector<quiz_games::MatchingItem> items_;
    // Index into catalog::matching_materials, left by pick_material() and used again by
    // func_objek() for the picture scale.
    int material_ = 0;
    int dragging_ = none;
    // Set once the current pair has been paid for and cleared by the next question.
    bool won_ = false;
    int score_ = 0;
    Vec2 home_a_, home_b_;
    engine::Layer* game_ = nullptr;
    Sprite* boxes_[2] = {};
    Sprite* pictures_[2] = {};
    Plate plates_[2] = {};
    kit::TimedRound round_;
};

bool Layer::init() {
    const Rect v = visible_area();
    auto bg = Sprite::create("game/game_tebak/bg.png");
    bg->set_position(v.centre());
    add(bg);
    game_ = add(engine::Layer::create());
    game_->add(shell::back_button([this] { leave(); }));

    // The HUD is built before the flight that is handed its address, and the result further down
    // before the countdown that refers to it.
    round_.hud.build_top_left(game_);
    round_.flight.build(this, &round_.hud);

    Label* time_label =
        kit::time_bar(game_, "game/game_pasang/bar_time.png", {v.centre().x, v.top() - 10},
                      anchor::top, {160, 48}, Color::black());

    build_question_nodes();
    round_.icon.build(game_, v.centre() + Vec2{0, 100});
    round_.build_result(this, game_, {}, shell::SceneId::game_pasang, "mainulang-gamepasang");
    // The score is passed as a function because it is still 0 here; the countdown can read the
    // current value later.
    round_.countdown.start(this, time_label, seconds, &round_.result, [this] { return score_; });

    shell::on_any_key_released(this, [this] { leave(); });
    on_touches({.began = claim_all([this](const Touch& t) { began(t.location); }),
                .moved = [this](const Touch& t) { moved(t.location); },
                .ended = [this](const Touch&) { ended(); }});
    func_objek();
    hide_adsBanner();
    return true;
}

void Layer::build_question_nodes() {
    const Rect v = visible_area();
    // The boxes stand 100 in from the edges; on a screen too narrow for that they move out,
    // so that the word plates between them still clear them by 20. They stand 50 over the
    // middle, or lower where a plate resting on a box would reach into the bar along the top.
    const Size plate_size = Sprite::create("game/game_pasang/kotak_jawaban.png")->content_size();
    const float plate_w = plate_size.width;
    for (int side = 0; side < 2; ++side) {
        auto box = Sprite::create("game/game_pasang/kotak_soal.png");
        const float half = box->width() / 2;
        // With a screen 1280 wide, plates 400 and boxes 350, this gives 640 - 200 - 20 - 350 = 70.
        // The left box then ends at 420 and the plate starts at 440.
        const float margin =
            std::clamp(v.size.width / 2 - plate_w / 2 - 20 - box->width(), 0.0f, 100.0f);
        // With the top at 720, plates 200 high and boxes 300, this is 305. A plate resting on that
        // box has its centre at 480 and its upper edge at 580, exactly 140 below the top.
        const float highest =
            v.top() - top_bar - plate_size.height / 2 - plate_rest - box->height() / 2;
        box->set_position({side == 0 ? v.left() + half + margin : v.right() - half - margin,
                           std::min(v.centre().y + 50, highest)});
        boxes_[side] = game_->add(box);
        auto pic =
            Sprite::create(side == 0 ? "buah/belajar/objek/0.png" : "buah/belajar/objek/1.png");
        // On the middle of the box's cream, which stands 15 above the picture's, over its lip.
        pic->set_position(boxes_[side]->content_size().centre() + Vec2{0, 15});
        pictures_[side] = boxes_[side]->add(pic);
    }
    // Both boxes share one height, so the two homes lie 100 above and 100 below the line through
    // their centres.
    const float y = boxes_[0]->position().y;
    home_a_ = {v.centre().x, y + 100};
    home_b_ = {v.centre().x, y - 100};
    for (int p = 0; p < 2; ++p) {
        auto plate = Sprite::create("game/game_pasang/kotak_jawaban.png");
        plate->set_position(p == 0 ? home_a_ : home_b_);
        auto label =
            Label::create("aa", "font/jnd.ttf", Globals::dari_mana == vehicles_origin ? 54 : 56);
        label->set_text_color(Color::white());
        label->set_position({280, 103});
        // The label is filled in afterwards because it has to hang on the plate already in the
        // tree. start is provisional; func_objek() sets it for each question.
        plates_[p] = {game_->add(plate), nullptr, plate->position()};
        plates_[p].label = plates_[p].plate->add(label);
    }
}

// The material of this question and its items; false when no material has two of them.
bool Layer::pick_material() {
    const auto& materials = catalog::matching_materials;
    const int count = static_cast<int>(materials.size());
    // From these origins the material is prescribed. An index out of range or a material with
    // fewer than two items is then a failure, with no fallback to another material.
    if (Globals::dari_mana >= 1 && Globals::dari_mana <= 16) {
        material_ = Globals::jenis_materi_uji;
        if (material_ < 0 || material_ >= count) return false;
        const auto& m = materials[static_cast<size_t>(material_)];
        items_ = quiz_games::read_matching_items(m.folder, m.items);
        return items_.size() >= 2;
    }
    // At random; a material whose data file gives fewer than two items is passed over.
    std::vector<int> left(static_cast<size_t>(std::max(count, 0)));
    // Holds the indexes not yet tried. Starting from {0, 1, 2}, a material 1 that is too short
    // leaves {0, 2}, so no material is read twice and the search ends after three tries at most.
    std::iota(left.begin(), left.end(), 0);
    while (!left.empty()) {
        const int pick = random_int(0, static_cast<int>(left.size()) - 1);
        material_ = left[static_cast<size_t>(pick)];
        log("random_jenis_objek %i", material_);
        const auto& m = materials[static_cast<size_t>(material_)];
        items_ = quiz_games::read_matching_items(m.folder, m.items);
        if (items_.size() >= 2) return true;
        left.erase(left.begin() + pick);
    }
    return false;
}

// Serves the first question and, as a callback from ended(), each later one. It clears the flags
// that ended() tests before it pays.
void Layer::func_objek() {
    won_ = false;
    dragging_ = none;
    for (Plate& p : plates_) p.placed = false;
    int a = 0, b = 0;
    do {
        // Runs again whenever a and b come out equal, so a retry may also change the material. Two
        // items are the minimum: with a single one, a and b would stay equal and the loop would
        // not end.
        if (!pick_material()) {
            // Nothing to ask: no question shows, and the back button still leaves.
            log("soal_tidak_ada");
            // began() asks for a visible plate, so with both hidden nothing can be picked up and
            // ended() finds no finished pair.
            for (int side = 0; side < 2; ++side) {
                boxes_[side]->set_visible(false);
                plates_[side].plate->set_visible(false);
            }
            return;
        }
        const int last = static_cast<int>(items_.size()) - 1;
        a = random_int(0, last);
        b = random_int(0, last);
    } while (a == b);

    // Without the swap the upper plate would belong to the left box in every question.
    const bool swap = random_int(0, 1) == 1;
    plates_[0].plate->set_position(swap ? home_b_ : home_a_);
    plates_[1].plate->set_position(swap ? home_a_ : home_b_);
    const float scale = catalog::matching_materials[static_cast<size_t>(material_)].scale;
    const int asked[] = {a, b};
    for (int side = 0; side < 2; ++side) {
        const auto& item = items_[static_cast<size_t>(asked[side])];
        Plate& plate = plates_[side];
        // Must be read after the swap above, or a miss would send the plate to the other one's
        // place.
        plate.start = plate.plate->position();
        plate.label->set_text(item.name);
        pictures_[side]->set_picture(item.picture);
        pictures_[side]->set_position(boxes_[side]->content_size().centre());
        pictures_[side]->set_scale(scale);
        for (Node* n : {static_cast<Node*>(boxes_[side]), static_cast<Node*>(plate.plate)}) {
            n->set_visible(true);
            // An action left from the previous question, such as a plate still settling, would
            // otherwise run on against the new pop.
            n->stop_all_actions();
            n->set_scale(0);
            n->run(scale_to(1, 1s, Ease::back_out));
        }
    }
}

// A plate can be held while it is visible and not yet placed. Where both lie under the finger, the
// loop stops at index 0; a touch beside them leaves dragging_ at none.
void Layer::began(Vec2 at) {
    dragging_ = none;
    const Vec2 p = game_->to_node_space(at);
    for (int i = 0; i < 2 && dragging_ == none; ++i)
        if (plates_[i].plate->visible() && !plates_[i].placed &&
            plates_[i].plate->bounding_box().contains(p))
            dragging_ = i;
}

void Layer::moved(Vec2 at) {
    if (dragging_ != none) plates_[dragging_].plate->set_position(game_->to_node_space(at));
}

// Tests the plate against its own box alone, so a drop that touches just the other box is a miss
// like one on empty ground. Any overlap of the two bounding boxes is enough for a hit.
void Layer::drop(int which) {
    Plate& plate = plates_[which];
    const Sprite* box = boxes_[which];
    if (plate.plate->bounding_box().intersects(box->bounding_box())) {
        log(which == 0 ? "jawaban_1_benar" : "jawaban_2__benar");
        plate.placed = true;
        // Kept before the plate moves on, so that the burst appears where the child let go.
        const Vec2 dropped = plate.plate->position();
        // Above its picture, but never past a screen edge: the plate is wider than the box.
        const Rect v = visible_area();
        const float half = plate.plate->width() / 2;
        // For a box centred at 200 and a plate 560 wide on a screen from 0 to 1280, the range is
        // 280 to 1000 and x becomes 280. std::clamp needs a screen at least as wide as the plate.
        const float x = std::clamp(box->position().x, v.left() + half, v.right() - half);
        plate.plate->run(
            move_to({x, box->position().y + box->height() / 2 + plate_rest}, 1s, Ease::back_out));
        sound().play("sfx/cring.mp3", false, 1.0f);
        shell::sun_burst(game_, dropped);
        return;
    }
    log(which == 0 ? "jawaban_1_salah" : "jawaban_2_salah");
    plate.plate->run(move_to(plate.start, 1s, Ease::back_out));
}

void Layer::ended() {
    // A plate already placed keeps settling onto its picture; the others stop where they are,
    // at full size even when the touch cut their pop short.
    for (Plate& p : plates_)
        if (!p.placed) {
            p.plate->stop_all_actions();
            p.plate->set_scale(1);
        }
    if (dragging_ != none) {
        drop(dragging_);
    } else {
        // Nothing was held, so the loose plates are sent home; this also restarts a return that
        // the loop above has just stopped.
        for (Plate& p : plates_)
            if (!p.placed) p.plate->run(move_to(p.start, 1s, Ease::back_out));
    }
    dragging_ = none;
    // This runs at the end of each touch, and both plates stay placed until the next question
    // comes. won_ keeps further taps in that time from paying again, and a pair finished after the
    // result is up earns nothing.
    if (!plates_[0].placed || !plates_[1].placed || round_.result.shown() || won_) return;
    won_ = true;
    // Counts finished pairs, one point each; the coins are paid separately through reward.
    ++score_;
    log("tampilkan_result");
    round_.icon.right([this] { func_objek(); }, 3, 1);
    round_.flight.fly(to_world_space(visible_area().centre()), reward);
}

void Layer::leave() {
    sound().stop_all();
    // Lies outside 1 to 16, so the next visit draws its material at random unless an origin is set
    // again before it.
    Globals::dari_mana = 999;
    shell::go_to(shell::SceneId::hp, Transition::fade_down(0.5s));
}

}  // namespace

Ptr<Scene> createScene() { return shell::make_layer_scene<Layer>("game_pasang"); }

}  // namespace game_pasang
