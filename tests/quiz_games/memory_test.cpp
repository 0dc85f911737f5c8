// Memory cards played through touches: ten deals with a wrong pair in each, the coins, the
// win that the countdown no longer covers, time running out, and every way out.
#include <algorithm>
#include <map>
#include <set>

#include "engine/log.hpp"
#include "engine/random.hpp"
#include "quiz_games/memory_deal.hpp"
#include "quiz_support.hpp"
#include "shell/globals.hpp"
#include "support/play_to_end.hpp"

namespace {

using shell::SceneId;
using varezozu::Globals;

constexpr const char* tutor_close = "game/memory/tutor/b_close.png";

// Plays by looking: the cards still closed are read from the screen with the picture each hides,
// so pairs are known before the first touch. The pictures seen are gathered over all deals.
class Memory : public test::QuizTest {
protected:
    using Card = test::play::MemoryCard;
    // The face-down cards on screen with what each hides.
    static std::vector<Card> closed_cards() { return test::play::memory_closed_cards(); }
    // One deal after its face-up show: a wrong pair first where there is one, then every pair.
    void play_deal(int pairs) {
        // Just past the face-up show; before it ends the cards are not all face down and the count
        // below would fall short.
        wait(3.05);
        std::vector<Card> cards = closed_cards();
        ASSERT_EQ(cards.size(), static_cast<size_t>(2 * pairs));
        std::map<std::string, std::vector<engine::Vec2>> by_picture;
        for (const Card& c : cards) by_picture[c.picture].push_back(c.at);
        ASSERT_EQ(by_picture.size(), static_cast<size_t>(pairs)) << "each picture twice";
        for (const Card& c : cards) pictures.insert(c.picture);
        // A single pair has no wrong partner, so the first deal goes without a mismatch and ten
        // deals log nine.
        if (pairs >= 2) {
            auto first = by_picture.begin(), second = std::next(first);
            tap(first->second[0]);
            tap(second->second[0]);
            // This card is the partner of the second one. Were the touch taken, a pair could match
            // and fewer cards would be closed at the count below.
            tap(second->second[1]);  // a third card while the two are open: ignored
            wait(1.7);
            EXPECT_EQ(closed_cards().size(), cards.size()) << "the wrong pair closes again";
        }
        // The places read at the start still hold, since the wrong pair has closed where it lay.
        // No wait stands between pairs, so the game must take the next touch straight after a
        // match.
        for (auto& [picture, at] : by_picture) {
            tap(at[0]);
            tap(at[1]);
        }
    }
    std::set<std::string> pictures;
};

TEST_F(Memory, TenDealsPayFivePerPairAndTheWinStands) {
    Globals::dari_mana = 1;  // from the fruit cards
    Globals::jenis_materi_uji = 4;
    open(SceneId::game_memory);
    Globals::iklan_aktif = true;  // the hub's seeding has run by now
    tap(tutor_close);
    // Read before the first pair is found, as the total is checked against it after the last deal.
    const int coins = shell::coins();
    for (int pairs = 1; pairs <= 10; ++pairs) {
        play_deal(pairs);
        if (HasFatalFailure()) return;
        // Clearing a deal raises the level shown to the next deal's number of pairs; after the
        // tenth there is no next one.
        if (pairs < 10) {
            EXPECT_TRUE(shows(std::to_string(pairs + 1))) << "the level";
        }
    }
    wait(2);
    EXPECT_TRUE(shows("10")) << "the level stays at the last deal's";
    EXPECT_FALSE(shows("11"));
    // Ten deals hold 1 + 2 + ... + 10 = 55 pairs, which at five coins each makes 275.
    EXPECT_EQ(shell::coins(), coins + 5 * 55);
    EXPECT_EQ(count("log", "not_match card"), 9);
    // rfind with position 0 can only match at the start, so this asks whether the path begins with
    // the fruit folder.
    for (const std::string& p : pictures) EXPECT_EQ(p.rfind("buah/belajar/objek/", 0), 0u) << p;
    EXPECT_EQ(host_calls("show_interAds"), 3) << "before deals 3, 6 and 9";
    EXPECT_TRUE(shows("game/memory/result/bar.png"));
    // Longer than 300 seconds, the largest countdown that the rules test below expects, so a
    // countdown still running would have ended.
    wait(320);
    EXPECT_FALSE(shows("game/memory/no_time/icon.png")) << "time up never covers the win";
    tap(fruit_menu);
    wait(1);
    EXPECT_EQ(scene_name(), "belajar_buah");
}

TEST_F(Memory, CountdownWaitsForTheTutorialThenTimeRunsOut) {
    Globals::dari_mana = 1;
    Globals::jenis_materi_uji = 4;
    open(SceneId::game_memory);
    // The first deal has 20 seconds, so a countdown running behind the tutorial would have run out
    // by now.
    wait(30);
    EXPECT_FALSE(shows("game/memory/no_time/icon.png"));
    tap(tutor_close);
    // The 20 seconds of the one-pair deal and a little more for the sign to appear.
    wait(21.5);
    EXPECT_TRUE(shows("game/memory/no_time/icon.png"));
    EXPECT_TRUE(closed_cards().empty());
    tap("game/memory/no_time/b_reload.png");
    wait(1);
    EXPECT_EQ(scene_name(), "game_memory");
    EXPECT_EQ(host_calls("log_FB_ui mainulang-memory"), 1);
    EXPECT_EQ(Globals::dari_mana, 1) << "a replay keeps its origin";
    // The replay shows the tutorial again, and its countdown waits for this tap too.
    tap(tutor_close);
    wait(21.5);
    EXPECT_FALSE(shows("game/memory/no_time/b_menu.png")) << "the fruit's symbol, not a house";
    tap(fruit_menu);
    wait(1);
    EXPECT_EQ(scene_name(), "belajar_buah");
}

TEST_F(Memory, BackFollowsTheOriginWithoutStoppingTheSound) {
    // Origins 0 and 999 both lead to "hp", while 1 leads back to the fruit page; each is tried
    // with the button and with the key.
    const std::pair<int, const char*> cases[] = {{0, "hp"}, {1, "belajar_buah"}, {999, "hp"}};
    for (auto [origin, target] : cases)
        for (bool key : {false, true}) {
            SetUp();
            Globals::dari_mana = origin;
            Globals::jenis_materi_uji = 4;
            open(SceneId::game_memory);
            wait(0.5);
            press_back(key);
            wait(1);
            EXPECT_EQ(scene_name(), target) << origin;
            TearDown();
        }
}

TEST(MemoryRules, RandomMaterialSkipsArabicLettersOnlyWhileMengajiIsOff) {
    std::set<int> off, on;
    int skipped = 0;
    // The sink adds one for each matching log line. It holds references to this test's locals, so
    // it must be taken off before they go out of scope.
    engine::set_trace_sink(
        [&](std::string_view, std::string_view text) { skipped += text == "ada_materi_mengaji"; });
    // Seeding anew each round makes the draws repeatable, and 600 rounds are plenty for every one
    // of twelve materials to turn up.
    for (std::uint32_t seed = 1; seed <= 600; ++seed) {
        engine::seed_random(seed);
        off.insert(quiz_games::memory_material(0, 0, false));
        on.insert(quiz_games::memory_material(999, 3, true));
    }
    engine::set_trace_sink(nullptr);
    EXPECT_GT(skipped, 0) << "a draw of the Arabic letters is logged and drawn again";
    // Twelve materials, 0 to 11, less number 7, which is drawn again while the flag is off.
    EXPECT_EQ(off.size(), 11u);
    EXPECT_EQ(off.count(7), 0u);
    EXPECT_EQ(on.size(), 12u);
    EXPECT_EQ(*on.rbegin(), 11) << "never past the twelve drawn materials";
    // A material asked for by its own topic is returned as it is: the flag only bears on random
    // draws.
    EXPECT_EQ(quiz_games::memory_material(16, 7, false), 7) << "the Arabic-letter cards ask for it";
    EXPECT_EQ(quiz_games::memory_material(1, 4, false), 4);
}

TEST(MemoryRules, LayoutCentresEveryDeckAndKeepsColumns) {
    // The visible area at 16:9: its top is at 58.5 + 906 = 964.5 and its middle at x = 805, the
    // value every deck is centred on.
    const engine::Rect screen{{0, 58.5f}, {1610, 906}};
    for (int pairs = 1; pairs <= 10; ++pairs) {
        // Cards are wide up to five pairs and narrower from six on; the tests below use the same
        // split.
        const float w = pairs <= 5 ? 276 : 184;
        auto homes = quiz_games::memory_layout(pairs, w, screen);
        ASSERT_EQ(homes.size(), static_cast<size_t>(2 * pairs));
        float left = homes[0].x, right = homes[0].x;
        for (auto h : homes) left = std::min(left, h.x), right = std::max(right, h.x);
        EXPECT_FLOAT_EQ((left + right) / 2, 805) << pairs;
        // A home's y is the card's top edge, here 964.5 - 120 = 844.5, while its x is the card's
        // middle.
        EXPECT_FLOAT_EQ(homes[0].y, screen.top() - 120);
        for (size_t i = 0; i < homes.size(); ++i)
            for (size_t j = i + 1; j < homes.size(); ++j)
                EXPECT_FALSE(homes[i] == homes[j]) << pairs << ": two cards share a place";
    }
    auto ten = quiz_games::memory_layout(10, 184, screen);
    EXPECT_EQ(ten[16].x, ten[0].x) << "the short last row stands under the first columns";
    // The third row: two steps of 200 below the first, which stands at 120 under the top.
    EXPECT_EQ(ten[16].y, screen.top() - 520);
    EXPECT_EQ(quiz_games::memory_countdown(1), 20);
    EXPECT_EQ(quiz_games::memory_countdown(5), 60);
    // The time jumps between five and six pairs, from 60 to 200 seconds, so both sides of the step
    // are checked.
    EXPECT_EQ(quiz_games::memory_countdown(6), 200);
    EXPECT_EQ(quiz_games::memory_countdown(11), 300);
}

// Each deal stands in the middle of the room between the bars (120 below the top) and 20 above
// the foot, lowered as a block, or at its table's rows where it fills that room; never past the
// foot. One pair at 16:9 was dealt across the top third with the rest of the screen empty.
TEST(MemoryRules, DealsStandInTheMiddleOfTheRoomUnderTheBars) {
    const engine::Rect shapes[] = {
        {{123.5f, 0}, {1363, 1023}}, {{0, 58.5f}, {1610, 906}}, {{0, 149}, {1610, 725}}};
    for (const engine::Rect& v : shapes)
        for (int pairs = 1; pairs <= 10; ++pairs) {
            const float w = pairs <= 5 ? 276 : 184, h = pairs <= 5 ? 284 : 190;
            const auto homes = quiz_games::memory_layout(pairs, w, v);
            const float drop = quiz_games::memory_drop(pairs, h, v);
            float top = homes[0].y, foot = homes[0].y;
            for (auto home : homes) top = std::max(top, home.y), foot = std::min(foot, home.y);
            // y grows upwards, so lowering the block subtracts. The foot also loses a card's
            // height, because homes hold top edges.
            top -= drop;
            foot -= drop + h;
            EXPECT_GE(drop, 0) << pairs;
            EXPECT_GE(foot, v.bottom()) << pairs << " pairs in " << v.size.height;
            // Equal gaps above and below are asked only of a block that was lowered; one that
            // fills the room stays at its rows and may reach into the 20 above the foot.
            if (drop > 0) {
                EXPECT_NEAR(v.top() - 120 - top, foot - (v.bottom() + 20), 0.01f) << pairs;
            }
        }
    // The room runs from 844.5 down to 78.5, which is 766 high. One row of 284 leaves 482, half of
    // it above the cards, so the drop comes to 241.
    EXPECT_GT(quiz_games::memory_drop(1, 284, shapes[1]), 200);
    // Here the room is 754 - 169 = 585 high, but three rows take 400 + 190 = 590, so nothing is
    // left to lower. The foot is then at 164, still above the screen's 149.
    EXPECT_EQ(quiz_games::memory_drop(10, 190, shapes[2]), 0) << "the fullest deal fills 20:9";
}

// Dealt about the screen's middle at the row scale, every card of the long deals lies within a
// 4:3 screen; at 16:9 and 20:9 nothing is scaled.
TEST(MemoryRules, LongRowsScaleToANarrowScreen) {
    // All three shapes have their middle at x = 805; only the narrow one cuts the sides, leaving
    // 681.5 on each side of it.
    const engine::Rect narrow{{123.5f, 0}, {1363, 1023}}, wide{{0, 58.5f}, {1610, 906}},
        wider{{0, 149}, {1610, 725}};
    const float w = 184;
    for (int pairs = 1; pairs <= 10; ++pairs) {
        EXPECT_EQ(quiz_games::memory_row_scale(pairs, pairs <= 5 ? 276 : w, wide), 1) << pairs;
        EXPECT_EQ(quiz_games::memory_row_scale(pairs, pairs <= 5 ? 276 : w, wider), 1) << pairs;
    }
    for (int pairs : {8, 10}) {
        const float scale = quiz_games::memory_row_scale(pairs, w, narrow);
        EXPECT_LT(scale, 1) << pairs;
        const engine::Vec2 mid = narrow.centre();
        for (engine::Vec2 home : quiz_games::memory_layout(pairs, w, narrow)) {
            // Scaling about the middle shrinks a card's distance and its width together: an edge
            // 700 out at a scale of 0.9 lands 630 out, inside the 681.5 that are seen.
            const float left = mid.x + (home.x - w / 2 - mid.x) * scale;
            const float right = mid.x + (home.x + w / 2 - mid.x) * scale;
            EXPECT_GE(left, narrow.left()) << pairs;
            EXPECT_LE(right, narrow.right()) << pairs;
        }
    }
}

}  // namespace
