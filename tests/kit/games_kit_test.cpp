// The games' kit: distinct draws, coins that pay once per flight, the countdown and its stars,
// and the return switch.
#include <gtest/gtest.h>

#include <set>

#include "engine/random.hpp"
#include "kit/answers.hpp"
#include "kit/coins.hpp"
#include "kit/result.hpp"
#include "kit/test_games.hpp"
#include "shell/wallet.hpp"
#include "support/app_fixture.hpp"
#include "support/pictures.hpp"

namespace {

using shell::SceneId;

// Tries out the parts the games share, inside the app fixture and on plain pictures made to size.
// Number draws and the return switch are called directly. The coin and result tests first put an
// empty scene on the stage with scene_layer, build the parts on its layer, let time pass with
// wait, and then look at what is shown, which sounds were traced, what the host was asked for and
// how many coins the store holds.
class GamesKit : public test::AppTest {
protected:
    // The sizes matter to the layout tests: the game_eja panel is 700 wide and the game_tebak one
    // 690, so one is wider than the layout numbers assume and the other fits them.
    static void SetUpTestSuite() {
        auto folder = test::process_folder("lirasena-kit-art");
        test::make_pictures(folder, {{"game/ui/bar_coin.png", 300, 90},
                                     {"game/ui/coin_run.png", 80, 80},
                                     {"game/game_eja/result/bar_score.png", 700, 450},
                                     {"game/game_eja/result/bintang_off.png", 120, 120},
                                     {"game/game_eja/result/bintang_on.png", 120, 120},
                                     {"game/game_eja/result/b_menu.png", 130, 130},
                                     {"game/game_eja/result/b_reload.png", 130, 130},
                                     {"game/game_tebak/result/bar_score.png", 690, 450},
                                     {"game/game_tebak/result/bintang_off.png", 120, 120},
                                     {"game/game_tebak/result/bintang_on.png", 120, 120},
                                     {"game/game_tebak/result/b_menu.png", 130, 130},
                                     {"game/game_tebak/result/b_reload.png", 130, 130}});
        engine::files().add_search_path(folder);
    }
    // A plain scene to hang the kit's parts on.
    engine::Node* scene_layer() {
        auto scene = engine::Scene::create();
        auto layer = engine::Layer::create();
        engine::Node* raw = scene->add(layer);
        // The earlier scene is ended before the new one runs. The stage then keeps the scene
        // alive, so the returned raw pointer holds only until the stage moves on.
        engine::stage().end();
        engine::stage().run(scene);
        return raw;
    }
};

TEST_F(GamesKit, DistinctDrawsAreDistinctAndCoverSmallRanges) {
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        engine::seed_random(seed);
        // The second argument is the highest value, not a count: three draws up to 2 must give 0,
        // 1 and 2 in some order, and six draws up to 26 may include 26 itself.
        auto three = kit::distinct_draw(3, 2);
        EXPECT_EQ(std::set<int>(three.begin(), three.end()), (std::set<int>{0, 1, 2}));
        auto six = kit::distinct_draw(6, 26);
        std::set<int> seen(six.begin(), six.end());
        EXPECT_EQ(seen.size(), 6u);
        EXPECT_GE(*seen.begin(), 0);
        EXPECT_LE(*seen.rbegin(), 26);
    }
}

TEST_F(GamesKit, EachFlightPaysOnceWhenItLands) {
    engine::Node* layer = scene_layer();
    // Set before the display is built, since the label has to open with the stored 40.
    engine::store().set_int("coin", 40);
    kit::CoinHud hud;
    hud.build(layer, engine::visible_area().top_left(20), engine::anchor::top_left);
    kit::RewardFlight flight;
    flight.build(layer, &hud);
    EXPECT_EQ(hud.label()->text(), "40");
    flight.fly(engine::visible_area().centre(), 10);
    wait(0.7);
    flight.fly(engine::visible_area().centre(), 10);  // a second one before the first lands
    // The first flight is now 2.1 seconds old and the second 1.4. Only the first has paid, 40 + 10
    // = 50; 0.3 seconds later the second has too. A flight therefore lands somewhere between 1.4
    // and 1.7 seconds after it starts.
    wait(1.4);
    EXPECT_EQ(shell::coins(), 50);
    wait(0.3);
    EXPECT_EQ(shell::coins(), 60);
    EXPECT_EQ(hud.label()->text(), "60");
    // Long enough for a repeated payment or sound to show up.
    wait(3);
    EXPECT_EQ(shell::coins(), 60);
    int coin_sounds = 0;
    for (auto& s : traced("sound")) coin_sounds += s == "sfx/coin.mp3";
    EXPECT_EQ(coin_sounds, 2);
}

