// The packer's promises: faults stop the run naming recipe and path, nothing is remade that
// has not changed, a recording replaces what would be made, and words never show boxes.
#include <gtest/gtest.h>

#include <cairo.h>
#include <unistd.h>
#include <array>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/image.hpp"
#include "packer/kit/audio.hpp"
#include "packer/kit/canvas.hpp"
#include "packer/kit/card.hpp"
#include "packer/kit/credits.hpp"
#include "packer/kit/drawing.hpp"
#include "packer/kit/fonts.hpp"
#include "packer/kit/hash.hpp"
#include "packer/kit/picture.hpp"
#include "packer/kit/score.hpp"
#include "packer/kit/ui.hpp"
#include "packer/kit/word.hpp"

namespace fs = std::filesystem;

namespace {

const char* kDot =
    "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
    "<circle cx='5' cy='5' r='4' fill='#f80'/></svg>";

// A throw-away project: its own assets/ and pack, the real node_modules.
class PackTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() /
               ("lirasena-pack-test-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "assets");
        fs::create_directory_symlink(fs::path(LIRASENA_SOURCE_DIR) / "node_modules",
                                     root / "node_modules");
        pack::set_places({root, root / "res"});
    }
    void TearDown() override { fs::remove_all(root); }

    void asset(const std::string& path, const std::string& text) {
        pack::write_file(root / "assets" / path, text);
    }
    pack::RunStats run(const pack::Pack& p) { return pack::run(p, {.progress = false}); }

    fs::path root;
};

std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (auto& l : lines) all += l + "\n";
    return all;
}

TEST_F(PackTest, TwoRecipesForOnePathStopBeforeAnythingIsMade) {
    asset("a.svg", kDot);
    pack::Pack p;
    p.set_recipe("flashcards");
    p.add("buah/0.png", pack::svg_picture("a.svg", 20, 20));
    p.set_recipe("shell");
    p.add("buah/0.png", pack::svg_picture("a.svg", 20, 20));
    auto stats = run(p);
    ASSERT_EQ(stats.errors.size(), 1u);
    auto& e = stats.errors[0];
    EXPECT_NE(e.find("flashcards"), std::string::npos) << e;
    EXPECT_NE(e.find("shell"), std::string::npos) << e;
    EXPECT_NE(e.find("buah/0.png"), std::string::npos) << e;
    EXPECT_FALSE(fs::exists(root / "res" / "buah/0.png"));
}

TEST_F(PackTest, BrokenInputsStopWithRecipeAndPathAndLeaveNoFile) {
    asset("good.svg", kDot);
    asset("broken.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='10'><circle");
    asset("empty.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'/>");
    asset("bad.score", "tempo 100\ntrack tune program=0\nC4/4 H4/4\n");
    asset("no_track.score", "tempo 100\nC4/4\n");
    struct Case {
        const char* path;
        pack::Make make;
        const char* says;
    };
    std::vector<Case> cases{
        {"a/unknown_icon.png", pack::icon_picture("noto:no-such-thing", 32, 32),
         "noto:no-such-thing"},
        {"a/broken.png", pack::svg_picture("broken.svg", 32, 32), "broken SVG broken.svg"},
        {"a/empty.png", pack::svg_picture("empty.svg", 32, 32), "empty"},
        {"a/missing.png", pack::svg_picture("missing.svg", 32, 32), "missing source"},
        {"a/bad.mp3", pack::tune("bad.score"), "bad.score line 3: unknown note 'H4'"},
        {"a/no_track.mp3", pack::tune("no_track.score"), "line 2: notes before any track"},
    };
    pack::Pack p;
    p.set_recipe("look");
    p.add("a/good.png", pack::svg_picture("good.svg", 32, 32));
    for (auto& c : cases) p.add(c.path, c.make);
    auto stats = run(p);
    auto all = joined(stats.errors);
    EXPECT_EQ(stats.errors.size(), cases.size()) << all;
    for (auto& c : cases) {
        bool found = false;
        for (auto& e : stats.errors)
            found |= e.find(std::string("recipe look: ") + c.path) == 0 &&
                     e.find(c.says) != std::string::npos;
        EXPECT_TRUE(found) << c.path << " should say " << c.says << "\n" << all;
        EXPECT_FALSE(fs::exists(root / "res" / c.path)) << c.path;
    }
    EXPECT_TRUE(fs::exists(root / "res/a/good.png"));
    EXPECT_FALSE(fs::exists(root / "res/.partial"));
}

