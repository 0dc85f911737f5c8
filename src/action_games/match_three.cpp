/*
 * Runs a timed match-three round: a grid node turns drags into swaps on a MatchBoard and animates
 * what follows, while a layer around it keeps the clock, the tutorial and the result panel. A swap
 * leads to a crush, a refill and another line check, repeated until the board is quiet; the board
 * model changes first and the nodes catch up. Every step counts its moves in moving_ and leaves
 * its successor in after_moves_. Touches stay off from the swap until resume(), and play as a
 * whole is opened and shut by the layer. The score lives outside both classes and is reset when
 * the layer starts.
 */
#include "action_games/match_three.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "action_games/game_frame.hpp"
#include "action_games/match_board.hpp"
#include "engine/audio.hpp"
#include "engine/button.hpp"
#include "engine/clipping.hpp"
#include "engine/input.hpp"
#include "engine/label.hpp"
#include "engine/loading_bar.hpp"
#include "engine/log.hpp"
#include "engine/random.hpp"
#include "engine/sprite.hpp"
#include "engine/stage.hpp"
#include "kit/result.hpp"
#include "shell/ads.hpp"
#include "shell/buttons.hpp"
#include "shell/effects.hpp"
#include "shell/globals.hpp"
#include "shell/host.hpp"
#include "shell/scene.hpp"
#include "shell/wallet.hpp"

namespace tigaMatchGameScene {

namespace {

using namespace engine;
using namespace std::chrono_literals;
using action_games::Cell;
using action_games::MatchBoard;

constexpr float side = 130;
constexpr int total_time = 180;
constexpr int points_per_piece = 5;

// The fruit of each kind; only kinds 1 to 5 are on the board.
constexpr const char* pictures[] = {"a_buah/1.png",  "a_buah/2.png",  "a_buah/11.png",
                                    "a_buah/24.png", "a_buah/23.png", "a_buah/17.png",
                                    "a_buah/18.png"};

int m_score = 0;
Weak<Label> t_score;  // the running scene's score label; empty once that scene is gone

// A piece: a node at its cell carrying its fruit picture.
Ptr<Node> make_jewel(int kind, Cell c) {
    auto jewel = Node::create();
    auto image = Sprite::create(pictures[kind]);
    image->set_anchor(anchor::bottom_left);
    // The 0.1 is taken from the scale, not from the size, so the space left depends on the
    // picture: one 100 high gets scale 1.2 and stands 120 high in a cell of 130. The test avoids
    // dividing by zero.
    if (image->height() > 0) image->set_scale(static_cast<float>(side / image->height() - 0.1));
    jewel->add(image);
    jewel->set_position({side * c.x, side * c.y});
    return jewel;
}

// The board on screen: it shows what MatchBoard decides and animates each step.
class JewelsGrid : public Node {
public:
    // Takes rows first, while MatchBoard takes columns first.
    JewelsGrid(int rows, int columns) : board_(columns, rows) {}
    void init();
    void bolehMain1() { allowed_ = true; }
    void bolehMain0() { allowed_ = false; }
    [[nodiscard]] const MatchBoard& board() const { return board_; }

private:
    enum class Phase { idle, swapping, swapping_back, crushing, refreshing, reshuffle };

    // Uses the same column-by-column index as MatchBoard, so a cell means the same place in both:
    // with 3 rows, {2, 1} is slot 7. It returns a reference so that callers can swap or empty the
    // slot itself.
    Node*& piece(Cell c) {
        return pieces_[static_cast<size_t>(c.x) * static_cast<size_t>(board_.rows()) +
                       static_cast<size_t>(c.y)];
    }
    void updateMap();
    void began(Vec2 at);
    void moved(Vec2 at);
    void swapJewels(Cell a, Cell b, Phase phase);
    void onJewelsSwaping();
    void goCrush(const std::vector<Cell>& crushed);
    void refresh(const MatchBoard::Refill& refill, std::vector<Node*> drops);
    void onJewelsRefreshing();
    void reshuffle();
    void resume();
    // Counts the moves of a step; the step's end runs when the last one lands.
    void landed();

