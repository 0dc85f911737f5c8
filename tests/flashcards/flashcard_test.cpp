// The flashcard pattern played through touches, over the topics built on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <utility>

#include "catalog/flashcards.hpp"
#include "engine/button.hpp"
#include "engine/files.hpp"
#include "engine/image.hpp"

#include "engine/random.hpp"
#include "engine/scroll_view.hpp"
#include "kit/test_games.hpp"
#include "shell/globals.hpp"
#include "support/app_fixture.hpp"
#include "support/layout_rules.hpp"
#include "support/pictures.hpp"
#include "support/screen_shapes.hpp"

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
    int games;                    // how many test games the game button draws from
    const char* cards = nullptr;  // where the card pictures lie, when not under the folder
    bool voice_by_letter = false;
    bool body_groups = false;  // card i of the whole list lies in its group's folder
};

constexpr char alphabet[] = "abcdefghijklmnopqrstuvwxyz";

const TopicCase topics[] = {
    {SceneId::belajar_buah, "buah", 27, 1, "alpukat", "stroberi", 4, 4, 0, 6},
    {SceneId::belajar_sayur, "sayur", 25, 2, "bawang merah", "cabai merah", 9, 7, 1, 6},
    {SceneId::belajar_hewan, "hewan", 93, 4, "burung unta", "kuda nil", 6, 6, 3, 6},
    {SceneId::belajar_benda, "benda", 43, 6, "buku", "kursi", 2, 2, 2, 6},
    {SceneId::belajar_transportasi, "transportasi", 23, 3, "banana boat", "zeplin", 11, 9, -1, 5},
    {SceneId::belajar_angka, "angka", 51, 11, "nol", "lima puluh", 1, 1, 7, 6},
    {SceneId::belajar_dinosaurus, "dinosaurus", 17, 0, "tyrannosaurus", "dilophosaurus", -1, -1, -1,
     0},
    {SceneId::belajar_warna, "warna", 10, 7, "merah", "hitam", 10, 8, 5, 5},
    {SceneId::belajar_bentuk, "bentuk", 15, 12, "persegi", "bulan", 3, 3, 9, 5},
    {SceneId::belajar_tata_surya, "tata_surya", 10, 8, "matahari", "neptunus", -7, -7, 8, 1},
    {SceneId::belajar_huruf, "huruf", 26, 10, "a", "z", 8, -7, 6, 4, "huruf/belajar/objek/kecil/",
     true},
    {SceneId::belajar_keluarga, "keluarga", 9, 9, "kakek", "sepupu", 0, 0, 0, 0},
    {SceneId::belajar_elektronik, "elektronik", 24, 13, "pengering rambut", "kulkas", -1, -1, -1,
     0},
    {SceneId::belajar_profesi, "profesi", 14, 14, "guru", "koki", -1, -1, -1, 0, "profesi/"},
    {SceneId::belajar_tubuh, "anggota_tubuh", 17, 5, "rambut", "jari kaki", 0, 0, 4, 6, nullptr,
     false, true},
    // Traffic signs open on their first group; the others are their own test below.
    {SceneId::belajar_rambu, "rambu/larangan", 12, 0, "dilarang berjalan terus",
     "larangan menggunakan isyarat suara", -1, -1, -1, 0, "rambu/larangan/"},
};
const TopicCase& topic(SceneId id) {
    for (const TopicCase& t : topics)
        if (t.id == id) return t;
    return topics[0];
}

std::string number_path(const std::string& head, int i, const char* tail = ".png") {
    return head + std::to_string(i) + tail;
}

// Entry `e` of the body's whole list, drawn from group g's folder.
std::string body_stem(int g) {
    return "anggota_tubuh/" + std::string(catalog::body_groups[g].folder) + "/";
}
std::string body_card(int g, int e) {
    return number_path(body_stem(g), e - catalog::body_groups[g].first);
}

