// The flashcard pattern played through touches, over the topics built on it.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>

#include "engine/button.hpp"

#include "engine/random.hpp"
#include "kit/test_games.hpp"
#include "shell/globals.hpp"
#include "support/app_fixture.hpp"
#include "support/pictures.hpp"

namespace {

using shell::SceneId;
using varezozu::Globals;

constexpr const char* ui = "multi_tombol/ui_mengenal/";

struct TopicCase {
    SceneId id;
    const char* folder;
    int count;
    int origin;
    const char *first, *last;
    int memory_material, matching_material, quiz_material;
    size_t games;  // how many test games the game button draws from
};

const TopicCase topics[] = {
    {SceneId::belajar_buah, "buah", 27, 1, "alpukat", "stroberi", 4, 4, 0, 6},
    {SceneId::belajar_sayur, "sayur", 25, 2, "bawang merah", "cabai merah", 9, 7, 1, 6},
    {SceneId::belajar_hewan, "hewan", 93, 4, "burung unta", "kuda nil", 6, 6, 3, 6},
    {SceneId::belajar_benda, "benda", 43, 6, "buku", "kursi", 2, 2, 2, 6},
    {SceneId::belajar_transportasi, "transportasi", 23, 3, "banana boat", "zeplin", 11, 9, -1, 5},
    {SceneId::belajar_angka, "angka", 51, 11, "nol", "lima puluh", 1, 1, 7, 6},
    {SceneId::belajar_dinosaurus, "dinosaurus", 17, 0, "tyrannosaurus", "dilophosaurus", -1, -1, -1,
     0},
};
const TopicCase& topic(SceneId id) {
    for (const TopicCase& t : topics)
        if (t.id == id) return t;
    return topics[0];
}

class Flashcards : public test::AppTest {
protected:
    static void SetUpTestSuite() {
        // Art in plain colours at sizes like the real ones, so every button can be pressed.
        auto folder = std::filesystem::temp_directory_path() / "lirasena-flashcard-art";
        std::vector<test::PictureSize> art = {
            {"hp/bg.png", 2300, 1023},
            {std::string(ui) + "bar_belajar.png", 1000, 620},
            {std::string(ui) + "b_prev.png", 120, 130},
            {std::string(ui) + "b_next.png", 120, 130},
            {std::string(ui) + "b_game.png", 130, 130},
            {std::string(ui) + "b_otomatis.png", 130, 130},
            {std::string(ui) + "b_otomatis_1.png", 130, 130},
            {std::string(ui) + "b_petak_0.png", 130, 130},
            {std::string(ui) + "b_petak_1.png", 130, 130},
            {std::string(ui) + "b_eja.png", 130, 130},
            {std::string(ui) + "bar_panjangs.png", 1610, 560},
            {std::string(ui) + "barmini_belajar_2.png", 154, 150},
            {"multi_tombol/b_back.png", 120, 128},
            {"warna/bar_mini.png", 250, 250},
            {"hewan/belajar/b_sound_hewan.png", 130, 138},
        };
        for (const TopicCase& t : topics)
            for (int i = 0; i < t.count; ++i) {
                art.push_back(
                    {std::string(t.folder) + "/belajar/objek/" + std::to_string(i) + ".png", 400,
                     400});
                art.push_back(
                    {std::string(t.folder) + "/belajar/name/" + std::to_string(i) + ".png", 300,
                     90});
            }
        test::make_pictures(folder, art);
        engine::files().add_search_path(folder);
    }

