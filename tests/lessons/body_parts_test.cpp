// English body parts: the cards with their voices, autoplay that waits for each voice, and the
// diagram with its tabs and hotspots.
#include <gtest/gtest.h>

#include <algorithm>

#include "catalog/english_words.hpp"
#include "lesson_support.hpp"

namespace {

using shell::SceneId;

class BodyParts : public test::LessonTest {
protected:
    static std::string voice(int part) {
        return "sfx/voice/b_inggris/tubuh/" + std::to_string(part) + "_ing.mp3";
    }
    int shown_hotspots() {
        int n = 0;
        for (auto& s : engine::shown_nodes()) {
            const std::string_view what = s.node->describe().what;
            n += what.starts_with("anggota_tubuh/") && what.find("/b_") != std::string_view::npos &&
                 !what.starts_with("anggota_tubuh/bar/");
        }
        return n;
    }
};

TEST_F(BodyParts, EveryCardShowsItsNameMeaningAndVoice) {
    open(SceneId::belajar_tubuh_inggris);
    const auto& cards = catalog::english_category(0).cards;
    for (int i = 0; i < 17; ++i) {
        const auto texts = shown_texts();
        EXPECT_NE(std::find(texts.begin(), texts.end(), cards[i].english), texts.end()) << i;
        EXPECT_NE(std::find(texts.begin(), texts.end(), cards[i].meaning), texts.end()) << i;
        EXPECT_TRUE(traced("sound", voice(i)));
        EXPECT_TRUE(test::in_pack(voice(i)));
        tap("multi_tombol/ui_mengenal/b_next.png");
    }
    EXPECT_TRUE(traced("missing").empty()) << traced("missing").front();
}

TEST_F(BodyParts, AutoplayMovesOnAfterEachVoiceAndWrapsAfterTheLast) {
    open(SceneId::belajar_tubuh_inggris);
    tap("multi_tombol/ui_mengenal/b_prev.png");  // card 16
    auto from = mark();
    tap("multi_tombol/ui_mengenal/b_otomatis.png");
    const float length = engine::sound().duration(voice(16));
    wait(length + 1.4);
    EXPECT_EQ(sounds_since(from), std::vector<std::string>{voice(16)});
    wait(0.2);
    EXPECT_EQ(sounds_since(from).back(), voice(0));
    // Off during the wait: the pending card never comes.
    wait(engine::sound().duration(voice(0)) + 0.5);
    tap("multi_tombol/ui_mengenal/b_otomatis_1.png");
    wait(3);
    EXPECT_EQ(sounds_since(from).back(), voice(0));
    EXPECT_TRUE(traced("log", "audio stop"));
}

TEST_F(BodyParts, TabsFilterTheHotspotsAndAHotspotOnlySpeaks) {
    open(SceneId::belajar_tubuh_inggris);
    tap("multi_tombol/ui_mengenal/b_petak_1.png");
    EXPECT_EQ(shown_hotspots(), 8);
    // Each tab shows its own group's picture: head, body, legs, all.
    EXPECT_TRUE(shows("anggota_tubuh/bar/1.png"));
    tap("anggota_tubuh/bar/b_3.png");  // legs
    EXPECT_EQ(shown_hotspots(), 3);
    tap("anggota_tubuh/bar/b_0.png");  // all
    EXPECT_EQ(shown_hotspots(), 17);
    auto from = mark();
    tap("anggota_tubuh/kaki/b_en_1.png");  // labelled in English, as it speaks
    wait(3);
    EXPECT_EQ(sounds_since(from), std::vector<std::string>{voice(15)});
    tap("multi_tombol/ui_mengenal/b_petak_0.png");
    EXPECT_EQ(sounds_since(from).back(), voice(0));  // the card again, spoken
}

}  // namespace
