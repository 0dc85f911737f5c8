// Colour mixing: the mix table, and bottles that answer only from home.
#include <gtest/gtest.h>

#include "catalog/colour_mix.hpp"
#include "lesson_support.hpp"

namespace {

using catalog::colour_mix;
using catalog::Rgb8;
using shell::SceneId;

// Checks the mix table as plain data, then pours bottles in the running scene. The scene tests tap
// a bottle on one side, let it travel, tap one on the other side, and read the tint of the tube's
// content, which is white while no mix shows. The waits carry the meaning: they put each check
// just before or after a stage of the pour, so changing the scene's timing means changing them
// too.
TEST(ColourMix, TheTableIsSymmetricAndItsDiagonalIsThePrimaries) {
    for (int l = 0; l < 3; ++l)
        for (int r = 0; r < 3; ++r) EXPECT_EQ(colour_mix[l][r], colour_mix[r][l]);
    EXPECT_EQ(colour_mix[0][0], (Rgb8{255, 0, 0}));
    EXPECT_EQ(colour_mix[1][1], (Rgb8{0, 255, 0}));
    EXPECT_EQ(colour_mix[2][2], (Rgb8{0, 0, 255}));
    EXPECT_EQ(colour_mix[0][1], (Rgb8{128, 128, 0}));
    EXPECT_EQ(colour_mix[0][2], (Rgb8{128, 0, 128}));
    EXPECT_EQ(colour_mix[1][2], (Rgb8{0, 128, 128}));
}

class ColourMixing : public test::LessonTest {
protected:
    engine::Color liquid() {
        // The content picture must be on screen when this is called, since the entry found is used
        // at once.
        auto shown = engine::shown_nodes();
        return engine::find_shown(shown, "campur_warna/isi_tabung.png")->node->color();
    }
    void bottle(int i, bool right) {
        // bottle(2, true) taps "campur_warna/b_2_kanan.png".
        tap("campur_warna/b_" + std::to_string(i) + (right ? "_kanan.png" : "_kiri.png"));
    }
};

TEST_F(ColourMixing, TwoBottlesPourTheirMixInEitherOrder) {
    open(SceneId::campur_warna);
    struct Case {
        int first;
        bool first_right;
        int second;
        engine::Color mixed;
    };
    // The last two cases use the same pair, 0 on the left and 2 on the right, in opposite order.
    // Both must give colour_mix[0][2], which is 128, 0, 128.
    const Case cases[] = {{0, false, 0, {255, 0, 0, 255}},
                          {2, true, 0, {128, 0, 128, 255}},
                          {0, false, 2, {128, 0, 128, 255}}};
    for (const Case& c : cases) {
        bottle(c.first, c.first_right);
        wait(1.5);
        auto from = mark();
        // The second bottle comes from the side the first did not use.
        bottle(c.second, !c.first_right);
        wait(1.1);
        EXPECT_EQ(liquid(), (engine::Color{255, 255, 255, 255}));  // not before the pour
        wait(1.2);
        EXPECT_EQ(liquid(), c.mixed);
        EXPECT_TRUE(traced("sound", "sfx/cring.mp3"));
        EXPECT_FALSE(shows("campur_warna/b_1_kiri.png"));  // the bottles rest while it shows
        // Long enough for the tube to turn white and the bottles to return, which the next case
        // needs to start from.
        wait(6);
        EXPECT_EQ(liquid(), (engine::Color{255, 255, 255, 255}));
        EXPECT_TRUE(shows("campur_warna/b_1_kiri.png"));
        EXPECT_GE(sounds_since(from).size(), 2u);
    }
}

TEST_F(ColourMixing, AFlyingOrWaitingBottleDoesNotAnswer) {
    open(SceneId::campur_warna);
    bottle(1, false);
    wait(0.3);
    // Marked after the first tap, so the sounds of the bottle that did answer are not counted.
    auto from = mark();
    bottle(1, false);  // on its way
    wait(2);
    bottle(1, false);  // at the tube
    EXPECT_TRUE(sounds_since(from).empty());
}

}  // namespace
