/*
 * Breaks decoded text into lines of positioned glyphs. lay_out cuts the text at newlines and
 * builds a Paragraph for each piece, which finds a bidi level, a font and a script per code point,
 * groups equal neighbours into runs and shapes them with HarfBuzz. Line breaking measures with
 * those glyphs, then each line's runs are put in visual order and a pen walks them from left to
 * right. Indices are positions in the whole text, not in the paragraph, and stay with the glyphs
 * to the end. The request must hold at least one font, since the first is used without a check.
 */
#include "engine/text_layout.hpp"

#include <fribidi.h>
#include <hb.h>

#include <algorithm>

namespace engine::text_detail {
namespace {

// A stretch of text, end excluded, that can be shaped in one call because its level, script and
// font are the same throughout.
struct Run {
    size_t start = 0, end = 0;
    FriBidiLevel level = 0;
    hb_script_t script = HB_SCRIPT_COMMON;
    Font* font = nullptr;
};

// id is the font's glyph number, while code_point is an index into the text, not a character.
// Distances are in pixels, and dy is still up, as HarfBuzz gives it; place turns it over.
struct Glyph {
    std::uint32_t id = 0;
    size_t code_point = 0;
    float advance = 0, dx = 0, dy = 0;
};

struct ShapedRun {
    Run run;
    std::vector<Glyph> glyphs;  // in visual order
};

hb_unicode_general_category_t category(std::uint32_t c) {
    return hb_unicode_general_category(hb_unicode_funcs_get_default(), c);
}

bool is_mark(std::uint32_t c) {
    auto g = category(c);
    return g == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
           g == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK ||
           g == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK;
}

// Spaces a line may break at. The no-break ones stay out: 0xA0 and 0x202F are not listed, and
// 0x2007 is cut from its range. The zero-width space 0x200B is in, so it splits words without
// showing.
bool is_break_space(std::uint32_t c) {
    return c == ' ' || c == '\t' || c == 0x1680 || (c >= 0x2000 && c <= 0x200B && c != 0x2007) ||
           c == 0x205F || c == 0x3000;
}

// One paragraph: its levels, fonts and scripts, shaped once whole and again by line where a
// line ends inside a word.
class Paragraph {
public:
    // The order is fixed: split_runs reads the levels, fonts and scripts found before it, and
    // shaping needs the runs. Text and request are kept by reference, so both must outlive the
    // paragraph.
    Paragraph(const std::vector<std::uint32_t>& text, size_t start, size_t end,
              const LayoutRequest& request)
        : text_(text), start_(start), end_(end), request_(request) {
        find_levels();
        choose_fonts();
        find_scripts();
        runs_ = split_runs();
        for (const Run& run : runs_) shaped_.push_back(shape(run, start_, end_));
    }

