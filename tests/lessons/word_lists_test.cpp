// English word lists: the topics' tables, every word of every topic on its card, the wrap of
// topics and words both ways, and the title that takes the small lettering.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "catalog/word_lists.hpp"
#include "lesson_support.hpp"

namespace {

using shell::SceneId;

constexpr size_t kCounts[] = {88, 28, 30, 90, 60, 30, 24,  48, 7,  24,
                              18, 24, 37, 28, 28, 56, 150, 97, 96, 89};
constexpr const char* kFrame = "multi_tombol/ui_mengenal/bar_belajar.png";
constexpr const char* kNextWord = "multi_tombol/ui_mengenal/b_next.png";
constexpr const char* kPreviousWord = "multi_tombol/ui_mengenal/b_prev.png";
constexpr const char* kNextTopic = "b_inggris/belajar/next_above.png";
constexpr const char* kPreviousTopic = "b_inggris/belajar/prev_above.png";

const catalog::WordPair& word_of(int topic, int i) { return catalog::word_topic(topic).words[i]; }

TEST(WordListTable, TopicsHoldTheirCountsOfDistinctWordsWithMeanings) {
    ASSERT_EQ(std::size(kCounts), size_t(catalog::word_list_topics));
    std::set<std::string_view> titles;
    for (int t = 0; t < catalog::word_list_topics; ++t) {
        const auto& topic = catalog::word_topic(t);
        EXPECT_EQ(topic.words.size(), kCounts[t]) << t;
        titles.insert(topic.title);
        std::set<std::string_view> english;
        for (const auto& w : topic.words) {
            EXPECT_FALSE(w.english.empty() || w.meaning.empty()) << t;
            english.insert(w.english);
        }
        EXPECT_EQ(english.size(), topic.words.size()) << t << " has a word twice";
    }
    EXPECT_EQ(titles.size(), size_t(catalog::word_list_topics));
    EXPECT_FALSE(titles.contains(""));
}

class WordLists : public test::LessonTest {
protected:
    bool shows_text(std::string_view text) {
        const auto shown = shown_texts();
        return std::find(shown.begin(), shown.end(), text) != shown.end();
    }
    // Whether the card shows this word and its meaning, both inside the frame.
    void expect_word(int topic, int i) {
        const auto& w = word_of(topic, i);
        const auto shown = engine::shown_nodes();
        const auto* frame = engine::find_shown(shown, kFrame);
        ASSERT_TRUE(frame);
        for (std::string_view text : {w.english, w.meaning}) {
            const auto* label = engine::find_shown(shown, text);
            ASSERT_TRUE(label) << topic << "/" << i << " " << text;
            EXPECT_GE(label->box.left(), frame->box.left()) << text;
            EXPECT_LE(label->box.right(), frame->box.right()) << text;
            EXPECT_GE(label->box.bottom(), frame->box.bottom()) << text;
            EXPECT_LE(label->box.top(), frame->box.top()) << text;
        }
    }
};

TEST_F(WordLists, EveryWordOfEveryTopicShowsAndBothTurnsWrapForward) {
    open(SceneId::belajar_kosa_kata);
    wait(0.1);
    for (int t = 0; t < catalog::word_list_topics; ++t) {
        EXPECT_TRUE(shows_text(catalog::word_topic(t).title)) << t;
        for (int i = 0; i < int(kCounts[t]); ++i) {
            expect_word(t, i);
            tap(kNextWord);
        }
        expect_word(t, 0);  // past the last word comes the first again
        tap(kNextWord);
        tap(kNextTopic);
    }
    expect_word(0, 0);  // past the last topic comes the first, at its first word
    EXPECT_TRUE(traced("missing").empty()) << traced("missing").front();
    // Each topic's file is read once for its visit, however many words were turned.
    const auto logged = traced("log");
    EXPECT_EQ(std::count(logged.begin(), logged.end(), std::string("xml_succes_opened")),
              catalog::word_list_topics + 1);
    EXPECT_EQ(std::count(logged.begin(), logged.end(), std::string("xml_failed_opened")), 0);
}

TEST_F(WordLists, TurningBackWrapsAndATopicChangeStartsAtItsFirstWord) {
    open(SceneId::belajar_kosa_kata);
    tap(kPreviousTopic);  // from the first topic to the last
    expect_word(19, 0);
    tap(kPreviousWord);
    expect_word(19, int(kCounts[19]) - 1);
    tap(kPreviousWord);
    expect_word(19, int(kCounts[19]) - 2);  // a word turn keeps the topic
    tap(kNextTopic);
    expect_word(0, 0);
    for (int t = 0; t < 8; ++t) tap(kNextTopic);
    tap(kNextWord);
    tap(kNextWord);
    tap(kPreviousTopic);
    tap(kNextTopic);
    expect_word(8, 0);  // the topic came back at its first word, not its third
    tap(kPreviousWord);
    expect_word(8, 6);
}

TEST_F(WordLists, TheLongTitleTakesTheSmallLettering) {
    open(SceneId::belajar_kosa_kata);
    for (int t = 0; t < 17; ++t) tap(kNextTopic);
    auto shown = engine::shown_nodes();
    const auto* large = engine::find_shown(shown, catalog::word_topic(17).title);
    ASSERT_TRUE(large);
    const float large_height = large->box.size.height;
    tap(kNextTopic);
    shown = engine::shown_nodes();
    const auto* small = engine::find_shown(shown, catalog::word_topic(18).title);
    ASSERT_TRUE(small);
    EXPECT_LT(small->box.size.height, large_height * 0.8f);
    EXPECT_FALSE(shows_text(catalog::word_topic(17).title));
}

TEST_F(WordLists, BackAndAnyKeyReturnToTheEnglishPicker) {
    open(SceneId::belajar_kosa_kata);
    tap("multi_tombol/b_back.png");
    wait(1);
    EXPECT_EQ(scene_name(), "menu_bahasa_inggris");
    open(SceneId::belajar_kosa_kata);
    back_key();
    wait(1);
    EXPECT_EQ(scene_name(), "menu_bahasa_inggris");
}

}  // namespace
