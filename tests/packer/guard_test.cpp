// The guards over tables of pictures: each fails the pack on a bad picture and lets good ones,
// the same thing twice and pending ones pass. And the contact sheets of those tables.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cmath>
#include <functional>

#include "packer/kit/canvas.hpp"
#include "packer/kit/contact.hpp"
#include "packer/kit/guard.hpp"

namespace fs = std::filesystem;

namespace {

// An animal drawn the way the pack's own are: a shaded body on four legs with a head on a neck.
// `crest` changes the head only, as a recoloured copy with another head would.
void animal(cairo_t* cr, pack::Rgb colour, bool crest) {
    pack::set_colour(cr, colour);
    pack::ellipse(cr, 200, 220, 120, 70);
    cairo_fill(cr);
    for (double x : {120.0, 160.0, 240.0, 280.0})
        pack::fill_rounded(cr, {x - 14, 250, 28, 110}, 10, colour);
    pack::fill_rounded(cr, {280, 110, 40, 120}, 16, colour);
    pack::ellipse(cr, 320, 100, 50, 34);
    cairo_fill(cr);
    if (crest) {
        pack::ellipse(cr, 316, 68, 14, 10);
        cairo_fill(cr);
    }
    pack::set_colour(cr, colour.lighter(0.4));  // the light belly
    pack::ellipse(cr, 200, 240, 80, 30);
    cairo_fill(cr);
}

// Another animal on four legs: long and low, short legs, a head without a neck, a long tail.
void low_animal(cairo_t* cr, pack::Rgb colour) {
    pack::set_colour(cr, colour);
    pack::ellipse(cr, 190, 250, 130, 45);
    cairo_fill(cr);
    for (double x : {110.0, 150.0, 230.0, 270.0})
        pack::fill_rounded(cr, {x - 12, 270, 24, 50}, 8, colour);
    pack::ellipse(cr, 330, 240, 45, 28);
    cairo_fill(cr);
    cairo_move_to(cr, 70, 240);
    cairo_curve_to(cr, 30, 240, 20, 200, 10, 150);
    cairo_curve_to(cr, 30, 200, 40, 230, 70, 262);
    cairo_fill(cr);
    pack::set_colour(cr, colour.darker(0.3));  // the spots on its back
    for (double x : {140.0, 190.0, 240.0}) {
        pack::ellipse(cr, x, 228, 14, 9);
        cairo_fill(cr);
    }
}

// A picture with several colours filling a card: a fruit with a leaf and a stem.
void fruit(cairo_t* cr) {
    pack::set_colour(cr, {230, 60, 50});
    cairo_arc(cr, 200, 220, 160, 0, 2 * M_PI);
    cairo_fill(cr);
    pack::set_colour(cr, {90, 180, 70});
    pack::ellipse(cr, 260, 50, 60, 26, -0.4);
    cairo_fill(cr);
    pack::fill_rounded(cr, {192, 30, 16, 60}, 6, {120, 80, 40});
}

// A one-colour line icon: an outlined wheel with spokes and a frame.
void line_drawing(cairo_t* cr) {
    pack::set_colour(cr, {90, 160, 230});
    cairo_set_line_width(cr, 9);
    cairo_arc(cr, 200, 200, 170, 0, 2 * M_PI);
    cairo_stroke(cr);
    for (int k = 0; k < 6; ++k) {
        cairo_move_to(cr, 200, 200);
        cairo_line_to(cr, 200 + 170 * std::cos(k * M_PI / 3), 200 + 170 * std::sin(k * M_PI / 3));
    }
    cairo_stroke(cr);
}

class GuardTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("lirasena-guard-test-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string draw(const std::string& name, const std::function<void(cairo_t*)>& how) {
        pack::Canvas canvas(400, 400);
        how(canvas.cr());
        canvas.save_png(dir / name);
        return name;
    }
    // A picture to colour, drawn as the colouring recipe draws one: a file for each region,
    // white where it shows and clear where a later region covers it, under the line art of
    // every edge.
    pack::TableEntry colouring(const std::string& name, const std::string& word,
                               const std::vector<std::function<void(cairo_t*)>>& shapes) {
        pack::TableEntry e{name + ".png", word};
        for (size_t r = 0; r < shapes.size(); ++r)
            e.under.push_back(draw(name + "_" + std::to_string(r) + ".png", [&](cairo_t* cr) {
                shapes[r](cr);
                pack::set_colour(cr, {255, 255, 255});
                cairo_fill(cr);
                cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
                for (size_t j = r + 1; j < shapes.size(); ++j) {
                    shapes[j](cr);
                    cairo_fill(cr);
                }
            }));
        draw(e.path, [&](cairo_t* cr) {
            pack::set_colour(cr, {60, 50, 70});
            cairo_set_line_width(cr, 5);
            for (auto& shape : shapes) {
                shape(cr);
                cairo_stroke(cr);
            }
        });
        return e;
    }
    // The faults of one table, as "guard path path".
    std::vector<std::string> faults(const pack::Pack& p) {
        std::vector<std::string> out;
        for (auto& f : pack::guard_tables(p, dir)) {
            std::string line = f.guard;
            for (auto& path : f.paths) line += " " + path;
            out.push_back(line);
        }
        return out;
    }