    MatchBoard board_;
    // The node shown in each cell, null while a crushed or falling piece has left its slot. The
    // nodes themselves are children of the grid.
    std::vector<Node*> pieces_;
    Ptr<TouchListener> touches_;
    // Set by the layer for the whole round, apart from the touch listener's enabled flag, which
    // goes off and on with each swap.
    bool allowed_ = false;
    Phase phase_ = Phase::idle;
    // The cell where the drag began and the neighbour it reached. Both must last until a failed
    // swap has been started back.
    std::optional<Cell> first_, second_;
    int moving_ = 0;
    std::function<void()> after_moves_;
};

void JewelsGrid::init() {
    pieces_.assign(static_cast<size_t>(board_.columns()) * static_cast<size_t>(board_.rows()),
                   nullptr);
    // The model is filled before updateMap, which reads a kind for every cell to make the nodes.
    board_.fill();
    updateMap();
    touches_ = TouchListener::create();
    touches_->swallow = true;
    touches_->began = [this](const Touch& t) {
        log("touchhhhhhhhhhhhhhh");
        if (!allowed_) return true;
        const Vec2 p = to_node_space(t.location);
        if (!board_.cell_at(p.x, p.y, side)) return false;
        began(p);
        return true;
    };
    touches_->moved = [this](const Touch& t) { moved(to_node_space(t.location)); };
    add_listener(touches_);
    log("JewelsGrid init!");
}

void JewelsGrid::updateMap() {
    for (int x = 0; x < board_.columns(); ++x)
        for (int y = 0; y < board_.rows(); ++y) {
            Node*& p = piece({x, y});
            if (p) p->remove_from_parent();
            p = add(make_jewel(board_.at({x, y}), {x, y}));
        }
}

// The point must lie on the board, since first_ is read without a test; the listener checks the
// same point before calling.
void JewelsGrid::began(Vec2 p) {
    first_ = board_.cell_at(p.x, p.y, side);
    log("pos [%i, %i]", first_->x, first_->y);
}

// A swap starts as soon as the finger enters an edge neighbour, without waiting for release. With
// cells of 130, a drag from x 100 to x 140 in the bottom row goes from {0, 0} to {1, 0}. Diagonal
// or farther cells are passed over, and the drag goes on.
void JewelsGrid::moved(Vec2 p) {
    if (!allowed_ || !first_ || phase_ != Phase::idle) return;
    const auto c = board_.cell_at(p.x, p.y, side);
    if (!c || *c == *first_ || !MatchBoard::neighbours(*c, *first_)) return;
    second_ = c;
    swapJewels(*first_, *second_, Phase::swapping);
}

void JewelsGrid::landed() {
    if (--moving_ > 0 || !after_moves_) return;
    // Taken out and cleared before the call, because the next step usually stores its own
    // successor in after_moves_; clearing afterwards would wipe that out and stop the chain.
    auto next = std::move(after_moves_);
    after_moves_ = nullptr;
    next();
}

void JewelsGrid::swapJewels(Cell a, Cell b, Phase phase) {
    phase_ = phase;
    touches_->enabled = false;
    // Model and slots are swapped together before anything moves, so piece(c) below is already the
    // node that has to travel to c, and the line check after landing sees the new arrangement.
    board_.swap(a, b);
    std::swap(piece(a), piece(b));
    moving_ = 2;
    after_moves_ = [this] { onJewelsSwaping(); };
    for (Cell c : {a, b})
        piece(c)->run(
            sequence(move_to({side * c.x, side * c.y}, 0.2s), call([this] { landed(); })));
}

void JewelsGrid::onJewelsSwaping() {
    // The way back needs no line check: it restores the board from before the swap. Dropping
    // first_ means the same drag cannot start another swap; the child has to touch again.
    if (phase_ == Phase::swapping_back) {
        log("swap back!");
        first_.reset();
        resume();
        return;
    }
    log("swap over!");
    log("is it can crush?");
    const auto crushed = board_.lines();
    if (!crushed.empty()) {
        log("yes,crush!");
        first_.reset();
        sound().play("sfx/game/fruit/throw.mp3");
        goCrush(crushed);
        return;
    }
    log("no, cant crush!");
    sound().play("sfx/warning.mp3");
    // first_ is still set on this path because the same two cells are needed to undo the swap.
    swapJewels(*first_, *second_, Phase::swapping_back);
}

void JewelsGrid::goCrush(const std::vector<Cell>& crushed) {
    phase_ = Phase::crushing;
    sound().play("sfx/cring.mp3");
    sound().play("sfx/win_" + std::to_string(random_int(0, 4)) + ".mp3");
    log("crush %i", static_cast<int>(crushed.size()));
    // The model already holds the settled, refilled board from here on, while the screen still
    // shows the old pieces. The refill record is what lets refresh() bring the nodes into line
    // later.
    const MatchBoard::Refill refill = board_.crush(crushed);
    std::vector<Node*> drops;
    for (const auto& d : refill.drops) {
        // New pieces wait in the row just above the top, hidden by the clipping window. They are
        // kept in the order of refill.drops, because refresh() pairs the two lists by index.
        auto jewel = make_jewel(d.kind, {d.x, board_.rows()});
        drops.push_back(add(jewel));
    }
    moving_ = static_cast<int>(crushed.size());
    // Both lists are captured by value, since this runs after goCrush has returned.
    after_moves_ = [this, refill, drops] {
        log("crush over!");
        log("begin to refresh!");
        refresh(refill, drops);
    };
    for (Cell c : crushed) {
        Node* p = piece(c);
        // The slot is emptied now, so that a falling or new piece can take it in refresh(); the
        // old node lives on through p until its fade is over.
        piece(c) = nullptr;
        shell::sun_burst(this, p->position() + Vec2{45, 45}, 50);
        // Called once for each piece, so a line of three earns 15 points, and pieces crushed by a
        // later chain count the same.
        addBonus(1);
        // The picture fades: a piece's own opacity would not reach it.
        p->children().front()->run(fade_out(0.2s));
        p->run(sequence(delay(0.2s), call([this, p] {
                            p->remove_from_parent();
                            landed();
                        })));
    }
}

void JewelsGrid::refresh(const MatchBoard::Refill& refill, std::vector<Node*> drops) {
    phase_ = Phase::refreshing;
    std::vector<std::pair<Cell, Node*>> settled;
    // Falling pieces are not counted in moving_. They take 0.2 seconds, whereas the quickest new
    // piece needs 0.4 with its delay, so the falls are over before the last drop lands.
    for (const auto& f : refill.falls) {
        Node* p = piece(f.from);
        piece(f.from) = nullptr;
        settled.push_back({{f.from.x, f.to_y}, p});
        p->run(move_by({0, -side * static_cast<float>(f.from.y - f.to_y)}, 0.2s));
    }
    // Written only after all the old slots have been emptied, so the outcome does not depend on
    // the order of the falls.
    for (auto& [c, p] : settled) piece(c) = p;
    moving_ = static_cast<int>(drops.size());
    after_moves_ = [this] { onJewelsRefreshing(); };
    for (size_t i = 0; i < drops.size(); ++i) {
        const auto& d = refill.drops[i];
        // The distance runs from the waiting row, and a higher order means a slower fall. With 3
        // rows all crushed in one column, the new pieces fall 3, 2 and 1 rows in 0.2, 0.4 and 0.6
        // seconds, so they arrive one after another.
        const int fall = board_.rows() - d.to_y;
        piece({d.x, d.to_y}) = drops[i];
        drops[i]->run(sequence(
            delay(0.2s), move_by({0, -side * static_cast<float>(fall)}, Seconds(0.2 * d.order)),
            call([this] { landed(); })));
    }
}

void JewelsGrid::onJewelsRefreshing() {
    log("refresh over!");
    log("and now, is it can crush?");
    // New kinds are drawn without a line test, so a refill can crush again. The chain ends when no
    // line is left, and only then is the board checked for a remaining move.
    const auto crushed = board_.lines();
    if (!crushed.empty()) {
        log("yes, crush again!");
        sound().play("sfx/game/fruit/throw.mp3");
        goCrush(crushed);
        return;
    }
    log("no, cant crush! over!");
    if (board_.dead())
        reshuffle();
    else
        resume();
}

void JewelsGrid::reshuffle() {
    phase_ = Phase::reshuffle;
    log("cant crush any more, updating a new map!");
    auto notice = Label::create("Tidak bisa mencocokkan lagi, Mengacak ulang!", "font/jnd.ttf", 42);
    notice->set_text_color(Color::white());
    notice->set_outline(2, Color::black());
    notice->set_align(HAlign::centre);
    notice->place({520, 180}, anchor::bottom);
    notice->set_opacity(0);
    Label* shown = parent()->add(notice, 5);
    // Touches stay off for the three seconds of the notice, because resume() comes last. updateMap
    // must follow the fill, as it replaces every node from the model's kinds.
    shown->run(sequence(fade_in(0.5s), delay(2s), fade_out(0.5s), call([this, shown] {
                            do {
                                board_.fill();
                            } while (board_.dead());
                            updateMap();
                            log("update a new map!");
                            shown->remove_from_parent();
                            resume();
                        })));
}

// Each chain of steps has to end here, or the board would stay deaf to touches. It leaves allowed_
// alone, so a chain that finishes after time is up does not reopen play.
void JewelsGrid::resume() {
    phase_ = Phase::idle;
    touches_->enabled = true;
}

class Layer : public engine::Layer {
public:
    bool init();

private:
    void tick();
    void publishScore();
    void start_play();

