#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>

#include <set>
#include <string>
#include <vector>

#include "engine/button.hpp"
#include "engine/loading_bar.hpp"
#include "engine/page_view.hpp"
#include "shell/menu_items.hpp"
#include "shell_fixture.hpp"

namespace {

using shell::SceneId;
using varezozu::Globals;

// Scenes that are not built yet stand in as empty ones named "target N", so that a tap can be
// seen to open its scene.
engine::Ptr<engine::Scene> with_stand_ins(SceneId id) {
    if (auto real = app::create_scene(id)) return real;
    auto s = engine::Scene::create();
    // Has to be the same text that target() builds for an id without a class, since the tests
    // compare the running scene's name with it.
    s->name = "target " + std::to_string(static_cast<int>(id));
    return s;
}
// The name the opened scene has: its class's, or its stand-in's.
std::string target(SceneId id) {
    for (const app::SceneClass& c : app::scene_classes())
        if (c.id == id) return std::string(c.name);
    return "target " + std::to_string(static_cast<int>(id));
}

// A plain scene under the opened scene's name: what the menu page does on a tap, without what
// the opened scene then does (its own banner, its own music).
engine::Ptr<engine::Scene> stand_ins_only(SceneId id) {
    auto s = engine::Scene::create();
    s->name = target(id);
    return s;
}

// Indexed by category, 0 to 4. The closing slash is needed because tile() puts the item number
// straight after it.
const char* const tiles[] = {"hp/b_mengenal/", "hp/b_belajar/", "hp/b_mengaji/", "hp/b_bermain/",
                             "hp/b_lagu_anak/"};
// Items are numbered through the whole category, not within a page: tile(3, 10) is
// "hp/b_bermain/10.png". The category is not checked, so it must be 0 to 4.
std::string tile(int category, int item) { return tiles[category] + std::to_string(item) + ".png"; }

// The pointers its helpers return belong to the scene that is open at the time, so they are asked
// for again after each opening and not kept.
class Menu : public test::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The app connects its scene table on the first open; stand-ins go in after that.
        app::prepare_direct_open();
    }
    void TearDown() override {
        shell::set_scene_factory(app::create_scene);
        ShellTest::TearDown();
    }
    void open_menu(int category, bool pack = true) {
        // The category reaches the scene through this global and not as an argument, so it is set
        // before the scene is opened.
        Globals::menu_dipilih = category;
        open_with_pack(SceneId::hp, pack);
    }
    // With no page view in the scene, at(0) throws and fails the test instead of reading past the
    // end.
    engine::PageView* pages() { return all<engine::PageView>().at(0); }
    engine::Button* arrow(std::string_view picture) {
        // Gives null when no button has the picture. drawn() reads through its argument, so the
        // tests ask only for arrows they expect to exist.
        for (auto* b : all<engine::Button>())
            if (b->picture() == picture) return b;
        return nullptr;
    }
    // Counts every sound traced so far, so only the difference between two calls says anything
    // about one tap.
    int clicks() const { return static_cast<int>(traced("sound").size()); }
    // The opacity its picture is drawn at, 0 to 255.
    static int drawn(const engine::Button* b) {
        // Rounds instead of cutting off: an opacity kept as 100/255 may come back as 99.99999,
        // which a plain cast would turn into 99.
        return static_cast<int>(std::lround(b->image()->drawn_opacity() * 255));
    }
};