    fs::path dir;
};

using Lines = std::vector<std::string>;

TEST_F(GuardTest, ARecolouredCopyLooksAlikeAndDifferentThingsDoNot) {
    // Orange and yellow, near in hue, and a copy in a far hue (purple against orange) with
    // another head: all one body. Another animal on four legs, in the first one's colour, and
    // a fruit are different things.
    auto orange = draw("orange.png", [](cairo_t* cr) { animal(cr, {230, 140, 70}, false); });
    auto yellow = draw("yellow.png", [](cairo_t* cr) { animal(cr, {230, 190, 60}, true); });
    auto purple = draw("purple.png", [](cairo_t* cr) { animal(cr, {130, 90, 200}, true); });
    auto low = draw("low.png", [](cairo_t* cr) { low_animal(cr, {230, 140, 70}); });
    auto apple = draw("apple.png", fruit);
    pack::Pack p;
    p.table({"hewan",
             pack::TableKind::cards,
             {{orange, "iguana"},
              {yellow, "kadal"},
              {purple, "bunglon"},
              {low, "komodo"},
              {apple, "apel"}}});
    EXPECT_EQ(faults(p), (Lines{"alike orange.png yellow.png", "alike orange.png purple.png",
                                "alike yellow.png purple.png"}));

    // Unless the catalog names the same thing twice.
    pack::Pack same;
    same.table(
        {"benda", pack::TableKind::cards, {{orange, "papan tulis"}, {yellow, "papan tulis"}}});
    EXPECT_EQ(faults(same), Lines{});
}

// The pictures to colour are compared by the shape their regions fill: a pear drawn as an
// apple (a rounder fruit, the same leaf and stem) looks alike, a pear of its own does not.
TEST_F(GuardTest, PicturesToColourAreComparedByTheirRegions) {
    auto leaf = [](cairo_t* cr) { pack::ellipse(cr, 250, 70, 40, 20); };
    auto stem = [](cairo_t* cr) { cairo_rectangle(cr, 194, 40, 12, 60); };
    auto apple =
        colouring("apple", "apel",
                  {[](cairo_t* cr) { cairo_arc(cr, 200, 230, 150, 0, 2 * M_PI); }, leaf, stem});
    auto round_pear =
        colouring("round_pear", "pir",
                  {[](cairo_t* cr) { pack::ellipse(cr, 200, 240, 130, 150); }, leaf, stem});
    auto pear = colouring("pear", "pir",
                          {[](cairo_t* cr) {
                               cairo_move_to(cr, 200, 90);
                               cairo_curve_to(cr, 250, 90, 250, 180, 280, 230);
                               cairo_curve_to(cr, 340, 320, 300, 390, 200, 390);
                               cairo_curve_to(cr, 100, 390, 60, 320, 120, 230);
                               cairo_curve_to(cr, 150, 180, 150, 90, 200, 90);
                               cairo_close_path(cr);
                           },
                           leaf, stem});
    pack::Pack p;
    p.table({"mewarnai", pack::TableKind::line, {apple, round_pear}});
    EXPECT_EQ(faults(p), Lines{"alike apple.png round_pear.png"});
    pack::Pack mended;
    mended.table({"mewarnai", pack::TableKind::line, {apple, pear}});
    EXPECT_EQ(faults(mended), Lines{});
}