    void lay_out(std::vector<Line>& lines) {
        for (auto [from, to] : break_lines()) {
            // True when both ends of the line fall at spaces or at the paragraph's ends. The
            // glyphs shaped with the whole paragraph are then still right and are just picked out;
            // a line cut inside a word is shaped again, so the letters at the cut take their
            // proper forms.
            bool whole_words = (from == start_ || is_break_space(text_[from - 1])) &&
                               (to == end_ || is_break_space(text_[to]));
            std::vector<ShapedRun> pieces;
            for (size_t i = 0; i < runs_.size(); ++i) {
                // A copy, clipped to the line; runs_ keeps its full extent for the lines that
                // follow. The index i also finds the run's glyphs, as shaped_ was filled in the
                // same order.
                Run run = runs_[i];
                run.start = std::max(run.start, from);
                run.end = std::min(run.end, to);
                if (run.start >= run.end) continue;
                if (!whole_words) {
                    pieces.push_back(shape(run, from, to));
                    continue;
                }
                ShapedRun piece{run, {}};
                for (const Glyph& g : shaped_[i].glyphs)
                    if (g.code_point >= from && g.code_point < to) piece.glyphs.push_back(g);
                pieces.push_back(std::move(piece));
            }
            lines.push_back(place(visual_order(std::move(pieces))));
        }
    }

private:
    void find_levels() {
        size_t n = end_ - start_;
        levels_.assign(n, 0);
        if (n == 0) return;
        std::vector<FriBidiCharType> types(n);
        std::vector<FriBidiBracketType> brackets(n);
        const FriBidiChar* s = text_.data() + start_;
        fribidi_get_bidi_types(s, static_cast<FriBidiStrIndex>(n), types.data());
        fribidi_get_bracket_types(s, static_cast<FriBidiStrIndex>(n), types.data(),
                                  brackets.data());
        // A neutral direction asks FriBidi to take it from the first strong letter, so an Arabic
        // paragraph gets base level 1 and a Latin one 0. A result of 0 means failure, and then
        // everything is treated as left to right.
        FriBidiParType direction = FRIBIDI_PAR_ON;
        if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(),
                                                static_cast<FriBidiStrIndex>(n), &direction,
                                                levels_.data()) == 0)
            levels_.assign(n, 0);
    }

    // Spaces, controls and format characters do not count against a font, so a range of nothing
    // else gets the first font. Null means that no font has the whole range.
    Font* first_with(size_t from, size_t to) const {
        for (Font* font : request_.fonts) {
            bool all = true;
            for (size_t i = from; i < to && all; ++i)
                all = is_invisible(text_[i]) || font->has(text_[i]);
            if (all) return font;
        }
        return nullptr;
    }

    // A word takes the first font that has all of it, so that its letters look alike and
    // join. Where none has, each letter with its marks takes the first font that has them
    // all: a mark the style's font lacks pulls its letter along to a font that can place it.
    void choose_fonts() {
        fonts_.assign(end_ - start_, request_.fonts.front());
        Font* previous = nullptr;
        for (size_t i = start_; i < end_; ++i) {
            std::uint32_t c = text_[i];
            if (!is_break_space(c) && (i == start_ || is_break_space(text_[i - 1]))) {
                size_t end = i;
                while (end < end_ && !is_break_space(text_[end])) ++end;
                if (Font* whole = first_with(i, end)) {
                    std::fill(fonts_.begin() + static_cast<ptrdiff_t>(i - start_),
                              fonts_.begin() + static_cast<ptrdiff_t>(end - start_), whole);
                    previous = whole;
                    // The loop's own step then lands on the space after the word.
                    i = end - 1;
                    continue;
                }
            }
            // Reached when no font has the whole word: a mark stays in its letter's font even if
            // that font lacks it, because a run split between them would keep the mark from being
            // placed on the letter.
            if (i > start_ && is_mark(c)) {
                fonts_[i - start_] = fonts_[i - start_ - 1];
                continue;
            }
            // A space stays with the word before it if that font has it, which saves a run. Other
            // invisible characters stay regardless, so a joiner in mid-word does not cut the run
            // in two.
            if (is_invisible(c) && previous && (previous->has(c) || !is_break_space(c))) {
                fonts_[i - start_] = previous;
                continue;
            }
            size_t to = i + 1;
            while (to < end_ && is_mark(text_[to])) ++to;
            // First a font for the letter and its marks together, then for the letter alone, and
            // at last the style's first font, which shows its missing-glyph box.
            Font* font = first_with(i, to);
            if (!font) font = first_with(i, i + 1);
            previous = fonts_[i - start_] = font ? font : request_.fonts.front();
        }
    }

