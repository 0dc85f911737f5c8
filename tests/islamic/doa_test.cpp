// The page of a daily prayer: its three clips in turn, the way round the eighteen prayers,
// autoplay, and leaving in the middle of the clips.
#include <string>
#include <vector>

#include "catalog/prayers.hpp"
#include "catalog/word_forms.hpp"
#include "islamic_support.hpp"
#include "shell/navigation.hpp"

namespace {

using shell::SceneId;
using test::IslamicTest;

const std::string ui = "multi_tombol/ui_doa/";

std::vector<std::string> clips(int prayer) {
    const std::string n = std::to_string(prayer) + ".mp3";
    return {"sfx/voice/doa_doa/nar/" + n, "sfx/voice/doa_doa/arb/" + n,
            "sfx/voice/doa_doa/art/" + n};
}

TEST_F(IslamicTest, PrayerPagePlaysIntroductionPrayerAndMeaning) {
    varezozu::Globals::select_menu_belajar_doa = 1;
    open(SceneId::doa);
    EXPECT_TRUE(shows("bangun tidur"));  // its display form; the key names its files
    EXPECT_TRUE(shows("doa_doa/t/1.png"));
    EXPECT_TRUE(shows("doa_doa/icon/1.png"));
    auto heard = next_sounds(3);
    EXPECT_EQ(heard, clips(1));
    wait(30);
    EXPECT_TRUE(new_sounds().empty()) << "without autoplay the page waits";
    EXPECT_TRUE(traced("missing").empty());
}

TEST_F(IslamicTest, PrayerPageGoesRoundAndAutoplayMovesOn) {
    varezozu::Globals::select_menu_belajar_doa = 0;
    open(SceneId::doa);
    new_sounds();
    tap(ui + "b_prev.png");
    EXPECT_TRUE(shows("sebelum mandi"));
    EXPECT_EQ(new_sounds(), std::vector<std::string>{clips(17)[0]});
    // Autoplay restarts the prayer, and after its meaning comes prayer 0.
    tap(ui + "b_otomatis.png");
    auto want = clips(17);
    for (auto& c : clips(0)) want.push_back(c);
    EXPECT_EQ(next_sounds(6), want);
    EXPECT_TRUE(shows("sebelum tidur"));
    // Next during the prayer's Arabic cuts it and starts the next introduction.
    tap(ui + "b_next.png");
    EXPECT_EQ(new_sounds(), std::vector<std::string>{clips(1)[0]});
    // Leaving in the middle: no clip follows.
    back_key();
    wait(60);
    EXPECT_TRUE(new_sounds().empty());
    EXPECT_EQ(scene_name(), "menu_doa");
}

TEST_F(IslamicTest, EveryPrayerPageHasItsPicturesAndClips) {
    open(SceneId::doa);
    for (size_t i = 0; i < catalog::prayers.size(); ++i) {
        EXPECT_TRUE(shows(catalog::display_form(catalog::prayers[i].name)));
        auto heard = next_sounds(3);
        EXPECT_EQ(heard, clips(static_cast<int>(i)));
        tap(ui + "b_next.png");
    }
    EXPECT_TRUE(traced("missing").empty());
}

}  // namespace
