// Match-three played through drags on the screen: the board is read from the fruit shown,
// a crushing swap is dragged until the clock runs out, and the coins, the score and the stars
// follow the pieces crushed.
#include "action_games/match_three.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "action_games/match_board.hpp"
#include "action_support.hpp"
#include "engine/canvas.hpp"
#include "engine/inspect.hpp"
#include "engine/random.hpp"
#include "engine/stage.hpp"
#include "engine/store.hpp"
#include "engine/texture.hpp"
#include "shell/globals.hpp"
#include "shell/wallet.hpp"
#include "support/play_to_end.hpp"

namespace {

using action_games::Cell;
using action_games::MatchBoard;
using shell::SceneId;

// The tests work from the fruit on screen, through the readers shared with the other play-through
// tests, so a board that differs from its picture shows up as a failed swap.
class MatchThree : public test::ActionTest {
protected:
    using Screen = test::play::MatchScreen;
    // The board as the fruit on screen show it.
    static Screen read_board() { return test::play::match_read_board(); }
    // A swap that makes no line.
    static std::optional<std::pair<Cell, Cell>> a_dud(const MatchBoard& b) {
        // Tries the swaps along the bottom row, each on its own copy. The board must be at rest,
        // since a line already on it would make each trial look like a match, and the caller must
        // allow for no result.
        for (int x = 0; x + 1 < b.columns(); ++x) {
            MatchBoard trial = b;
            trial.swap({x, 0}, {x + 1, 0});
            if (trial.lines().empty()) return std::make_pair(Cell{x, 0}, Cell{x + 1, 0});
        }
        return std::nullopt;
    }
    int crushed_pieces() const {
        int n = 0;
        // Lines such as "crush 3" and "crush 4" add up to 7. "crush over!" has the same beginning
        // and is left out because stoi would throw on its text.
        for (const auto& s : traced("log"))
            if (s.rfind("crush ", 0) == 0 && s != "crush over!") n += std::stoi(s.substr(6));
        return n;
    }
    // The coins go into the store before the scene opens. A failed ASSERT in here returns from
    // this helper alone, and the calling test goes on.
    void start(int coins) {
        engine::store().set_int("coin", coins);
        open(SceneId::tigaMatchGameScene);
        ASSERT_TRUE(shows("game/game_3_match/tutor/hand.png"));
        EXPECT_TRUE(traced("sound", "sfx/voice/narasi_3_match.mp3"));
        wait(3);
        EXPECT_TRUE(shows("00:00")) << "the clock waits for the tutorial";
        tap("game/fruit/tutor/b_lanjut.png");
        wait(1.1);
        EXPECT_TRUE(shows("03:00"));
    }
};

TEST_F(MatchThree, SwapsCrushUntilTimeRunsOutAndEachPiecePaysFive) {
    engine::seed_random(11);
    ads_on();
    start(40);
    EXPECT_TRUE(host_called("show_ads_bannerBottom"));

    // A swap that makes no line moves back and changes nothing.
    Screen before = read_board();
    // Taken from the board just read, so the two cells are known to make no line, and the warning
    // can be put down to this swap.
    auto idle = a_dud(before.board);
    ASSERT_TRUE(idle);
    drag(before.centre(idle->first), before.centre(idle->second));
    wait(0.6);
    EXPECT_TRUE(traced("sound", "sfx/warning.mp3"));
    Screen after = read_board();
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 3; ++y) EXPECT_EQ(after.board.at({x, y}), before.board.at({x, y}));