    std::string voice(const TopicCase& t, int i) {
        return "sfx/voice/" + std::string(t.folder) + "/" + std::to_string(i) + ".mp3";
    }
    std::string card(const TopicCase& t, int i) {
        return std::string(t.folder) + "/belajar/objek/" + std::to_string(i) + ".png";
    }
    // The card's picture button shown now, read from the screen (the strip's tiles are sprites).
    const engine::Button* card_button(const TopicCase& t, int i) {
        for (const auto& s : engine::shown_nodes())
            if (s.node->describe().what == card(t, i))
                if (auto* b = dynamic_cast<const engine::Button*>(s.node->parent())) return b;
        return nullptr;
    }
    bool card_shows(const TopicCase& t, int i) { return card_button(t, i) != nullptr; }
    std::string last_sound() {
        auto sounds = traced("sound");
        return sounds.empty() ? "" : sounds.back();
    }
};

TEST_F(Flashcards, PagingWrapsBothWaysAndSaysEachItem) {
    for (const TopicCase& t : topics) {
        SetUp();
        open(t.id);
        wait(0.1);
        EXPECT_EQ(last_sound(), voice(t, 0)) << t.folder;
        tap(std::string(ui) + "b_prev.png");
        EXPECT_TRUE(card_shows(t, t.count - 1)) << t.folder;
        EXPECT_EQ(last_sound(), voice(t, t.count - 1));
        EXPECT_TRUE(traced("sound", "sfx/click.mp3"));
        tap(std::string(ui) + "b_next.png");
        EXPECT_TRUE(card_shows(t, 0)) << t.folder;
        tap(std::string(ui) + "b_next.png");
        EXPECT_TRUE(card_shows(t, 1)) << t.folder;
        EXPECT_EQ(last_sound(), voice(t, 1));
        TearDown();
    }
}

TEST_F(Flashcards, FirstCardPopsInFruitButOnlySpeaksInVegetables) {
    open(SceneId::belajar_buah);
    wait(1);
    ASSERT_TRUE(card_button(topics[0], 0));
    EXPECT_EQ(card_button(topics[0], 0)->scale(), 0.75f);
    open(SceneId::belajar_sayur);
    EXPECT_EQ(traced("sound").back(), voice(topics[1], 0));
    wait(0.1);
    ASSERT_TRUE(card_button(topics[1], 0));
    EXPECT_EQ(card_button(topics[1], 0)->scale(), 0.75f);  // no pop
    tap(card(topics[1], 0));
    wait(1);
    EXPECT_EQ(card_button(topics[1], 0)->scale(), 0.8f);
}

TEST_F(Flashcards, GameButtonDrawsEveryTestWithTheTopicsMaterial) {
    for (const TopicCase& t : topics) {
        if (t.games == 0) continue;
        SetUp();
        std::map<SceneId, int> seen;
        for (std::uint32_t seed = 1; seed <= 60; ++seed) {
            open(t.id);
            engine::seed_random(seed);
            Globals::jenis_materi_uji = -7;
            Globals::dari_mana = 0;
            tap(std::string(ui) + "b_game.png");
            // The log names the game drawn, whether its scene is built yet or not.
            std::string asked;
            for (auto& l : traced("log"))
                if (l.starts_with("random_game ")) asked = l;
            int id = -1;
            ASSERT_EQ(std::sscanf(asked.c_str(), "random_game %d", &id), 1) << asked;
            SceneId game = static_cast<SceneId>(id);
            ++seen[game];
            EXPECT_EQ(Globals::dari_mana, t.origin);
            int expected = game == SceneId::game_memory   ? t.memory_material
                           : game == SceneId::game_pasang ? t.matching_material
                           : game == SceneId::menguji     ? t.quiz_material
                                                          : -7;
            EXPECT_EQ(Globals::jenis_materi_uji, expected) << static_cast<int>(game);
            if (game == SceneId::menguji) {
                EXPECT_GE(Globals::select_jenis_menguji, 0);
                EXPECT_LE(Globals::select_jenis_menguji, 7);
            }
        }
        EXPECT_EQ(seen.size(), t.games) << t.folder;
        TearDown();
    }
}

TEST_F(Flashcards, SpellingStepsEverySecondSecondAndCloses) {
    // "kacang panjang": 14 letters with the space; prefixes at 2, 4, ... 28 s, close at 34 s.
    open(SceneId::belajar_sayur);
    for (int i = 0; i < 8; ++i) tap(std::string(ui) + "b_next.png");
    lines.clear();
    tap(std::string(ui) + "b_eja.png");
    EXPECT_FALSE(shows(std::string(ui) + "b_eja.png"));
    wait(2);
    EXPECT_TRUE(shows("k"));
    EXPECT_TRUE(traced("sound", "sfx/voice/huruf/k.mp3"));
    wait(12);
    EXPECT_TRUE(shows("kacang "));
    EXPECT_TRUE(traced("sound", "sfx/voice/huruf/_.mp3"));
    wait(14);
    EXPECT_TRUE(shows("kacang panjang"));
    wait(2.1);  // the hop, with the whole name said
    EXPECT_EQ(last_sound(), voice(topics[1], 8));
    wait(2);  // the reveal
    EXPECT_TRUE(shows(card(topics[1], 8)));
    EXPECT_FALSE(shows(std::string(ui) + "b_eja.png"));
    wait(2);  // closed: 34 s after the press
    EXPECT_TRUE(shows(std::string(ui) + "b_eja.png"));
    int letters = 0;
    for (auto& s : traced("sound")) letters += s.starts_with("sfx/voice/huruf/");
    EXPECT_EQ(letters, 14);
}

TEST_F(Flashcards, AutoplayPagesOnAndHidesTheTurnButtons) {
    open(SceneId::belajar_buah);
    const TopicCase& t = topics[0];
    for (int i = 0; i < 26; ++i) tap(std::string(ui) + "b_next.png");  // the last item
    tap(std::string(ui) + "b_otomatis.png");
    EXPECT_FALSE(shows(std::string(ui) + "b_next.png"));
    EXPECT_FALSE(shows(std::string(ui) + "b_game.png"));
    EXPECT_TRUE(card_shows(t, 26));
    wait(2);
    EXPECT_TRUE(card_shows(t, 0));  // wrapped
    // A tap on the picture does nothing while autoplay runs.
    size_t sounds = traced("sound").size();
    tap(card(t, 0));
    EXPECT_EQ(traced("sound").size(), sounds);
    tap(std::string(ui) + "b_otomatis_1.png");
    EXPECT_TRUE(shows(std::string(ui) + "b_next.png"));
    EXPECT_TRUE(shows(std::string(ui) + "b_game.png"));
}

TEST_F(Flashcards, StripTilesOpenOnlyOnAStillTouch) {
    open(SceneId::belajar_buah);
    const TopicCase& t = topics[0];
    tap(std::string(ui) + "b_petak_1.png");
    EXPECT_FALSE(shows(std::string(ui) + "b_next.png"));
    wait(1.5);
    auto shown = engine::shown_nodes();
    const engine::ShownNode* tile = engine::find_shown(shown, card(t, 2));
    ASSERT_TRUE(tile);
    engine::Vec2 at = tile->box.centre();
    // A touch that moves by a fraction of a point opens nothing.
    engine::stage().touch_began(0, at);
    wait(1.0 / 60);
    engine::stage().touch_ended(0, at + engine::Vec2{0.25f, 0});
    wait(1.0 / 60);
    EXPECT_NE(last_sound(), voice(t, 2));
    tap(at);
    EXPECT_EQ(last_sound(), voice(t, 2));
    // Closing the strip shows the card on that item with the turn buttons.
    tap(std::string(ui) + "b_petak_0.png");
    EXPECT_TRUE(card_shows(t, 2));
    EXPECT_TRUE(shows(std::string(ui) + "b_next.png"));
}

TEST_F(Flashcards, LeavingPassesTheAdGate) {
    struct Case {
        int counted_before;
        double seconds;
        bool ads;
        bool interstitial;
        int counted_after;
    };
    const Case cases[] = {
        {0, 14.02, true, false, 14},  // below 15: nothing but the counting
        {14, 1.02, true, true, 0},    // reaches 15 across scenes
        {20, 0.5, false, false, 0},   // ads off in this process: reset, no ad
    };
    for (const Case& c : cases) {
        SetUp();
        open(SceneId::belajar_buah);
        Globals::count_ads_dapat_muncul = c.counted_before;
        Globals::iklan_aktif = c.ads;
        wait(c.seconds);
        back_key();
        bool asked = false;
        for (auto& call : host.calls) asked = asked || call == "show_interAds";
        EXPECT_EQ(asked, c.interstitial) << c.counted_before;
        EXPECT_EQ(Globals::count_ads_dapat_muncul, c.counted_after) << c.counted_before;
        EXPECT_TRUE(traced("sound").empty() || traced("sound").back() != "sfx/click.mp3");
        TearDown();
    }
}

}  // namespace

