/*
 * Checks text drawing at two levels: finished pictures from render_text and measure_text, and the
 * shaped lines that the layout code builds below them. Expected results are mostly bounds and
 * comparisons, such as "left of" or "at least 20 inked pixels", not stored images, so small
 * changes in rasterising do not break them. Letter boxes are indexed by code point in text order,
 * while glyphs come in drawing order, so in Arabic the two run in opposite directions. Pixel rows
 * count down and boxes count up, so code that compares them has to flip y. The fallback fonts and
 * the trace sink outlive a single call, and the fixture resets both after each test.
 */
#include "engine/text.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/label.hpp"
#include "engine/log.hpp"
#include "engine/text_layout.hpp"

namespace engine {
namespace {

// Both files must be installed, or SetUp skips the test. The widths and tolerances below are meant
// for these faces, so another font would need them checked again.
const std::string latin_font = "/usr/share/fonts/truetype/andika/Andika-Regular.ttf";
const std::string arabic_font = "/usr/share/fonts/truetype/scheherazade/Scheherazade-Regular.ttf";

// The basmala, fully vowelled.
const std::string basmala = "بِسْمِ ٱللَّهِ ٱلرَّحْمَـٰنِ ٱلرَّحِيمِ";
// Alef wasla, lam, small high dotless head of khah, ha, ...: "al-hamdu" as Uthmani text spells
// it; then a subscript alef, an inverted damma and a fatha with two dots.
const std::string al_hamdu = "\u0671\u0644\u06E1\u062D\u064E\u0645\u06E1\u062F\u064F";
// Three words after one another: al_hamdu, a waw with hamza carrying a subscript alef, then two
// bas with one rare mark each.
const std::string quranic_marks = al_hamdu + " \u0624\u064F\u0656 \u0628\u0657 \u0628\u065E";

class Text : public testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp also keeps the test body from running, so the tests can take both fonts
        // for granted.
        for (const std::string& f : {latin_font, arabic_font})
            if (!std::filesystem::exists(f)) GTEST_SKIP() << f << " is not installed";
        // render_text and measure_text get their Arabic from this list when the style names the
        // Latin font. The shaped helper is handed its whole font chain instead.
        set_fallback_fonts({arabic_font});
    }
    void TearDown() override {
        // Clears the list so that a test which replaced it, as the missing-font test does, leaves
        // nothing behind for the next one.
        set_fallback_fonts({});
        set_trace_sink(nullptr);
    }
    static TextStyle style(const std::string& font, float size) {
        TextStyle s;
        s.font = font;
        s.size = size;
        return s;
    }
};

bool inked(const Image& image, int x, int y) { return image.pixel(x, y).a > 0; }

// Pixel rows run top down; letter boxes count from the bottom.
bool in_box(const Rect& r, int x, int row, int height, float slack = 0) {
    // Takes the pixel's centre and flips the row. In a picture 10 high, row 0 has its centre at y
    // 9.5 and row 9 at 0.5.
    float y = static_cast<float>(height - row) - 0.5f, px = static_cast<float>(x) + 0.5f;
    return px >= r.left() - slack && px <= r.right() + slack && y >= r.bottom() - slack &&
           y <= r.top() + slack;
}

// Counts a pixel for each box it falls in, so where boxes overlap, a neighbour's ink counts too. A
// positive result shows ink inside the box, not whose ink it is.
int ink_in(const TextPicture& p, const Rect& r) {
    int n = 0;
    for (int y = 0; y < p.image.height; ++y)
        for (int x = 0; x < p.image.width; ++x)
            n += inked(p.image, x, y) && in_box(r, x, y, p.image.height);
    return n;
}

