/*
 * Plays out one round of a dice board game on the screen, while DiceBoard keeps the rules: the
 * tiles, the walker's place, the stars it holds and what a landing means. A tap on the die starts
 * the chain roll(), roll_tick(), pajelen_karakter(), one_step() and land(), in which each stage
 * runs the next from an action. land() leaves the die ready for another throw, ends the round, or
 * goes through push() into one more walk. win() is called from one_step(), not from land().
 * Replaying reloads the scene, so no field is ever set back by hand.
 */
#include "quiz_games/game_papan_pramuka.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <string>

#include "engine/audio.hpp"
#include "engine/log.hpp"
#include "engine/random.hpp"
#include "engine/stage.hpp"
#include "engine/store.hpp"
#include "quiz_games/dice_board.hpp"
#include "shell/ads.hpp"
#include "shell/buttons.hpp"
#include "shell/effects.hpp"
#include "shell/globals.hpp"
#include "shell/host.hpp"
#include "shell/navigation.hpp"
#include "shell/scene.hpp"

namespace game_papan_pramuka {

using namespace engine;
using namespace std::chrono_literals;
using quiz_games::DiceBoard;
using quiz_games::Landing;
using quiz_games::Tile;

namespace {

const std::string dir = "game/papan_pramuka/";
// Indexed by the numeric value of a Tile, so the order must follow the enum; build_board() would
// otherwise load the wrong picture for a tile.
const char* const tile_names[] = {"tanah",  "jurang", "sungai",   "rumput_1", "batu_2",
                                  "batu_1", ".....",  "rumput_2", "bintang",  "tenda"};
constexpr int roll_ticks = 7;

std::string voice(const char* name) { return "sfx/voice/pramuka/deskripsi/" + std::string(name); }
std::string number_voice(int n) { return "sfx/voice/angka/" + std::to_string(n) + ".mp3"; }
std::string die_face(int n) { return dir + "dadu/" + std::to_string(n) + ".png"; }

void to_menu() { shell::go_to(shell::SceneId::hp, Transition::fade(0.5s)); }

class Layer : public engine::Layer {
public:
    // The layout is drawn once, together with the layer, so a reload of the scene may bring
    // another board. Its number also goes into the keys under which win() saves.
    Layer() : board_(random_int(0, DiceBoard::layouts - 1)) {}