    // Common and inherited code points (spaces, digits, vowel marks) join the script before.
    void find_scripts() {
        scripts_.assign(end_ - start_, HB_SCRIPT_INVALID);
        hb_unicode_funcs_t* funcs = hb_unicode_funcs_get_default();
        hb_script_t last = HB_SCRIPT_INVALID;
        for (size_t i = start_; i < end_; ++i) {
            hb_script_t s = hb_unicode_script(funcs, text_[i]);
            if (s != HB_SCRIPT_COMMON && s != HB_SCRIPT_INHERITED && s != HB_SCRIPT_UNKNOWN)
                last = s;
            scripts_[i - start_] = last;
        }
        // The second pass runs backwards to fill what came before the first real script: in "12
        // abc" the digits and the space take Latin from the a. A paragraph without any script ends
        // up all common.
        hb_script_t next = HB_SCRIPT_COMMON;
        for (size_t i = end_ - start_; i-- > 0;) {
            if (scripts_[i] == HB_SCRIPT_INVALID) scripts_[i] = next;
            next = scripts_[i];
        }
    }

    std::vector<Run> split_runs() const {
        std::vector<Run> runs;
        for (size_t i = start_; i < end_; ++i) {
            size_t k = i - start_;
            if (runs.empty() || runs.back().level != levels_[k] || runs.back().font != fonts_[k] ||
                runs.back().script != scripts_[k])
                runs.push_back({i, i, levels_[k], scripts_[k], fonts_[k]});
            // Extends the run just opened or the one still open, so the runs cover the paragraph
            // without gaps or overlaps.
            runs.back().end = i + 1;
        }
        return runs;
    }