// Ink extent in the picture, y up.
Rect ink_bounds(const Image& image) {
    // The limits start inside out, so the first inked pixel sets all four, and right stays at -1
    // if there is none.
    int left = image.width, right = -1, top = image.height, bottom = -1;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (inked(image, x, y)) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    // A blank picture gives an empty Rect, which the missing-font test relies on.
    if (right < 0) return {};
    // Bottom is the largest row, flipped. With height 10 and ink in rows 2 to 4, the box starts at
    // y 5 and is 3 high, so its top is at 8.
    return {{float(left), float(image.height - 1 - bottom)},
            {float(right - left + 1), float(bottom - top + 1)}};
}

// Shapes at a fixed size of 40 with exactly the given fonts, first choice first, bypassing the
// fallback list. It takes the text lock itself, so callers should not be holding it.
std::vector<text_detail::Line> shaped(const std::string& utf8,
                                      const std::vector<std::string>& fonts, float max_width = 0) {
    std::lock_guard lock(text_detail::text_lock());
    text_detail::LayoutRequest request;
    for (const std::string& f : fonts) request.fonts.push_back(text_detail::open_font(f));
    // The size is given in 64ths: 40 becomes 2560.
    request.size64 = 40 * 64;
    request.max_width = max_width;
    return text_detail::lay_out(text_detail::decode_utf8(utf8), request);
}

TEST_F(Text, InkLiesInLetterBoxesWithYUp) {
    TextPicture p = render_text("Halo\ngy", style(latin_font, 48));
    // One box per code point, the line break included: "Halo" is 0 to 3, the break 4, "g" 5 and
    // "y" 6.
    ASSERT_EQ(p.letters.size(), 7u);
    EXPECT_EQ(p.size, (Size{float(p.image.width), float(p.image.height)}));
    EXPECT_EQ(p.size, measure_text("Halo\ngy", style(latin_font, 48)));
    EXPECT_EQ(p.letters[4], Rect{});  // the line break
    for (size_t i : {0, 1, 2, 3, 5, 6}) EXPECT_GT(ink_in(p, p.letters[i]), 20) << i;
    for (size_t i : {1, 2, 3}) EXPECT_LT(p.letters[i - 1].left(), p.letters[i].left());
    // The first line is above the second, and "g" hangs below the baseline of "y"'s line.
    EXPECT_GT(p.letters[0].bottom(), p.letters[5].top());
    EXPECT_LT(p.letters[5].bottom(), p.letters[0].bottom() - 40);
    for (int y = 0; y < p.image.height; ++y)
        for (int x = 0; x < p.image.width; ++x) {
            // Every inked pixel must lie in some letter's box, give or take one pixel for soft
            // edges. The assertion ends the test at the first stray pixel instead of reporting
            // thousands.
            if (!inked(p.image, x, y)) continue;
            bool inside = false;
            for (const Rect& r : p.letters) inside = inside || in_box(r, x, y, p.image.height, 1);
            ASSERT_TRUE(inside) << x << "," << y;
        }
    // Without a box the picture is the text's extent: ink comes close to every side.
    Rect ink = ink_bounds(p.image);
    EXPECT_LE(ink.left(), 6);
    EXPECT_GE(ink.right(), p.size.width - 6);
    EXPECT_LE(ink.bottom(), 12);
    EXPECT_GE(ink.top(), p.size.height - 24);
}