    bool init() {
        Rect v = visible_area();
        centre_ = {(v.left() + v.size.width) / 2, (v.bottom() + v.size.height) / 2};
        add(Sprite::create("hp/bg.png"))->set_position(centre_);
        sound().stop_all();
        sound().play(voice("sentuh_dadu.mp3"), false, 1.0f);

        // Added in drawing order: the board, the dimming layer that carries the die, then the
        // result panel over both.
        play_ = add(engine::Layer::create());
        die_layer_ = add(ColorLayer::create({0, 0, 0, 100}));
        final_layer_ = add(ColorLayer::create({0, 0, 0, 100}));
        final_layer_->set_visible(false);
        final_layer_->swallow_touches();  // the board below the panel is out of play

        build_board(v);
        auto walker = Button::create(dir + "karakter.png");
        walker->set_scale(0.4f);
        // The anchor lies outside the picture, 0.6 of its size to the lower left, so the walker
        // stands up and to the right of the tile's corner. With the offset held in the anchor,
        // one_step() can move to a bare tile position.
        walker->place(tiles_[0]->position(), {-0.6f, -0.6f});
        walker_ = board_node_->add(walker, 99);

        die_ = die_layer_->add(shell::make_button(die_face(1), [this] { roll(); }));
        die_->set_position(centre_);

        auto back = shell::make_button(dir + "b_back.png", to_menu);
        back->place({v.right() - 5, v.top() - 5}, anchor::top_right);
        play_->add(back, 120);
        auto reset = shell::make_button(dir + "b_reset.png", [] {
            shell::go_to(shell::SceneId::game_papan_pramuka, Transition::cross_fade(0.5s));
        });
        reset->place({back->position().x, back->position().y - back->height() - 10},
                     anchor::top_right);
        play_->add(reset, 120);
        // Needs the finished board and the placed reset button, which hangs below the back button
        // and so marks how far down the corner is taken.
        keep_board_clear_of(reset->bounding_box());

        build_final();
        shell::on_any_key_released(this, to_menu);
        return true;
    }

private:
    // The tiles and the walker share one node at the visible bottom left, shrunk where the
    // screen is too narrow for six columns, so that the tent is never off screen.
    void build_board(Rect v) {
        auto board = Node::create();
        board->set_position(v.left(), v.bottom());
        board_node_ = play_->add(board);
        float right = 0;
        for (int k = 0; k < DiceBoard::tiles; ++k) {
            auto tile = Sprite::create(dir + "tanah.png");
            float w = tile->width(), h = tile->height();
            int r = DiceBoard::row(k), c = DiceBoard::column(k);
            // Neighbouring columns overlap by 15 and rows by 70. With tiles 200 wide and 220 high,
            // column 2 of row 1 starts at (370, 220).
            tile->place({(w - 15) * c, 70 + r * (h - 70)}, anchor::bottom_left);
            right = std::max(right, (w - 15) * c + w);
            board_size_ = {right, std::max(board_size_.height, 70 + r * (h - 70) + h)};
            if (k == 6 || k == 12) log("koceng biruh %i", 0);
            // The depth falls along the path, so an earlier tile covers the edge of a later one;
            // the walker's 99 lies above them all.
            tiles_[k] = board_node_->add(tile, DiceBoard::tiles - k);
        }
        // Scaling the node instead of the tiles shrinks the walker and its moves from tile to tile
        // by the same factor.
        if (right > v.size.width) board_node_->set_scale(v.size.width / right);
        for (int k = 0; k < DiceBoard::tiles; ++k) {
            Tile kind = board_.tile(k);
            // The tile already wears this picture from the loop above, so its entry in overlays_
            // stays null.
            if (kind == Tile::tanah) continue;
            auto overlay = Sprite::create(dir + tile_names[static_cast<int>(kind)] + ".png");
            overlay->set_position(tiles_[k]->content_size().centre());
            overlays_[k] = tiles_[k]->add(overlay);
        }
    }

    // On a wide, short screen the board's top row stands as high as the buttons in the top
    // right corner, and its last column ran under them: there it ends left of them.
    void keep_board_clear_of(Rect buttons) {
        const float scale = board_node_->scale_x();
        if (board_node_->position().y + board_size_.height * scale <= buttons.bottom()) return;
        // The width left of the buttons, less a gap of 10. With the node at 0, the buttons
        // starting at 1200 and tiles 1300 wide, room is 1190 and the scale at most about 0.915.
        // The min keeps a smaller scale that build_board() has already set.
        const float room = buttons.left() - 10 - board_node_->position().x;
        board_node_->set_scale(std::min(scale, room / board_size_.width));
    }

    void build_final() {
        auto rays = Sprite::create(dir + "final/cahaya.png");
        rays->set_position(centre_);
        rays->run(forever(rotate_by(150, 1s)));
        rays_ = final_layer_->add(rays);
        auto box = Sprite::create(dir + "final/box_final.png");
        box->set_position(centre_ + Vec2{0, 75});
        box->set_scale(0.7f);
        for (int k = 0; k < 3; ++k) {
            auto star = Sprite::create(dir + "final/star_2.png");
            float sw = star->width();
            // The middle star falls on the box's centre line: in a box 800 wide, stars 100 wide
            // stand at 250, 400 and 550.
            star->set_position(box->width() / 2 - sw - 50 + (sw + 50) * k, 549);
            stars_[k] = box->add(star);
        }
        auto verdict = Sprite::create(dir + "final/kalah_1.png");
        verdict->set_position(411, 275);
        verdict->set_scale(0.8f);
        verdict_ = box->add(verdict);
        box->add(shell::make_button(dir + "final/b_menu.png", to_menu))->set_position(178, 109);
        box->add(shell::make_button(dir + "final/b_reload.png",
                                    [] {
                                        // This replay calls for the interstitial first; the reset
                                        // button beside the board changes the scene without it.
                                        shell::interstitial();
                                        log_FB_ui("mainulang-game_papanpramuka");
                                        shell::go_to(shell::SceneId::game_papan_pramuka,
                                                     Transition::cross_fade(0.5s));
                                    }))
            ->set_position(box->width() - 178, 109);
        final_layer_->add(box);
    }