TEST_F(Menu, PagesHoldThreeTilesAndTheArrowsDimAtTheEnds) {
    struct Case {
        int category, pages, last_page_tiles;
    };
    // With three tiles a page, the page count and the last page give the size of the category: {0,
    // 6, 1} is 5 * 3 + 1 = 16 tiles, {3, 10, 3} is 9 * 3 + 3 = 30.
    for (Case c : {Case{0, 6, 1}, Case{1, 4, 2}, Case{2, 6, 2}, Case{3, 10, 3}, Case{4, 4, 3}}) {
        // Each case runs the fixture's set-up and tear-down itself, inside the pair that gtest
        // runs around the whole test.
        SetUp();
        open_menu(c.category);
        EXPECT_EQ(pages()->page_count(), static_cast<size_t>(c.pages)) << c.category;
        EXPECT_EQ(pages()->page(static_cast<size_t>(c.pages - 1))->children().size(),
                  static_cast<size_t>(c.last_page_tiles));
        // Every case starts on page 0 and has more than one page, so the back arrow is the dim one
        // and the forward arrow is at full strength.
        EXPECT_EQ(drawn(arrow("hp/b_prev.png")), 100);
        EXPECT_EQ(drawn(arrow("hp/b_next.png")), 255);
        // One dot per page. The current page's dot may use a different picture from the rest, so
        // only the sum of both counts equals the number of pages.
        EXPECT_EQ(count_shown("hp/cir_dis.png") + count_shown("hp/cir.png"), c.pages);
        TearDown();
    }
}

TEST_F(Menu, ArrowsTurnPagesThatAreRememberedPerCategory) {
    open_menu(3);
    wait(1);
    // The dimmed back arrow on page 0: nothing, not even the click.
    int before = clicks();
    tap("hp/b_prev.png");
    EXPECT_EQ(clicks(), before);
    tap("hp/b_next.png");
    EXPECT_EQ(clicks(), before + 1);
    wait(1.5);
    EXPECT_EQ(pages()->current_page(), 1u);
    EXPECT_EQ(Globals::last_page_list_v[3], 1);
    // Page 1 starts at item 1 * 3 = 3.
    EXPECT_TRUE(shows("hp/b_bermain/3.png"));
    EXPECT_EQ(drawn(arrow("hp/b_prev.png")), 255);

    // Another category starts at its own page; coming back finds page 1 again.
    open_menu(4);
    EXPECT_EQ(pages()->current_page(), 0u);
    open_menu(3);
    EXPECT_EQ(pages()->current_page(), 1u);

    // The last page: the forward arrow is dimmed and only clicks.
    Globals::last_page_list_v[3] = 9;
    // The remembered page takes effect when the scene opens, so writing the global and opening
    // again is enough to start on page 9.
    open_menu(3);
    wait(1);
    // Page 9 holds items 27 to 29, and 29 is the last of the 30.
    EXPECT_TRUE(shows("hp/b_bermain/29.png"));
    EXPECT_EQ(drawn(arrow("hp/b_next.png")), 100);
    before = clicks();
    tap("hp/b_next.png");
    wait(1);
    // The two ends differ: the dimmed forward arrow still clicks, while the dimmed back arrow on
    // page 0 makes no sound.
    EXPECT_EQ(clicks(), before + 1);
    EXPECT_EQ(pages()->current_page(), 9u);
    tap("hp/b_prev.png");
    wait(1.5);
    // One page back from 9 is 8, with items 8 * 3 = 24 to 26. The loop below uses these numbers as
    // indexes into all buttons, which works only while the tiles come before the other buttons in
    // the tree.
    EXPECT_EQ(Globals::last_page_list_v[3], 8);
    // Every tile of the page turned to has grown back to its size.
    for (int i = 24; i < 27; ++i)
        EXPECT_FLOAT_EQ(all<engine::Button>()[static_cast<size_t>(i)]->scale(), 0.9f) << i;
}