// A tile whose face and lip do not lie inside its picture would show its foot or a side cut
// straight: the run stops naming the picture, also where the tile is drawn scaled.
TEST_F(PackTest, TileRunningPastItsPictureStopsNamingIt) {
    const pack::Rgb c{200, 80, 60};
    auto drawing = [&](pack::Box face, pack::Edge edge = pack::Edge::inside) {
        pack::Drawing d(200, 100);
        d.tile(face, 20, c, edge);
        return d.make();
    };
    const double fits = pack::face_within(100);
    struct Case {
        const char* path;
        pack::Make make;
        bool stops;
    };
    std::vector<Case> cases{
        {"a/fills.png", drawing({0, 0, 200, fits}), false},
        {"a/foot_cut.png", drawing({0, 0, 200, fits + 1}), true},
        {"a/lower.png", drawing({0, 1, 200, fits}), true},
        {"a/right_cut.png", drawing({10, 0, 200, fits}), true},
        {"a/top_cut.png", drawing({0, -10, 200, fits}), true},
        {"a/tucked.png", drawing({0, -10, 200, 120}, pack::Edge::tucked), false},
        // Drawn at half size, the tile's units are the picture's doubled.
        {"a/scaled_fits.png",
         pack::picture(
             100, 50, {},
             [&](cairo_t* cr) {
                 cairo_scale(cr, 0.5, 0.5);
                 pack::draw_tile(cr, {0, 0, 200, fits}, 20, c);
             },
             "scaled fits"),
         false},
        {"a/scaled_cut.png",
         pack::picture(
             100, 50, {},
             [&](cairo_t* cr) {
                 cairo_scale(cr, 0.5, 0.5);
                 pack::draw_tile(cr, {0, 0, 200, fits + 1}, 20, c);
             },
             "scaled cut"),
         true},
    };
    pack::Pack p;
    p.set_recipe("look");
    for (auto& k : cases) p.add(k.path, k.make);
    auto stats = run(p);
    auto all = joined(stats.errors);
    for (auto& k : cases) {
        bool named = false;
        for (auto& e : stats.errors)
            named |= e.find(std::string("recipe look: ") + k.path) == 0 &&
                     e.find("a tile does not fit its picture") != std::string::npos;
        EXPECT_EQ(named, k.stops) << k.path << "\n" << all;
        EXPECT_EQ(fs::exists(root / "res" / k.path), !k.stops) << k.path;
    }
}

// The face that fills a picture is the tallest whose lip still ends inside it.
// One drawing of a whole serves a card for each of its parts: the part named by an id of the
// regions' drawing shows in full colour, the rest pale; an id the drawing lacks stops the run.
TEST_F(PackTest, SpotlightShowsTheNamedPartInFullAndTheRestPale) {
    asset("whole.svg",
          "<svg xmlns='http://www.w3.org/2000/svg' width='400' height='400'>"
          "<rect width='400' height='400' fill='#c03020'/></svg>");
    asset("parts.svg",
          "<svg xmlns='http://www.w3.org/2000/svg' width='400' height='400'>"
          "<rect id='left' x='0' y='100' width='150' height='200' fill='#000'/>"
          "<rect id='right' x='250' y='100' width='150' height='200' fill='#000'/></svg>");
    auto part = [](const char* id) {
        pack::Layer l = pack::svg_layer("parts.svg", {0, 0, 400, 400});
        l.only = id;
        return pack::spotlight({pack::svg_layer("whole.svg", {0, 0, 400, 400})}, l, 400);
    };
    pack::Pack p;
    p.set_recipe("cards");
    p.add("left.png", part("left"));
    p.add("right.png", part("right"));
    p.add("none.png", part("middle"));
    auto stats = run(p);
    ASSERT_EQ(stats.errors.size(), 1u) << joined(stats.errors);
    EXPECT_NE(stats.errors[0].find("none.png"), std::string::npos) << stats.errors[0];
    EXPECT_NE(stats.errors[0].find("no element middle"), std::string::npos) << stats.errors[0];
    auto left = engine::Image::load_png(root / "res/left.png");
    auto right = engine::Image::load_png(root / "res/right.png");
    ASSERT_TRUE(left && right);
    // In its part, the whole as it is; beside it, washed pale but solid; at the card's edge,
    // faded out.
    const engine::Color full{192, 48, 32, 255};
    EXPECT_EQ(left->pixel(75, 200), full);
    EXPECT_EQ(right->pixel(325, 200), full);
    for (engine::Color pale : {left->pixel(325, 200), right->pixel(75, 200)}) {
        EXPECT_EQ(pale.a, 255);
        EXPECT_NEAR(pale.r, 0.3 * 192 + 0.7 * 255, 3);
        EXPECT_NEAR(pale.g, 0.3 * 48 + 0.7 * 255, 3);
    }
    EXPECT_LT(left->pixel(0, 200).a, 8);
}