TEST_F(Text, ArabicRunsRightToLeftJoinedWithMarks) {
    // ba, ya, ta: joined, ba takes its narrow initial form.
    TextPicture word = render_text("بيت", style(arabic_font, 60));
    ASSERT_EQ(word.letters.size(), 3u);
    // Boxes follow the text, not the screen, so the first letter has the largest x.
    EXPECT_GT(word.letters[0].left(), word.letters[1].left());
    EXPECT_GT(word.letters[1].left(), word.letters[2].left());
    // Adds up the widths of the three letters drawn alone. Joined forms are narrower, so a word
    // shaped letter by letter, without joining, would come out near the full sum and fail the 80%
    // limit.
    float apart = 0;
    for (const char* letter : {"ب", "ي", "ت"})
        apart += measure_text(letter, style(arabic_font, 60)).width;
    EXPECT_LT(word.size.width, apart * 0.8f);
    // Joined letters touch: each box meets the next one's.
    EXPECT_LE(word.letters[0].left(), word.letters[1].right() + 1);

    auto line = shaped("بيت", {arabic_font});
    auto alone = shaped("ب", {arabic_font});
    ASSERT_EQ(line.size(), 1u);
    ASSERT_EQ(line[0].glyphs.size(), 3u);
    EXPECT_EQ(line[0].glyphs.back().code_point, 0u);  // the first letter is drawn rightmost
    // The same letter must use a different glyph at the start of a word than alone, which proves
    // that the shaper chose by context.
    EXPECT_NE(line[0].glyphs.back().glyph, alone[0].glyphs[0].glyph);

    // A vowel mark sits over its letter, not beside it; a font may draw the two as one
    // cluster, so the mark's box is its own or its letter's.
    TextPicture sin = render_text("س", style(arabic_font, 60));
    TextPicture fatha = render_text("سَ", style(arabic_font, 60));
    // ink_bounds measures up from the bottom of the picture, so the two tops can be compared only
    // if both pictures are equally high.
    ASSERT_EQ(sin.size.height, fatha.size.height);
    Rect plain = ink_bounds(sin.image), marked = ink_bounds(fatha.image);
    EXPECT_GT(marked.top(), plain.top() + 5);
    // A mark set beside the letter would widen the ink well beyond this 20%.
    EXPECT_LT(marked.size.width, plain.size.width * 1.2f);
    EXPECT_GT(fatha.letters[1].top(), plain.top());
}

TEST_F(Text, FallbackDrawsWhatTheFontLacks) {
    for (const std::string& text : {basmala, quranic_marks, "Surah " + basmala}) {
        auto own = shaped(text, {latin_font});
        // Glyph 0 is a font's missing-glyph box. The Latin font alone has to produce one first, or
        // the check on the chained fonts would prove nothing.
        bool missing = false;
        for (const auto& g : own[0].glyphs) missing = missing || g.glyph == 0;
        EXPECT_TRUE(missing) << "the Latin font has no Arabic";
        auto chained = shaped(text, {latin_font, arabic_font});
        for (const auto& g : chained[0].glyphs)
            EXPECT_NE(g.glyph, 0u) << text << " " << g.code_point;
    }
    // An Arabic font without the Quranic marks: a word that needs them takes the fallback
    // whole. Where no font has the whole word (a Greek lambda glued on), a letter carrying
    // a missing mark moves with it and the letters around stay in the first font.
    const std::string dejavu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    // Only this block depends on the extra font; without it the rest of the test still runs.
    if (std::filesystem::exists(dejavu)) {
        text_detail::Font* first = nullptr;
        text_detail::Font* fallback = nullptr;
        {
            // The lock is held just for this block, because fonts_of calls shaped, which takes it
            // again. The pointers are compared later with those in the glyphs, so open_font has to
            // return the same pointer each time for the same path.
            std::lock_guard lock(text_detail::text_lock());
            first = text_detail::open_font(dejavu);
            fallback = text_detail::open_font(arabic_font);
        }
        // Maps each code point's index to the font that drew it. If several glyphs share an index,
        // the last one wins.
        auto fonts_of = [&](const std::string& text) {
            std::map<size_t, text_detail::Font*> font_of;
            auto lines = shaped(text, {dejavu, arabic_font});
            for (const auto& g : lines[0].glyphs) {
                EXPECT_NE(g.glyph, 0u) << g.code_point;
                font_of[g.code_point] = g.font;
            }
            return font_of;
        };
        for (auto [cp, font] : fonts_of(al_hamdu)) EXPECT_EQ(font, fallback) << cp;
        // The lambda moves each index up by one: 1 is the alef wasla, 2 the lam, 3 the mark on the
        // lam, and 4 the ha. So 2 must follow its mark into the fallback, while 4 stays in the
        // first font.
        auto mixed = fonts_of("\u03BB" + al_hamdu);
        EXPECT_EQ(mixed[0], first);
        EXPECT_EQ(mixed[1], fallback);
        EXPECT_EQ(mixed[2], fallback);
        EXPECT_EQ(mixed[4], first);
    }

    TextStyle s = style(latin_font, 40);
    TextPicture p = render_text("Surah " + basmala, s);
    std::vector<std::uint32_t> cps = text_detail::decode_utf8("Surah " + basmala);
    ASSERT_EQ(p.letters.size(), cps.size());
    // Invisible code points keep a box in the list but have no ink to look for.
    for (size_t i = 0; i < cps.size(); ++i)
        if (!text_detail::is_invisible(cps[i])) {
            EXPECT_GT(ink_in(p, p.letters[i]), 0) << i;
        }
    // A left-to-right paragraph: the Latin word first, then the Arabic read from the right.
    EXPECT_LT(p.letters[0].left(), p.letters[6].left());
    // "Surah " takes indexes 0 to 5, so 6 is the first Arabic letter. It stands at the right end
    // of the Arabic part, and the last letter lies to its left.
    EXPECT_GT(p.letters[6].left(), p.letters.back().left());
}