    int swaps = 0;
    // 80 swaps of 2.4 s take 192 s, longer than the three minutes on the clock, so the limit is
    // just a guard against a result that does not come.
    while (!shows("Result") && swaps < 80) {
        // Read afresh each turn, as the last cascade has moved pieces and brought in random ones.
        Screen s = read_board();
        auto move = s.board.a_move();
        ASSERT_TRUE(move) << "a live board always has a move";
        drag(s.centre(move->first), s.centre(move->second));
        ++swaps;
        wait(2.4);  // the crush, the falls and any cascade
        // A board without a move is shuffled by the game. The longer wait lets that finish, since
        // the next turn insists on finding a move.
        if (shows("Tidak bisa mencocokkan lagi, Mengacak ulang!")) wait(3.2);
    }
    EXPECT_GT(swaps, 20);
    // Let the clock run out.
    wait(200);
    ASSERT_TRUE(shows("Result"));
    // Copied now because the replay below sets the score back to 0. For 12 pieces crushed it would
    // be 60, and the coins 40 + 60 = 100.
    const int score = tigaMatchGameScene::score();
    EXPECT_GT(crushed_pieces(), 0);
    EXPECT_EQ(score, 5 * crushed_pieces());
    EXPECT_EQ(shell::coins(), 40 + score);
    EXPECT_TRUE(shows(std::to_string(score)));
    EXPECT_EQ(host_count("show_interAds"), 1);
    EXPECT_EQ(static_cast<int>(shown_under("game/game_3_match/result/b_1.png").size()),
              tigaMatchGameScene::stars_for(score));

    // The coins are kept; the replay sends its event and starts afresh.
    tap("game/game_3_match/no_time/b_reload.png");
    wait(0.6);
    EXPECT_TRUE(host_called("log_FB_ui mainulang-game_3match"));
    EXPECT_EQ(scene_name(), "tigaMatchGameScene");
    EXPECT_EQ(tigaMatchGameScene::score(), 0);
    EXPECT_EQ(engine::store().get_int("coin"), 40 + score);
}

// The boxes of the quads drawn with pictures under `prefix`, each cut to the masks it is drawn
// inside (a mask counts by its quads' bounding box), in scene points.
std::vector<engine::Rect> drawn_boxes(std::string_view prefix) {
    // The scene is drawn into a canvas and its vertices are read, because shown_under gives a
    // picture's whole box even where a mask hides part of it.
    engine::Canvas canvas(engine::visible_area());
    engine::stage().scene()->visit(canvas);
    auto box_of = [&](std::uint32_t first, std::uint32_t count) {
        // The limits start inside out, so the first vertex sets all four of them.
        float l = 1e9f, b = 1e9f, r = -1e9f, t = -1e9f;
        for (std::uint32_t i = first; i < first + count; ++i) {
            const engine::Vertex& v = canvas.vertices()[i];
            l = std::min(l, v.x), r = std::max(r, v.x), b = std::min(b, v.y), t = std::max(t, v.y);
        }
        return engine::Rect{{l, b}, {r - l, t - b}};
    };
    auto cut = [](engine::Rect a, engine::Rect m) {
        // Keeps the part two boxes share. A box from 100 to 230 under a mask from 0 to 200 keeps
        // 100 to 200. Where they do not meet the size is held at 0, and the caller drops the box.
        const float l = std::max(a.left(), m.left()), r = std::min(a.right(), m.right());
        const float b = std::max(a.bottom(), m.bottom()), t = std::min(a.top(), m.top());
        return engine::Rect{{l, b}, {std::max(0.f, r - l), std::max(0.f, t - b)}};
    };
    std::vector<engine::Rect> masks, out;
    std::optional<engine::Rect> drawing_mask;
    // Masks nest, so the open ones are kept as a stack: a finished mask is pushed at mask_end and
    // popped at clip_end. The push has to come before the reset, which empties the box being
    // gathered.
    for (const engine::DrawCommand& c : canvas.commands()) {
        if (c.kind == engine::DrawCommand::mask_begin) drawing_mask.emplace();
        if (c.kind == engine::DrawCommand::mask_end) masks.push_back(*drawing_mask);
        if (c.kind == engine::DrawCommand::mask_end) drawing_mask.reset();
        if (c.kind == engine::DrawCommand::clip_end) masks.pop_back();
        if (c.kind != engine::DrawCommand::quads) continue;
        // Quads drawn between mask_begin and mask_end give the mask its shape and are not pictures
        // on the screen, so they are never reported.
        if (drawing_mask) {
            *drawing_mask = box_of(c.first, c.count);
            continue;
        }
        if (!c.texture || c.texture->path().rfind(prefix, 0) != 0) continue;
        // One command may draw many fruit. Taking four vertices at a time gives each its own box:
        // 12 vertices make three boxes, not one box around them all.
        for (std::uint32_t q = c.first; q < c.first + c.count; q += 4) {
            engine::Rect box = box_of(q, 4);
            for (const auto& m : masks) box = cut(box, m);
            if (box.size.width > 0 && box.size.height > 0) out.push_back(box);
        }
    }
    return out;
}