// A drawing names its places by id; a recipe reads where they lie, in the drawing's units,
// whatever group or transform they sit in, and a name the drawing lacks is an error.
TEST_F(PackTest, DrawingsNameThePlacesWhereThingsStand) {
    asset("room.svg",
          "<svg xmlns='http://www.w3.org/2000/svg' width='400' height='200'>"
          "<rect width='400' height='200' fill='#eee'/><g id='spots' fill='none'>"
          "<rect id='lamp' x='20' y='30' width='40' height='50'/>"
          "<g transform='translate(100 10)'><rect id='shelf' x='10' y='20' width='80' "
          "height='30'/></g></g></svg>");
    const pack::Box lamp = pack::svg_spot("room.svg", "lamp");
    EXPECT_DOUBLE_EQ(lamp.x, 20);
    EXPECT_DOUBLE_EQ(lamp.y, 30);
    EXPECT_DOUBLE_EQ(lamp.w, 40);
    EXPECT_DOUBLE_EQ(lamp.h, 50);
    const pack::Box shelf = pack::svg_spot("room.svg", "shelf");
    EXPECT_DOUBLE_EQ(shelf.x, 110);
    EXPECT_DOUBLE_EQ(shelf.y, 30);
    try {
        pack::svg_spot("room.svg", "door");
        ADD_FAILURE() << "a missing place was found";
    } catch (const pack::Error& e) {
        EXPECT_NE(std::string(e.what()).find("room.svg has no element door"), std::string::npos)
            << e.what();
    }
}

TEST(Tiles, FaceWithinLeavesRoomForItsLipAndNoMore) {
    for (int height : {10, 60, 100, 130, 300, 520, 637}) {
        const double face = pack::face_within(height);
        auto fits = [height](double h) {
            pack::Canvas canvas(50, height);
            try {
                pack::draw_tile(canvas.cr(), {0, 0, 50, h}, 10, {90, 90, 90});
                return true;
            } catch (const pack::Error&) {
                return false;
            }
        };
        EXPECT_TRUE(fits(face)) << height;
        EXPECT_FALSE(fits(face + 1)) << height;
    }
}

TEST_F(PackTest, OnlyWhatChangedIsRemade) {
    asset("one.svg", kDot);
    asset("two.svg", kDot);
    auto declare = [](pack::Pack& p) {
        p.set_recipe("look");
        p.add("one.png", pack::svg_picture("one.svg", 20, 20));
        p.add("one_big.png", pack::svg_picture("one.svg", 40, 40));
        p.add("two.png", pack::svg_picture("two.svg", 20, 20));
        p.add("both.png", pack::picture(20, 20,
                                        {pack::svg_layer("one.svg", {0, 0, 20, 20}),
                                         pack::svg_layer("two.svg", {5, 5, 10, 10})}));
    };
    pack::Pack first;
    declare(first);
    EXPECT_EQ(run(first).made, 4);

    pack::Pack second;
    declare(second);
    auto again = run(second);
    EXPECT_EQ(again.made, 0);
    EXPECT_EQ(again.up_to_date, 4);

    asset("two.svg", std::string(kDot).replace(std::string(kDot).find("#f80"), 4, "#08f"));
    pack::Pack third;
    declare(third);
    auto changed = run(third);
    std::sort(changed.made_paths.begin(), changed.made_paths.end());
    EXPECT_EQ(changed.made_paths, (std::vector<std::string>{"both.png", "two.png"}));

    // A file deleted from the pack is made again; a path no recipe makes any more goes.
    fs::remove(root / "res/one.png");
    pack::Pack fourth;
    fourth.set_recipe("look");
    fourth.add("one.png", pack::svg_picture("one.svg", 20, 20));
    auto fewer = run(fourth);
    EXPECT_EQ(fewer.made_paths, std::vector<std::string>{"one.png"});
    EXPECT_EQ(fewer.removed, 3);
    EXPECT_FALSE(fs::exists(root / "res/two.png"));
}