class Flashcards : public test::AppTest {
protected:
    static void SetUpTestSuite() {
        // Art in plain colours at sizes like the real ones, so every button can be pressed.
        auto folder = test::process_folder("lirasena-flashcard-art");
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
            {std::string(ui) + "b_sound.png", 130, 130},
        };
        for (const TopicCase& t : topics)
            for (int i = 0; i < t.count; ++i) {
                art.push_back({card_path(t, i), 400, 400});
                art.push_back({number_path(std::string(t.folder) + "/belajar/name/", i), 300, 90});
            }
        for (int v = 0; v < 3; ++v) {
            art.push_back({number_path(std::string(ui) + "3petak/b_petak_", v), 130, 130});
            art.push_back({number_path("multi_tombol/b_bant/", v), 110, 110});
        }
        for (const char* f : {"warna", "bentuk"})
            for (int i = 0; i < 15; ++i) {
                art.push_back({number_path(std::string(f) + "/name/", i), 300, 90});
                for (int j = 1; j <= 3; ++j)
                    art.push_back(
                        {number_path(std::string(f) + "/objek/" + std::to_string(i) + "_", j), 160,
                         160});
            }
        for (int i = 0; i < 26; ++i) {
            art.push_back({number_path("huruf/belajar/objek/besar/", i), 400, 400});
            art.push_back({number_path("huruf/belajar/objek/obj/", i), 300, 300});
        }
        for (int i = 0; i < 10; ++i)
            art.push_back({number_path("keluarga/belajar/tree/", i), 140, 140});
        for (int i = 0; i < 14; ++i) art.push_back({number_path("profesi/info/", i), 380, 300});
        for (const auto& p :
             std::vector<test::PictureSize>{{"warna/bar_mini.png", 277, 300},
                                            {"lagu_anak/bg/8.png", 2300, 1023},
                                            {"lagu_anak/bg/6.png", 2300, 1023},
                                            {"tata_surya/belajar/bg.png", 2300, 1023},
                                            {std::string(ui) + "b_besar.png", 130, 130},
                                            {std::string(ui) + "b_kecil.png", 130, 130},
                                            {"huruf/belajar/bar.png", 1200, 490},
                                            {"huruf/belajar/bar_mini.png", 125, 150},
                                            {"huruf/belajar/bar_name.png", 420, 100},
                                            {"keluarga/belajar/tree/bar.png", 1210, 500}})
            art.push_back(p);
        add_sign_art(art);
        test::make_pictures(folder, art);
        add_sign_voices(folder);
        engine::files().add_search_path(folder);
    }

    static void add_sign_art(std::vector<test::PictureSize>& art) {
        const char* groups[] = {"larangan", "peringatan", "perintah", "petunjuk", "lampu"};
        const int counts[] = {12, 17, 7, 10, 3};
        for (int g = 0; g < 5; ++g) {
            for (int i = 0; i < counts[g]; ++i)
                art.push_back({number_path("rambu/" + std::string(groups[g]) + "/", i), 270, 270});
            art.push_back({number_path("rambu/bk_", g), 160, 80});
            art.push_back({number_path("rambu/b_", g), 160, 80});
        }
    }
    // The first three prohibition signs say their names in 0.5, 1 and 0.5 s, so that autoplay
    // has voices of known lengths to wait for.
    static void add_sign_voices(const std::filesystem::path& folder) {
        std::ifstream in(std::string(LIRASENA_TEST_DATA) + "/tone.mp3", std::ios::binary);
        const std::string tone((std::istreambuf_iterator<char>(in)), {});
        auto voices = folder / "sfx/voice/rambu/larangan";
        std::filesystem::create_directories(voices);
        const std::string clips[] = {tone, tone + tone, tone};
        // Written whole, and only when different: other test processes may be reading them.
        for (int i = 0; i < 3; ++i) {
            auto file = voices / (std::to_string(i) + ".mp3");
            std::ifstream was(file, std::ios::binary);
            if (std::string((std::istreambuf_iterator<char>(was)), {}) != clips[i]) {
                EXPECT_TRUE(engine::write_file_atomic(file, clips[i]));
            }
        }
    }

    static std::string card_path(const TopicCase& t, int i) {
        if (t.body_groups) return body_card(catalog::body_group_of(i), i);
        return number_path(t.cards ? t.cards : std::string(t.folder) + "/belajar/objek/", i);
    }
    std::string voice(const TopicCase& t, int i) {
        if (t.voice_by_letter) return std::string("sfx/voice/huruf/") + alphabet[i] + ".mp3";
        return "sfx/voice/" + std::string(t.folder) + "/" + std::to_string(i) + ".mp3";
    }
    std::string card(const TopicCase& t, int i) { return card_path(t, i); }
    // The card's picture button shown now, read from the screen (the strip's tiles are sprites).
    const engine::Button* card_button(const TopicCase& t, int i) {
        for (const auto& s : engine::shown_nodes())
            if (s.node->describe().what == card(t, i))
                if (auto* b = dynamic_cast<const engine::Button*>(s.node->parent())) return b;
        return nullptr;
    }
    bool card_shows(const TopicCase& t, int i) { return card_button(t, i) != nullptr; }
    const engine::Button* button_of(const std::string& picture) {
        for (const auto& s : engine::shown_nodes())
            if (s.node->describe().what == picture)
                if (auto* b = dynamic_cast<const engine::Button*>(s.node->parent())) return b;
        return nullptr;
    }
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
        SetUp();
        if (t.games == 0) {  // the family has none
            open(t.id);
            EXPECT_FALSE(shows(std::string(ui) + "b_game.png")) << t.folder;
            TearDown();
            continue;
        }
        std::map<SceneId, int> seen;
        for (std::uint32_t seed = 1; seed <= 60; ++seed) {
            open(t.id);
            engine::seed_random(seed);
            Globals::jenis_materi_uji = -7;
            Globals::dari_mana = 0;
            lines.clear();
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
        EXPECT_EQ(seen.size(), static_cast<size_t>(t.games)) << t.folder;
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

// On a 4:3 screen the strip is no wider than the screen, so its first thumbnail is whole.
TEST_F(Flashcards, OnA4To3ScreenTheStripsFirstThumbnailIsWhole) {
    engine::stage().set_screen_size(1024, 768);
    open(SceneId::belajar_buah);
    tap(std::string(ui) + "b_petak_1.png");
    wait(1.5);
    auto shown = engine::shown_nodes();
    const engine::ShownNode* first = engine::find_shown(shown, card(topics[0], 0));
    ASSERT_TRUE(first);
    EXPECT_GE(first->box.left(), engine::visible_area().left());
}

// The strip's thumbnails scroll within the band's rim: on a screen as wide as the band, those cut
// at the screen's edge were drawn over the rim. Narrower screens clip at their own edges.
TEST_F(Flashcards, TheStripScrollsWithinTheBandsRimAndTheScreen) {
    constexpr float rim = 14;
    test::at_every_screen_shape([&] {
        open(SceneId::belajar_buah);
        tap(std::string(ui) + "b_petak_1.png");
        wait(1.5);
        const engine::Node* view = nullptr;
        auto find = [&](auto& self, const engine::Node* n) -> void {
            if (!view && dynamic_cast<const engine::ScrollView*>(n) && n->shown()) view = n;
            for (const auto& k : n->children()) self(self, k.get());
        };
        find(find, engine::stage().scene());
        ASSERT_TRUE(view);
        const engine::Rect box =
            engine::transform_rect(view->to_world(), {{0, 0}, view->content_size()});
        auto shown = engine::shown_nodes();
        const auto* band = engine::find_shown(shown, std::string(ui) + "bar_panjangs.png");
        ASSERT_TRUE(band);
        const engine::Rect v = engine::visible_area();
        EXPECT_GE(box.left(), std::max(v.left(), band->box.left() + rim));
        EXPECT_LE(box.right(), std::min(v.right(), band->box.right() - rim));
    });
}

// Spelled out on a 4:3 screen, the longest name stays within the screen at one size from its
// first letter to its last: "pesawat luar angkasa" ran off both sides.
TEST_F(Flashcards, ALongNameIsSpelledWithinTheScreen) {
    engine::stage().set_screen_size(1024, 768);
    open(SceneId::belajar_transportasi);
    for (int i = 0; i < 3; ++i) tap(std::string(ui) + "b_prev.png");  // the space rocket
    tap(std::string(ui) + "b_eja.png");
    const std::string name = "pesawat luar angkasa";
    const engine::Rect v = engine::visible_area();
    std::set<float> heights;
    std::string longest;
    for (int step = 0; step < 24; ++step) {
        wait(2);
        for (const auto& s : engine::shown_nodes()) {
            std::string text(s.node->describe().what);
            if (s.node->describe().kind != "text" || !name.starts_with(text)) continue;
            if (text.size() > longest.size()) longest = text;
            heights.insert(s.box.size.height);
            EXPECT_GE(s.box.left(), v.left()) << text;
            EXPECT_LE(s.box.right(), v.right()) << text;
        }
    }
    EXPECT_EQ(longest, name);
    EXPECT_EQ(heights.size(), 1u) << "the letters keep one size";
}

// The longest name of every topic that spells, spelled out in full on each screen shape,
// passes the layout rules: the big word is set small enough to stand whole on the screen.
TEST_F(Flashcards, EveryTopicsLongestNameIsSpelledWithinTheLayoutRules) {
    struct Case {
        SceneId id;
        const catalog::FlashcardTopic* topic;
        int category;
    };
    const Case cases[] = {
        {SceneId::belajar_buah, &catalog::fruit, 0},
        {SceneId::belajar_sayur, &catalog::vegetables, 0},
        {SceneId::belajar_hewan, &catalog::animals, 0},
        {SceneId::belajar_benda, &catalog::objects, 0},
        {SceneId::belajar_transportasi, &catalog::vehicles, 0},
        {SceneId::belajar_elektronik, &catalog::appliances, 0},
        {SceneId::belajar_warna, &catalog::colours, 1},
        {SceneId::belajar_bentuk, &catalog::shapes, 1},
        {SceneId::belajar_tata_surya, &catalog::solar_system, 0},
    };
    for (const Case& c : cases) {
        const int count = c.topic->counts[static_cast<size_t>(c.category)];
        int longest = 0;
        for (int i = 1; i < count; ++i)
            if (c.topic->names[static_cast<size_t>(i)].size() >
                c.topic->names[static_cast<size_t>(longest)].size())
                longest = i;
        const size_t letters = c.topic->names[static_cast<size_t>(longest)].size();
        for (auto [w, h] : {std::pair{1024, 768}, {1280, 720}, {1600, 720}}) {
            SetUp();
            engine::stage().set_screen_size(w, h);
            open(c.id);
            for (int i = 0; i < longest; ++i) tap(std::string(ui) + "b_next.png");
            tap(std::string(ui) + "b_eja.png");
            wait(2.0 * static_cast<double>(letters) + 0.5);  // the whole word, before it hops
            test::LayoutRules rules;
            rules.check_text_size = w == 1280;
            for (const std::string& f : test::layout_findings(rules))
                ADD_FAILURE() << c.topic->names[static_cast<size_t>(longest)] << " at " << w << "x"
                              << h << ": " << f;
            TearDown();
        }
    }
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

// ---- What the topics add

std::string view_button(int v) { return number_path("multi_tombol/b_bant/", v); }

std::vector<std::string> sounds_from(const std::vector<std::string>& all, size_t from) {
    return {all.begin() + static_cast<long>(std::min(from, all.size())), all.end()};
}

TEST_F(Flashcards, ExamplesPopInOneAfterAnotherForTheLastItemShown) {
    struct Case {
        SceneId id;
        const char* folder;
        double pauses[3];
        double period;  // of autoplay in the examples view
    };
    const Case cases[] = {{SceneId::belajar_warna, "warna", {2, 2, 2}, 8},
                          {SceneId::belajar_bentuk, "bentuk", {2, 3.5, 3.5}, 12}};
    for (const Case& c : cases) {
        SetUp();
        auto example_voice = [&](int i, int j) {
            return "sfx/voice/" + std::string(c.folder) + "/objek/" + std::to_string(i) + "_" +
                   std::to_string(j) + ".mp3";
        };
        open(c.id);
        tap(view_button(2));
        // Next twice within the first pause: only the second item's examples come.
        tap(std::string(ui) + "b_next.png");
        tap(std::string(ui) + "b_next.png");
        size_t from = traced("sound").size();
        double t = 0;
        for (int j = 1; j <= 3; ++j) {
            wait(c.pauses[j - 1] - 0.1);
            t += c.pauses[j - 1];
            EXPECT_NE(last_sound(), example_voice(2, j)) << c.folder << " early " << j;
            wait(0.1);
            EXPECT_EQ(last_sound(), example_voice(2, j)) << c.folder << " at " << t;
        }
        for (const auto& sound : sounds_from(traced("sound"), from))
            EXPECT_EQ(sound.find("/objek/1_"), std::string::npos) << sound;
        wait(1);
        // A tap on an example says that example again.
        tap(number_path(std::string(c.folder) + "/objek/2_", 2));
        EXPECT_EQ(last_sound(), example_voice(2, 2));

        // Autoplay in this view: each item with all three examples before the next.
        from = traced("sound").size();
        tap(std::string(ui) + "b_otomatis.png");
        wait(c.period - 0.05);
        auto heard = sounds_from(traced("sound"), from);
        std::vector<std::string> expected = {"sfx/voice/" + std::string(c.folder) + "/2.mp3",
                                             example_voice(2, 1), example_voice(2, 2),
                                             example_voice(2, 3)};
        EXPECT_EQ(heard, expected) << c.folder;
        wait(0.1);
        EXPECT_EQ(last_sound(), "sfx/voice/" + std::string(c.folder) + "/3.mp3");
        // Off again: the examples not yet popped stay away.
        wait(1);
        tap(std::string(ui) + "b_otomatis_1.png");
        wait(c.period);
        EXPECT_EQ(last_sound(), "sfx/voice/" + std::string(c.folder) + "/3.mp3") << c.folder;
        TearDown();
    }
}

// The examples view hides the name and the band it stands on, which would otherwise lie
// empty under the examples; the card view brings both back.
TEST_F(Flashcards, TheExamplesViewHidesTheNameWithItsBand) {
    for (SceneId id : {SceneId::belajar_warna, SceneId::belajar_bentuk}) {
        SetUp();
        open(id);
        const std::string band = std::string(ui) + "bar_name.png";
        EXPECT_TRUE(shows(band));
        tap(view_button(2));
        wait(1);
        EXPECT_FALSE(shows(band));
        tap(view_button(0));
        wait(1);
        EXPECT_TRUE(shows(band));
        TearDown();
    }
}

TEST_F(Flashcards, StripViewKeepsOrRestartsAutoplayAndTheAdCountStops) {
    // Colours: the strip button leaves a running autoplay at its 8 s; shapes restart it at 3 s.
    struct Case {
        SceneId id;
        const char* folder;
        double next_after;  // from the strip button to the next item
    };
    for (const Case& c :
         {Case{SceneId::belajar_warna, "warna", 8}, Case{SceneId::belajar_bentuk, "bentuk", 3}}) {
        SetUp();
        open(c.id);
        tap(view_button(2));
        Globals::count_ads_dapat_muncul = 0;
        tap(std::string(ui) + "b_otomatis.png");
        wait(0.5);
        tap(view_button(1));
        EXPECT_FALSE(shows(std::string(ui) + "bar_belajar.png"));
        // A restart would have said the next item by now; the old period has not.
        wait(3.2);
        EXPECT_EQ(last_sound() == "sfx/voice/" + std::string(c.folder) + "/1.mp3",
                  c.next_after < 3.2)
            << c.folder;
        wait(c.next_after - 3.2 + 0.2);
        EXPECT_EQ(last_sound(), "sfx/voice/" + std::string(c.folder) + "/1.mp3") << c.folder;
        EXPECT_EQ(Globals::count_ads_dapat_muncul, 0) << "the ticker ended with the view button";
        TearDown();
    }
}

TEST_F(Flashcards, SpellingInTheExamplesViewBringsEveryExampleBack) {
    open(SceneId::belajar_warna);
    for (int i = 0; i < 5; ++i) tap(std::string(ui) + "b_next.png");  // "abu-abu"
    tap(view_button(2));
    wait(2.5);  // one example in
    tap(std::string(ui) + "b_eja.png");
    wait(2 * 7 + 6 + 0.1);
    EXPECT_TRUE(traced("sound", "sfx/voice/huruf/_.mp3"));
    ASSERT_TRUE(shows(std::string(ui) + "b_eja.png"));
    for (int j = 1; j <= 3; ++j) {
        auto shown = engine::shown_nodes();
        EXPECT_TRUE(engine::find_shown(shown, number_path("warna/objek/5_", j))) << j;
    }
}

TEST_F(Flashcards, SolarSystemSpellsMerkuriusAndSetsTheNameBeside) {
    open(SceneId::belajar_tata_surya);
    auto shown = engine::shown_nodes();
    auto* picture = engine::find_shown(shown, "tata_surya/belajar/objek/0.png");
    auto* name = engine::find_shown(shown, "tata_surya/belajar/name/0.png");
    ASSERT_TRUE(picture && name);
    EXPECT_LT(picture->box.right(), name->box.left() + 1);
    tap(std::string(ui) + "b_next.png");
    tap(std::string(ui) + "b_next.png");
    lines.clear();
    tap(std::string(ui) + "b_eja.png");
    wait(2 * 9 + 0.1);
    std::string letters;
    for (auto& sound : traced("sound"))
        if (sound.starts_with("sfx/voice/huruf/")) letters += sound.substr(16, 1);
    EXPECT_EQ(letters, "merkurius");
    EXPECT_TRUE(shows("merkurius"));
}

TEST_F(Flashcards, LetterGridWordViewAndCapitals) {
    open(SceneId::belajar_huruf);
    // The grid: a tap on "q" shows and says it and makes its tile hop.
    tap(view_button(1));
    EXPECT_FALSE(shows(std::string(ui) + "b_next.png"));
    tap("huruf/belajar/objek/kecil/16.png");
    EXPECT_EQ(last_sound(), "sfx/voice/huruf/q.mp3");
    // The word view: the letter at once, its word a second later with the word's voice.
    tap(view_button(2));
    EXPECT_EQ(last_sound(), "sfx/voice/huruf/q.mp3");
    EXPECT_FALSE(shows("huruf/belajar/bar_name.png"));
    wait(1.05);
    EXPECT_EQ(last_sound(), "sfx/voice/huruf/obj/16.mp3");
    EXPECT_TRUE(shows("huruf/belajar/bar_name.png"));
    EXPECT_TRUE(shows("q") && shows("ur'an"));
    // Capitals: the card, the tiles and the word; the voice is still the small letter's.
    tap(std::string(ui) + "b_prev.png");                               // "p"
    for (int i = 0; i < 11; ++i) tap(std::string(ui) + "b_prev.png");  // "e"
    tap(std::string(ui) + "b_besar.png");
    EXPECT_TRUE(shows("huruf/belajar/objek/besar/4.png"));
    EXPECT_EQ(last_sound(), "sfx/voice/huruf/e.mp3");
    wait(1.05);
    EXPECT_TRUE(shows("E") && shows("S KRIM"));
    EXPECT_EQ(last_sound(), "sfx/voice/bentuk/objek/6_1.mp3");
    tap(view_button(1));
    EXPECT_TRUE(shows("huruf/belajar/objek/besar/25.png"));
    EXPECT_FALSE(shows("huruf/belajar/objek/kecil/25.png"));
}

TEST_F(Flashcards, LetterAutoplayWrapsAndTheWordNeverReadsPastTheEnd) {
    open(SceneId::belajar_huruf);
    tap(view_button(2));
    tap(std::string(ui) + "b_prev.png");  // "z"
    wait(1.1);
    tap(std::string(ui) + "b_otomatis.png");  // "z" again, its word at 1 s, the index past it
    wait(1.1);
    EXPECT_EQ(last_sound(), "sfx/voice/hewan/30.mp3");
    tap(std::string(ui) + "b_otomatis_1.png");
    // The word picture now says the word of the letter on the card, not a 27th entry.
    tap("huruf/belajar/objek/obj/25.png");
    EXPECT_EQ(last_sound(), "sfx/voice/hewan/30.mp3");
    tap(std::string(ui) + "b_next.png");
    EXPECT_EQ(last_sound(), "sfx/voice/huruf/a.mp3");
    // Autoplay on the letter card: a letter every 2 s, the tile of the letter shown hopping.
    tap(view_button(0));
    tap(std::string(ui) + "b_otomatis.png");
    wait(2.05);
    EXPECT_EQ(last_sound(), "sfx/voice/huruf/b.mp3");
    EXPECT_FALSE(shows(std::string(ui) + "b_game.png"));
}

TEST_F(Flashcards, FamilyTreeSaysMembersAndWalksItselfOnce) {
    open(SceneId::belajar_keluarga);
    tap(view_button(2));
    EXPECT_TRUE(shows("keluarga/belajar/tree/9.png"));
    EXPECT_FALSE(shows(std::string(ui) + "b_eja.png"));
    tap("keluarga/belajar/tree/5.png");
    EXPECT_EQ(last_sound(), "sfx/voice/keluarga/5.mp3");
    // Autoplay on the tree starts at the grandfather whatever was tapped, and ends after "kamu".
    size_t from = traced("sound").size();
    tap(std::string(ui) + "b_otomatis.png");
    wait(18.5);
    auto heard = sounds_from(traced("sound"), from);
    ASSERT_EQ(heard.size(), 10u);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(heard[i], voice(topic(SceneId::belajar_keluarga), i));
    EXPECT_TRUE(shows(std::string(ui) + "b_otomatis.png"));
    EXPECT_TRUE(shows(std::string(ui) + "b_eja.png"));
    wait(4);
    EXPECT_EQ(traced("sound").size(), from + 10);
}

TEST_F(Flashcards, FamilySpellsTheCardShownAfterATreeTap) {
    open(SceneId::belajar_keluarga);
    tap(std::string(ui) + "b_next.png");  // "nenek" on the card
    tap(view_button(2));
    tap("keluarga/belajar/tree/4.png");  // "saudara laki-laki", not redrawn on the card
    tap(view_button(0));
    EXPECT_TRUE(card_shows(topic(SceneId::belajar_keluarga), 1));
    lines.clear();
    tap(std::string(ui) + "b_eja.png");
    wait(2 * 5 + 2.1);
    std::string letters;
    for (auto& sound : traced("sound"))
        if (sound.starts_with("sfx/voice/huruf/")) letters += sound.substr(16, 1);
    EXPECT_EQ(letters, "nenek");
    EXPECT_EQ(last_sound(), voice(topic(SceneId::belajar_keluarga), 1));
    wait(2);
    EXPECT_TRUE(shows(card(topic(SceneId::belajar_keluarga), 1)));
    wait(2);
    // From "saudara laki-laki" (index 4) next shows the brother's next, "saudara perempuan".
    tap(std::string(ui) + "b_next.png");
    EXPECT_TRUE(card_shows(topic(SceneId::belajar_keluarga), 5));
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
        {35, "cumi-cumi", "sfx/voice/huruf/-.mp3", 1},       // item 58
        {21, "burung kakatua", "sfx/voice/huruf/ .mp3", 1},  // item 72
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
    for (SceneId id :
         {SceneId::belajar_benda, SceneId::belajar_transportasi, SceneId::belajar_elektronik}) {
        SetUp();
        const TopicCase& t = topic(id);
        const float pop = id == SceneId::belajar_transportasi ? 0.8f : 1.25f;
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

TEST_F(Flashcards, ApplianceSoundButtonComesOnlyAfterAutoplayAndSaysTheSameItem) {
    const TopicCase& t = topic(SceneId::belajar_elektronik);
    const std::string sound = std::string(ui) + "b_sound.png";
    open(t.id);
    wait(0.1);
    EXPECT_FALSE(shows(sound));
    EXPECT_FALSE(shows(std::string(ui) + "b_game.png"));
    tap(std::string(ui) + "b_next.png");
    tap(std::string(ui) + "b_next.png");
    tap(std::string(ui) + "b_otomatis.png");
    EXPECT_FALSE(shows(sound));
    tap(std::string(ui) + "b_otomatis_1.png");
    ASSERT_TRUE(shows(sound));
    // In the game button's corner: the visible top left, 10 points in.
    auto shown = engine::shown_nodes();
    const engine::Rect box = engine::find_shown(shown, sound)->box;
    const engine::Rect v = engine::visible_area();
    EXPECT_NEAR(box.left(), v.left() + 10, 0.5f);
    EXPECT_NEAR(box.top(), v.top() - 10, 0.5f);

    wait(1);
    lines.clear();
    tap(sound);
    EXPECT_EQ(traced("sound"), std::vector<std::string>{voice(t, 2)});
    ASSERT_TRUE(card_shows(t, 2));
    EXPECT_LT(card_button(t, 2)->scale(), 1.0f);  // popping again
    wait(1);
    EXPECT_TRUE(card_shows(t, 2));
    EXPECT_EQ(card_button(t, 2)->scale(), 1.25f);
    Globals::dari_mana = -7;
    tap(std::string(ui) + "b_otomatis.png");
    EXPECT_FALSE(shows(sound));
    EXPECT_EQ(Globals::dari_mana, -7);  // nothing here sets an origin
}

TEST_F(Flashcards, ApplianceCardDrawsThePictureOverItsNameAndSpellsDigits) {
    const TopicCase& t = topic(SceneId::belajar_elektronik);
    open(t.id);
    wait(0.6);
    auto shown = engine::shown_nodes();
    auto order = [&](const std::string& what) {
        for (size_t i = 0; i < shown.size(); ++i)
            if (shown[i].node->describe().what == what) return static_cast<int>(i);
        return -1;
    };
    const int name = order("elektronik/belajar/name/0.png");
    ASSERT_GE(name, 0);
    EXPECT_LT(name, order(card(t, 0)));
    const engine::Button* picture = card_button(t, 0);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->position().y, picture->parent()->height() / 2 + 35);
    EXPECT_EQ(picture->scale(), 1.25f);

    // Eight columns of three, tags 999 on, the first column at 10, pictures at 0.4.
    int columns = 0;
    for (auto& line : traced("log")) columns += line.starts_with("plus ");
    EXPECT_EQ(columns, 8);
    tap(std::string(ui) + "b_petak_1.png");
    wait(1.1);
    const engine::Node* first = tile_of(card(t, 0));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->tag, 999);
    EXPECT_EQ(first->position().x, 10);
    const engine::Node* last = first->parent()->child_by_tag(1022);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->children().front()->describe().what, card(t, 23));
    EXPECT_EQ(first->parent()->child_by_tag(1023), nullptr);
    EXPECT_FLOAT_EQ(first->children().front()->scale(), 0.6f);

    // "pemutar mp3": eleven steps, the last one the whole name with the voice of "3".
    tap(std::string(ui) + "b_petak_0.png");
    for (int i = 0; i < 5; ++i) tap(std::string(ui) + "b_next.png");
    lines.clear();
    tap(std::string(ui) + "b_eja.png");
    wait(22.1);
    EXPECT_TRUE(shows("pemutar mp3"));
    std::vector<std::string> letters;
    for (auto& s : traced("sound"))
        if (s.starts_with("sfx/voice/huruf/")) letters.push_back(s);
    ASSERT_EQ(letters.size(), 11u);
    EXPECT_EQ(letters[7], "sfx/voice/huruf/_.mp3");
    EXPECT_EQ(letters.back(), "sfx/voice/huruf/3.mp3");
}

TEST_F(Flashcards, ProfessionInformationSaysTheIntroductionOutsideAutoplay) {
    const TopicCase& t = topic(SceneId::belajar_profesi);
    open(t.id);
    for (int i = 0; i < 3; ++i) tap(std::string(ui) + "b_next.png");
    // The person left of the frame's middle, the information right of it.
    const engine::Button* person = card_button(t, 3);
    ASSERT_TRUE(person);
    const float fw = person->parent()->width(), fh = person->parent()->height();
    EXPECT_EQ(person->position(), (engine::Vec2{fw / 4, fh / 2 + 10}));
    EXPECT_FALSE(shows("profesi/belajar/name/3.png"));
    auto shown = engine::shown_nodes();
    const engine::ShownNode* info = engine::find_shown(shown, "profesi/info/3.png");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->node->parent()->position(), (engine::Vec2{3 * fw / 4 - 20, fh / 2 + 10}));

    wait(1);
    lines.clear();
    tap("profesi/info/3.png");
    EXPECT_EQ(traced("sound"), std::vector<std::string>{"sfx/voice/profesi/intro/3.mp3"});
    EXPECT_TRUE(card_shows(t, 3));
    tap(std::string(ui) + "b_otomatis.png");
    lines.clear();
    tap("profesi/info/3.png");
    EXPECT_FALSE(traced("sound", "sfx/voice/profesi/intro/3.mp3"));
}