    // The text between from and to is the context, so letters join across a font change.
    ShapedRun shape(const Run& run, size_t from, size_t to) const {
        // One buffer serves all calls and is emptied first; this relies on the lock the text calls
        // run under.
        static hb_buffer_t* buffer = hb_buffer_create();
        hb_buffer_clear_contents(buffer);
        hb_buffer_add_utf32(buffer, text_.data() + from, static_cast<int>(to - from),
                            static_cast<unsigned>(run.start - from),
                            static_cast<int>(run.end - run.start));
        hb_buffer_set_direction(buffer, run.level % 2 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        hb_buffer_set_script(buffer, run.script);
        // Keeps marks in clusters of their own instead of merging them into their letter's, so a
        // mark can be traced to its own code point. Clusters count from the start of the context,
        // hence the from added to them below.
        hb_buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
        // Direction and script are already set, so what this fills in is the language.
        hb_buffer_guess_segment_properties(buffer);
        hb_font_set_scale(run.font->hb, request_.size64, request_.size64);
        hb_shape(run.font->hb, buffer, nullptr, 0);

        unsigned count = 0;
        hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
        hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
        float bold = request_.bold ? bold_strength64(request_.size64) / 64.0f : 0;
        ShapedRun shaped{run, {}};
        shaped.glyphs.reserve(count);
        for (unsigned i = 0; i < count; ++i) {
            // A font seldom has glyphs for tabs and controls: a tab is a space, a control
            // nothing, and neither becomes a missing-glyph box.
            std::uint32_t c = text_[from + info[i].cluster];
            // After shaping, codepoint holds a glyph number, and 0 is the missing glyph.
            if (info[i].codepoint == 0 && is_invisible(c)) {
                hb_codepoint_t space = 0;
                if (!is_break_space(c) || !hb_font_get_nominal_glyph(run.font->hb, ' ', &space))
                    continue;
                info[i].codepoint = space;
                pos[i].x_advance = hb_font_get_glyph_h_advance(run.font->hb, space);
            }
            float advance = pos[i].x_advance / 64.0f;
            // Glyphs without an advance, such as most marks, get no bold widening, or they would
            // push the next letter away.
            if (advance > 0) advance += bold;
            shaped.glyphs.push_back({info[i].codepoint, from + info[i].cluster, advance,
                                     pos[i].x_offset / 64.0f, pos[i].y_offset / 64.0f});
        }
        return shaped;
    }

    // Greedy: as many words as fit; a word wider than the line breaks between letters.
    std::vector<std::pair<size_t, size_t>> break_lines() const {
        // Without a box the whole paragraph is one line, spaces at its ends included.
        if (request_.max_width <= 0) return {{start_, end_}};
        // Widths are summed per code point, so any stretch can be measured without shaping. A
        // ligature's whole width counts at the code point its cluster names.
        std::vector<float> advance(end_ - start_, 0);
        for (const ShapedRun& run : shaped_)
            for (const Glyph& g : run.glyphs) advance[g.code_point - start_] += g.advance;
        auto width = [&](size_t from, size_t to) {
            float w = 0;
            for (size_t i = from; i < to; ++i) w += advance[i - start_];
            return w;
        };
        // The small slack keeps rounding in the sums from wrapping a line that fits exactly.
        const float max = request_.max_width + 0.01f;
        std::vector<std::pair<size_t, size_t>> lines;
        size_t line_start = start_, line_end = start_;
        float line_width = 0;
        size_t i = start_;
        while (i < end_) {
            size_t spaces = i;
            while (i < end_ && is_break_space(text_[i])) ++i;
            // Spaces at the paragraph's end belong to no line, so they do not widen it or shift
            // its alignment. A paragraph of spaces alone gives one empty line.
            if (i == end_) break;
            size_t word = i;
            while (i < end_ && !is_break_space(text_[i])) ++i;
            float gap = line_end > line_start || line_start == start_ ? width(spaces, word) : 0;
            float word_width = width(word, i);
            // With a limit of 100, a line at 60, a gap of 5 and a word of 40 make 105, so the line
            // ends after its last word and the next starts at the new one with width 0. The spaces
            // between them fall in neither line.
            if (line_end > line_start && line_width + gap + word_width > max) {
                lines.emplace_back(line_start, line_end);
                line_start = line_end = word;
                line_width = gap = 0;
            }
            if (line_width + gap + word_width <= max) {
                line_width += gap + word_width;
                line_end = i;
                continue;
            }
            line_width += gap;
            // The word alone is wider than a line. It is added letter by letter, marks kept with
            // their letter, and its last piece stays open so that following words can join that
            // line.
            for (size_t c = word; c < i;) {
                size_t next = c + 1;
                while (next < i && is_mark(text_[next])) ++next;
                float w = shaped_width(line_start, next);
                // Requiring something on the line already puts at least one letter on it, even in
                // a box narrower than the letter; otherwise empty lines would be added.
                if (line_end > line_start && w > max) {
                    lines.emplace_back(line_start, c);
                    line_start = c;
                    w = shaped_width(c, next);
                }
                line_width = w;
                line_end = c = next;
            }
        }
        lines.emplace_back(line_start, line_end);
        return lines;
    }

    // A piece of a word is shaped alone: its last letter takes an end form, often wider.
    float shaped_width(size_t from, size_t to) const {
        float w = 0;
        for (Run run : runs_) {
            run.start = std::max(run.start, from);
            run.end = std::min(run.end, to);
            if (run.start >= run.end) continue;
            for (const Glyph& g : shape(run, from, to).glyphs) w += g.advance;
        }
        return w;
    }

    // Runs from logical to visual order: reverse every stretch at or above each odd level.
    static std::vector<ShapedRun> visual_order(std::vector<ShapedRun> runs) {
        if (runs.empty()) return runs;
        int highest = 0, lowest_odd = 127;
        for (const ShapedRun& r : runs) {
            highest = std::max<int>(highest, r.run.level);
            if (r.run.level % 2) lowest_odd = std::min<int>(lowest_odd, r.run.level);
        }
        for (int level = highest; level >= lowest_odd && level > 0; --level) {
            for (size_t i = 0; i < runs.size();) {
                if (runs[i].run.level < level) {
                    ++i;
                    continue;
                }
                size_t j = i;
                while (j < runs.size() && runs[j].run.level >= level) ++j;
                std::reverse(runs.begin() + static_cast<ptrdiff_t>(i),
                             runs.begin() + static_cast<ptrdiff_t>(j));
                i = j;
            }
        }
        return runs;
    }

    Line place(const std::vector<ShapedRun>& runs) const {
        Line line;
        // Starting from the first font gives an empty line a height too. A fallback font with
        // taller letters can raise these values but not lower them.
        line.metrics = line_metrics(*request_.fonts.front(), request_.size64);
        float x = 0;
        for (const ShapedRun& r : runs) {
            LineMetrics m = line_metrics(*r.run.font, request_.size64);
            line.metrics.ascent = std::max(line.metrics.ascent, m.ascent);
            line.metrics.descent = std::max(line.metrics.descent, m.descent);
            line.metrics.gap = std::max(line.metrics.gap, m.gap);
            for (const Glyph& g : r.glyphs) {
                // The offsets move this glyph alone; the pen advances without them.
                line.glyphs.push_back({r.run.font, g.id, g.code_point, x + g.dx, -g.dy});
                x += g.advance;
            }
        }
        line.width = x;
        return line;
    }

    const std::vector<std::uint32_t>& text_;
    size_t start_, end_;
    const LayoutRequest& request_;
    std::vector<FriBidiLevel> levels_;
    std::vector<Font*> fonts_;
    std::vector<hb_script_t> scripts_;
    std::vector<Run> runs_;
    std::vector<ShapedRun> shaped_;
};

}  // namespace