// The code behind a recipe is part of its outputs' keys: with the same sources and parameters,
// new drawing code in one recipe remakes that recipe's files, and new toolkit code all of them.
TEST_F(PackTest, ChangedCodeRemakesWhatItDraws) {
    asset("one.svg", kDot);
    auto declare = [](pack::Pack& p, const std::string& look, const std::string& shell) {
        p.set_recipe("look", look);
        p.add("a.png", pack::svg_picture("one.svg", 20, 20));
        p.add("b.png", pack::svg_picture("one.svg", 30, 30));
        p.set_recipe("shell", shell);
        p.add("c.png", pack::svg_picture("one.svg", 20, 20));
    };
    auto made = [&](const std::string& look, const std::string& shell) {
        pack::Pack p;
        declare(p, look, shell);
        auto stats = run(p);
        EXPECT_TRUE(stats.errors.empty()) << joined(stats.errors);
        std::sort(stats.made_paths.begin(), stats.made_paths.end());
        return stats.made_paths;
    };
    using Paths = std::vector<std::string>;
    EXPECT_EQ(made("kit1+look1", "kit1+shell1"), (Paths{"a.png", "b.png", "c.png"}));
    EXPECT_EQ(made("kit1+look1", "kit1+shell1"), Paths{});
    EXPECT_EQ(made("kit1+look2", "kit1+shell1"), (Paths{"a.png", "b.png"}));
    EXPECT_EQ(made("kit2+look2", "kit2+shell1"), (Paths{"a.png", "b.png", "c.png"}));

    // Recipes take their key from the file they are written in.
    pack::CodeKeys keys{"kit", {{"look.cpp", "abc"}}};
    EXPECT_EQ(pack::code_key(keys, "/src/packer/recipes/look.cpp"), "kit+abc");
    EXPECT_EQ(pack::code_key(keys, "tests/other.cpp"), "kit");
}

// A composed picture is keyed by every one of its steps: changing any single step remakes that
// picture and nothing else, so a tweak in a recipe is never hidden by the manifest.
TEST_F(PackTest, DrawingIsRemadeWhenAnyOneStepChanges) {
    asset("dot.svg", kDot);
    constexpr int kSteps = 5;
    auto declare = [](pack::Pack& p, int changed) {
        p.set_recipe("shell");
        for (int i = 0; i < kSteps; ++i) {
            auto is = [&](int step) { return changed == step && i == step; };
            pack::Drawing d(60, 40);
            d.tile({0, 0, 60, 36}, 10, is(0) ? pack::palette::lagu : pack::palette::sunny);
            d.svg("dot.svg", {is(1) ? 4.0 : 2.0, 2, 20, 20});
            d.text(is(2) ? "Ya" : "Yo", {}, {20, 0, 40, 36});
            d.letters({{"A", is(3) ? pack::palette::good : pack::palette::belajar}}, {},
                      {0, 0, 20, 20});
            d.shape(is(4) ? "dot 6" : "dot 5", [r = is(4) ? 6.0 : 5.0](cairo_t* cr) {
                cairo_arc(cr, 50, 30, r, 0, 6.3);
                cairo_fill(cr);
            });
            p.add("d" + std::to_string(i) + ".png", d.make());
        }
    };
    pack::Pack base;
    declare(base, -1);
    auto first = run(base);
    ASSERT_TRUE(first.errors.empty()) << joined(first.errors);
    EXPECT_EQ(first.made, kSteps);
    for (int step = 0; step < kSteps; ++step) {
        pack::Pack changed;
        declare(changed, step);
        EXPECT_EQ(run(changed).made_paths,
                  std::vector<std::string>{"d" + std::to_string(step) + ".png"})
            << "step " << step;
        pack::Pack back;
        declare(back, -1);
        run(back);
    }
}

