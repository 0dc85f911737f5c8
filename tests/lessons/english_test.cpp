// English words: every card of every category with its picture, texts and voice, the tables'
// odd cards, the letter board, and the picker's two entries that lead elsewhere.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "catalog/english_words.hpp"
#include "lesson_support.hpp"

namespace {

using shell::SceneId;
using varezozu::Globals;

// Checks the word tables as data, then walks the cards in the running lesson and compares them
// with the same tables. A card's key names its voice file, and an empty key means a silent card,
// as in category 14. Category 0 is left out of the loops, which start at 1; it holds the body
// parts and has a scene of its own. The lesson reads its category from
// Globals::select_menu_belajar_b_inggris, so that is set before open().
TEST(EnglishWords, CategoriesHoldTheirCardsOfDistinctWords) {
    // The 0 at the front only keeps the index equal to the category number; the loop never reads
    // it.
    const size_t counts[] = {0, 23, 23, 57, 42, 9, 23, 10, 15, 8, 26, 11, 7, 12, 36};
    for (int c = 1; c < catalog::english_categories; ++c) {
        const auto& cat = catalog::english_category(c);
        EXPECT_EQ(cat.cards.size(), counts[c]) << c;
        std::set<std::string_view> english, keys;
        for (const auto& card : cat.cards) {
            english.insert(card.english);
            if (!card.key.empty()) keys.insert(card.key);
            EXPECT_FALSE(card.english.empty() || card.meaning.empty()) << c;
        }
        EXPECT_EQ(english.size(), cat.cards.size()) << c;
        // Equal sizes mean that every card has a key and no two cards of a category share a voice.
        // Category 14 has none.
        EXPECT_EQ(keys.size(), c == 14 ? 0 : cat.cards.size()) << c;
        // Scales come for all cards or for none, so a card's index can be used on the list
        // whenever it is not empty.
        EXPECT_TRUE(cat.scales.empty() || cat.scales.size() == cat.cards.size()) << c;
    }
    // Keys go unchanged into the voice file's name, so the blank at the end and the odd spelling
    // must match the files in the pack.
    EXPECT_EQ(catalog::english_category(3).cards[23].key, "ayam_betina ");
    EXPECT_EQ(catalog::english_category(12).cards[4].key, "juamat");
    // A card's picture number need not be its index: card 1 here uses picture 43.
    EXPECT_EQ(catalog::english_category(4).cards[1].picture, 43);
}

class English : public test::LessonTest {};

TEST_F(English, EveryCardOfEveryCategoryHasItsPictureTextsAndVoice) {
    for (int c = 1; c < catalog::english_categories; ++c) {
        Globals::select_menu_belajar_b_inggris = c;
        open(SceneId::belajar_b_inggris);
        wait(0.1);
        const auto& cat = catalog::english_category(c);
        const auto logged = traced("log");
        EXPECT_EQ(std::count(logged.begin(), logged.end(), std::string("xml_succes_opened")), 1);
        // The button to the board is there for categories 1 to 11 and missing from 12 on.
        EXPECT_EQ(shows("multi_tombol/ui_mengenal/b_petak_1.png"), c < 12) << c;
        for (size_t i = 0; i < cat.cards.size(); ++i) {
            const auto shown = shown_texts();
            EXPECT_NE(std::find(shown.begin(), shown.end(), cat.cards[i].english), shown.end())
                << c << "/" << i;
            // Categories 10 and 11 are let through without their meaning on screen; the others
            // must show it.
            const bool meaning_shown =
                c == 10 || c == 11 ||
                std::find(shown.begin(), shown.end(), cat.cards[i].meaning) != shown.end();
            EXPECT_TRUE(meaning_shown) << c << "/" << i;
            if (!cat.cards[i].key.empty()) {
                const std::string voice = "sfx/voice/b_inggris/" + std::string(cat.voice_folder) +
                                          "/" + std::string(cat.cards[i].key) + ".mp3";
                EXPECT_TRUE(traced("sound", voice)) << voice;
                EXPECT_TRUE(test::in_pack(voice)) << voice;
            }
            tap("multi_tombol/ui_mengenal/b_next.png");
        }
        if (c == 14) {
            // The only sound allowed is the click of the next button tapped in the loop above.
            for (const auto& played : traced("sound"))
                EXPECT_EQ(played, "sfx/click.mp3") << "action cards are silent";
        }
        EXPECT_TRUE(traced("missing").empty()) << c << " " << traced("missing").front();
        lines.clear();
    }
}

TEST_F(English, TheBlackboardPopsSmallerAndFaster) {
    Globals::select_menu_belajar_b_inggris = 4;
    open(SceneId::belajar_b_inggris);
    // One turn from the opening card reaches card 1 of category 4, the one with picture 43.
    tap("multi_tombol/ui_mengenal/b_next.png");
    wait(0.36);
    auto shown = engine::shown_nodes();
    const auto* picture = engine::find_shown(shown, "benda/belajar/objek/43.png");
    ASSERT_TRUE(picture);
    // The pop scales the picture's parent and not the picture, and by 0.36 s it has come to rest
    // at 0.6.
    EXPECT_EQ(picture->node->parent()->scale(), 0.6f);
}

TEST_F(English, ALetterTileOpensItsCardAndTheBoardStandsStill) {
    Globals::select_menu_belajar_b_inggris = 10;
    open(SceneId::belajar_b_inggris);
    tap("multi_tombol/ui_mengenal/b_petak_1.png");
    wait(1.5);
    // Tiles count from 0, so 12 is the thirteenth letter, m.
    tap("huruf/belajar/objek/kecil/12.png");
    tap("multi_tombol/ui_mengenal/b_petak_0.png");
    EXPECT_TRUE(traced("sound", "sfx/voice/b_inggris/huruf/m.mp3"));
    EXPECT_TRUE(shows("huruf/belajar/objek/kecil/12.png"));
}

TEST_F(English, TheFirstAndLastEntriesStoreTheirEntry) {
    open(SceneId::menu_bahasa_inggris);
    wait(3);
    tap("b_inggris/stage/0.png");
    EXPECT_EQ(Globals::select_menu_belajar_b_inggris, 0);
    // Tapped without a wait, while the picker is still up. The later choice replaces the stored
    // one, and the lesson opens after it.
    tap("b_inggris/stage/2.png");
    EXPECT_EQ(Globals::select_menu_belajar_b_inggris, 2);
    wait(1);
    EXPECT_EQ(scene_name(), "belajar_b_inggris");
}

}  // namespace