    // The result is drawn here, before the tumbling faces, which are just for show. Taps are
    // refused until the die has come to rest, because a second repeat would mix its ticks into
    // ticks_. The panel's visibility is tested too, since land() shows the die layer again even
    // when the round is lost.
    void roll() {
        if (!rolling_allowed_ || final_layer_->visible()) return;
        rolling_allowed_ = false;
        die_value_ = random_int(1, 6);
        run(repeat(sequence(call([this] { roll_tick(); }), delay(0.5s)), roll_ticks));
    }

    // Runs seven times in a roll, half a second apart: six random faces, then the true value with
    // its spoken number. ticks_ must go back to 0 at the end, or the next roll would settle on its
    // first tick.
    void roll_tick() {
        die_->set_picture(die_face(random_int(1, 6)));
        if (++ticks_ < roll_ticks) return;
        ticks_ = 0;
        sound().play(number_voice(die_value_), false, 1.0f);
        die_->set_picture(die_face(die_value_));
        Rect v = visible_area();
        // The hop up is relative but the way back has a fixed target, so the die rests at the same
        // height after every roll.
        Vec2 rest{die_->position().x, (v.bottom() + v.size.height) / 2};
        die_->run(sequence(move_by({0, 200}, 0.5s, Ease::back_out),
                           move_to(rest, 2s, Ease::bounce_out), delay(1s), call([this] {
                               die_layer_->set_visible(false);
                               rolling_allowed_ = true;
                               pajelen_karakter();
                           })));
    }

    // Walks the die's count, one tile every 1.5 s, counting aloud.
    void pajelen_karakter() {
        // one_step() counts down from here and compares with die_value_, which therefore must not
        // change during a walk.
        steps_left_ = die_value_;
        die_layer_->set_visible(false);
        walker_->run(repeat(sequence(call([this] { one_step(); }), delay(1.5s)), die_value_));
    }

    // Moves the rules first and the picture after them. With die_value_ 3, steps_left_ goes 2, 1,
    // 0 and the voice says 1, 2, 3. The last step books land() for 2 s later, about a second after
    // the walker's own move has finished.
    void one_step() {
        bool won = board_.step();
        --steps_left_;
        sound().stop_all();
        sound().play(number_voice(die_value_ - steps_left_), false, 1.0f);
        // Must come before the move: win() stops the walker's actions and with them any steps left
        // over, while the move started on the next line still carries it to its last tile.
        if (won) win();
        walker_->run(move_to(tiles_[board_.position()]->position(), 1s, Ease::back_in));
        if (steps_left_ < 1) run(sequence(delay(2s), call([this] { land(); })));
    }

    void win() {
        stop_all_actions();
        walker_->stop_all_actions();
        final_layer_->set_visible(true);
        for (int k = 0; k < 3; ++k)
            stars_[k]->set_picture(dir +
                                   (k < board_.stars() ? "final/star.png" : "final/star_2.png"));
        verdict_->set_picture(dir + "char.png");
        verdict_->set_scale(0.6f);
        sound().play("sfx/levelup.mp3", false, 1.0f);
        rays_->set_visible(true);
        // With layout 2 and three stars, this sets unlock_level_3_gamepapan to 1 and
        // bintang_game_papan_lvl_2 to 3.
        store().set_int("unlock_level_" + std::to_string(board_.layout() + 1) + "_gamepapan", 1);
        store().set_int("bintang_game_papan_lvl_" + std::to_string(board_.layout()),
                        board_.stars());
    }