std::vector<std::uint32_t> decode_utf8(std::string_view s) {
    std::vector<std::uint32_t> out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i]);
        // The number of bytes after the first, told from its high bits; -1 marks a byte that
        // cannot start a character. For 0xC3 0xA9 it is 1, and 3 << 6 | 0x29 gives 0xE9.
        int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        std::uint32_t c = extra == 0 ? b : extra == 1 ? b & 0x1F : extra == 2 ? b & 0x0F : b & 0x07;
        bool ok = extra >= 0 && i + extra < s.size();
        for (int k = 1; ok && k <= extra; ++k) {
            auto next = static_cast<unsigned char>(s[i + k]);
            ok = (next >> 6) == 2;
            c = (c << 6) | (next & 0x3F);
        }
        static constexpr std::uint32_t smallest[] = {0, 0x80, 0x800, 0x10000};
        // ok is tested first because extra may be -1, which must not index the table. The table
        // turns away overlong forms: 0xC0 0x80 decodes to 0, below 0x80, and comes out as two
        // replacements, one for each byte.
        if (!ok || c < smallest[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            out.push_back(0xFFFD);  // one replacement a bad byte, then resynchronise
            ++i;
            continue;
        }
        out.push_back(c);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

bool is_invisible(std::uint32_t c) {
    switch (category(c)) {
        case HB_UNICODE_GENERAL_CATEGORY_SPACE_SEPARATOR:
        case HB_UNICODE_GENERAL_CATEGORY_LINE_SEPARATOR:
        case HB_UNICODE_GENERAL_CATEGORY_PARAGRAPH_SEPARATOR:
        case HB_UNICODE_GENERAL_CATEGORY_CONTROL:
        case HB_UNICODE_GENERAL_CATEGORY_FORMAT:
            return true;
        default:
            return false;
    }
}

// The loop runs one step past the end, so the text's end closes a paragraph as a newline does.
// Empty text therefore gives one empty line, and "a\n" gives two. The newline, and a \r just
// before it, belong to no paragraph and get no glyph.
std::vector<Line> lay_out(const std::vector<std::uint32_t>& text, const LayoutRequest& request) {
    std::vector<Line> lines;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '\n') continue;
        size_t end = i;
        if (end > start && text[end - 1] == '\r') --end;
        Paragraph(text, start, end, request).lay_out(lines);
        start = i + 1;
    }
    return lines;
}

}  // namespace engine::text_detail