// The arrows are the only sign that there are more pages: on every screen shape they are
// whole on screen and clear of the tiles.
TEST_F(Menu, TheArrowsAreWholeOnScreenAndClearOfTheTilesAtEveryShape) {
    // 16:9, 20:9 and 4:3. Only the first entry names its type; the other two take it from there.
    for (auto [width, height] : {std::pair{1280, 720}, {1600, 720}, {1024, 768}}) {
        SetUp();
        // Set before the menu is opened, so that the scene is built for this shape and not for the
        // one before.
        engine::stage().set_screen_size(width, height);
        open_menu(0);
        wait(1.5);
        const engine::Rect v = engine::visible_area();
        auto shown = engine::shown_nodes();
        for (std::string_view picture : {"hp/b_prev.png", "hp/b_next.png"}) {
            const engine::ShownNode* hit = engine::find_shown(shown, picture);
            // Ends the test when the arrow is not shown, because the next line reads its box.
            ASSERT_TRUE(hit) << picture << " at " << width << "x" << height;
            const engine::Rect& b = hit->box;
            // Two opposite corners inside an upright rectangle mean that the whole box is inside.
            EXPECT_TRUE(v.contains(b.origin) && v.contains({b.right(), b.top()}))
                << picture << " at " << width << "x" << height;
            // The menu opened on page 0, so items 0 to 2 are the tiles on screen.
            for (int i = 0; i < 3; ++i) {
                auto tile = "hp/b_mengenal/" + std::to_string(i) + ".png";
                const engine::ShownNode* t = engine::find_shown(shown, tile);
                ASSERT_TRUE(t) << tile;
                EXPECT_FALSE(b.intersects(t->box)) << picture << " over " << tile;
            }
        }
        TearDown();
    }
}

// Each category's two things stand whole in corners of the screen, clear of everything the
// child taps or reads, on every screen shape.
// Each category's two things stand whole in corners of the screen, clear of everything the
// child taps or reads, on every screen shape. (The next page's tiles, which the page view cuts
// off at its edge, do not count.)
TEST_F(Menu, TheCornerThingsAreWholeOnScreenAndClearOfThePageAtEveryShape) {
    for (auto [width, height] : {std::pair{1280, 720}, {1600, 720}, {1024, 768}}) {
        for (int category = 0; category < 5; ++category) {
            SetUp();
            engine::stage().set_screen_size(width, height);
            open_menu(category);
            wait(1.5);
            const engine::Rect v = engine::visible_area();
            // The pictures that count as the page. Only items 0 to 2 are listed, as the scene
            // opens on page 0 and later tiles lie beyond the page view's edge.
            const std::set<std::string> page_pictures{
                tile(category, 0), tile(category, 1), tile(category, 2), "hp/b_prev.png",
                "hp/b_next.png",   "hp/bar.png",      "hp/cir.png",      "hp/cir_dis.png"};
            std::vector<engine::Rect> things, page;
            for (const engine::ShownNode& n : engine::shown_nodes()) {
                // Copied into a string because this set can only be searched with one, not with a
                // string view.
                const std::string what(n.node->describe().what);
                if (what.starts_with("hp/ornament/")) things.push_back(n.box);
                if (page_pictures.contains(what)) page.push_back(n.box);
            }
            const std::string at = std::to_string(category) + " at " + std::to_string(width) + "x" +
                                   std::to_string(height);
            // Without this check a category with no ornaments would pass, since the loop over them
            // would have nothing to compare.
            ASSERT_EQ(things.size(), 2u) << at;
            // Three tiles, two arrows and at least one of the bar and the dots; with fewer, the
            // overlap check below would prove too little.
            ASSERT_GE(page.size(), 6u) << at;
            for (const engine::Rect& b : things) {
                EXPECT_TRUE(v.contains(b.origin) && v.contains({b.right(), b.top()})) << at;
                for (const engine::Rect& p : page) EXPECT_FALSE(b.intersects(p)) << at;
            }
            TearDown();
        }
    }
}

TEST_F(Menu, HomeButtonAndKeysGoBackToTheHub) {
    open_menu(0);
    wait(1);
    tap("hp/b_home.png");
    wait(1);
    EXPECT_EQ(scene_name(), "varezozu");
    // The home button has left the menu, so it is opened again to try the other way out.
    open_menu(0);
    back_key();
    wait(1.5);
    EXPECT_EQ(scene_name(), "varezozu");
}