// ---- What single topics add

namespace {

// The picture under a strip tile (a sprite; the card's picture is a button).
const engine::Node* tile_of(const std::string& picture) {
    for (const auto& s : engine::shown_nodes())
        if (s.node->describe().what == picture && s.node->parent() &&
            !dynamic_cast<const engine::Button*>(s.node->parent()))
            return s.node->parent();
    return nullptr;
}

}  // namespace

TEST_F(Flashcards, AnimalSoundButtonShowsOnlyOnAnimalsWithASound) {
    const TopicCase& t = topic(SceneId::belajar_hewan);
    const std::set<int> sounding = {1, 3, 9, 11, 12, 14, 18, 25, 31, 33, 49, 50, 63, 81};
    const std::string button = "hewan/belajar/b_sound_hewan.png";
    open(t.id);
    for (int i = 0; i < t.count; ++i) {
        EXPECT_EQ(shows(button), sounding.contains(i)) << i;
        if (i == 50) {
            tap(button);
            EXPECT_EQ(last_sound(), "sfx/voice/hewan/suara/50.mp3");
            // It sits on the card, so it goes with the card while the strip is open.
            tap(std::string(ui) + "b_petak_1.png");
            EXPECT_FALSE(shows(button));
            tap(std::string(ui) + "b_petak_0.png");
            EXPECT_TRUE(shows(button));
        }
        tap(std::string(ui) + "b_next.png");
    }
    EXPECT_TRUE(card_shows(t, 0));
}

