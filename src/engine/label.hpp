// A text on screen: font and size, colour, outline, bold, line height, and a box with wrapping
// and alignment. The picture is made again only when the text or its style changes. Arabic is
// shaped and runs right to left (see text.hpp).
#pragma once

#include <string>
#include <string_view>

#include "engine/node.hpp"
#include "engine/text.hpp"
#include "engine/texture.hpp"

namespace engine {

class Label : public Node {
public:
    static Ptr<Label> create(std::string_view text, std::string_view font, float size);

    void set_text(std::string_view text);
    [[nodiscard]] const std::string& text() const { return text_; }
    // The number of characters (code points), as scenes count letters for spelling.
    [[nodiscard]] size_t length() const;
    void set_font(std::string_view font, float size);
    void set_text_color(Color c);
    void set_outline(float width, Color c = Color::black());
    void set_bold(bool bold);
    void set_line_height(float height);
    // A box: the text wraps inside its width and aligns within it. A zero size: no box.
    void set_box(Size box, HAlign align = HAlign::centre, VAlign valign = VAlign::middle);
    void set_align(HAlign align);
    // Within its box the text is set smaller, down to `smallest`, until its lines fit; below
    // that it wraps at the smallest size. Holds for every later text, font and box.
    void shrink_to_fit(float smallest);
    // The room the lines take, not cut to the box: larger than the box when they overflow it.
    [[nodiscard]] Size lines_size() const;
    [[nodiscard]] bool overflows() const;
    // Where the drawn letters lie together, in the label's own points (empty: no ink).
    [[nodiscard]] Rect ink_box() const;
    [[nodiscard]] const TextStyle& style() const { return style_; }
    // Where character i lies, in the label's own points (empty for spaces and breaks).
    [[nodiscard]] Rect letter_box(size_t i) const;

    void draw(Canvas& canvas) const override;
    [[nodiscard]] Description describe() const override { return {"text", text_}; }

private:
    void layout() const;
    void changed();

    void fit();

    std::string text_;
    TextStyle style_;
    // The size and line height asked for, and how far the size may shrink.
    float full_size_ = 0, full_line_height_ = 0, smallest_ = 0;
    mutable bool dirty_ = true;
    mutable Ptr<Texture> picture_;
    mutable std::vector<Rect> letters_;
};

}  // namespace engine