TEST_F(Menu, WithMengajiOffGuessThePrayerCannotBeTapped) {
    shell::set_scene_factory(with_stand_ins);
    engine::store().set_int("menu_mengaji_aktif", 1);
    app::prepare_direct_open();
    // Changed to 0 only after prepare_direct_open() has run with 1, so that the scene built below
    // meets the 0.
    engine::store().set_int("menu_mengaji_aktif", 0);
    Globals::menu_dipilih = 3;
    // Page 3 holds items 9 to 11, which puts both tiles tapped below on the same screen.
    Globals::last_page_list_v[3] = 3;
    // Run directly and not through open_menu(), so no helper stands between writing the flag and
    // building the scene.
    engine::stage().run(app::create_scene(SceneId::hp));
    wait(1);
    tap(tile(3, 10));
    wait(1.5);
    EXPECT_EQ(scene_name(), "hp");
    // The neighbour still opens its scene, so the silence before came from tile 10 itself and not
    // from a page that takes no taps.
    tap(tile(3, 9));
    wait(1.5);
    EXPECT_EQ(scene_name(), target(SceneId::game_papan_pramuka));
}

// Every tile of every category, against the menu's tables as the product defines them.
struct Expected {
    SceneId scene;
    // The second half of the host call: for the first game the whole call is "log_FB_bermain
    // c_eskrim".
    std::string event;
};
// Indexed by category, then by item, so the order of the rows is the order of the tile numbers.
// Some tiles share a scene, such as the three for menu_iqro, and differ in their event and in the
// global they set.
const std::vector<std::vector<Expected>> expected = {
    {{SceneId::belajar_buah, "c_buah"},
     {SceneId::belajar_sayur, "c_sayur"},
     {SceneId::belajar_transportasi, "c_transportasi"},
     {SceneId::belajar_hewan, "c_hewan"},
     {SceneId::belajar_tubuh, "c_tubuh"},
     {SceneId::belajar_benda, "c_benda"},
     {SceneId::belajar_warna, "c_warna"},
     {SceneId::belajar_tata_surya, "c_tatasurya"},
     {SceneId::belajar_keluarga, "c_keluarga"},
     {SceneId::belajar_huruf, "c_huruf"},
     {SceneId::belajar_angka, "c_angka"},
     {SceneId::belajar_bentuk, "c_bentuk"},
     {SceneId::belajar_elektronik, "c_elektronik"},
     {SceneId::belajar_profesi, "c_profesi"},
     {SceneId::belajar_rambu, "c_rambu"},
     {SceneId::belajar_dinosaurus, "c_dinosaurus"}},
    {{SceneId::menu_membaca, "c_membaca"},
     {SceneId::berhitung, "c_berhitung"},
     {SceneId::belajar_piano, "c_piano"},
     {SceneId::campur_warna, "c_campurwarna"},
     {SceneId::belajar_penjumlahan, "c_penjumlahan"},
     {SceneId::belajar_penjumlahan, "c_pengurangan"},
     {SceneId::perbandingan, "c_perbandingan"},
     {SceneId::pancasila, "c_pancasila"},
     {SceneId::menu_bahasa_arab, "c_bahasaarab"},
     {SceneId::menu_bahasa_inggris, "c_bahasainggris"},
     {SceneId::belajar_menulis, "c_menulis"}},
    {{SceneId::huruf_arab, "c_hijaiyah"},
     {SceneId::menu_doa, "c_doaharian"},
     {SceneId::asmaul_husna, "c_asmaulhusna"},
     {SceneId::menu_ja, "c_juzamma"},
     {SceneId::rukun_iman, "c_rukuniman"},
     {SceneId::rukun_islam, "c_rukunislam"},
     {SceneId::nama_nabi, "c_namanabi"},
     {SceneId::nama_malaikat, "c_namamalaikat"},
     {SceneId::wudhu, "c_wudhu"},
     {SceneId::sholat, "c_sholat"},
     {SceneId::silsilah_nabi, "c_silsilahnabi"},
     {SceneId::menu_adzan, "c_adzan"},
     {SceneId::menu_iqro, "c_iqro1"},
     {SceneId::menu_iqro, "c_iqro2"},
     {SceneId::menu_iqro, "c_iqro3"},
     {SceneId::menu_quran, "c_quran"},
     {SceneId::menu_hadis, "c_hadis"}},
    {{SceneId::game_eskrim, "c_eskrim"},
     {SceneId::game_memory, "c_memory"},
     {SceneId::game_pasang, "c_gamepasang"},
     {SceneId::game_eja, "c_gameeja"},
     {SceneId::game_pancing, "c_pancing"},
     {SceneId::main_bebas, "c_mainpiano"},
     {SceneId::menu_color2, "c_menggambar"},
     {SceneId::game_cari, "c_gamecari"},
     {SceneId::drum, "c_drum"},
     {SceneId::game_papan_pramuka, "c_gamepapan"},
     {SceneId::tebak_doa, "c_tebakdoa"},
     {SceneId::menguji, "c_menguji-balonudara"},
     {SceneId::menguji, "c_menguji-balon"},
     {SceneId::menguji, "c_menguji-perahu"},
     {SceneId::menguji, "c_menguji-kapalselam"},
     {SceneId::menguji, "c_menguji-truk"},
     {SceneId::menguji, "c_menguji-gelembung"},
     {SceneId::menguji, "c_menguji-kereta"},
     {SceneId::menguji, "c_menguji-bola"},
     {SceneId::game_mtk, "c_bermain-penjumlahan"},
     {SceneId::game_mtk, "c_bermain-pengurangan"},
     {SceneId::game_perbandingan, "c_bermain-perkalian"},
     {SceneId::game_puzzle_suara, "c_puzzlesuara"},
     {SceneId::game_puzzle_gambar, "c_puzzlegambar"},
     {SceneId::game_memasak, "c_memasak"},
     {SceneId::drawing, "c_menggambar"},
     {SceneId::game_lo_1, "c_gameeditor"},
     {SceneId::FN_GameScene, "c_fruitmaster"},
     {SceneId::tigaMatchGameScene, "c_3match"},
     {SceneId::game_lion_run, "c_lionrun"}},
    {{SceneId::lagu_balonku, "c_balonku"},
     {SceneId::lagu_topi_bundar, "c_topibundar"},
     {SceneId::lagu_burung_kakak_tua, "c_burungkakaktua"},
     {SceneId::lagu_pelangi, "c_pelangi"},
     {SceneId::lagu_naik_delman, "c_naikdelman"},
     {SceneId::lagu_dua_mata_saya, "c_duamatasaya"},
     {SceneId::lagu_abc, "c_lagu-abc"},
     {SceneId::lagu_cicak, "c_lagu-cicak"},
     {SceneId::lagu_naik_kereta, "c_naikkeretaapi"},
     {SceneId::lagu_becak, "c_naikbecak"},
     {SceneId::lagu_1234, "c_bangunpagi"},
     {SceneId::lagu_tekotek, "c_tekotek"}},
};
// One for each category, in the same order as the tile folders.
const char* const loggers[] = {"log_FB_mengenal", "log_FB_belajar", "log_FB_mengaji",
                               "log_FB_bermain", "log_FB_lagu"};

