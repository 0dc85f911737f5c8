// Civics: card 0 is only said at first; autoplay shows a card every 7 s and wraps.
#include <gtest/gtest.h>

#include "lesson_support.hpp"

namespace {

using shell::SceneId;

class Civics : public test::LessonTest {};

TEST_F(Civics, FirstCardIsSaidWithoutAPopThenAutoplayStepsEverySevenSeconds) {
    open(SceneId::pancasila);
    wait(0.1);
    EXPECT_TRUE(traced("sound", "sfx/voice/pancasila/0.mp3"));
    auto shown = engine::shown_nodes();
    const auto* card = engine::find_shown(shown, "pancasila/belajar/objek/0.png");
    ASSERT_TRUE(card);
    EXPECT_EQ(card->node->parent()->scale(), 1.0f);

    auto from = mark();
    tap("multi_tombol/ui_mengenal/b_otomatis.png");
    wait(7 * 5 + 0.1);
    const std::vector<std::string> expected{
        "sfx/voice/pancasila/0.mp3", "sfx/voice/pancasila/1.mp3", "sfx/voice/pancasila/2.mp3",
        "sfx/voice/pancasila/3.mp3", "sfx/voice/pancasila/4.mp3", "sfx/voice/pancasila/0.mp3"};
    EXPECT_EQ(sounds_since(from), expected);
    // A tap on the picture during autoplay says the card again and autoplay goes on.
    tap("pancasila/belajar/objek/0.png");
    EXPECT_EQ(sounds_since(from).size(), 7u);
    EXPECT_FALSE(shows("multi_tombol/ui_mengenal/b_next.png"));
}

TEST_F(Civics, EveryCardHasItsPictureAndVoice) {
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(test::in_pack("pancasila/belajar/objek/" + std::to_string(i) + ".png"));
        EXPECT_TRUE(test::in_pack("sfx/voice/pancasila/" + std::to_string(i) + ".mp3"));
    }
}

}  // namespace
