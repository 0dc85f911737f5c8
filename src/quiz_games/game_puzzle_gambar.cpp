/*
 * Runs a timed drag puzzle. func_objek deals three table entries, sizes them against each other
 * and stands them in the slots as black shapes, each with a hidden coloured twin at the same
 * place. began, moved and ended carry the one piece, and a drop counts when its unseen hit area
 * meets the slot named by target_. solve then swaps shape for colour, and set_ulang_jawaban turns
 * the piece into the next picture; the third solve raises score_ and deals again through the
 * icon's callback. entries_, scales_ and solved_ share one slot index and have to change together.
 */
#include "quiz_games/game_puzzle_gambar.hpp"

#include <algorithm>
#include <array>
#include <chrono>

#include "engine/audio.hpp"
#include "engine/log.hpp"
#include "engine/random.hpp"
#include "engine/stage.hpp"
#include "kit/answers.hpp"
#include "kit/coins.hpp"
#include "kit/result.hpp"
#include "quiz_games/puzzle_rules.hpp"
#include "shell/buttons.hpp"
#include "shell/effects.hpp"
#include "shell/globals.hpp"
#include "shell/host.hpp"
#include "shell/scene.hpp"

namespace game_puzzle_gambar {

using namespace engine;
using namespace std::chrono_literals;
using varezozu::Globals;

namespace {

// Stands for no drag in dragging_; it lies far from 0, the value a held piece gives it.
constexpr int none = 9999;
constexpr int seconds = 300;
constexpr int reward = 1;
constexpr float picture_scale = 0.5f;
// A card picture 400 wide shows 200 wide at the puzzle's scale: the largest thing of a deal
// fills that much, whatever size its picture was made at; smaller things less.
constexpr float largest_extent = 400 * picture_scale;
constexpr const char* frame_picture = "game/game_puzzle_gambar/bar.png";
constexpr const char* hit_picture = "game/game_puzzle_gambar/bantuan_touch.png";

// The result panel of this puzzle: stars astride its top edge, buttons astride its foot.
kit::ResultArt result_art() {
    const std::string dir = "game/game_pasang/result/";
    auto panel = Sprite::create(dir + "bar_score.png");
    float w = panel->width(), h = panel->height();
    kit::ResultArt art = kit::ResultArt::in_folder(dir);
    art.star_row_width = 663 - 75;
    art.star_step = 221;
    art.star_y = h;
    art.score_at = {w / 2, h / 2 - 20};
    art.score_font = "font/notif.ttf";
    art.score_size = 58;
    art.score_colour = {101, 43, 0, 255};
    art.buttons_apart = 200;
    art.buttons_y = 0;
    art.button_scale = 0.7f;
    return art;
}

class Layer : public engine::Layer {
public:
    bool init() {
        Rect v = visible_area();
        add(Sprite::create("hp/bg.png"))->set_position(v.centre());
        play_ = add(engine::Layer::create());
        play_->add(shell::back_button(kit::leave_to_origin), 10);

        time_ = kit::time_bar(play_, "game/game_pasang/bar_time.png",
                              {v.left() + v.size.width / 2, v.top() - 10}, anchor::top, {151, 47},
                              {101, 43, 0, 255});

        round_.hud.build_top_left(play_);

        float row_y = v.bottom() + v.size.height / 2 + 100;
        // The three slots from the left edge, 80 apart; closer together where the screen is
        // too narrow to hold them left of the piece.
        const float frame_w = Sprite::create(frame_picture)->width();
        const float piece_left = v.right() - 20 - frame_w;
        // Three pitches must fit between the 30 margin and the piece's frame. With a frame 200
        // wide and v from 0 to 960, piece_left is 740 and the pitch is 710 / 3, about 236, in
        // place of 280; the third slot then ends near 703, clear of the piece.
        const float pitch = std::min(frame_w + 80, (piece_left - v.left() - 30) / 3);
        for (int i = 0; i < 3; ++i) {
            auto frame = Sprite::create(frame_picture);
            float w = frame->width();
            frame->set_position(v.left() + 30 + w / 2 + i * pitch, row_y);
            frame->set_opacity(0);
            Vec2 at = frame->position();
            play_->add(frame);
            shadows_[i] = add_picture(at, 2);
            shadows_[i]->set_color(Color::black());
            colours_[i] = add_picture(at, 2);
            colours_[i]->set_visible(false);
            // Opacity 0 hides the hit area while its bounding box still serves the drop test in
            // ended.
            slot_hits_[i] = play_->add(Sprite::create(hit_picture), 1);
            slot_hits_[i]->set_position(at);
            slot_hits_[i]->set_opacity(0);
        }
        auto frame = Sprite::create(frame_picture);
        frame->set_position(v.right() - 20 - frame->width() / 2, row_y);
        frame->set_opacity(0);
        home_ = frame->position();
        play_->add(frame);
        piece_ = add_picture(home_, 6);
        piece_hit_ = play_->add(Sprite::create(hit_picture), 5);
        piece_hit_->set_position(home_);
        piece_hit_->set_opacity(0);

        round_.icon.build(play_, v.centre() + Vec2{0, 100});
        round_.build_result(this, play_, result_art(), shell::SceneId::game_puzzle_gambar,
                            "mainulang-game_puzzlegambar");
        // score_ is read through the lambda, so the countdown gets the value of the moment it asks
        // and not the 0 of the start.
        round_.countdown.start(this, time_, seconds, &round_.result, [this] { return score_; });
        round_.flight.build(this, &round_.hud);

        func_objek();
        shell::on_any_key_released(this, [] {
            kit::leave_to_origin();
            Globals::dari_mana = 999;
        });
        on_touches({.began = [this](const Touch& t) { return began(t.location); },
                    .moved = [this](const Touch& t) { moved(t.location); },
                    .ended = [this](const Touch&) { ended(); }});
        if (Globals::iklan_aktif) show_adsBannerBottom();
        return true;
    }

private:
    Sprite* add_picture(Vec2 at, int z) {
        auto s = Sprite::create("buah/belajar/objek/0.png");
        s->set_position(at);
        s->set_scale(picture_scale);
        return play_->add(s, z);
    }

