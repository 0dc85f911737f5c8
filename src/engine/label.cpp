#include "engine/label.hpp"

#include "engine/canvas.hpp"

namespace engine {

Ptr<Label> Label::create(std::string_view text, std::string_view font, float size) {
    auto l = make<Label>();
    l->set_anchor(anchor::centre);
    l->style_.font = std::string(font);
    l->style_.size = size;
    l->set_text(text);
    return l;
}

void Label::changed() {
    dirty_ = true;
    // The size is known at once, as scenes place things by it; the picture waits for a draw.
    set_content_size(measure_text(text_, style_));
}

void Label::set_text(std::string_view text) {
    if (text == text_ && !dirty_) return;
    text_ = std::string(text);
    changed();
}

size_t Label::length() const {
    size_t n = 0;
    for (unsigned char c : text_)
        if ((c & 0xc0) != 0x80) ++n;
    return n;
}

void Label::set_font(std::string_view font, float size) {
    style_.font = std::string(font);
    style_.size = size;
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