TEST_F(Flashcards, ProfessionAutoplayStepsEveryThreeAndAHalfSeconds) {
    const TopicCase& t = topic(SceneId::belajar_profesi);
    open(t.id);
    tap(std::string(ui) + "b_prev.png");  // "koki"
    tap(std::string(ui) + "b_otomatis.png");
    EXPECT_TRUE(card_shows(t, 13));
    wait(3.3);
    EXPECT_TRUE(card_shows(t, 13));
    wait(0.3);
    EXPECT_TRUE(card_shows(t, 0));
    EXPECT_EQ(last_sound(), voice(t, 0));
}

TEST_F(Flashcards, ProfessionStripButtonSaysTheItemAndEndsTheAdCount) {
    const TopicCase& t = topic(SceneId::belajar_profesi);
    open(t.id);
    tap(std::string(ui) + "b_next.png");
    tap(std::string(ui) + "b_otomatis.png");
    wait(0.5);
    Globals::count_ads_dapat_muncul = 0;
    lines.clear();
    tap(std::string(ui) + "b_petak_1.png");
    EXPECT_EQ(traced("sound"), std::vector<std::string>{voice(t, 1)});
    // One row: tile i's left edge at 40 + 377 i, tags 999 to 1012.
    wait(1.1);
    const engine::Node* tile = tile_of(card(t, 1));
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->position().x, 40 + 377);
    EXPECT_EQ(tile->tag, 1000);
    const engine::Node* last = tile->parent()->child_by_tag(1012);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->position().x, 40 + 377 * 13);
    EXPECT_EQ(last->position().y, tile->position().y);
    EXPECT_EQ(tile->parent()->child_by_tag(1013), nullptr);
    // Autoplay runs on through the strip; closing it says the item shown then.
    wait(2.5);
    EXPECT_EQ(last_sound(), voice(t, 2));
    tap(std::string(ui) + "b_petak_0.png");
    EXPECT_EQ(last_sound(), voice(t, 2));
    wait(5);
    EXPECT_EQ(Globals::count_ads_dapat_muncul, 0);
}

