// The page of a daily prayer: its text as one picture (the Arabic, how it is read, what it
// means and where it comes from), the title panel and buttons, and the clips that tell what
// the prayer is for and what it means. The prayer itself is the prayer quiz's clip.
//
// The text picture stands between the icon (300 wide at the left) and the right edge, centred
// under the title panel. The panel's right edge is 150 from the screen's and the three buttons
// at the top left end 360 from its left, so at 4:3 (1364 wide) the panel and its previous
// button fit between them only at 720 wide; the picture, centred 510 from the right edge,
// then fits beside the icon at 960 wide, and at 440 high it stays clear of the panel's
// buttons at 20:9 (725 high).
// A prayer that quotes the Quran shows its reading and meaning and names its verses.
#include <algorithm>
#include <string>

#include "catalog/prayers.hpp"
#include "catalog/word_forms.hpp"
#include "packer/kit/audio.hpp"
#include "packer/kit/drawing.hpp"
#include "packer/kit/palette.hpp"
#include "packer/kit/ui.hpp"
#include "packer/kit/word.hpp"
#include "packer/recipes/islamic_doa.hpp"
#include "packer/recipes/islamic_look.hpp"

namespace {

using namespace pack;

const std::string ui = "multi_tombol/ui_doa/";
constexpr int kTextW = 960, kTextH = 440, kPanelW = 720;
// The picture is shown at its own size: 24 is over 18 screen pixels at 1280x720.
constexpr double kSmallestMeaning = 24;

// The size its wrapped lines fit `box` at, set into the style.
WordStyle fitted(const std::string& text, WordStyle style, double w, double h) {
    style.size = fitted_size(text, style, {0, 0, w, h});
    return style;
}

}  // namespace

namespace pack::prayer {

// The Arabic and the reading take the height they need, up to their shares; the meaning, set
// last, takes what they leave, so that a long meaning is not squeezed into a fixed band.
std::vector<TextLine> text_lines(const catalog::Prayer& p) {
    std::vector<TextLine> lines;
    const bool arabic = !p.arabic.empty();
    constexpr double w = kTextW - 80, top = 20, gap = 6, source_bottom = kTextH - 26;
    const WordStyle arabic_style =
        lettering("font/arab.ttf", 76, palette::ink, palette::white, 0, kTextW - 90);
    const WordStyle reading_style =
        lettering("font/jnd.ttf", 40, palette::mengaji.darker(0.3), palette::white, 0, kTextW - 90);
    const WordStyle meaning_style =
        lettering("font/jnd.ttf", 34, palette::ink, palette::white, 0, kTextW - 90);
    auto need = [&](const std::string& text, const WordStyle& style, double most) {
        return std::min(most, measure_word(text, fitted(text, style, w, most)).height + 2);
    };
    // Where the prayer comes from, at the foot: one line, or as many more (up to three) as a
    // long one needs to stay readable.
    const std::string source = "(" + std::string(p.source) + ")";
    const WordStyle source_style =
        lettering("font/jnd.ttf", 24, palette::ink.lighter(0.35), palette::white, 0, kTextW - 70);
    const double source_h = need(source, source_style, 100.0);
    const double source_top = source_bottom - source_h;
    // The meaning is kept readable first: the room it needs at its smallest size is held back
    // from the Arabic's share.
    const std::string reading(p.reading), meaning(p.meaning);
    WordStyle smallest_meaning = meaning_style;
    smallest_meaning.size = kSmallestMeaning;
    const double meaning_least = measure_word(meaning, smallest_meaning).height + 2;
    const double reading_need = need(reading, reading_style, arabic ? 88.0 : 140.0);
    const double arabic_most =
        std::clamp(source_top - gap - top - 2 * gap - meaning_least - reading_need, 60.0, 170.0);
    double y = top;
    if (arabic) {
        const std::string text(p.arabic);
        const double h = need(text, arabic_style, arabic_most);
        lines.push_back({"arabic", text, fitted(text, arabic_style, w, h), {40, y, w, h}});
        y += h + gap;
    }
    const double rh = reading_need;
    lines.push_back({"reading", reading, fitted(reading, reading_style, w, rh), {40, y, w, rh}});
    y += rh + gap;
    const double mh = source_top - gap - y;
    lines.push_back({"meaning", meaning, fitted(meaning, meaning_style, w, mh), {40, y, w, mh}});
    lines.push_back({"source",
                     source,
                     fitted(source, source_style, kTextW - 60, source_h),
                     {30, source_top, kTextW - 60, source_h}});
    return lines;
}

}  // namespace pack::prayer

namespace {

Make text_picture(const catalog::Prayer& p) {
    Drawing d(kTextW, kTextH);
    d.tile({0, 0, kTextW, face_within(kTextH)}, 48, palette::cream);
    for (const auto& line : prayer::text_lines(p)) d.text(line.text, line.style, line.box);
    return d.make();
}

}  // namespace

PACK_RECIPE(islamic_doa) {
    for (size_t n = 0; n < catalog::prayers.size(); ++n) {
        const catalog::Prayer& p = catalog::prayers[n];
        const std::string i = std::to_string(n);
        pack.add("doa_doa/t/" + i + ".png", text_picture(p));
        pack.add(
            "sfx/voice/doa_doa/nar/" + i + ".mp3",
            speech("Ayo membaca doa " + catalog::display_form(p.name) + ".", Language::indonesian));
        pack.add("sfx/voice/doa_doa/art/" + i + ".mp3",
                 speech("Artinya: " + std::string(p.meaning), Language::indonesian));
    }
    reader_buttons(pack, ui, "b_otomatis.png", "b_otomatis_1.png");
    pack.add(ui + "panel.png", panel(kPanelW, 110, palette::mengaji));
}