TEST_F(PackTest, RecordedFileReplacesTheMadeOne) {
    asset("dot.svg", kDot);
    asset("recorded/sfx/voice/apel.mp3", "a real recording");
    pack::Pack p;
    p.set_recipe("flashcards");
    p.add("sfx/voice/apel.mp3", pack::speech("apel", pack::Language::indonesian));
    p.add("dot.png", pack::svg_picture("dot.svg", 16, 16));
    auto stats = run(p);
    EXPECT_TRUE(stats.errors.empty()) << joined(stats.errors);
    EXPECT_EQ(stats.copied, 1);
    EXPECT_EQ(pack::read_file(root / "res/sfx/voice/apel.mp3"), "a real recording");

    // A new take is picked up on the next run.
    asset("recorded/sfx/voice/apel.mp3", "a better take");
    pack::Pack q;
    q.set_recipe("flashcards");
    q.add("sfx/voice/apel.mp3", pack::speech("apel", pack::Language::indonesian));
    q.add("dot.png", pack::svg_picture("dot.svg", 16, 16));
    EXPECT_EQ(run(q).copied, 1);
    EXPECT_EQ(pack::read_file(root / "res/sfx/voice/apel.mp3"), "a better take");
}

TEST_F(PackTest, LatinAndArabicWordHasInkAndNoBoxes) {
    pack::WordStyle style;
    style.size = 60;
    auto size = pack::measure_word("Alif \xd8\xa3\xd9\x84\xd9\x90\xd9\x81", style);  // "Alif أَلِف"
    auto latin = pack::measure_word("Alif", style);
    EXPECT_GT(size.width, latin.width * 1.4);  // the Arabic took room: it was drawn, not dropped
    pack::Canvas canvas(static_cast<int>(size.width), static_cast<int>(size.height));
    pack::draw_word(canvas.cr(), "Alif \xd8\xa3\xd9\x84\xd9\x90\xd9\x81", style,
                    {0, 0, size.width, size.height});
    EXPECT_GT(canvas.ink(), 0.15);
    // Quranic marks need the Arabic font of the pack: U+0671 alef wasla, U+06E1 small dotless head.
    EXPECT_NO_THROW(pack::measure_word("\xd9\xb1\xd9\x84\xd9\x92\xd8\xad\xdb\xa1", style));
    // A glyph that no font of the pack has is an error, never a box.
    EXPECT_THROW(pack::measure_word("\xe6\xbc\xa2", style), pack::Error);  // a CJK character
}

// The box of a canvas's painted pixels: left, top, right, bottom.
std::array<int, 4> ink_bounds(const pack::Canvas& canvas) {
    cairo_surface_t* surface = cairo_get_target(canvas.cr());
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    std::array<int, 4> b{canvas.width(), canvas.height(), -1, -1};
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (data[y * stride + x * 4 + 3] > 16)
                b = {std::min(b[0], x), std::min(b[1], y), std::max(b[2], x), std::max(b[3], y)};
    return b;
}

TEST_F(PackTest, AGlyphIsCentredAndSizedByItsInk) {
    struct Case {
        const char* text;
        double size;
        double least, most;  // of the canvas, the larger of the ink's width and height
    } cases[] = {
        {"\xd8\xa7", 400, 0.8, 0.87},  // alif: tall, shrunk to the height
        {"\xd8\xa8", 400, 0.8, 0.87},  // ba: wide, its dot below included
        {"\xd8\xaf", 60, 0.1, 0.3},    // dal at a small size stays at that size
    };
    for (const Case& c : cases) {
        pack::WordStyle style;
        style.font = "font/arab.ttf";
        style.size = c.size;
        style.outline_width = 10;
        pack::Canvas canvas(320, 320);
        pack::draw_glyph(canvas.cr(), c.text, style, {0, 0, 320, 320}, 0.86);
        const auto [l, t, r, b] = ink_bounds(canvas);
        ASSERT_GE(r, l) << c.text;
        const double span = std::max(r - l, b - t) / 320.0;
        EXPECT_GE(span, c.least) << c.text;
        EXPECT_LE(span, c.most) << c.text;
        EXPECT_NEAR((l + r) / 2.0, 160, 4) << c.text;
        EXPECT_NEAR((t + b) / 2.0, 160, 4) << c.text;
    }
}