TEST_F(Flashcards, ProfessionSpellingShowsTheKeyNamesPrefixes) {
    struct Case {
        int next_presses;
        const char* display;
        const char* at_gap;  // the prefix that ends at the gap, shown with a space
    };
    const Case cases[] = {
        {5, "pemadam kebakaran", "pemadam "},
        {8, "pekerja konstruksi", "pekerja "},
    };
    for (const Case& c : cases) {
        SetUp();
        open(SceneId::belajar_profesi);
        for (int i = 0; i < c.next_presses; ++i) tap(std::string(ui) + "b_next.png");
        const int letters = static_cast<int>(std::string(c.display).size());
        for (int round = 0; round < 2; ++round) {
            lines.clear();
            tap(std::string(ui) + "b_eja.png");
            EXPECT_TRUE(shows(c.display)) << c.display;  // whole, before the first letter
            wait(2.0 * static_cast<double>(std::string(c.at_gap).size()) + 0.1);
            EXPECT_TRUE(shows(c.at_gap)) << c.display;
            EXPECT_EQ(last_sound(), "sfx/voice/huruf/_.mp3");
            wait(2.0 * letters + 6 - 2.0 * static_cast<double>(std::string(c.at_gap).size()));
            EXPECT_TRUE(shows(std::string(ui) + "b_eja.png")) << c.display;
            int steps = 0;
            for (auto& s : traced("sound")) steps += s.starts_with("sfx/voice/huruf/");
            EXPECT_EQ(steps, letters) << c.display;
        }
        TearDown();
    }
}
// ---- Traffic signs: five groups on the card, a strip each, autoplay paced by the voices