TEST_F(Flashcards, AnimalSpellingSaysGapsAndHyphensThemselves) {
    struct Case {
        int back_from_first;  // previous presses from item 0
        const char* word;
        const char* gap_voice;
        int gaps;
    };
    const Case cases[] = {
        {35, "cumi-cumi", "sfx/voice/huruf/-.mp3", 1},         // item 58
        {21, "burung kakak tua", "sfx/voice/huruf/ .mp3", 2},  // item 72
    };
    for (const Case& c : cases) {
        SetUp();
        open(SceneId::belajar_hewan);
        for (int i = 0; i < c.back_from_first; ++i) tap(std::string(ui) + "b_prev.png");
        lines.clear();
        tap(std::string(ui) + "b_eja.png");
        const int letters = static_cast<int>(std::string(c.word).size());
        wait(2.0 * letters + 5.9);
        EXPECT_FALSE(shows(std::string(ui) + "b_eja.png")) << c.word;
        wait(0.2);  // closed 2L + 6 s after the press
        EXPECT_TRUE(shows(std::string(ui) + "b_eja.png")) << c.word;
        int gaps = 0, steps = 0;
        for (auto& sound : traced("sound")) {
            gaps += sound == c.gap_voice;
            steps += sound.starts_with("sfx/voice/huruf/");
        }
        EXPECT_EQ(gaps, c.gaps) << c.word;
        EXPECT_EQ(steps, letters) << c.word;
        EXPECT_FALSE(traced("sound", "sfx/voice/huruf/_.mp3")) << c.word;
        TearDown();
    }
}

TEST_F(Flashcards, ObjectsAndVehiclesPopOverOneLastingWobble) {
    for (SceneId id : {SceneId::belajar_benda, SceneId::belajar_transportasi}) {
        SetUp();
        const TopicCase& t = topic(id);
        const float pop = id == SceneId::belajar_benda ? 1.0f : 0.8f;
        open(id);
        tap(std::string(ui) + "b_next.png");
        wait(0.2);  // the first pop still runs when the second starts
        tap(std::string(ui) + "b_next.png");
        wait(1);
        const engine::Button* card = card_button(t, 2);
        ASSERT_TRUE(card) << t.folder;
        EXPECT_EQ(card->scale(), pop) << t.folder;
        float before = card->rotation();
        wait(0.5);
        EXPECT_NE(card_button(t, 2)->rotation(), before) << t.folder;  // still wobbling
        TearDown();
    }
}

TEST_F(Flashcards, NumbersAndDinosaursShowOneRowAndNoSpelling) {
    struct Case {
        SceneId id;
        std::vector<std::pair<int, float>> tiles;  // item, x of its tile's left edge
        float picture_lift;
    };
    const Case cases[] = {
        {SceneId::belajar_angka,
         {{0, 20}, {10, 3490}, {11, 3877}, {19, 6973}, {20, 7410}, {50, 20820}},
         0},
        {SceneId::belajar_dinosaurus, {{0, 100}, {1, 577}, {16, 7732}}, 45},
    };
    for (const Case& c : cases) {
        SetUp();
        const TopicCase& t = topic(c.id);
        open(c.id);
        wait(0.1);
        EXPECT_FALSE(shows(std::string(ui) + "b_eja.png")) << t.folder;
        EXPECT_EQ(shows(std::string(ui) + "b_game.png"), t.games > 0) << t.folder;
        for (auto& line : traced("log")) EXPECT_FALSE(line.starts_with("plus ")) << line;
        // The autoplay button starts at the centre line, the strip button ends 10 left of it.
        auto shown = engine::shown_nodes();
        auto* autoplay = engine::find_shown(shown, std::string(ui) + "b_otomatis.png");
        auto* strip = engine::find_shown(shown, std::string(ui) + "b_petak_1.png");
        ASSERT_TRUE(autoplay && strip);
        EXPECT_NEAR(autoplay->box.left(), engine::visible_area().centre().x, 0.5f);
        EXPECT_NEAR(autoplay->box.left() - strip->box.right(), 10, 0.5f);
        const engine::Button* first = card_button(t, 0);
        ASSERT_TRUE(first);
        EXPECT_EQ(first->position().y, first->parent()->height() / 2 + c.picture_lift) << t.folder;
        // Each tile is looked at with the strip scrolled to its item.
        for (auto [item, x] : c.tiles) {
            SetUp();
            open(c.id);
            for (int i = 0; i < item; ++i) tap(std::string(ui) + "b_next.png");
            tap(std::string(ui) + "b_petak_1.png");
            wait(1.1);
            const engine::Node* tile = tile_of(card(t, item));
            ASSERT_TRUE(tile) << t.folder << " " << item;
            EXPECT_EQ(tile->position().x, x) << t.folder << " " << item;
            // Anywhere on the tile opens it: there is no band test.
            tap(engine::find_shown(engine::shown_nodes(), card(t, item))->box.centre());
            EXPECT_EQ(last_sound(), voice(t, item));
        }
        TearDown();
    }
}