TEST_F(MatchThree, FallingFruitStayInsideTheBoardOnAWideScreen) {
    // Set before the scene opens, so it is laid out for the wide screen from the start.
    engine::stage().set_screen_size(1600, 720);
    engine::seed_random(11);
    start(0);
    const auto bar = shown_under("game/game_3_match/bar_time/bar.png");
    ASSERT_EQ(bar.size(), 1u);
    Screen s = read_board();
    const engine::Rect board{s.origin, {8 * 130.0f, 3 * 130.0f}};
    int frames_with_fruit_above = 0;
    for (int swap = 0; swap < 3; ++swap) {
        s = read_board();
        auto move = s.board.a_move();
        ASSERT_TRUE(move);
        drag(s.centre(move->first), s.centre(move->second));
        // 150 frames make 2.5 s, enough for the crush and the falls. Stepping one frame at a time
        // catches fruit halfway down, which a single long wait would miss.
        for (int frame = 0; frame < 150; ++frame) {
            wait(1.0 / 60);
            for (const engine::Rect& f : drawn_boxes("a_buah/")) {
                EXPECT_FALSE(f.intersects(bar[0].box)) << "frame " << frame;
                EXPECT_LE(f.top(), board.top() + 0.5f) << "frame " << frame;
            }
            // These are the uncut boxes. Counting those above the board proves that the mask had
            // something to hide, as the checks above would also pass if no fruit ever rose over
            // the edge.
            for (const auto& f : shown_under("a_buah/"))
                if (f.box.top() > board.top() + 1) ++frames_with_fruit_above;
        }
    }
    EXPECT_GT(frames_with_fruit_above, 0) << "new fruit start above the board and fall in";
}

TEST_F(MatchThree, StarsFollowTheScore) {
    // Pieces pay five each, so 205 and 505 are the first scores that can be reached past 200 and
    // 500. A score of 0 still earns one star.
    struct Case {
        int score, stars;
    } cases[] = {{0, 1}, {200, 1}, {205, 2}, {500, 2}, {505, 3}};
    for (auto c : cases) EXPECT_EQ(tigaMatchGameScene::stars_for(c.score), c.stars) << c.score;
}

TEST_F(MatchThree, ATouchOnTheBoardsEdgeOrDuringTheTutorialSelectsNothing) {
    engine::seed_random(4);
    open(SceneId::tigaMatchGameScene);
    // Dragging before the tutorial is closed moves nothing.
    wait(0.5);
    tap("game/fruit/tutor/b_lanjut.png");
    wait(0.5);
    Screen s = read_board();
    // The board's far corner, which belongs to no cell. The second drag starts on the right edge
    // and ends over column 6 (900 / 130 is 6.9), so where a touch begins decides whether anything
    // is selected.
    const engine::Vec2 corner = s.origin + engine::Vec2{1040, 390};
    drag(corner, corner - engine::Vec2{130, 0});
    drag(s.origin + engine::Vec2{1040, 60}, s.origin + engine::Vec2{900, 60});
    wait(0.5);
    EXPECT_EQ(log_count("pos ["), 0);
    EXPECT_FALSE(traced("sound", "sfx/warning.mp3"));
}

TEST_F(MatchThree, BackAndKeysLeaveWithTheInterstitial) {
    ads_on();
    open(SceneId::tigaMatchGameScene);
    wait(0.5);
    tap("game/fruit/tutor/b_lanjut.png");
    wait(0.1);
    tap("game/fruit/b_back.png");
    wait(0.6);
    EXPECT_EQ(scene_name(), "hp");
    EXPECT_EQ(host_count("show_interAds"), 1);
    EXPECT_TRUE(traced("sound", "sfx/click.mp3"));

    open(SceneId::tigaMatchGameScene);
    back_key();  // also while the tutorial is up
    wait(0.6);
    EXPECT_EQ(scene_name(), "hp");
    // The count runs on over both visits, so 2 means one interstitial for each way of leaving.
    EXPECT_EQ(host_count("show_interAds"), 2);
}

}  // namespace
