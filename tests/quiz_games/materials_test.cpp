// Every entry of every material table the test games draw from has its picture, and its
// voice where the game speaks it, in the pack.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "catalog/flashcards.hpp"
#include "catalog/quiz_games.hpp"
#include "engine/files.hpp"
#include "quiz_games/matching_items.hpp"
#include "quiz_games/puzzle_rules.hpp"
#include "quiz_games/rules.hpp"
#include "support/app_fixture.hpp"

namespace {

// Counts each path it looks up, so that the test can tell a full pass from one in which the tables
// were empty.
class Materials : public test::AppTest {
protected:
    // Uses EXPECT and not ASSERT, so one run reports every missing file and not just the first.
    void expect_in_pack(const std::string& path) {
        EXPECT_TRUE(engine::files().exists(path)) << path;
        ++checked;
    }
    int checked = 0;
};

TEST_F(Materials, EveryEntryOfEveryTableIsInThePack) {
    for (const auto& m : catalog::memory_materials) {
        // The "huruf" pictures lie one folder deeper, under "kecil"; all other materials share the
        // plain path.
        const std::string stem =
            std::string(m.folder) +
            (m.folder == "huruf" ? "/belajar/objek/kecil/" : "/belajar/objek/");
        // max_picture is the last number and not a count: a value of 9 means ten files, 0.png to
        // 9.png.
        for (int n = 0; n <= m.max_picture; ++n) expect_in_pack(stem + std::to_string(n) + ".png");
    }
    for (const auto& m : catalog::matching_materials) {
        auto items = quiz_games::read_matching_items(m.folder, m.items);
        // The reader leaves out incomplete items without failing, so only this comparison with the
        // table's own count shows a gap.
        EXPECT_EQ(items.size(), static_cast<size_t>(m.items)) << m.folder;
        for (const auto& i : items) expect_in_pack(i.picture);
    }
    for (const auto& w : catalog::spelling_words) {
        // Item 2 of "buah", for example, gives buah/belajar/objek/2.png and sfx/voice/buah/2.mp3.
        const std::string n = std::to_string(w.item), folder(w.folder);
        std::string picture = folder, voice = "sfx/voice/";
        picture.append("/belajar/objek/").append(n).append(".png");
        voice.append(folder).append("/").append(n).append(".mp3");
        expect_in_pack(picture);
        expect_in_pack(voice);
    }
    for (int s = 0; s < static_cast<int>(quiz_games::subjects.size()); ++s)
        for (int n = 0; n <= quiz_games::subjects[s].max_picture; ++n) {
            expect_in_pack(quiz_games::quiz_picture(s, n, false));
            expect_in_pack(quiz_games::quiz_voice(s, n));
        }
    for (const auto& i : quiz_games::sound_puzzle_table()) {
        expect_in_pack(i.picture);
        expect_in_pack(i.voice);
    }
    for (const auto& i : quiz_games::picture_puzzle_table()) expect_in_pack(i.picture);
    // A loop over an empty table passes without checking anything; this lower bound makes such a
    // run fail.
    EXPECT_GT(checked, 1500);
}

// The spelling game says the topic's own name for the picture: what the child spells must be
// that name, so that the voice and the letters agree.
TEST(SpellingWords, EachIsTheNameItsPictureAndVoiceSay) {
    // Keyed by the folder that the spelling table uses. A word from a folder not listed here fails
    // the test, so a new folder needs its topic added.
    const std::map<std::string_view, const catalog::FlashcardTopic*> topics = {
        {"hewan", &catalog::animals},
        {"benda", &catalog::objects},
        {"buah", &catalog::fruit},
        {"sayur", &catalog::vegetables},
        {"transportasi", &catalog::vehicles},
        {"anggota_tubuh", &catalog::body_parts},
        {"warna", &catalog::colours},
        {"angka", &catalog::numbers}};
    for (const auto& w : catalog::spelling_words) {
        const auto topic = topics.find(w.folder);
        ASSERT_NE(topic, topics.end()) << w.folder;
        const auto& names = topic->second->names;
        // Must stop the test before the name is indexed. The cast also catches a negative item,
        // which turns into a huge number.
        ASSERT_LT(static_cast<size_t>(w.item), names.size()) << w.word;
        EXPECT_EQ(w.word, names[static_cast<size_t>(w.item)]) << w.folder << " " << w.item;
    }
}

}  // namespace