    // Shows three empty stars whatever was collected on the way, and stores nothing. The picture
    // is looked up in the final folder.
    void lose(const char* picture) {
        final_layer_->set_visible(true);
        for (auto* s : stars_) s->set_picture(dir + "final/star_2.png");
        rays_->set_visible(false);
        verdict_->set_picture(dir + "final/" + picture);
        sound().stop_all();
        sound().play(voice("permainan_berahir.mp3"), false, 1.0f);
    }

    // The two arguments feed the log and the voice and do not steer the walker; board_.step()
    // decides where it goes. A push is an ordinary walk with a count of 1, begun after 3 s for the
    // spoken line, and it ends in land() like any other.
    void push(const char* line, const char* clip) {
        log("%s", line);
        die_layer_->set_visible(false);
        sound().stop_all();
        sound().play(voice(clip), false, 1.0f);
        die_value_ = 1;
        run(sequence(delay(3s), call([this] { pajelen_karakter(); })));
    }

    // The die layer comes back first, ready for the next throw; push() hides it again and lose()
    // puts the panel over it.
    void land() {
        die_layer_->set_visible(true);
        // Read before board_.land() is called, so that both values describe the tile the walker
        // came to, whatever that call changes.
        int at = board_.position();
        bool grass = board_.tile(at) == Tile::rumput_2;
        switch (board_.land()) {
            case Landing::lost_ravine:
                log("terkena_jurang");
                lose("kalah_2.png");
                break;
            case Landing::lost_river:
                log("kecebur_sungai");
                lose("kalah_1.png");
                break;
            case Landing::push_left:
                push("arah kiri batu", "sl_kiri.mp3");
                break;
            case Landing::push_right:
                push(grass ? "arah  kanan rumput" : "arah kanan batu", "sl_kanan.mp3");
                break;
            case Landing::star: {
                log("mendapat bintang");
                if (overlays_[at]) overlays_[at]->set_visible(false);
                sound().play("sfx/cring.mp3", false, 1.0f);
                // The board may be scaled and the burst belongs to this layer, so the point passes
                // through world space. The offset is in the board's points and shrinks with it.
                Vec2 p = board_node_->to_world_space(tiles_[at]->position() + Vec2{110, 120});
                shell::sun_burst(this, to_node_space(p));
                break;
            }
            case Landing::tent:
                log("menang");
                break;
            case Landing::nothing:
                break;
        }
    }

    DiceBoard board_;
    Vec2 centre_;
    Node* play_ = nullptr;
    Node* board_node_ = nullptr;
    Size board_size_{};  // the tiles' extent in the board node's points
    Node* die_layer_ = nullptr;
    Node* final_layer_ = nullptr;
    // Both are indexed by the tile's place on the path. An overlay is null on a plain tile and has
    // to be tested before use.
    std::array<Sprite*, DiceBoard::tiles> tiles_{}, overlays_{};
    std::array<Sprite*, 3> stars_{};
    Sprite* rays_ = nullptr;
    Sprite* verdict_ = nullptr;
    Button* walker_ = nullptr;
    Button* die_ = nullptr;
    bool rolling_allowed_ = true;
    int ticks_ = 0;
    // Length of the current walk: 1 to 6 from the die, or 1 for a push.
    int die_value_ = 1;
    int steps_left_ = 0;  // counted down by the steps of one move
};

}  // namespace

Ptr<Scene> createScene() { return shell::make_layer_scene<Layer>("game_papan_pramuka"); }

}  // namespace game_papan_pramuka