namespace {

std::string sign_button(int g) { return number_path("rambu/bk_", g); }
std::string chosen_button(int g) { return number_path("rambu/b_", g); }
std::string sign(const char* group, int n) {
    return number_path("rambu/" + std::string(group) + "/", n);
}
std::string sign_voice(const char* group, int i) {
    return number_path("sfx/voice/rambu/" + std::string(group) + "/", i, ".mp3");
}

}  // namespace

TEST_F(Flashcards, SignGroupsShowTheirSignsAndKeepTheItemWhereItFits) {
    struct Case {
        int group_before, turns_before;  // group chosen and next (+) or previous (-) presses
        int group, turns;                // then this group and these presses
        const char* picture;             // what the card shows at the end
        const char* voice;
        const char* name;
    };
    const Case cases[] = {
        // The lights' pictures run backwards; their voices do not.
        {0, 0, 4, 0, "rambu/lampu/2.png", "sfx/voice/rambu/lampu/0.mp3", "berhenti"},
        {0, 0, 4, 2, "rambu/lampu/0.png", "sfx/voice/rambu/lampu/2.mp3", "boleh berjalan"},
        {0, 0, 4, 3, "rambu/lampu/2.png", "sfx/voice/rambu/lampu/0.mp3", "berhenti"},
        {0, 0, 1, -1, "rambu/peringatan/16.png", "sfx/voice/rambu/peringatan/16.mp3",
         "lintasan pesawat terbang"},
        // Item 15 lies past the seven mandatory signs, item 3 within them.
        {1, -2, 2, 0, "rambu/perintah/0.png", "sfx/voice/rambu/perintah/0.mp3",
         "wajib mengikuti arah ke kiri"},
        {1, 3, 2, 0, "rambu/perintah/3.png", "sfx/voice/rambu/perintah/3.mp3",
         "berjalan lurus ke depan"},
        {3, 9, 0, 0, "rambu/larangan/9.png", "sfx/voice/rambu/larangan/9.mp3",
         "larangan masuk bagi pejalan kaki"},
    };
    auto press = [this](int group, int turns) {
        if (!shows(chosen_button(group))) tap(sign_button(group));
        for (int i = 0; i < std::abs(turns); ++i)
            tap(std::string(ui) + (turns > 0 ? "b_next.png" : "b_prev.png"));
    };
    for (const Case& c : cases) {
        SetUp();
        open(SceneId::belajar_rambu);
        press(c.group_before, c.turns_before);
        press(c.group, c.turns);
        wait(0.6);
        const std::string at = std::to_string(c.group) + " " + std::to_string(c.turns);
        EXPECT_TRUE(shows(c.picture)) << at;
        EXPECT_EQ(last_sound(), c.voice) << at;
        EXPECT_TRUE(shows(c.name)) << at;
        // One group lit at a time.
        for (int g = 0; g < 5; ++g) EXPECT_EQ(shows(chosen_button(g)), g == c.group) << at;
        EXPECT_FALSE(shows(std::string(ui) + "b_eja.png"));
        EXPECT_FALSE(shows(std::string(ui) + "b_game.png"));
        TearDown();
    }
}