bool banner_expected(int category, int item) {
    // Categories 3 and 4 ask for no banner at all. In categories 1 and 2 two items each are left
    // out: belajar_piano and belajar_menulis, nama_nabi and nama_malaikat.
    if (category >= 3) return false;
    if (category == 1) return item != 2 && item != 10;
    if (category == 2) return item != 6 && item != 7;
    return true;
}
// The music's volume after the tap, with music on; 0 when it was stopped.
float volume_expected(int category, int item) {
    // Games keep the music, turned down to 0.1, except main_bebas (5) and drum (8), which stop it
    // as every tile of the other categories does.
    if (category == 3 && item != 5 && item != 8) return 0.1f;
    return 0;
}

TEST_F(Menu, EveryItemOpensItsSceneWithItsFieldsEventMusicAndBanner) {
    ASSERT_EQ(expected.size(), 5u);
    size_t total = 0;
    for (int category = 0; category < 5; ++category) {
        // Must hold before the loop, which uses one size for both tables; a tile added to only one
        // of them fails here.
        ASSERT_EQ(shell::menu_items(category).size(), expected[category].size());
        for (int item = 0; item < static_cast<int>(expected[category].size()); ++item, ++total) {
            SetUp();
            shell::set_scene_factory(stand_ins_only);
            // 7 and -5 are marks: finding them unchanged after the tap shows that the tile left
            // these fields alone.
            Globals::dari_mana = 7;
            Globals::select_jenis_menguji = -5;
            // Opens the page the tile is on, as in item 16 on page 5, so that the tap can reach
            // it.
            Globals::last_page_list_v[category] = item / 3;
            open_menu(category);
            Globals::iklan_aktif = true;  // as in a second process
            engine::store().set_bool("bs_bg_zz", true);
            engine::music().play("sfx/bg.mp3");
            // Differs from both expected results, 0.1 and stopped, so either one must come from
            // the tap.
            engine::music().set_volume(0.4f);
            wait(1);
            // Drops what opening the menu caused, so that the calls checked below belong to the
            // tap alone.
            host.calls.clear();
            tap(tile(category, item));
            const Expected& e = expected[category][item];
            std::string what = std::to_string(category) + "/" + std::to_string(item);
            EXPECT_TRUE(called(std::string(loggers[category]) + " " + e.event)) << what;
            // The targets are stand-ins here, so only the dispatcher asks for the banner.
            EXPECT_EQ(called("show_ads_bannerBottom"), banner_expected(category, item)) << what;
            float volume = volume_expected(category, item);
            EXPECT_EQ(engine::music().playing(), volume > 0) << what;
            if (volume > 0) {
                EXPECT_FLOAT_EQ(engine::music().volume(), volume) << what;
            }
            // The games that set dari_mana to 0; the others leave the 7 in place.
            bool test_game =
                category == 3 &&
                std::set<int>{1, 2, 3, 7, 11, 12, 13, 14, 15, 16, 17, 18, 22, 23}.count(item);
            EXPECT_EQ(Globals::dari_mana, test_game ? 0 : 7) << what;
            // The eight menguji tiles share one scene and are told apart by this number: item 14
            // gives 14 - 11 = 3. Items 19 and 20 share game_mtk in the same way, with 20 and 21.
            int jenis = category == 3 && item >= 11 && item <= 18 ? item - 11
                        : category == 3 && item == 19             ? 20
                        : category == 3 && item == 20             ? 21
                                                                  : -5;
            EXPECT_EQ(Globals::select_jenis_menguji, jenis) << what;
            if (category == 1) {
                // Items 4 and 5 open the same scene, so the stored item is what separates adding
                // from taking away.
                EXPECT_EQ(Globals::select_menu_belajar, item) << what;
            }
            if (category == 2 && item >= 12 && item <= 14) {
                // Items 12 to 14 give 1 to 3 for their shared scene.
                EXPECT_EQ(Globals::iqro_ke, item - 11) << what;
            }
            // One tap per page: a second tile during the page turn opens nothing more.
            size_t events = host.calls.size();
            int other = item == 0 ? 1 : item - 1;
            // The neighbour may be on another page: for item 3 it is item 2, which is not on
            // screen, and the second tap is skipped.
            if (shows(tile(category, other))) tap(tile(category, other));
            // An unchanged count means that no second event was logged and no second banner asked
            // for.
            EXPECT_EQ(host.calls.size(), events) << what;
            wait(1.5);
            EXPECT_EQ(scene_name(), target(e.scene)) << what;
            TearDown();
        }
    }
    // 16 + 11 + 17 + 30 + 12 tiles, which shows that the loops left none out.
    EXPECT_EQ(total, 86u);
}

