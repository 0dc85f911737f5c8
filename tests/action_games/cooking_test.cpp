// Cooking fried rice through all ten steps with the child's taps and the final drag, each
// step taking only its own ingredient and saying the next line; a dish dropped off the plate
// slides back to the wok.
#include <gtest/gtest.h>

#include "action_support.hpp"

namespace {

using shell::SceneId;

const std::string kDir = "game/game_memasak/";

class Cooking : public test::ActionTest {
protected:
    std::string last_voice() const {
        std::string v;
        for (const auto& s : traced("sound"))
            if (s.rfind("sfx/voice/game/memasak/nasgor/", 0) == 0) v = s;
        return v;
    }
    static std::string line(int n) {
        return "sfx/voice/game/memasak/nasgor/" + std::to_string(n) + ".mp3";
    }
    engine::Vec2 centre_of(const std::string& picture) {
        auto s = shown_under(picture);
        EXPECT_FALSE(s.empty()) << picture;
        return s.empty() ? engine::Vec2{} : s.back().box.centre();
    }
};

TEST_F(Cooking, TenStepsToTheDishOnThePlate) {
    ads_on();
    open(SceneId::game_memasak);
    EXPECT_EQ(last_voice(), line(0));
    EXPECT_TRUE(host_called("show_ads_bannerBottom"));

    // Out of turn, an ingredient does nothing.
    tap(kDir + "kecap.png");
    tap(kDir + "tombol_k_off.png");
    wait(1.5);
    EXPECT_TRUE(shows(kDir + "kecap.png"));
    EXPECT_FALSE(shows(kDir + "masak_nasi_goreng/0.png"));

    tap(kDir + "minyak.png");  // 0: oil
    wait(0.5);
    tap(kDir + "minyak.png");  // once it has left its place, a second tap does nothing
    wait(6.3);
    EXPECT_TRUE(shows(kDir + "masak_nasi_goreng/0.png"));
    EXPECT_EQ(last_voice(), line(0)) << "no line after the oil";

    tap(kDir + "tombol_k_off.png");  // 1: the flame
    EXPECT_TRUE(shows(kDir + "tombol_k_on.png"));
    wait(5.2);
    EXPECT_EQ(last_voice(), line(1));

    tap(kDir + "mangkuk.png");  // 2: rice
    wait(1.2);
    EXPECT_EQ(last_voice(), line(2));
    EXPECT_TRUE(shows(kDir + "masak_nasi_goreng/1.png"));

    const char* pours[] = {"bumbu.png", "kecap.png", "saos.png"};  // 3, 4, 5
    for (int i = 0; i < 3; ++i) {
        tap(kDir + pours[i]);
        wait(6.7);
        EXPECT_EQ(last_voice(), line(3 + i));
        EXPECT_TRUE(shows(kDir + "masak_nasi_goreng/" + std::to_string(2 + i) + ".png"));
    }

    tap(kDir + "telur.png");  // 6: the egg
    EXPECT_TRUE(shows(kDir + "telur_pecah.png"));
    wait(3.4);
    EXPECT_EQ(last_voice(), line(6));
    wait(3.4);  // 7: stirring by itself
    EXPECT_EQ(last_voice(), line(7));
    EXPECT_TRUE(shows(kDir + "masak_nasi_goreng/6.png"));

    tap(kDir + "tombol_k_on.png");  // 8: the flame off
    EXPECT_EQ(last_voice(), line(8));
    EXPECT_TRUE(shows(kDir + "piring.png"));
    EXPECT_FALSE(shows(kDir + "kecap.png"));

    // 9: a drop beside the plate slides back; on the plate it is served.
    const engine::Vec2 dish = centre_of(kDir + "masak_nasi_goreng/6.png");
    const engine::Vec2 plate = centre_of(kDir + "piring.png");
    drag(dish, dish + engine::Vec2{0, 300});
    wait(0.6);
    EXPECT_TRUE(traced("log", "jawaban_salah"));
    EXPECT_NEAR(centre_of(kDir + "masak_nasi_goreng/6.png").x, dish.x, 1);
    drag(dish, plate, 10);
    EXPECT_TRUE(traced("log", "jawaban_1_benar"));
    EXPECT_TRUE(traced("sound", "sfx/cring.mp3"));
    wait(3.2);
    EXPECT_EQ(last_voice(), line(9));
    EXPECT_TRUE(shows(kDir + "final/bar.png"));
    EXPECT_EQ(host_count("show_interAds"), 1);

    tap(kDir + "final/b_ulangi.png");
    wait(0.6);
    EXPECT_TRUE(host_called("log_FB_ui mainulang-game_memasak"));
    EXPECT_EQ(scene_name(), "game_memasak");
    EXPECT_FALSE(shows(kDir + "piring.png"));
}

TEST_F(Cooking, LeavingShowsNoInterstitial) {
    ads_on();
    open(SceneId::game_memasak);
    back_key();
    wait(0.6);
    EXPECT_EQ(scene_name(), "hp");
    EXPECT_EQ(host_count("show_interAds"), 0);
}

}  // namespace