std::vector<std::vector<size_t>> rows_of(const TextPicture& p) {
    // Groups letters into lines by their vertical overlap with the line's first letter.
    std::vector<std::vector<size_t>> rows;
    for (size_t i = 0; i < p.letters.size(); ++i) {
        const Rect& r = p.letters[i];
        // Boxes without width, such as those of line breaks, join no row, so the rows together may
        // hold fewer indexes than p.letters.
        if (r.size.width == 0) continue;
        bool placed = false;
        for (auto& row : rows) {
            const Rect& first = p.letters[row[0]];
            // Overlap alone could merge tightly set lines, since tall boxes may reach into the
            // next line. The centres must also be less than 20 apart.
            if (r.bottom() < first.top() && first.bottom() < r.top() &&
                std::abs(r.centre().y - first.centre().y) < 20) {
                row.push_back(i);
                placed = true;
                break;
            }
        }
        if (!placed) rows.push_back({i});
    }
    return rows;
}

TEST_F(Text, WrapsInABoxAndAlignsEachLine) {
    const std::string words = "satu dua tiga empat lima enam";
    struct Case {
        HAlign align;
        float expect_left, expect_centre, expect_right;  // NAN: not checked
    };
    // Each case fixes one number for a box 300 wide: left edge at 0, centre at 150, or right edge
    // at 300.
    for (Case c : {Case{HAlign::left, 0, NAN, NAN}, Case{HAlign::centre, NAN, 150, NAN},
                   Case{HAlign::right, NAN, NAN, 300}}) {
        TextStyle s = style(latin_font, 32);
        s.box = {300, 0};
        s.align = c.align;
        TextPicture p = render_text(words, s);
        EXPECT_EQ(p.size.width, 300);
        auto rows = rows_of(p);
        // With a single row the text would not have wrapped, and the checks on each line would say
        // little.
        ASSERT_GE(rows.size(), 2u);
        for (const auto& row : rows) {
            float left = 1e9, right = -1e9;
            for (size_t i : row)
                left = std::min(left, p.letters[i].left()),
                right = std::max(right, p.letters[i].right());
            EXPECT_LE(right, 300);
            EXPECT_GE(left, 0);
            if (!std::isnan(c.expect_left)) {
                EXPECT_NEAR(left, c.expect_left, 4);
            }
            if (!std::isnan(c.expect_centre)) {
                EXPECT_NEAR((left + right) / 2, c.expect_centre, 4);
            }
            if (!std::isnan(c.expect_right)) {
                EXPECT_NEAR(right, c.expect_right, 4);
            }
        }
        // Lines break between words only.
        size_t start = 0;
        // Walks word by word; the text is ASCII, so byte positions are also letter indexes. "satu"
        // gives start 0 and space 4, then start becomes 5. For "enam", find returns npos, space
        // becomes 29, and start 30 ends the loop.
        for (size_t space = words.find(' '); start < words.size(); space = words.find(' ', start)) {
            if (space == std::string::npos) space = words.size();
            // Letters such as "p" and "g" reach below the others, so bottoms on one line may
            // differ by up to 12.
            for (size_t i = start + 1; i < space; ++i)
                EXPECT_NEAR(p.letters[i].bottom(), p.letters[start].bottom(), 12) << i;
            start = space + 1;
        }
    }
}

