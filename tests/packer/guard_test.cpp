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
    // Orange and yellow, as the copies in the pack were; a copy in a far hue (green against
    // red) passes, as round fruit of different colours must.
    auto orange = draw("orange.png", [](cairo_t* cr) { animal(cr, {230, 140, 70}, false); });
    auto yellow = draw("yellow.png", [](cairo_t* cr) { animal(cr, {230, 190, 60}, true); });
    auto apple = draw("apple.png", fruit);
    pack::Pack p;
    p.table({"hewan",
             pack::TableKind::cards,
             {{orange, "iguana"}, {yellow, "kadal"}, {apple, "apel"}}});
    EXPECT_EQ(faults(p), Lines{"alike orange.png yellow.png"});

    // Unless the catalog names the same thing twice, or the table's things share one form.
    pack::Pack same;
    same.table(
        {"benda", pack::TableKind::cards, {{orange, "papan tulis"}, {yellow, "papan tulis"}}});
    EXPECT_EQ(faults(same), Lines{});
    pack::Pack shared;
    shared.table({"rambu",
                  pack::TableKind::cards,
                  {{orange, "a"}, {yellow, "b"}},
                  pack::Likeness::shared_form});
    EXPECT_EQ(faults(shared), Lines{});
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