// The app as it was while the ice-cream shop was not built.
engine::Ptr<engine::Scene> without_ice_cream(SceneId id) {
    return id == SceneId::game_eskrim ? nullptr : app::create_scene(id);
}

TEST_F(Menu, AnItemWhoseSceneIsNotThereYetLeavesThePageUsable) {
    shell::set_scene_factory(without_ice_cream);
    // The ice-cream shop as if it were not built.
    shell::set_scene_factory([](SceneId id) -> engine::Ptr<engine::Scene> {
        // Null is how a factory says that an id has no scene; other ids still get what
        // create_scene gives.
        return id == SceneId::game_eskrim ? nullptr : app::create_scene(id);
    });
    open_menu(3);
    wait(1);
    tap(tile(3, 0));
    wait(1.5);
    EXPECT_EQ(scene_name(), "hp");
    tap(tile(3, 0));
    wait(1.5);
    EXPECT_EQ(scene_name(), "hp");
    // The second tap was taken too: the first one gave the page back.
    EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "log_FB_bermain c_eskrim"), 2);
}

TEST_F(Menu, AFlagThatReadsFalseOpensNothing) {
    shell::set_scene_factory(with_stand_ins);
    open_menu(1);
    // Written after the menu is open, so the tile can only be held back by a read that happens
    // later than the opening.
    engine::store().set_bool("selesai_di_unduh_tag_37", false);
    wait(1);
    tap(tile(1, 0));
    wait(1.5);
    EXPECT_EQ(scene_name(), "hp");
    // The next tile opens, which shows that the flag holds back one item and not the whole page.
    tap(tile(1, 1));
    wait(1.5);
    EXPECT_EQ(scene_name(), target(SceneId::berhitung));
}