TEST_F(Text, WordLongerThanTheBoxBreaksBetweenLetters) {
    TextStyle s = style(latin_font, 32);
    s.box = {150, 0};
    TextPicture p = render_text("abcdefghijklmnopqrstuvwxyz", s);
    EXPECT_GE(rows_of(p).size(), 3u);
    // No letter may vanish at a break: each of the 26 boxes must still hold ink.
    for (const Rect& r : p.letters) EXPECT_GT(ink_in(p, r), 0);
    // Each piece is measured as shaped alone: an Arabic letter at a break takes its wider
    // end form, and the line must still fit.
    for (auto [text, font] : {std::pair{"abcdefghijklmnopqrstuvwxyz", latin_font},
                              std::pair{"بيتبيتبيتبيتبيت", arabic_font}}) {
        auto lines = shaped(text, {font}, 90);
        EXPECT_GE(lines.size(), 2u) << text;
        size_t glyphs = 0;
        for (const auto& line : lines) {
            EXPECT_LE(line.width, 90) << text;
            glyphs += line.glyphs.size();
        }
        // One glyph per code point, 26 and 15 here, shows that breaking neither drops nor repeats
        // a letter. A font that merged some of these letters into one glyph would fail this as
        // well.
        EXPECT_EQ(glyphs, text_detail::decode_utf8(text).size());
    }
}

// The style names the Latin font, so the wrapping is tested on text that comes from the fallback.
TEST_F(Text, ArabicWrapsByWordsRightToLeft) {
    TextStyle s = style(latin_font, 40);
    s.box = {200, 0};
    s.align = HAlign::right;
    TextPicture p = render_text(basmala, s);
    auto cps = text_detail::decode_utf8(basmala);
    auto rows = rows_of(p);
    ASSERT_GE(rows.size(), 2u);
    // Every word keeps to one line, and the first word of each line is its rightmost.
    std::vector<size_t> line_of(cps.size(), 0);
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t i : rows[r]) line_of[i] = r;
    size_t word_start = 0;
    // Runs one past the end so that the last word, with no space after it, is checked too.
    for (size_t i = 0; i <= cps.size(); ++i) {
        if (i < cps.size() && cps[i] != ' ') continue;
        for (size_t k = word_start; k < i; ++k)
            if (p.letters[k].size.width > 0) {
                EXPECT_EQ(line_of[k], line_of[word_start]) << k;
            }
        word_start = i + 1;
    }
    EXPECT_EQ(line_of[0], 0u);
    for (size_t i : rows[0]) EXPECT_LE(p.letters[i].right(), p.letters[0].right() + 1);
    EXPECT_NEAR(p.letters[0].right(), 200, 6);
}

TEST_F(Text, VerticalAlignmentInABox) {
    TextStyle s = style(latin_font, 32);
    s.box = {300, 300};
    float top_of_a[3];
    int k = 0;
    for (VAlign v : {VAlign::top, VAlign::middle, VAlign::bottom}) {
        s.valign = v;
        TextPicture p = render_text("Ab\nCd", s);
        EXPECT_EQ(p.size, (Size{300, 300}));
        top_of_a[k++] = p.letters[0].top();
    }
    // The top of "A" must lie within one font size of the box's top edge, between 268 and 300.
    EXPECT_GT(top_of_a[0], 300 - 32);
    EXPECT_LE(top_of_a[0], 300);
    // The text block is equally high in all three cases, so centring puts it halfway between the
    // other two. Tops at 290 and 90, for example, would need 190.
    EXPECT_NEAR(top_of_a[1], (top_of_a[0] + top_of_a[2]) / 2, 1);
    EXPECT_LT(top_of_a[2], 150);
}