// Things of one form are told apart by what differs between them: the mark within a group of
// signs, the colour of planets. A sign drawn with another's mark, and a planet
// in nearly another one's colour, look alike; the same mark in a group of another form does
// not count.
TEST_F(GuardTest, ThingsOfOneFormDifferInTheirMarkOrColour) {
    auto sign = [&](const std::string& name, pack::Rgb ring,
                    const std::function<void(cairo_t*)>& mark) {
        return draw(name, [&](cairo_t* cr) {
            cairo_arc(cr, 200, 200, 190, 0, 2 * M_PI);
            pack::set_colour(cr, ring);
            cairo_fill(cr);
            cairo_arc(cr, 200, 200, 150, 0, 2 * M_PI);
            pack::set_colour(cr, {255, 255, 255});
            cairo_fill(cr);
            pack::set_colour(cr, {40, 40, 40});
            mark(cr);
        });
    };
    auto bar = [](double y) {
        return [y](cairo_t* cr) {
            pack::rounded_rect(cr, {90, y - 30, 220, 60}, 6);
            cairo_fill(cr);
        };
    };
    auto arrow = [](cairo_t* cr) {
        cairo_move_to(cr, 120, 240);
        cairo_line_to(cr, 200, 110);
        cairo_line_to(cr, 280, 240);
        cairo_close_path(cr);
        cairo_fill(cr);
    };
    auto letter = [](cairo_t* cr) {
        pack::rounded_rect(cr, {150, 100, 40, 200}, 6);
        cairo_fill(cr);
        cairo_arc(cr, 200, 160, 55, 0, 2 * M_PI);
        cairo_fill(cr);
    };
    auto dot = [](cairo_t* cr) {
        cairo_arc(cr, 200, 200, 60, 0, 2 * M_PI);
        cairo_fill(cr);
    };
    const pack::Rgb red{220, 40, 40}, blue{40, 90, 200};
    auto a = sign("no_entry.png", red, bar(200));
    auto b = sign("no_stopping.png", red, bar(200));
    auto c = sign("no_turn.png", red, arrow);
    auto d = sign("no_parking.png", red, letter);
    auto e = sign("ahead.png", blue, bar(200));
    auto f = sign("up.png", blue, arrow);
    auto g = sign("circle.png", blue, dot);
    pack::Pack signs;
    signs.table({"rambu",
                 pack::TableKind::cards,
                 {{a, "a", "larangan"},
                  {b, "b", "larangan"},
                  {c, "c", "larangan"},
                  {d, "d", "larangan"},
                  {e, "e", "perintah"},
                  {f, "f", "perintah"},
                  {g, "g", "perintah"}},
                 pack::Likeness::shared_form});
    EXPECT_EQ(faults(signs), Lines{"alike no_entry.png no_stopping.png"});

    auto planet = [&](const std::string& name, pack::Rgb colour) {
        return draw(name, [&](cairo_t* cr) {
            cairo_arc(cr, 200, 200, 180, 0, 2 * M_PI);
            pack::set_colour(cr, colour);
            cairo_fill(cr);
        });
    };
    pack::Pack planets;
    planets.table({"tata_surya",
                   pack::TableKind::cards,
                   {{planet("mars.png", {210, 90, 50}), "mars"},
                    {planet("venus.png", {220, 180, 110}), "venus"},
                    {planet("neptune.png", {60, 90, 210}), "neptunus"},
                    {planet("uranus.png", {140, 210, 220}), "uranus"},
                    {planet("red_mars.png", {200, 85, 55}), "merkurius"}},
                   pack::Likeness::shared_form});
    EXPECT_EQ(faults(planets), Lines{"alike mars.png red_mars.png"});
}

TEST_F(GuardTest, ACardPictureMustFillItsCard) {
    auto full = draw("full.png", fruit);
    auto small = draw("small.png", [](cairo_t* cr) {
        cairo_translate(cr, 120, 120);
        cairo_scale(cr, 0.4, 0.4);
        animal(cr, {90, 170, 80}, false);
    });
    pack::Pack p;
    p.table({"buah", pack::TableKind::cards, {{full, "apel"}, {small, "kadal"}}});
    EXPECT_EQ(faults(p), Lines{"fills too little small.png"});
    // Elsewhere a picture may sit small on its canvas.
    pack::Pack loose;
    loose.table({"contoh", pack::TableKind::colour, {{full, "apel"}, {small, "kadal"}}});
    EXPECT_EQ(faults(loose), Lines{});
}

