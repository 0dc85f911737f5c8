// Name matching played through drags: wrong drops go home, two right ones pay, the countdown
// ends in stars for the score, and each way out; the data file's gaps are left out.
#include <map>

#include "catalog/flashcards.hpp"
#include "engine/files.hpp"
#include "quiz_games/matching_items.hpp"
#include "quiz_support.hpp"
#include "shell/globals.hpp"
#include "support/pictures.hpp"
#include "support/play_to_end.hpp"

namespace {

using shell::SceneId;
using varezozu::Globals;

// Plays the game from what is on screen: a plate gives its word and a box its picture, each with
// its place, and fruit_picture turns the word into the picture path that joins the two.
class Matching : public test::QuizTest {
protected:
    using Shown = test::play::Placed;
    static std::vector<Shown> plates() { return test::play::matching_plates(); }
    static std::vector<Shown> boxes() { return test::play::matching_boxes(); }
    static std::string fruit_picture(const std::string& name) {
        return test::play::fruit_picture(name);
    }
    // One question: the first plate dropped on the wrong picture, then both on their own.
    void answer() {
        // Places are read once after this wait and then reused for every drag, so the plates and
        // boxes must have come to rest by now.
        wait(1.1);
        auto ps = plates();
        auto bs = boxes();
        ASSERT_EQ(ps.size(), 2u);
        ASSERT_EQ(bs.size(), 2u);
        std::map<std::string, engine::Vec2> box_of;
        for (const Shown& b : bs) box_of[b.what] = b.at;
        // Checked before any lookup, because operator[] on a missing key would add a default place
        // and the drag would go there without a word.
        for (const Shown& p : ps) ASSERT_TRUE(box_of.count(fruit_picture(p.what))) << p.what;
        // The second plate's own box serves as the wrong target for the first plate.
        const engine::Vec2 wrong = box_of[fruit_picture(ps[1].what)];
        drag(ps[0].at, wrong);
        wait(1.1);
        EXPECT_EQ(plates()[0].at, ps[0].at) << "back where it started";
        for (const Shown& p : ps) drag(p.at, box_of[fruit_picture(p.what)]);
        // The waits of one answer add up to 6.8 seconds; the score test below counts 7 for each
        // question when it works out what is left of the countdown.
        wait(4.6);
    }
    // Origin and material are set before the scene opens. A failed ASSERT inside answer() only
    // leaves answer(), so the loop has to look for it and stop by itself.
    void play_from_fruit(int questions) {
        Globals::dari_mana = 1;
        Globals::jenis_materi_uji = 4;
        open(SceneId::game_pasang);
        for (int q = 0; q < questions; ++q) {
            answer();
            if (HasFatalFailure()) return;
        }
    }
};

TEST_F(Matching, QuestionsPayAndTheScoreGivesItsStars) {
    struct Case {
        int questions, stars;
    };
    // Four and five questions lie on either side of the step from one star to two. Each case calls
    // SetUp and TearDown itself, so the coins are read anew and no countdown carries over.
    for (Case c : {Case{4, 1}, Case{5, 2}}) {
        SetUp();
        const int coins = shell::coins();
        play_from_fruit(c.questions);
        if (HasFatalFailure()) return;
        // answer() makes exactly one wrong drop for each question.
        EXPECT_EQ(count("log", "jawaban_1_salah"), c.questions);
        // The five coins are for a whole question, not for each plate: four questions pay 20, five
        // pay 25.
        EXPECT_EQ(shell::coins(), coins + 5 * c.questions);
        // Waits out the rest of the countdown: 277 seconds after four questions, 270 after five,
        // so both cases end near 305 in all.
        wait(305 - 7.0 * c.questions);
        ASSERT_TRUE(shows(fruit_menu));
        wait(3.5);
        EXPECT_EQ(stars_shown(), c.stars) << c.questions;
        EXPECT_TRUE(shows(std::to_string(c.questions)));
        TearDown();
    }
}

TEST_F(Matching, ResultReplaysOnTheSameFruitAndGoesBackToIt) {
    play_from_fruit(1);
    wait(300);
    tap(result_replay);
    wait(1);
    EXPECT_EQ(scene_name(), "game_pasang");
    EXPECT_EQ(host_calls("log_FB_ui mainulang-gamepasang"), 1);
    // The plates' words are looked up as fruit, so a replay on another material would fail inside
    // answer().
    answer();  // still the fruit
    wait(300);
    tap(fruit_menu);
    wait(1);
    EXPECT_EQ(scene_name(), "belajar_buah");
}

TEST_F(Matching, BackAlwaysGoesToTheMenuPage) {
    for (int origin : {0, 1}) {
        for (bool key : {false, true}) {
            SetUp();
            Globals::dari_mana = origin;
            Globals::jenis_materi_uji = 4;
            open(SceneId::game_pasang);
            wait(0.5);
            press_back(key);
            wait(1);
            EXPECT_EQ(scene_name(), "hp") << origin;
            // Leaving by back also replaces the origin, whichever of the two it was, with 999.
            EXPECT_EQ(Globals::dari_mana, 999);
            TearDown();
        }
    }
}

TEST_F(Matching, ItemsMissingFromTheDataFileAreLeftOut) {
    auto folder = test::process_folder("lirasena-matching-data");
    std::filesystem::create_directories(folder / "gaps/belajar/objek");
    // Five items are asked for: 0 and 3 are whole, 1 has no picture, 2 and 4 are absent. Two
    // remain, in file order, so index 1 of the result is the file's item 3.
    engine::write_file_atomic(folder / "gaps/belajar/objek/data_gp.xml",
                              "<d><objek_0 nama=\"apel\" lok_gambar=\"buah/belajar/objek/2.png\"/>"
                              "<objek_1 nama=\"pir\"/><objek_3 nama=\"ceri\" "
                              "lok_gambar=\"buah/belajar/objek/6.png\"/></d>");
    std::filesystem::create_directories(folder / "broken/belajar/objek");
    // The text stops in the middle of a tag, so the file exists but cannot be parsed; "nowhere"
    // below covers a file that does not exist.
    engine::write_file_atomic(folder / "broken/belajar/objek/data_gp.xml", "<d><objek_0");
    engine::files().add_search_path(folder);
    auto items = quiz_games::read_matching_items("gaps", 5);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].name, "apel");
    EXPECT_EQ(items[1].picture, "buah/belajar/objek/6.png");
    EXPECT_TRUE(traced("log", "xml_succes_opened"));
    EXPECT_TRUE(quiz_games::read_matching_items("broken", 3).empty());
    EXPECT_TRUE(traced("log", "xml_failed_opened"));
    EXPECT_TRUE(quiz_games::read_matching_items("nowhere", 3).empty());

    // The pack's own files: every item the game reads is there, with a picture in the pack.
    for (const char* f : {"buah", "sayur"}) {
        // The loop variable is a char pointer; making a std::string of the literal compares the
        // text and not the addresses.
        const int wanted = f == std::string("buah") ? 22 : 21;
        auto pack_items = quiz_games::read_matching_items(f, wanted);
        EXPECT_EQ(pack_items.size(), static_cast<size_t>(wanted)) << f;
        for (const auto& i : pack_items)
            EXPECT_TRUE(engine::files().exists(i.picture)) << i.picture;
    }
}

TEST_F(Matching, WithoutTwoItemsNoQuestionShowsAndBackStillLeaves) {
    Globals::dari_mana = 4;
    Globals::jenis_materi_uji = 42;  // a material with nothing to ask
    open(SceneId::game_pasang);
    // Longer than the 1.1 seconds after which answer() expects a question, so empty lists here
    // mean that none came.
    wait(1.5);
    EXPECT_TRUE(plates().empty());
    EXPECT_TRUE(boxes().empty());
    tap("multi_tombol/b_back.png");
    wait(1);
    EXPECT_EQ(scene_name(), "hp");
}

}  // namespace