TEST_F(Text, OutlineBoldAndLineHeight) {
    TextStyle plain = style(latin_font, 60);
    plain.color = Color::yellow();
    TextStyle outlined = plain;
    outlined.outline = 4;
    TextPicture a = render_text("Ol", plain), b = render_text("Ol", outlined);
    Rect ia = ink_bounds(a.image), ib = ink_bounds(b.image);
    // An outline of 4 adds 4 on each side, so both ink and picture grow by 8 each way.
    EXPECT_NEAR(ib.size.width - ia.size.width, 8, 2);
    EXPECT_NEAR(ib.size.height - ia.size.height, 8, 2);
    EXPECT_NEAR(b.size.width - a.size.width, 8, 2);
    int yellow = 0, black = 0;
    for (int y = 0; y < b.image.height; ++y)
        for (int x = 0; x < b.image.width; ++x) {
            Color c = b.image.pixel(x, y);
            // Half-transparent edge pixels blend and would blur the count, so only fully opaque
            // ones are sorted into fill and outline.
            if (c.a < 255) continue;
            yellow += c.r > 240 && c.g > 240 && c.b < 20;
            black += c.r < 20 && c.g < 20 && c.b < 20;
        }
    EXPECT_GT(yellow, 200);
    EXPECT_GT(black, 200);
    // The leftmost ink of the outlined "O" is outline, not fill.
    int mid = b.image.height - 1 - int(ib.centre().y);
    for (int x = 0; x < b.image.width; ++x)
        if (inked(b.image, x, mid)) {
            // Looks one pixel further in than the first ink, which may be only a faint edge.
            // Yellow has a high red value and black a low one, so red alone tells them apart.
            EXPECT_LT(b.image.pixel(x + 1, mid).r, 100);
            break;
        }

    TextStyle bold = plain;
    bold.bold = true;
    EXPECT_GT(ink_bounds(render_text("Ol", bold).image).size.width, ia.size.width + 1);

    TextStyle spaced = plain;
    spaced.line_height = 100;
    TextPicture lines = render_text("H\nH", spaced);
    // Index 1 is the line break. Both letters are "H", so their tops differ by the line height
    // alone.
    EXPECT_NEAR(lines.letters[0].top() - lines.letters[2].top(), 100, 1);
}

TEST_F(Text, MissingOrGarbageFontFallsBackWithoutCrashing) {
    std::vector<std::string> kinds;
    // Collects the kind of each trace message. The loop asks only that something was reported, not
    // which kind.
    set_trace_sink([&](std::string_view kind, std::string_view) { kinds.emplace_back(kind); });
    std::filesystem::path garbage = std::filesystem::path(testing::TempDir()) / "garbage.ttf";
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // font is opened. "OTTO" is a real OpenType signature, so a check of the first four bytes
    // alone would accept this file.
    std::ofstream(garbage) << "OTTO not really a font at all";
    std::filesystem::path empty = std::filesystem::path(testing::TempDir()) / "empty.ttf";
    { std::ofstream create(empty); }

    for (const std::string& font :
         {std::string("fonts/nowhere.ttf"), garbage.string(), empty.string()}) {
        // Emptied each time round, so that every bad font has to cause a report of its own.
        kinds.clear();
        TextPicture p = render_text("Halo", style(font, 40));
        EXPECT_FALSE(kinds.empty()) << font;
        ASSERT_EQ(p.letters.size(), 4u);
        EXPECT_GT(ink_in(p, p.letters[0]), 0) << "drawn with the fallback";
    }
    // Now neither the named font nor the fallback can be opened. The picture must still have the
    // box's size and one box per letter, but no ink.
    set_fallback_fonts({"fonts/also-nowhere.ttf"});
    TextStyle boxed = style("fonts/nowhere.ttf", 40);
    boxed.box = {100, 50};
    TextPicture none = render_text("Halo", boxed);
    EXPECT_EQ(none.size, (Size{100, 50}));
    EXPECT_EQ(none.letters.size(), 4u);
    EXPECT_EQ(ink_bounds(none.image), Rect{});
}