TEST_F(Menu, WithoutThePackOnlyTheFirstThreeTopicsOpen) {
    struct Case {
        int item;
        bool music_on;
        bool opens;
    };
    // Items 1 and 2 are among the free ones, one tried with music and one without. Item 5 is a
    // locked one on page 5 / 3 = 1.
    for (Case c : {Case{1, true, true}, Case{2, false, true}, Case{5, true, false}}) {
        SetUp();
        shell::set_scene_factory(with_stand_ins);
        Globals::last_page_list_v[0] = c.item / 3;
        open_menu(0, false);
        Globals::iklan_aktif = true;
        engine::store().set_bool("bs_bg_zz", c.music_on);
        engine::music().play("sfx/bg.mp3");
        engine::music().set_volume(0.4f);
        // The check for a connection ends some time after the opening. Waiting for its log line
        // makes the tap meet a settled offline state.
        ASSERT_TRUE(wait_until([this] { return traced("log", "tidak ada koneksi internet"); }));
        wait(1);
        tap(tile(0, c.item));
        wait(1.5);
        std::string what = std::to_string(c.item);
        // Without the pack no event is logged, not even for a topic that opens.
        EXPECT_FALSE(called("log_FB_mengenal " + expected[0][c.item].event)) << what;
        if (c.opens) {
            EXPECT_EQ(scene_name(), target(expected[0][c.item].scene)) << what;
            EXPECT_TRUE(called("show_ads_bannerBottom")) << what;
            // Here the music plays on at 0.2, where the same tiles stop it when the pack is there.
            EXPECT_EQ(engine::music().playing(), c.music_on) << what;
            if (c.music_on) {
                EXPECT_FLOAT_EQ(engine::music().volume(), 0.2f) << what;
            }
        } else {
            EXPECT_EQ(scene_name(), "hp") << what;
            EXPECT_TRUE(shows("notif/download/bar.png")) << what;
            auto shown = texts();
            // Both ends of the search must come from one list, so the texts are kept in a variable
            // first.
            EXPECT_NE(std::find(shown.begin(), shown.end(), "internet tidak terhubung"),
                      shown.end());
        }
        TearDown();
    }
    // Other categories without the pack: the tap does nothing.
    SetUp();
    shell::set_scene_factory(with_stand_ins);
    open_menu(4, false);
    wait(1);
    tap(tile(4, 0));
    wait(1.5);
    EXPECT_EQ(scene_name(), "hp");
    EXPECT_FALSE(shows("notif/download/bar.png"));
    // The large bars: on every tile, shown from the fourth on.
    auto bars = all<engine::LoadingBar>();
    // One bar for each of the category's 12 tiles. It also has to hold before the bars are indexed
    // below.
    ASSERT_EQ(bars.size(), 12u);
    EXPECT_FALSE(bars[2]->visible());
    EXPECT_TRUE(bars[3]->visible());
}

}  // namespace