    JewelsGrid* grid_ = nullptr;
    LoadingBar* fill_ = nullptr;
    Label* time_label_ = nullptr;
    engine::Layer* result_ = nullptr;
    action_games::Tutorial tutorial_;
    action_games::StarPop stars_;
    int remaining_ = total_time;
    float hud_bottom_ = 0;  // the foot of the time bar and the score plate
};

bool Layer::init() {
    // The score outlives the scene, so a replay would otherwise begin with the last round's
    // points.
    m_score = 0;
    const Rect v = visible_area();
    auto bg = Sprite::create("game/game_3_match/bg.png");
    bg->set_position(v.centre());
    add(bg);
    auto stage_art = Sprite::create("game/game_3_match/stage.png");
    stage_art->set_position(v.centre());
    Sprite* stage_sprite = add(stage_art);

    auto grid = make<JewelsGrid>(3, 8);
    grid->init();
    grid->set_position({stage_sprite->width() / 2 - 498, stage_sprite->height() / 2 - 178});
    // New fruit start above the top row and fall in: only what is inside the board shows, so
    // that none passes over the frame or the time bar.
    const Size cells{side * static_cast<float>(grid->board().columns()),
                     side * static_cast<float>(grid->board().rows())};
    // The window covers the board exactly, 8 by 130 wide and 3 by 130 high, that is 1040 by 390,
    // and takes the grid's position so the two coincide.
    auto window = ColorLayer::create(Color::white(), cells);
    window->set_position(grid->position());
    auto clip = ClippingNode::create(window);
    grid_ = stage_sprite->add(clip)->add(grid);
    // Play stays shut until the tutorial's callback reaches start_play().
    grid_->bolehMain0();

    auto back = shell::make_button("game/fruit/b_back.png", [this] {
        if (tutorial_.shown()) return;
        sound().stop_all();
        shell::play_click();
        action_games::leave_with_interstitial();
    });
    back->place(v.top_right(10), anchor::top_right);
    Button* back_button = add(back, 5);
    // The button hangs by its top right corner, so half its height below its position is its
    // middle. The time bar and the score plate are lined up on that height, which is why the
    // button is placed first.
    const float bar_y = back_button->position().y - back_button->height() / 2;

    auto bar = Sprite::create("game/game_3_match/bar_time/bar.png");
    bar->set_position({v.centre().x, bar_y});
    Sprite* time_bar = add(bar, 5);
    auto fill = LoadingBar::create("game/game_3_match/bar_time/isi.png", 100);
    fill->set_position(time_bar->content_size().centre());
    fill_ = time_bar->add(fill);
    auto icon = Sprite::create("game/game_3_match/bar_time/icon.png");
    icon->set_position({0, time_bar->height() / 2});
    time_bar->add(icon);
    auto label = Label::create("00:00", "font/jnd.ttf", 40);
    label->set_text_color(Color::white());
    label->set_align(HAlign::centre);
    label->set_position(time_bar->content_size().centre());
    time_label_ = time_bar->add(label);

    auto score_art = Sprite::create("game/game_3_match/bar_score.png");
    score_art->place({back_button->position().x - 20 - back_button->width(), bar_y}, anchor::right);
    Sprite* score_bar = add(score_art, 5);
    auto score = Label::create("00", "font/scb.ttf", 50);
    score->set_text_color(Color::black());
    score->set_align(HAlign::centre);
    score->set_position({150, 45});
    t_score = score_bar->add(score);
    hud_bottom_ = std::min(time_bar->bounding_box().bottom(), score_bar->bounding_box().bottom());

    tutorial_.build(this,
                    {.z = 10,
                     .animation = "game/game_3_match/tutor/tutor_3match.csb",
                     .narration = "sfx/voice/narasi_3_match.mp3"},
                    [this] { start_play(); });

    // The clock is an action on the bar itself, so stopping the bar's actions in tick() also stops
    // the clock.
    fill_->run(forever(sequence(delay(1s), call([this] { tick(); }))));
    // Its visibility doubles as the mark that the round is over, which tick() tests.
    auto result = engine::Layer::create();
    result->set_visible(false);
    result_ = add(result, 20);
    if (varezozu::Globals::iklan_aktif) show_adsBannerBottom();

    shell::on_any_key_released(this, [] {
        sound().stop_all();
        action_games::leave_with_interstitial();
    });
    auto touches = TouchListener::create();
    touches->swallow = true;
    touches->began = [this](const Touch& t) {
        if (tutorial_.shown()) {
            log("touch layer tutor");
            if (tutorial_.on_animation(t.location)) log("on touch anim");
        }
        return true;
    };
    // A touch that only begins on the animation is logged; moving the finger on it is what closes
    // the tutorial here.
    touches->moved = [this](const Touch& t) {
        if (tutorial_.shown() && tutorial_.on_animation(t.location)) {
            sound().stop_all();
            tutorial_.close();
        }
    };
    add_listener(touches);
    return true;
}

void Layer::start_play() { grid_->bolehMain1(); }

void Layer::tick() {
    if (remaining_ > 0) {
        if (tutorial_.shown()) return;
        // The time is shown before it is counted down, so the first tick writes 03:00 and sets the
        // bar to 179/180. With 65 left the text is 01:05, the second format adding the missing
        // nought.
        const int minutes = remaining_ / 60, seconds = remaining_ % 60;
        char text[16];
        std::snprintf(text, sizeof text, seconds > 9 ? "0%i:%i" : "0%i:0%i", minutes, seconds);
        time_label_->set_text(text);
        --remaining_;
        fill_->set_percent(100.0f / total_time * static_cast<float>(remaining_));
        return;
    }
    // The result opens on the tick after the count reaches zero, and the visibility test keeps it
    // from being built twice.
    if (tutorial_.shown() || result_->visible()) return;
    time_label_->set_text("00:00");  // the clock ends on nought, not on the last second shown
    result_->set_visible(true);
    shell::interstitial();
    publishScore();
    fill_->stop_all_actions();
    grid_->bolehMain0();
}

void Layer::publishScore() {
    const Rect v = visible_area();
    auto dim = ColorLayer::create({0, 0, 0, 153}, v.size);
    dim->set_position(v.origin);
    result_->add(dim);

    // A little above the middle, but below the time bar and the score plate, which come
    // nearer on a wide screen; there it is made smaller if it must.
    constexpr float shown_scale = 0.8f, margin = 10;
    auto panel_art = Sprite::create("game/fruit/result/bar.png");
    const float top = hud_bottom_ - margin, bottom = v.bottom() + margin;
    // The panel shrinks only when the room is short: one 600 high with 400 free gets about 0.67,
    // with 560 free it keeps 0.8. The position below then lowers the centre if the scaled top edge
    // would pass the limit.
    const float scale = std::min(shown_scale, (top - bottom) / panel_art->height());
    panel_art->set_position(v.centre().x,
                            std::min(v.centre().y + 50, top - panel_art->height() * scale / 2));
    panel_art->set_scale(0);
    panel_art->run(scale_to(scale, 0.9s, Ease::back_out));
    Sprite* panel = result_->add(panel_art);
    const float pw = panel->width(), ph = panel->height();

    std::array<Sprite*, 3> full{};
    for (int i = 0; i < 3; ++i) {
        auto empty = Sprite::create("game/game_3_match/result/b_0.png");
        const Vec2 at{empty->width() / 2 + 106.5f + 150.0f * static_cast<float>(i),
                      ph - empty->height() / 2 - 131};
        log("%i pos Y : %f", i, static_cast<double>(at.y));
        log("1/2 star height : %f", static_cast<double>(empty->height() / 2));
        empty->set_position(at);
        panel->add(empty);
        // Each full star lies over its empty one at scale 0, unseen until stars_ is handed the
        // array at the end.
        auto on = Sprite::create("game/game_3_match/result/b_1.png");
        on->set_position(at);
        on->set_scale(0);
        full[static_cast<size_t>(i)] = panel->add(on);
    }
    auto title = Label::create("Result", "font/jnd.ttf", 60);
    title->set_text_color(Color::white());
    title->set_bold(true);
    title->set_align(HAlign::centre);
    title->place({pw / 2, ph - 10}, anchor::top);
    panel->add(title);

    auto menu = shell::make_button("game/game_3_match/no_time/b_menu.png", [] {
        sound().stop_all();
        shell::play_click();
        action_games::leave_to_menu();
    });
    menu->place({pw / 2 - 10, 90}, anchor::bottom_right);
    panel->add(menu);
    auto again = shell::make_button("game/game_3_match/no_time/b_reload.png", [] {
        sound().stop_all();
        shell::play_click();
        kit::replay(shell::SceneId::tigaMatchGameScene, "mainulang-game_3match",
                    Transition::fade(0.5s));
    });
    again->place({pw / 2 + 10, 90}, anchor::bottom_left);
    panel->add(again);

    stars_.run(this, full, stars_for(m_score));
}

}  // namespace

// The argument is not used: each call is worth points_per_piece, in score and coins alike.
void addBonus(int) {
    m_score += points_per_piece;
    shell::add_coins(points_per_piece);
    // The label may have gone with its scene; the points are still counted then.
    if (Label* label = t_score.get()) label->set_text(std::to_string(m_score));
}

int score() { return m_score; }

// Both limits belong to the lower step: 200 gives one star and 205 two, 500 two and 505 three. A
// score of 0 still earns one.
int stars_for(int score) { return score <= 200 ? 1 : score <= 500 ? 2 : 3; }

Ptr<Scene> createScene() { return shell::make_layer_scene<Layer>("tigaMatchGameScene"); }

}  // namespace tigaMatchGameScene
