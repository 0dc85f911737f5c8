// Arabic words: the categories' contents, every card walked with its picture, texts and voice,
// the data file read once, and the sheet let go on leaving.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "catalog/arabic_words.hpp"
#include "engine/label.hpp"
#include "engine/sheets.hpp"
#include "lesson_support.hpp"
#include "lessons/card_texts.hpp"

namespace {

using shell::SceneId;
using varezozu::Globals;

// Checks the word table and the text loader on their own, then drives the running scenes with taps
// and waits and reads the outcome from the trace and the shown nodes.
// Globals::select_menu_belajar_b_arab links picker and lesson: the lesson tests write it before
// open(), and the picker test reads it after a tap. The trace grows until `lines` is cleared, so a
// check for a fresh entry, or for none, needs a clear first. Category 11 is the exception
// throughout: its words have no icon, and the picture checks pass it over.
TEST(ArabicWords, TwelveCategoriesOfDistinctVowelledWords) {
    // Word counts by category index. Adding a word to the catalog means changing its number here
    // too.
    const size_t counts[] = {21, 4, 16, 9, 9, 28, 9, 13, 10, 11, 10, 22};
    ASSERT_EQ(catalog::arabic_categories.size(), 12u);
    for (size_t c = 0; c < 12; ++c) {
        const auto& words = catalog::arabic_categories[c].words;
        EXPECT_EQ(words.size(), counts[c]) << c;
        std::set<std::string_view> arabic, meanings, icons;
        for (const auto& w : words) {
            arabic.insert(w.arabic);
            meanings.insert(w.meaning);
            // Empty icons stay out of the set, which is why category 11 expects a size of 0 below
            // while the others expect one icon per word.
            if (!w.icon.empty()) icons.insert(w.icon);
            // Vowelled: every word carries harakat (U+064B..U+0652 are two bytes, 0xD9 0x8B..0x92).
            EXPECT_NE(w.arabic.find('\xD9'), std::string_view::npos) << w.latin;
            EXPECT_FALSE(w.latin.empty() || w.meaning.empty()) << w.arabic;
            EXPECT_EQ(w.icon.empty(), c == 11) << w.latin;
        }
        // A set drops duplicates, so equal sizes mean no word occurs twice in the category. The
        // sets are new in every round, so two categories may share a word.
        EXPECT_EQ(arabic.size(), words.size()) << c;
        EXPECT_EQ(meanings.size(), words.size()) << c;
        EXPECT_EQ(icons.size(), c == 11 ? 0 : words.size()) << c;
    }
}

TEST(CardTexts, ABrokenOrMissingFileLeavesEmptyTexts) {
    auto good = kit::XmlDocument::parse(
        "<r><ke_0 arab=\"a\" latin=\"b\" arti_ind=\"c\"/><ke_2 arab=\"x\"/></r>");
    // Row i is filled from element ke_i, and the count, not the file, sets the number of rows.
    // With count 3 and no ke_1, row 1 still exists and holds three empty strings, so a card can
    // index its row without a check.
    auto texts = lessons::card_texts(good, 3, {"arab", "latin", "arti_ind"});
    EXPECT_EQ(texts[0], (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(texts[1], (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(texts[2], (std::vector<std::string>{"x", "", ""}));
    // The tag is cut off before it closes, so the whole parse fails: even ke_0, whose attribute
    // looks complete, yields an empty text.
    auto broken = kit::XmlDocument::parse("<r><ke_0 arab=\"a\"");
    EXPECT_EQ(lessons::card_texts(broken, 2, {"arab"}),
              (std::vector<std::vector<std::string>>{{""}, {""}}));
}

class Arabic : public test::LessonTest {};

TEST_F(Arabic, EveryCardOfEveryCategoryHasItsPictureTextsAndVoice) {
    for (int c = 0; c < 12; ++c) {
        // Must be set before open(), because the scene takes its category from here as it opens.
        Globals::select_menu_belajar_b_arab = c;
        open(SceneId::belajar_b_arab);
        wait(0.1);
        const auto& words = catalog::arabic_categories[c].words;
        const auto logged = traced("log");
        // The trace was cleared after the previous category, so a count of one belongs to this
        // opening alone.
        EXPECT_EQ(std::count(logged.begin(), logged.end(), std::string("xml_succes_opened")), 1)
            << "the data file is read once";
        // Round i looks at card i: opening the scene shows card 0, and the tap that ends each
        // round brings the next.
        for (size_t i = 0; i < words.size(); ++i) {
            const auto shown = shown_texts();
            for (auto want : {words[i].arabic, words[i].latin, words[i].meaning})
                EXPECT_NE(std::find(shown.begin(), shown.end(), want), shown.end())
                    << c << "/" << i << " " << want;
            // Category 2, card 5 gives "sfx/voice/bahasa_arab/belajar/2/5_arab.mp3".
            const std::string voice = "sfx/voice/bahasa_arab/belajar/" + std::to_string(c) + "/" +
                                      std::to_string(i) + "_arab.mp3";
            EXPECT_TRUE(traced("sound", voice));
            EXPECT_TRUE(test::in_pack(voice));
            EXPECT_TRUE(c == 11 || engine::sheets().frame(std::to_string(i) + ".png"))
                << c << "/" << i;
            tap("multi_tombol/ui_mengenal/b_next.png");
        }
        EXPECT_TRUE(traced("sound", "sfx/voice/bahasa_arab/belajar/" + std::to_string(c) +
                                        "/0_arab.mp3"));  // wrapped to the first card
        // The streamed message is evaluated only when the check fails, and then the list has an
        // entry, so front() is never called on an empty one.
        EXPECT_TRUE(traced("missing").empty()) << traced("missing").front();
        lines.clear();
    }
}

TEST_F(Arabic, ArabicRunsRightToLeftJoined) {
    Globals::select_menu_belajar_b_arab = 0;
    open(SceneId::belajar_b_arab);
    auto shown = engine::shown_nodes();
    const auto* word = engine::find_shown(shown, "قِطٌّ");
    ASSERT_TRUE(word);
    auto* label = dynamic_cast<const engine::Label*>(word->node);
    ASSERT_TRUE(label);
    // The first letter (qaf) stands right of the last (ta).
    EXPECT_GT(label->letter_box(0).centre().x, label->letter_box(label->length() - 1).centre().x);
}

TEST_F(Arabic, PictureTapsReplayOnlyWithoutAutoplayAndLeavingLetsTheSheetGo) {
    Globals::select_menu_belajar_b_arab = 1;
    open(SceneId::belajar_b_arab);
    wait(0.1);
    auto shown = engine::shown_nodes();
    const auto* picture = engine::find_shown(shown, "0.png");
    ASSERT_TRUE(picture);
    // The centre is copied so that the second tap lands on the same spot after autoplay has been
    // switched on.
    const engine::Vec2 at = picture->box.centre();
    tap(at);
    EXPECT_TRUE(traced("log", "sentuh dalam objek"));
    // Without this clear the entry from the first tap would still be found and the check for
    // silence below would fail.
    lines.clear();
    tap("multi_tombol/ui_mengenal/b_otomatis.png");
    tap(at);
    EXPECT_FALSE(traced("log", "sentuh dalam objek"));
    // Shows that a sheet was loaded, so the zero after the key means it was let go and not that
    // there never was one.
    EXPECT_GT(engine::sheets().size(), 0u);
    back_key();
    // Checked before any wait: the sheet must go with the key itself, not once the picker has come
    // up.
    EXPECT_EQ(engine::sheets().size(), 0u);
    wait(1);
    EXPECT_EQ(scene_name(), "menu_bahasa_arab");
}

TEST_F(Arabic, ThePickerHasThreePagesAndStoresTheEntry) {
    open(SceneId::menu_bahasa_arab);
    wait(3);
    tap("iqro/b_kanan.png");
    wait(1);
    tap("iqro/b_kanan.png");
    wait(2);
    // Entry 11 is the last category and stands on the third page, hence the two turns before it.
    tap("bahasa_arab/stage/11.png");
    EXPECT_EQ(Globals::select_menu_belajar_b_arab, 11);
    EXPECT_TRUE(traced("log", "menu_bahasa_arab_11_dipilih"));
    wait(1);
    EXPECT_EQ(scene_name(), "belajar_b_arab");
}

}  // namespace