    void func_objek() {
        puzzle_solved_ = false;
        solved_ = {};
        piece_->set_visible(true);
        entries_ = quiz_games::deal_three(quiz_games::picture_puzzle_ranges(Globals::dari_mana));
        const auto& table = quiz_games::picture_puzzle_table();
        const auto factors = quiz_games::size_order_factors(entries_);
        for (int i = 0; i < 3; ++i) {
            const std::string& picture = table[static_cast<size_t>(entries_[i])].picture;
            shadows_[i]->set_visible(true);
            shadows_[i]->set_picture(picture);
            colours_[i]->set_visible(false);
            colours_[i]->set_picture(picture);
            // life_size measures the sprite, so the new picture has to be in place first;
            // otherwise the scale would come from the last deal's picture.
            scales_[i] = life_size(shadows_[i], factors[static_cast<size_t>(i)]);
            shadows_[i]->set_scale(scales_[i]);
            colours_[i]->set_scale(scales_[i]);
        }
        target_ = random_int(0, 2);
        show_target();
    }

    // The piece shows the next silhouette still to fill.
    void set_ulang_jawaban() {
        // solved_ has to hold the slot just filled before this call. It is also made after the
        // third solve, with no slot left, and the result is used at once as an index, so it must
        // stay within 0 to 2.
        target_ = quiz_games::next_target(solved_, target_);
        show_target();
    }

    void show_target() {
        piece_->set_picture(
            quiz_games::picture_puzzle_table()[static_cast<size_t>(entries_[target_])].picture);
        piece_->set_scale(scales_[static_cast<size_t>(target_)]);
    }

    // The scale that draws a picture `factor` of the largest thing's extent; a picture that is
    // missing keeps the puzzle's own scale.
    static float life_size(Sprite* s, float factor) {
        const Size size = s->content_size();
        const float longer = std::max(size.width, size.height);
        // The longer side decides. A picture 400 by 300 with factor 1 gives 200 / 400 = 0.5, and
        // one 800 long with factor 0.5 gives 100 / 800 = 0.125, so it shows 100 long. The test
        // also keeps a size of 0 from dividing.
        return longer > 0 ? largest_extent * factor / longer : picture_scale;
    }

    bool began(Vec2 at) {
        // A hidden piece can't be taken up, which blocks drags between the third solve and the
        // next deal.
        dragging_ = piece_->shown() && piece_->bounding_box().contains(at) ? 0 : none;
        return true;
    }

    void moved(Vec2 at) {
        if (dragging_ == none) return;
        piece_->set_position(at);
        // The hit area follows the piece, since ended tests the area's box and not the piece's.
        piece_hit_->set_position(at);
    }

    void ended() {
        // Ends a glide home left from an earlier miss, which would otherwise go on moving the
        // piece after this drop.
        piece_->stop_all_actions();
        if (dragging_ == none) return;
        dragging_ = none;
        Rect hit = piece_hit_->bounding_box();
        int matched = -1;
        // Just the slot of target_ can match: lying over another silhouette counts as a miss even
        // if that one is unsolved.
        for (int i = 0; i < 3 && matched < 0; ++i)
            if (slot_hits_[i]->bounding_box().intersects(hit) && !solved_[i] && target_ == i)
                matched = i;
        // The hit area goes home with the piece, so a later tap in place matches nothing.
        piece_hit_->set_position(home_);
        if (matched < 0) {
            log("jawaban_1_salah");
            piece_->run(move_to(home_, 1s, Ease::back_out));
            return;
        }
        solve(matched);
        // A puzzle finished after the result panel has come up neither scores nor deals again.
        if (solved_[0] && solved_[1] && solved_[2] && !round_.result.shown() && !puzzle_solved_) {
            piece_->set_visible(false);
            puzzle_solved_ = true;
            ++score_;
            log("tampilkan_result");
            round_.icon.right([this] { func_objek(); }, 3, 1);
        }
    }

    void solve(int i) {
        solved_[i] = true;
        if (i < 2) log(i == 0 ? "jawaban_1_benar" : "jawaban_2_benar");
        piece_->set_position(home_);
        shadows_[i]->set_visible(false);
        colours_[i]->set_visible(true);
        sound().play("sfx/cring.mp3", false, 1.0f);
        Vec2 at = play_->to_world_space(shadows_[i]->position());
        shell::sun_burst(this, to_node_space(at));
        set_ulang_jawaban();
        round_.flight.fly(at, reward);
    }

    Node* play_ = nullptr;
    Label* time_ = nullptr;
    std::array<Sprite*, 3> shadows_{}, colours_{}, slot_hits_{};
    Sprite* piece_ = nullptr;
    Sprite* piece_hit_ = nullptr;
    Vec2 home_;
    // Indexes into picture_puzzle_table(), one for each slot.
    std::array<int, 3> entries_{};
    std::array<float, 3> scales_{picture_scale, picture_scale, picture_scale};
    std::array<bool, 3> solved_{};
    bool puzzle_solved_ = false;
    // The slot whose picture the piece shows now, 0 to 2.
    int target_ = 0;
    int dragging_ = none;
    int score_ = 0;
    kit::TimedRound round_;
};

}  // namespace

Ptr<Scene> createScene() { return shell::make_layer_scene<Layer>("game_puzzle_gambar"); }

}  // namespace game_puzzle_gambar