TEST_F(Flashcards, SignAutoplayMovesOnWhenEachVoiceEnds) {
    open(SceneId::belajar_rambu);
    tap(std::string(ui) + "b_otomatis.png");
    EXPECT_FALSE(shows(std::string(ui) + "b_next.png"));
    wait(0.4);  // item 0 says its name in 0.5 s
    EXPECT_TRUE(shows(sign("larangan", 0)));
    wait(0.2);
    EXPECT_TRUE(shows(sign("larangan", 1)));
    EXPECT_EQ(last_sound(), sign_voice("larangan", 1));
    wait(0.7);  // item 1 takes 1 s
    EXPECT_TRUE(shows(sign("larangan", 1)));
    wait(0.4);
    EXPECT_TRUE(shows(sign("larangan", 2)));
    // The picture does not answer taps meanwhile.
    size_t sounds = traced("sound").size();
    tap(sign("larangan", 2));
    EXPECT_EQ(traced("sound").size(), sounds);

    // A group button during autoplay restarts the chain once: the cut voice never moves on.
    tap(chosen_button(0));
    EXPECT_EQ(last_sound(), sign_voice("larangan", 2));
    wait(0.4);
    EXPECT_TRUE(shows(sign("larangan", 2)));
    wait(0.2);
    EXPECT_TRUE(shows(sign("larangan", 3)));  // one step, not two

    // Off mid-voice: the voice goes on, and its end no longer moves on.
    tap(std::string(ui) + "b_otomatis_1.png");
    EXPECT_TRUE(shows(std::string(ui) + "b_next.png"));
    tap(std::string(ui) + "b_prev.png");
    tap(std::string(ui) + "b_prev.png");  // item 1, 1 s long
    tap(std::string(ui) + "b_otomatis.png");
    wait(0.3);
    tap(std::string(ui) + "b_otomatis_1.png");
    wait(1.5);
    EXPECT_TRUE(shows(sign("larangan", 1)));
    EXPECT_EQ(last_sound(), sign_voice("larangan", 1));
}

