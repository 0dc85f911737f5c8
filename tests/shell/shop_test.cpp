/*
 * Plays the shop scene and the capsule scene through touches and the back key, then judges them by
 * the store, the traced sounds and messages, the host's event calls and the scenes asked for. The
 * capsule's kind and the place to return to travel between the scenes in `varezozu::Globals`, so
 * the tests set or read them there. Most tests loop over cases inside one body, and each such pass
 * starts with `fresh()` and ends with `TearDown()`. Waits are counted in 60 Hz frames, so the
 * checks just before and after a moment pin down when it happens.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/random.hpp"
#include "shell/gacha.hpp"
#include "shell/nodes.hpp"
#include "shell/scene_requests.hpp"
#include "support/app_fixture.hpp"

namespace {

using shell::SceneId;

constexpr const char* notice = "varezozu/selection/notif/no_coin.png";
constexpr const char* no_coin_message =
    "pesan\tUntuk mendapatkan COIN\nkamu harus bermain game di menu Bermain";

class Shop : public test::AppTest {
protected:
    // Gives a loop pass its own store, globals and random seed, since gtest runs `SetUp` by itself
    // only once per test. `SetUp` goes on working after it has installed the trace sink, so both
    // records are emptied again here.
    void fresh() {
        SetUp();
        lines.clear();
        host.calls.clear();
    }
    // Counts exact matches of the whole text, so a test can tell a sound played once from one
    // played twice.
    int count(std::string_view kind, std::string_view text) const {
        int n = 0;
        for (const auto& s : traced(kind)) n += s == text;
        return n;
    }
    // `RecordingHost` stores a call as the method, a space and the text, so the event must match
    // to its last letter.
    bool asked(const std::string& event) const {
        for (const auto& c : host.calls)
            if (c == "log_FB_ui " + event) return true;
        return false;
    }
    // The capsule scene of that kind, after the shop has sold it.
    void open_capsule(int kind, int from_menu = 0) {
        // The kind has to be set before `open()`, which builds the scene.
        app::prepare_direct_open();
        varezozu::Globals::jenis_gacha_yg_diopen = kind;
        varezozu::Globals::from_menu = from_menu;
        open(SceneId::open_gacha);
        varezozu::Globals::from_menu = from_menu;  // open() seeds as after a hub visit
    }
    // Finds hidden nodes too, unlike `shows()` and `tap()`, so a test can ask a node whether it is
    // shown.
    const engine::Node* find(std::string_view picture) const { return test::find_node(picture); }
    // A failed ASSERT in here leaves only this helper; the calling test runs on.
    void press(std::string_view picture) {
        const engine::Node* n = find(picture);
        ASSERT_TRUE(n) << picture;
        tap(test::node_centre(n));
    }
    std::string capsule_picture(int kind) const { return "Gacha/" + std::to_string(kind) + ".png"; }
};

TEST_F(Shop, BuysOnlyWithEnoughCoins) {
    struct Case {
        int coins, kind;
        bool bought;
    };
    // Each kind is tried one coin short and with exactly its price: 199 coins leave kind 0 unsold,
    // while 200 buy it and leave 0.
    const Case cases[] = {{199, 0, false}, {200, 0, true},  {249, 1, false},
                          {250, 1, true},  {299, 2, false}, {300, 2, true}};
    for (const Case& c : cases) {
        fresh();
        app::prepare_direct_open();
        engine::store().set_int("coin", c.coins);
        open(SceneId::toko);
        ASSERT_TRUE(shows(std::to_string(c.coins)));  // the coin bar
        test::SceneRequests requests;
        press("varezozu/shop/item_anak/" + std::to_string(c.kind) + ".png");
        const shell::Capsule& capsule = shell::capsules[static_cast<size_t>(c.kind)];
        // Expected for both outcomes: the event is sent even when the coins do not suffice.
        EXPECT_TRUE(asked(capsule.bought_event)) << c.coins;
        if (c.bought) {
            EXPECT_EQ(engine::store().get_int("coin"), c.coins - capsule.price);
            EXPECT_EQ(count("sound", "sfx/click.mp3"), 1);
            EXPECT_EQ(varezozu::Globals::jenis_gacha_yg_diopen, c.kind);
            // The request is made at the press itself; the scene changes a little later, hence the
            // wait before its name is read.
            EXPECT_EQ(requests.ids, std::vector<SceneId>{SceneId::open_gacha});
            wait(0.6);
            EXPECT_EQ(scene_name(), "open_gacha");
            EXPECT_TRUE(shows(capsule_picture(c.kind)));
        } else {
            EXPECT_EQ(engine::store().get_int("coin"), c.coins);
            EXPECT_EQ(count("sound", "sfx/notif/notif.mp3"), 1);
            EXPECT_EQ(count("sound", "sfx/click.mp3"), 0);
            EXPECT_EQ(traced("message"), std::vector<std::string>{no_coin_message});
            EXPECT_TRUE(requests.ids.empty());
            // The notice bounces in, stays four seconds and shrinks away.
            wait(0.5);
            EXPECT_TRUE(shows(notice));
            // The checks fall about 0.5, 4.5 and 5 seconds after the press: shown, still shown,
            // gone.
            wait(4.0);
            EXPECT_TRUE(shows(notice));
            wait(0.5);
            EXPECT_FALSE(shows(notice));
            EXPECT_EQ(scene_name(), "toko");
        }
        // Ends the scene and removes this pass's folder before the next `fresh()` makes another.
        // If an ASSERT leaves the loop early, gtest's own `TearDown` does this.
        TearDown();
    }
}

// The coins and the character go in one write: the moment the capsule is paid for, its
// character is owned and chosen, and the capsule's show only reveals that one.
TEST_F(Shop, ACapsuleIsAwardedInTheWriteThatPaysForIt) {
    for (int kind = 0; kind < 3; ++kind) {
        fresh();
        const shell::Capsule& c = shell::capsules[static_cast<size_t>(kind)];
        app::prepare_direct_open();
        // The 5 spare coins show that exactly the price is taken.
        engine::store().set_int("coin", c.price + 5);
        // No capsule awards 28, so a purchase that awarded nothing would fail the range checks
        // below.
        engine::store().set_int("select_char", 28);
        open(SceneId::toko);
        press("varezozu/shop/item_anak/" + std::to_string(kind) + ".png");
        ASSERT_EQ(engine::store().get_int("coin"), 5);
        // Read before the capsule scene has opened, so this id can only come from the purchase.
        const int id = engine::store().get_int("select_char");
        EXPECT_GE(id, c.first) << kind;
        EXPECT_LE(id, c.last) << kind;
        EXPECT_EQ(engine::store().get_int("status_karakter_" + std::to_string(id)), 1);
        wait(0.6);
        tap(capsule_picture(kind));
        wait(4.1);
        // Still the same id after the show: opening a paid capsule must not draw again.
        EXPECT_EQ(engine::store().get_int("select_char"), id);
        EXPECT_TRUE(shows("char/" + std::to_string(id) + "/head.png"));
        TearDown();
    }
}

TEST_F(Shop, ParentsTabOnlyWhenTheShopIsSetActive) {
    for (bool active : {false, true}) {
        fresh();
        app::prepare_direct_open();
        engine::store().set_bool("toko_aktif", active);
        open(SceneId::toko);
        // Both tabs exist in either case and are only hidden; the lines below dereference them, so
        // a missing one must stop the test.
        ASSERT_TRUE(find("varezozu/shop/b_anak.png") && find("varezozu/shop/b_ortu.png"));
        EXPECT_EQ(find("varezozu/shop/b_anak.png")->shown(), active);
        EXPECT_EQ(find("varezozu/shop/b_ortu.png")->shown(), active);
        auto shown = engine::shown_nodes();
        const engine::ShownNode* panel = engine::find_shown(shown, "varezozu/shop/bar_anak.png");
        ASSERT_TRUE(panel);
        float centre_y = engine::visible_area().centre().y;
        // With the tabs shown the panel stands 35 points lower: a centre at 360 would put it at
        // 325. The floats are compared exactly.
        EXPECT_EQ(panel->box.centre().y, active ? centre_y - 35 : centre_y);
        if (active) {
            test::SceneRequests requests;
            press("varezozu/shop/b_anak.png");  // the tab already open does nothing
            EXPECT_TRUE(requests.ids.empty());
            press("varezozu/shop/b_ortu.png");
            // Offline the tab's document fails at once and it goes back to the shop later.
            ASSERT_FALSE(requests.ids.empty());
            // Only the first request is checked, because the way back to the shop may add another.
            EXPECT_EQ(requests.ids.front(), SceneId::sc_toko);
        }
        TearDown();
    }
}

// Both scenes go back to where the shop was opened from; the shop by button or key, the
// capsule scene by a touch once the character is shown.
TEST_F(Shop, ReturnsToWhereItWasOpenedFrom) {
    struct Case {
        int from_menu;
        std::vector<SceneId> asked;
    };
    // 7 stands for a value with no place to return to: nothing is asked for, though the sounds
    // checked below are still expected.
    const Case cases[] = {{0, {SceneId::varezozu}}, {1, {SceneId::game_lo_1}}, {7, {}}};
    enum class Way { button, key, capsule };
    for (const Case& c : cases) {
        for (Way way : {Way::button, Way::key, Way::capsule}) {
            fresh();
            if (way == Way::capsule) {
                open_capsule(0, c.from_menu);
                tap(capsule_picture(0));
                wait(4.3);
            } else {
                open(SceneId::toko);
                // Set after `open()`, which seeds it anew, so the shop has to read it on leaving
                // and not when it is built.
                varezozu::Globals::from_menu = c.from_menu;
            }
            test::SceneRequests requests;
            if (way == Way::button) tap("multi_tombol/b_back.png");
            if (way == Way::key) back_key();
            if (way == Way::capsule) tap({100, 100});
            EXPECT_EQ(requests.ids, c.asked) << c.from_menu << " " << static_cast<int>(way);
            // Only the button clicks; the key leaves silently and the capsule scene has a sound of
            // its own.
            EXPECT_EQ(count("sound", "sfx/click.mp3"), way == Way::button ? 1 : 0);
            EXPECT_EQ(count("sound", "sfx/open_gacha/click.mp3"), way == Way::capsule ? 1 : 0);
            TearDown();
        }
    }
}

TEST_F(Shop, EachCapsuleDrawsOnlyFromItsOwnCharacters) {
    for (int kind = 0; kind < 3; ++kind) {
        const shell::Capsule& c = shell::capsules[static_cast<size_t>(kind)];
        std::set<int> drawn;
        for (std::uint32_t seed = 1; seed <= 400; ++seed) {
            // Seeding before each draw makes a failure repeatable from the seed in its message.
            engine::seed_random(seed);
            std::optional<int> id = shell::award_character(kind);
            ASSERT_TRUE(id);
            ASSERT_GE(*id, c.first) << kind << " seed " << seed;
            ASSERT_LE(*id, c.last) << kind << " seed " << seed;
            EXPECT_EQ(engine::store().get_int("status_karakter_" + std::to_string(*id)), 1);
            EXPECT_EQ(engine::store().get_int("select_char"), *id);
            drawn.insert(*id);
        }
        // With every id inside the range, a full count means each character came up at least once:
        // a range of 4 to 9 would need 6 different ids.
        EXPECT_EQ(static_cast<int>(drawn.size()), c.last - c.first + 1) << kind;
    }
    // The store is shared by all 1200 draws above, so one stray award would show here.
    EXPECT_EQ(engine::store().get_int("status_karakter_28"), 0);  // never from a capsule
    EXPECT_EQ(engine::store().get_int("status_karakter_29"), 0);
    // Kinds just outside 0 to 2 on either side give an empty optional.
    EXPECT_FALSE(shell::award_character(3));
    EXPECT_FALSE(shell::award_character(-1));
}

// The whole capsule show through touches, for each kind and a few seeds.
TEST_F(Shop, CapsuleOpensAwardsAndWaitsForATouch) {
    for (int kind = 0; kind < 3; ++kind) {
        for (std::uint32_t seed : {3u, 17u, 99u}) {
            fresh();
            open_capsule(kind);
            // Seeded after the scene is built, so draws from here on follow the seed.
            engine::seed_random(seed);
            const std::string capsule = capsule_picture(kind);
            test::SceneRequests requests;
            tap({100, 100});  // before the capsule opens: nothing
            back_key();       // keys never leave
            EXPECT_TRUE(shows(capsule));
            tap(capsule);
            EXPECT_EQ(count("sound", "sfx/open_gacha/touch.mp3"), 1);
            EXPECT_FALSE(shows(capsule));
            // The opening shows this kind's capsule.
            EXPECT_TRUE(shows("Gacha/bottom_" + std::to_string(kind) + ".png"));
            wait(1.2);
            EXPECT_EQ(count("sound", "sfx/open_gacha/open_0.mp3"), 0);
            wait(0.1);
            EXPECT_EQ(count("sound", "sfx/open_gacha/open_0.mp3"), 1);
            tap({100, 100});  // during the opening: nothing
            // Frames since the finger left the capsule: 1 + 72 + 6 + 2 for the tap + 126 = 207.
            // The next wait makes it 213, so the 3.5 second mark, frame 210, lies between the two
            // checks.
            wait(2.1);
            EXPECT_EQ(count("sound", "sfx/open_gacha/open_1.mp3"), 0);
            wait(0.1);  // 3.5 s after the capsule was touched
            EXPECT_EQ(count("sound", "sfx/open_gacha/open_1.mp3"), 1);
            EXPECT_EQ(count("sound", "sfx/open_gacha/open_1b.mp3"), 1);
            int id = engine::store().get_int("select_char");
            const shell::Capsule& c = shell::capsules[static_cast<size_t>(kind)];
            EXPECT_GE(id, c.first);
            EXPECT_LE(id, c.last);
            EXPECT_EQ(engine::store().get_int("status_karakter_" + std::to_string(id)), 1);
            EXPECT_TRUE(shows("sentuh untuk mengumpulkan"));
            wait(0.5);
            EXPECT_TRUE(shows("char/" + std::to_string(id) + "/head.png"));
            tap({100, 100});  // shown, but not yet ready
            back_key();
            // The event marks the moment the scene starts to accept the leaving touch, so neither
            // may come early.
            EXPECT_FALSE(asked(c.opened_event));
            EXPECT_TRUE(requests.ids.empty());
            wait(0.2);
            EXPECT_TRUE(asked(c.opened_event));
            tap({100, 100});
            tap({100, 100});  // the second touch finds the scene leaving
            EXPECT_EQ(requests.ids, std::vector<SceneId>{SceneId::varezozu});
            EXPECT_EQ(count("sound", "sfx/open_gacha/click.mp3"), 1);
            TearDown();
        }
    }
}

TEST_F(Shop, CapsuleOfNoKnownKindAwardsNothingButCanBeLeft) {
    engine::store().set_int("select_char", 28);
    // Kind 3 is one past the last capsule.
    open_capsule(3);
    test::SceneRequests requests;
    tap(capsule_picture(3));
    // Long enough for a known kind to be ready to leave; this one must be ready by then too,
    // though its reveal sound is never played.
    wait(4.3);
    EXPECT_EQ(engine::store().get_int("select_char"), 28);
    EXPECT_EQ(count("sound", "sfx/open_gacha/open_1.mp3"), 0);
    tap({100, 100});
    EXPECT_EQ(requests.ids, std::vector<SceneId>{SceneId::varezozu});
}

}  // namespace