// A label in a box sets long words smaller, down to its smallest size and no further, and
// grows back when its text becomes short again.
TEST_F(Text, LabelShrinksToFitItsBoxDownToTheSmallest) {
    auto label = Label::create("Doa", latin_font, 40);
    label->set_box({300, 80});
    label->shrink_to_fit(18);
    EXPECT_EQ(label->style().size, 40);
    EXPECT_FALSE(label->overflows());

    label->set_text("Doa sebelum makan bersama");
    // The size may settle anywhere from 18 up to just under 40, as long as the text then fits; the
    // exact value is left open.
    EXPECT_LT(label->style().size, 40);
    EXPECT_GE(label->style().size, 18);
    EXPECT_FALSE(label->overflows());
    EXPECT_LE(label->lines_size().height, 80.5f);

    label->set_text("Doa sebelum makan dan sesudah makan bersama keluarga di rumah setiap hari");
    // Even at 18 this text is higher than the box. The label must stop there and report the
    // overflow instead of shrinking further.
    EXPECT_EQ(label->style().size, 18);
    EXPECT_TRUE(label->overflows());
    EXPECT_GT(label->lines_size().height, 80);

    label->set_text("Doa");
    // Growing back to 40 shows that the label remembers the size it was created with, not the last
    // one it shrank to.
    EXPECT_EQ(label->style().size, 40);
}

TEST_F(Text, OddInputsGiveSanePictures) {
    struct Case {
        const char* text;
        size_t code_points;
    };
    // Each byte that is not valid UTF-8 counts as one code point: "a", two bad bytes and "b" make
    // 4, and a three-byte sequence cut off after two makes 2. The last case is a ba followed by a
    // zero-width joiner, both valid.
    for (Case c : {Case{"", 0}, Case{"\n\n", 2}, Case{"   ", 3},
                   Case{"a\xff\xfe"
                        "b",
                        4},
                   Case{"\xe2\x80", 2}, Case{"\xd8\xa8\xe2\x80\x8d", 2}}) {
        TextStyle s = style(latin_font, 30);
        TextPicture p = render_text(c.text, s);
        EXPECT_EQ(p.letters.size(), c.code_points) << c.text;
        EXPECT_EQ(p.size, measure_text(c.text, s));
        // A box narrower than any letter must still end the line breaking and give each code point
        // its box.
        s.box = {1, 0};
        EXPECT_EQ(render_text(c.text, s).letters.size(), c.code_points);
    }
    // Tabs, controls and joiners never come out as missing-glyph boxes.
    auto controls = shaped(
        "a\tb\x07"
        "c\xe2\x80\x8d"
        "d",
        {latin_font});
    // These characters may be left out or drawn with some other glyph, but never with glyph 0.
    for (const auto& g : controls[0].glyphs) EXPECT_NE(g.glyph, 0u) << g.code_point;
    TextStyle zero = style(latin_font, 0);
    EXPECT_EQ(render_text("abc", zero).letters.size(), 3u);
    TextStyle huge = style(latin_font, 30);
    huge.box = {1e9f, 1e9f};
    // The box asks for a width of a billion; the measured width has to be capped at 8192, so that
    // a picture of that size stays possible.
    EXPECT_LE(measure_text("abc", huge).width, 8192);
}

}  // namespace
}  // namespace engine