TEST_F(Flashcards, SignPictureTapReplaysTheVoiceAndLeavingSilencesAutoplay) {
    open(SceneId::belajar_rambu);
    wait(1);
    lines.clear();
    tap(sign("larangan", 0));
    EXPECT_EQ(traced("sound"), std::vector<std::string>{sign_voice("larangan", 0)});
    EXPECT_LT(card_button(topic(SceneId::belajar_rambu), 0)->scale(), 1.0f);  // popping
    wait(0.6);
    EXPECT_EQ(card_button(topic(SceneId::belajar_rambu), 0)->scale(), 1.0f);

    tap(std::string(ui) + "b_otomatis.png");
    wait(0.2);
    back_key();
    lines.clear();
    wait(2);
    EXPECT_TRUE(traced("sound").empty());
}

TEST_F(Flashcards, SignStripsOneForEachGroupAndTheLightsStandStill) {
    open(SceneId::belajar_rambu);
    Globals::count_ads_dapat_muncul = 0;
    tap(sign_button(4));
    tap(std::string(ui) + "b_petak_1.png");
    wait(1.2);
    EXPECT_FALSE(shows(sign_button(0)));  // the group buttons go with the card
    // The lights: one centred row, 300 apart, that does not follow the item.
    std::vector<float> xs;
    for (int n = 2; n >= 0; --n) {
        const engine::Node* tile = tile_of(sign("lampu", n));
        ASSERT_TRUE(tile) << n;
        EXPECT_EQ(tile->tag, 3999 + 1000 + 2 - n);
        xs.push_back(tile->position().x - tile->parent()->width() / 2);
        EXPECT_FALSE(tile_of(sign("larangan", 0)));  // only the group's own strip
    }
    EXPECT_EQ(xs, (std::vector<float>{-300, 0, 300}));
    const engine::Vec2 green =
        engine::find_shown(engine::shown_nodes(), sign("lampu", 0))->box.centre();
    tap(green);
    EXPECT_EQ(last_sound(), sign_voice("lampu", 2));
    wait(1.2);
    EXPECT_EQ(engine::find_shown(engine::shown_nodes(), sign("lampu", 0))->box.centre().x, green.x);
    // The ad count no longer grows once the strip button has been used.
    wait(3);
    EXPECT_EQ(Globals::count_ads_dapat_muncul, 0);

    // Back to the card: the picture steps left until the next item is shown.
    tap(std::string(ui) + "b_petak_0.png");
    EXPECT_EQ(
        card_button(
            {SceneId::belajar_rambu, "rambu/lampu", 3, 0, "", "", 0, 0, 0, 0, "rambu/lampu/"}, 0)
            ->position(),
        (engine::Vec2{193, 192}));
    // The warnings' strip holds its seventeen tiles from tag 1999, each a tap away.
    tap(sign_button(1));
    tap(std::string(ui) + "b_petak_1.png");
    wait(1.2);
    const engine::Node* shown = tile_of(sign("peringatan", 2));  // the item kept, scrolled to
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->tag, 1999 + 2);
    EXPECT_EQ(shown->parent()->width(), 377 * 17 + 40);
    tap(engine::find_shown(engine::shown_nodes(), sign("peringatan", 3))->box.centre());
    EXPECT_EQ(last_sound(), sign_voice("peringatan", 3));
}

// ---- Body parts: four categories, and a diagram whose labels say the parts

namespace {

std::string body_label(int e) {
    const int g = catalog::body_group_of(e);
    return number_path(body_stem(g) + "b_", e - catalog::body_groups[g].first);
}
std::string body_voice(int g, int j) { return number_path("sfx/voice/" + body_stem(g), j, ".mp3"); }
std::string tab(int t) { return number_path("anggota_tubuh/bar/b_", t); }
std::string chosen_tab(int t) { return number_path("anggota_tubuh/bar/", t); }
constexpr const char* diagram_closed = "multi_tombol/ui_mengenal/b_petak_1.png";
constexpr const char* diagram_open = "multi_tombol/ui_mengenal/b_petak_0.png";

}  // namespace

TEST_F(Flashcards, BodyTabsChooseTheCategoryThatTheNextItemWrapsInto) {
    struct Case {
        int item, tab;
        int group, shown;  // the card that the diagram button brings back
    };
    // Twelve ("jari tangan") is past the trunk's six and wraps to "pundak"; three stays.
    const Case cases[] = {{12, 2, 1, 8}, {3, 2, 1, 11}, {2, 3, 2, 16}, {16, 1, 0, 0}};
    for (const Case& c : cases) {
        SetUp();
        open(SceneId::belajar_tubuh);
        for (int i = 0; i < c.item; ++i) tap(std::string(ui) + "b_next.png");
        tap(diagram_closed);
        EXPECT_TRUE(shows("anggota_tubuh/char.png"));
        EXPECT_FALSE(shows(std::string(ui) + "b_next.png"));
        for (int e = 0; e < 17; ++e) EXPECT_TRUE(shows(body_label(e))) << e;
        tap(tab(c.tab));
        EXPECT_TRUE(shows(chosen_tab(c.tab)));
        EXPECT_TRUE(shows(tab(0)));
        for (int e = 0; e < 17; ++e)
            EXPECT_EQ(shows(body_label(e)), catalog::body_group_of(e) == c.tab - 1) << e;
        tap(diagram_open);
        EXPECT_TRUE(card_shows(topic(SceneId::belajar_tubuh), c.shown)) << c.item;
        const int j = c.shown - catalog::body_groups[c.group].first;
        EXPECT_EQ(last_sound(), body_voice(c.group, j));
        // Previous and next page within the category, both ways round.
        const int n = catalog::body_groups[c.group].count;
        tap(std::string(ui) + "b_prev.png");
        EXPECT_EQ(last_sound(), body_voice(c.group, (j + n - 1) % n));
        TearDown();
    }
}