TEST_F(PackTest, ScoreLengthFollowsTempoAndRepeats) {
    auto s = pack::parse_score("tempo 120\ntrack a program=0\nC4/4 D4 E4/8 F#4 | G4/2 x2\n", "t");
    EXPECT_DOUBLE_EQ(s.seconds, 2 * (0.5 + 0.5 + 0.25 + 0.25 + 1.0));
    EXPECT_EQ(s.midi.substr(0, 4), "MThd");
}

}  // namespace

namespace {

TEST_F(PackTest, SpeechAndTunesComeOutAsRealLevelledMp3) {
    asset("t.score", "tempo 120\ntrack a program=0\nC4/4 E4 G4 C5\n");
    pack::Pack p;
    p.set_recipe("flashcards");
    p.add("id.mp3", pack::speech("enam ekor monyet", pack::Language::indonesian));
    p.add("ar.mp3", pack::speech_phonemes("[[?al:'a:hu]]", pack::Language::arabic));
    pack::english_batch(p, {{"en/0.mp3", "Apple"}, {"en/1.mp3", "Elephant"}});
    p.add("t.mp3", pack::tune("t.score"));
    auto stats = run(p);
    ASSERT_TRUE(stats.errors.empty()) << joined(stats.errors);
    for (auto name : {"id.mp3", "ar.mp3", "en/0.mp3", "en/1.mp3", "t.mp3"}) {
        auto l = pack::measure((root / "res" / name).string());
        EXPECT_GT(l.seconds, 0.3) << name;
        EXPECT_LT(l.seconds, 4.0) << name;  // trimmed: no long silent tail
        EXPECT_GT(l.peak_db, -3.0) << name;
        EXPECT_GT(l.rms_db, -30.0) << name;
        auto bytes = pack::read_file(root / "res" / name);
        ASSERT_GT(bytes.size(), 2u);
        EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xFF) << name;  // an MPEG frame
        EXPECT_EQ(static_cast<unsigned char>(bytes[1]) & 0xE0, 0xE0) << name;
    }
}

TEST(Pronunciations, WrongEsAreGivenAsPhonemes) {
    EXPECT_EQ(pack::with_pronunciations("Enam ekor, elang!"), "[[@n'am]] ekor, [[@l'aN]]!");
}

}  // namespace

namespace {

// Every source the pack takes from names its authors and its licence, whichever form its
// copyright file has (machine-readable, free text, a font's licence with a byte-order mark).
TEST_F(PackTest, CreditsNameAuthorsAndLicenceOfEverySource) {
    std::set<std::string> sources = {"own"};
    for (const char* deb :
         {"espeak-ng-data", "festvox-us-slt-hts", "fonts-sil-andika", "klettres-data",
          "musescore-general-soundfont-small", "tuxpaint-stamps-default"})
        sources.insert(std::string("deb:") + deb);
    for (const char* npm : {"@expo-google-fonts/baloo-2", "@expo-google-fonts/fredoka",
                            "@iconify-json/noto", "quran-json"})
        sources.insert(std::string("npm:") + npm);
    std::istringstream text(pack::credits_markdown(sources));
    int entries = 0;
    for (std::string line; std::getline(text, line);) {
        if (line.rfind("- **", 0) != 0 || line.find("Lirasena") != std::string::npos) continue;
        ++entries;
        EXPECT_EQ(line.find("Authors: ."), std::string::npos) << line;
        EXPECT_EQ(line.find("Authors: see"), std::string::npos) << line;
        EXPECT_EQ(line.find("Licence: ."), std::string::npos) << line;
    }
    EXPECT_EQ(entries, 10);
}

}  // namespace