TEST_F(GuardTest, AOneColourLineIconFailsAmongColourPicturesOnly) {
    auto wheel = draw("wheel.png", line_drawing);
    auto apple = draw("apple.png", fruit);
    auto solid = draw("solid.png", [](cairo_t* cr) { animal(cr, {90, 170, 80}, false); });
    pack::Pack p;
    p.table({"transportasi",
             pack::TableKind::cards,
             {{wheel, "roda"}, {apple, "apel"}, {solid, "kuda"}}});
    EXPECT_EQ(faults(p), Lines{"line icon wheel.png"});
    pack::Pack outlines;
    outlines.table({"mewarnai", pack::TableKind::line, {{wheel, "roda"}}});
    EXPECT_EQ(faults(outlines), Lines{});
}

TEST_F(GuardTest, PendingFaultsPassAndThoseMendedAreNamed) {
    auto wheel = draw("wheel.png", line_drawing);
    auto apple = draw("apple.png", fruit);
    pack::Pack p;
    p.table({"transportasi",
             pack::TableKind::cards,
             {{wheel, "roda"}, {apple, "apel"}, {"gone.png", "kapal"}}});
    p.pending({"line icon", {wheel}});
    p.pending({"line icon", {apple}});
    std::vector<std::string> mended;
    auto found = pack::guard_tables(p, dir, &mended);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].guard, "missing");  // a table naming a picture the pack lacks
    EXPECT_EQ(mended, Lines{"line icon: apple.png"});
}

}  // namespace

// The contact sheets: one a table, named by it, and one for each other folder of four or more
// pictures; a cell without a word says what its picture is drawn from.
TEST_F(GuardTest, SheetsShowEachTableAndTheLargerFolders) {
    pack::set_places({LIRASENA_SOURCE_DIR, dir});  // the labels' font
    pack::Pack p;
    p.set_recipe("look");
    for (int i = 0; i < 5; ++i) {
        const std::string path = "game/x/" + std::to_string(i) + ".png";
        fs::create_directories(dir / "game/x");
        draw(path, fruit);
        p.add(path, {{}, "picture|400x400||noto:red-apple|0,0", {}});
    }
    for (int i = 0; i < 3; ++i) {
        const std::string path = "few/" + std::to_string(i) + ".png";
        fs::create_directories(dir / "few");
        draw(path, fruit);
        p.add(path, {});
    }
    p.table({"buah", pack::TableKind::cards, {{"few/0.png", "apel"}, {"few/1.png", "ceri"}}});
    const fs::path sheets = dir / "sheets";
    EXPECT_EQ(pack::table_sheets(p, dir, sheets), 2);
    EXPECT_TRUE(fs::exists(sheets / "buah.png"));
    EXPECT_TRUE(fs::exists(sheets / "folder_game_x.png"));
    EXPECT_FALSE(fs::exists(sheets / "folder_few.png"));

    EXPECT_EQ(pack::drawn_from("picture|400x400||noto:red-apple|0.00,1.00"), "noto:red-apple");
    EXPECT_EQ(pack::drawn_from("picture|300x300||flashcards/hewan/penyu.svg|20.00"),
              "flashcards/hewan/penyu.svg");
    EXPECT_EQ(pack::drawn_from("card|250,200,120"), "");
}

// The sheet of the whole pack goes on as many pages as it needs: a picture cannot be drawn taller
// than 32767, and the pack has over four thousand pictures.
TEST_F(GuardTest, TheWholePackSheetIsCutIntoPages) {
    pack::set_places({LIRASENA_SOURCE_DIR, dir});  // the labels' font
    fs::create_directories(dir / "res");
    for (int i = 0; i < 20; ++i) draw("res/" + std::to_string(i) + ".png", fruit);
    pack::contact_sheet(dir / "res", dir / "sheet.png", 600);  // two rows of eight a page
    EXPECT_TRUE(fs::exists(dir / "sheet.png"));
    EXPECT_TRUE(fs::exists(dir / "sheet-2.png"));
    EXPECT_FALSE(fs::exists(dir / "sheet-3.png"));
}