TEST_F(Flashcards, BodyLabelsSayTheirPartAndLeaveTheCardAndAutoplayAlone) {
    open(SceneId::belajar_tubuh);
    tap(std::string(ui) + "b_next.png");
    tap(std::string(ui) + "b_next.png");  // "lidah"
    tap(diagram_closed);
    tap(body_label(15));  // "betis"
    EXPECT_EQ(last_sound(), body_voice(2, 1));
    // Autoplay walks the labels, each pulsing as it is said; a label cuts the voice and the
    // walk goes on where it was.
    tap(std::string(ui) + "b_otomatis.png");
    EXPECT_EQ(last_sound(), "sfx/voice/anggota_tubuh/2.mp3");
    wait(0.5);
    ASSERT_TRUE(button_of(body_label(2)));
    EXPECT_EQ(button_of(body_label(2))->scale(), 1.2f);
    wait(0.5);
    EXPECT_EQ(button_of(body_label(2))->scale(), 1.0f);
    tap(body_label(9));
    EXPECT_EQ(last_sound(), body_voice(1, 1));
    wait(1.5);
    EXPECT_EQ(last_sound(), "sfx/voice/anggota_tubuh/3.mp3");
    tap(std::string(ui) + "b_otomatis_1.png");
    EXPECT_FALSE(shows(std::string(ui) + "b_next.png"));  // the diagram is still open
}

TEST_F(Flashcards, BodySpellingTakesTheKeyNameOfTheCategorysItem) {
    // Trunk item 4, "jari tangan": eleven steps, "jari " at the fifth with the gap's voice, then
    // the trunk's voice.
    open(SceneId::belajar_tubuh);
    tap(diagram_closed);
    tap(tab(2));
    tap(diagram_open);
    for (int i = 0; i < 4; ++i) tap(std::string(ui) + "b_next.png");
    lines.clear();
    tap(std::string(ui) + "b_eja.png");
    EXPECT_TRUE(shows("jari tangan"));
    wait(10.1);
    EXPECT_TRUE(shows("jari "));
    EXPECT_FALSE(shows("jari_"));
    EXPECT_EQ(last_sound(), "sfx/voice/huruf/_.mp3");
    wait(14);  // the last letter at 22 s, the hop with the whole name at 24 s
    EXPECT_EQ(last_sound(), body_voice(1, 4));
    int steps = 0;
    for (auto& s : traced("sound")) steps += s.starts_with("sfx/voice/huruf/");
    EXPECT_EQ(steps, 11);
    wait(2);
    EXPECT_TRUE(shows(body_card(1, 12)));
}

// Both body scenes (the topic's and the English lesson's): with every label shown, the diagram's
// panel holds all of them, and it lies whole on screen with its tabs, under the buttons along
// the top, on every screen shape.
TEST_F(Flashcards, BodyDiagramHoldsItsLabelsUnderTheTopButtonsAtEveryShape) {
    struct Case {
        SceneId id;
        const char* all_tab;  // the tab to tap for every label, if they are not all shown
    };
    auto inside = [](engine::Rect a, engine::Rect b) {
        return a.left() >= b.left() && a.right() <= b.right() && a.bottom() >= b.bottom() &&
               a.top() <= b.top();
    };
    for (const Case c : {Case{SceneId::belajar_tubuh, nullptr},
                         Case{SceneId::belajar_tubuh_inggris, "anggota_tubuh/bar/b_0.png"}})
        for (auto [width, height] : {std::pair{1280, 720}, {1600, 720}, {1024, 768}}) {
            SetUp();
            engine::stage().set_screen_size(width, height);
            open(c.id);
            tap(diagram_closed);
            if (c.all_tab) tap(c.all_tab);
            wait(0.5);
            const std::string at = std::to_string(static_cast<int>(c.id)) + " at " +
                                   std::to_string(width) + "x" + std::to_string(height);
            const engine::Rect v = engine::visible_area();
            const auto shown = engine::shown_nodes();
            const engine::ShownNode* panel = engine::find_shown(shown, "anggota_tubuh/bar/bar.png");
            ASSERT_TRUE(panel) << at;
            float buttons_bottom = v.top();
            for (const auto& n : shown)
                if (n.node->describe().what.starts_with("multi_tombol/"))
                    buttons_bottom = std::min(buttons_bottom, n.box.bottom());
            int labels = 0;
            for (const auto& n : shown) {
                const std::string_view what = n.node->describe().what;
                if (!what.starts_with("anggota_tubuh/")) continue;
                const bool on_diagram = what.starts_with("anggota_tubuh/bar/");
                if (!on_diagram && what.find("/b_") != std::string_view::npos) {
                    ++labels;
                    EXPECT_TRUE(inside(n.box, panel->box)) << what << " " << at;
                }
                if (!on_diagram && what.find("/b_") == std::string_view::npos) continue;
                EXPECT_TRUE(inside(n.box, v)) << what << " " << at;
                EXPECT_LE(n.box.top(), buttons_bottom) << what << " " << at;
            }
            EXPECT_EQ(labels, 17) << at;
            TearDown();
        }
}

TEST_F(Flashcards, BodyPointersEndOnTheChildWhereTheirDotIs) {
    // In the packed drawing: each pointer's dot lies on the child, at the place the catalog
    // gives, and the pointer picture is centred where the scene puts it.
    const std::string res = LIRASENA_RES;
    auto body = engine::Image::load_png(res + "/anggota_tubuh/char.png");
    ASSERT_TRUE(body);
    for (int e = 0; e < 17; ++e) {
        const auto& h = catalog::body_hotspots[e];
        const int g = catalog::body_group_of(e), j = e - catalog::body_groups[g].first;
        auto pointer = engine::Image::load_png(res + "/" + number_path(body_stem(g) + "p_", j));
        ASSERT_TRUE(pointer) << e;
        const int bx = static_cast<int>(h.touches.x),
                  by = body->height - 1 - static_cast<int>(h.touches.y);
        EXPECT_EQ(body->pixel(bx, by).a, 255) << catalog::body_parts.names[e];
        const int px = static_cast<int>(h.touches.x - h.pointer.x + pointer->width / 2.0f);
        const int py = static_cast<int>(h.pointer.y - h.touches.y + pointer->height / 2.0f);
        EXPECT_GT(pointer->pixel(px, py).a, 200) << catalog::body_parts.names[e];
    }
}
