/*
 * Keeps a text with its style and turns it into a picture as late as possible. Each setter that
 * alters something ends in `changed()`, which marks the picture stale, refits the letter size and
 * measures the text at once. Rendering waits in `layout()`, which drawing and the letter box
 * queries call first, so several changes in a row cost one rendering.
 */
#include "engine/label.hpp"

#include <algorithm>

#include "engine/canvas.hpp"

namespace engine {

Ptr<Label> Label::create(std::string_view text, std::string_view font, float size) {
    auto l = make<Label>();
    l->set_anchor(anchor::centre);
    l->style_.font = std::string(font);
    l->style_.size = size;
    l->full_size_ = size;
    l->set_text(text);
    return l;
}

void Label::changed() {
    dirty_ = true;
    fit();
    // The size is known at once, as scenes place things by it; the picture waits for a draw.
    set_content_size(measure_text(text_, style_));
}

void Label::set_text(std::string_view text) {
    // A new label starts dirty, so even an empty first text is measured.
    if (text == text_ && !dirty_) return;
    text_ = std::string(text);
    changed();
}

// Counts the bytes that do not continue a UTF-8 sequence: é is the two bytes c3 a9, of which only
// c3 counts.
size_t Label::length() const {
    size_t n = 0;
    for (unsigned char c : text_)
        if ((c & 0xc0) != 0x80) ++n;
    return n;
}

void Label::set_font(std::string_view font, float size) {
    style_.font = std::string(font);
    style_.size = size;
    full_size_ = size;
    changed();
}

void Label::set_text_color(Color c) {
    style_.color = c;
    changed();
}

void Label::set_outline(float width, Color c) {
    style_.outline = width;
    style_.outline_color = c;
    changed();
}

void Label::set_bold(bool bold) {
    style_.bold = bold;
    changed();
}

void Label::set_line_height(float height) {
    style_.line_height = height;
    full_line_height_ = height;
    changed();
}

void Label::set_box(Size box, HAlign align, VAlign valign) {
    style_.box = box;
    style_.align = align;
    style_.valign = valign;
    changed();
}

void Label::set_align(HAlign align) {
    style_.align = align;
    changed();
}

void Label::shrink_to_fit(float smallest) {
    smallest_ = smallest;
    changed();
}

// Does nothing without both a smallest size and a box width. From size 20 with smallest 12.5 it
// tries 20, 19 and so on to 13, then 12.5 if the lines still overflow. A line height of 30 becomes
// 24 at size 16.
void Label::fit() {
    if (!(smallest_ > 0) || !(style_.box.width > 0)) return;
    // Whole steps from the size asked for: a label refitted after each change stays steady.
    // A set line height shrinks with the letters.
    auto set_size = [this](float size) {
        style_.size = size;
        style_.line_height = full_line_height_ * size / full_size_;
    };
    // Starting again from the full size lets the letters grow back when the text gets shorter.
    set_size(full_size_);
    while (style_.size - 1 >= smallest_ && overflows()) set_size(style_.size - 1);
    // The minimum keeps a smallest size above the full size from enlarging the text.
    if (overflows()) set_size(std::min(full_size_, smallest_));
}

Size Label::lines_size() const { return measure_lines(text_, style_); }

bool Label::overflows() const {
    if (!(style_.box.width > 0)) return false;
    Size lines = lines_size();
    // Half a point of tolerance: in a box 100 wide, lines of 100.4 fit and 100.6 overflow. A box
    // height of 0 sets no limit.
    const float slack = 0.5f;
    return lines.width > style_.box.width + slack ||
           (style_.box.height > 0 && lines.height > style_.box.height + slack);
}

Rect Label::ink_box() const {
    layout();
    Rect all;
    bool any = false;
    for (const Rect& r : letters_) {
        // Spaces and breaks have empty boxes, which would otherwise stretch the union to wherever
        // they lie. The first inked letter seeds it for the same reason.
        if (r.size.width <= 0 || r.size.height <= 0) continue;
        if (!any) {
            all = r;
            any = true;
            continue;
        }
        float l = std::min(all.left(), r.left()), b = std::min(all.bottom(), r.bottom());
        float rt = std::max(all.right(), r.right()), t = std::max(all.top(), r.top());
        all = {{l, b}, {rt - l, t - b}};
    }
    return all;
}

// Const, as the queries and drawing need it; it touches only the mutable cache. An empty image
// leaves no picture, and `draw()` then paints nothing.
void Label::layout() const {
    if (!dirty_) return;
    dirty_ = false;
    TextPicture made = render_text(text_, style_);
    letters_ = std::move(made.letters);
    picture_ = made.image.empty() ? nullptr : Texture::from_image(std::move(made.image), text_);
}

Rect Label::letter_box(size_t i) const {
    layout();
    return i < letters_.size() ? letters_[i] : Rect{};
}

void Label::draw(Canvas& canvas) const {
    // Far off screen (a verse card scrolled away) the text is not even drawn into a picture.
    if (canvas.culled({{0, 0}, content_size()})) return;
    layout();
    if (!picture_) return;
    canvas.picture(picture_.get(), {{0, 0}, {1, 1}}, {{0, 0}, content_size()});
}

}  // namespace engine