TEST_F(GamesKit, CountdownEndsInStarsForTheScore) {
    struct Case {
        int score, stars;
    };
    // The scores sit on both sides of each step: below 5 earns one star, 5 to 9 two, and 10 or
    // more three.
    for (Case c : {Case{0, 1}, Case{4, 1}, Case{5, 2}, Case{9, 2}, Case{10, 3}, Case{25, 3}}) {
        // The fixture is set up and torn down by hand for each score, so the sounds and host calls
        // counted below belong to one round.
        SetUp();
        engine::Node* layer = scene_layer();
        auto play = engine::Layer::create();
        layer->add(play);
        kit::StarResult result;
        result.build(
            layer, play.get(), {}, [] {}, [] {});
        auto time = engine::Label::create("", "", 40);
        layer->add(time);
        kit::Countdown countdown;
        varezozu::Globals::iklan_aktif = true;
        countdown.start(layer, time.get(), 3, &result, [&] { return c.score; });
        // Three ticks bring the text from 3 to 0, but the result waits for the fourth, so the
        // player sees the 0 for a second.
        wait(3.05);
        EXPECT_EQ(time->text(), "0");
        EXPECT_FALSE(result.shown());
        wait(1);
        EXPECT_TRUE(result.shown()) << c.score;
        EXPECT_FALSE(play->visible());
        // Gives all the stars time to land, each with one sound, and lets extra ticks pass that
        // must not ask for a second ad.
        wait(4);
        int cring = 0;
        for (auto& s : traced("sound")) cring += s == "sfx/cring.mp3";
        EXPECT_EQ(cring, c.stars) << c.score;
        int ads = 0;
        for (auto& call : host.calls) ads += call == "show_interAds";
        EXPECT_EQ(ads, 1) << "later ticks change nothing";
        TearDown();
    }
}

// On a panel wider than the one the numbers were drawn for, the menu and replay buttons still
// stand either side of its middle, on the panel.
TEST_F(GamesKit, ResultButtonsStandAboutThePanelsMiddle) {
    engine::Node* layer = scene_layer();
    kit::StarResult result;
    // With no play layer there is nothing to hide, and the empty art falls back on the game_eja
    // pictures.
    result.build(
        layer, nullptr, {}, [] {}, [] {});
    result.show(3);
    wait(2);
    auto shown = engine::shown_nodes();
    const auto* panel = engine::find_shown(shown, "game/game_eja/result/bar_score.png");
    const auto* menu = engine::find_shown(shown, "game/game_eja/result/b_menu.png");
    const auto* again = engine::find_shown(shown, "game/game_eja/result/b_reload.png");
    ASSERT_TRUE(panel && menu && again);
    // In the panel's own pixels, buttons centred on 345, the middle of a 690 panel, would be 5 off
    // the middle of this one, 350, and fail the tolerance of 1.
    EXPECT_NEAR((menu->box.centre().x + again->box.centre().x) / 2, panel->box.centre().x, 1);
    for (const auto* b : {menu, again}) {
        EXPECT_GE(b->box.left(), panel->box.left());
        EXPECT_LE(b->box.right(), panel->box.right());
        EXPECT_GE(b->box.bottom(), panel->box.bottom());
    }
}

// On the panel the numbers were drawn for, the buttons stand wholly on its inner face, clear of
// the rim and of the score's plate.
TEST_F(GamesKit, ResultButtonsStandOnThePanelsFace) {
    engine::Node* layer = scene_layer();
    const kit::ResultArt art = kit::ResultArt::in_folder("game/game_tebak/result/");
    kit::StarResult result;
    result.build(
        layer, nullptr, art, [] {}, [] {});
    result.show(3);
    wait(2);
    auto shown = engine::shown_nodes();
    const auto* panel = engine::find_shown(shown, art.panel);
    ASSERT_TRUE(panel);
    const engine::Vec2 foot = panel->box.origin;
    const float scale = panel->box.size.width / 690;
    for (const std::string& picture : {art.menu, art.replay}) {
        SCOPED_TRACE(picture);
        const auto* b = engine::find_shown(shown, picture);
        ASSERT_TRUE(b);
        // Puts the button's box into the panel picture's own pixels, the measure that the face and
        // the score plate use. If the panel were drawn 345 wide, the scale would be 0.5 and a
        // button drawn 65 wide would count as 130.
        const engine::Rect on{
            {(b->box.left() - foot.x) / scale, (b->box.bottom() - foot.y) / scale},
            {b->box.size.width / scale, b->box.size.height / scale}};
        EXPECT_GE(on.left(), art.face.left());
        EXPECT_LE(on.right(), art.face.right());
        EXPECT_GE(on.bottom(), art.face.bottom());
        EXPECT_LE(on.top(), art.face.top());
        const engine::Rect score_plate{{225, 144}, {240, 80}};
        EXPECT_FALSE(on.intersects(score_plate));
    }
}

TEST_F(GamesKit, ReturnSwitchFollowsTheOrigin) {
    // Besides known origins, 0 and numbers outside the lessons, such as 999 and -3, must lead to
    // hp.
    const std::pair<int, SceneId> cases[] = {
        {0, SceneId::hp},
        {1, SceneId::belajar_buah},
        {9, SceneId::belajar_keluarga},
        {15, SceneId::belajar_rambu},
        {16, SceneId::belajar_hijaiyah},
        {999, SceneId::hp},
        {-3, SceneId::hp},
    };
    for (auto [origin, target] : cases) EXPECT_EQ(kit::return_target(origin), target) << origin;
}

}  // namespace
