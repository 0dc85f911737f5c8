#include "engine/text_entry.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/input.hpp"
#include "engine/label.hpp"
#include "engine/reach.hpp"
#include "engine/sprite.hpp"
#include "engine/stage.hpp"

namespace engine {

namespace {
constexpr float text_inset = 10;  // points between the box's left edge and the words
constexpr float caret_width = 3, caret_gap = 2, field_border = 3;
constexpr float caret_blink = 0.5f;          // seconds lit, then as long dark
constexpr std::uint8_t hint_opacity = 110;   // the placeholder, fainter than typed words
constexpr std::uint8_t field_opacity = 240;  // the field's light face
constexpr int field_z = 1'000'000;           // over everything the scene holds

// The entry that holds the stage's key and text grabs; at most one is open.
Weak<TextEntry>& open_entry() {
    static Weak<TextEntry> entry;
    return entry;
}

bool continues_letter(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

size_t letters(std::string_view s) {
    size_t n = 0;
    for (char c : s) n += !continues_letter(c);
    return n;
}
}  // namespace

Ptr<TextEntry> TextEntry::create(Size box, std::string_view placeholder,
                                 std::string_view background) {
    auto e = make<TextEntry>();
    e->set_anchor(anchor::centre);
    e->set_content_size(box);
    if (!background.empty()) {
        auto back = Sprite::create(background);
        back->set_content_size(box);
        back->set_position(box.centre());
        e->add(back, -1);
    }
    e->placeholder_ = std::string(placeholder);
    e->set_display(TextDisplay::create());
    e->font_size_ = box.height * 0.6f;
    e->build_field();

    auto l = TouchListener::create();
    l->swallow = true;
    TextEntry* self = e.get();
    l->began = [self](const Touch& t) {
        self->tapping_ = within_reach(*self, t.location, {{0, 0}, self->content_size()});
        return self->tapping_;
    };
    l->moved = [self](const Touch& t) {
        // A drag that starts on the entry scrolls the list it lies in.
        for (Node* up = self->parent(); up; up = up->parent())
            if (up->take_drag(t, self->listener_.get())) {
                self->tapping_ = false;
                return;
            }
    };
    l->ended = [self](const Touch& t) {
        bool tap =
            self->tapping_ && within_reach(*self, t.location, {{0, 0}, self->content_size()});
        self->tapping_ = false;
        if (tap) self->open();
    };
    l->cancelled = [self](const Touch&) { self->tapping_ = false; };
    e->listener_ = l;
    e->add_listener(l);
    return e;
}

void TextEntry::set_text(std::string_view text) {
    // Through `type`, for the limit; but a line break in the text is not the return key.
    std::string letters_only;
    for (char c : text)
        if (c != '\n' && c != '\r' && c != '\b') letters_only += c;
    text_.clear();
    bool was_open = open_;
    open_ = true;
    auto told = std::exchange(changed_, nullptr);  // only typing counts as a change
    auto capitals = std::exchange(capitals_, Capitals::as_typed);
    type(letters_only);
    capitals_ = capitals;
    changed_ = std::move(told);
    open_ = was_open;
}

void TextEntry::set_font(std::string_view font, float size, Color colour, HAlign align) {
    font_ = std::string(font);
    font_size_ = size;
    font_colour_ = colour;
    align_ = align;
    build_field();
}

void TextEntry::set_max_length(size_t max) {
    max_letters_ = max;
    if (max == 0) return;
    // Cut at a letter's first byte, never inside one.
    size_t n = 0;
    for (size_t i = 0; i < text_.size(); ++i)
        if (!continues_letter(text_[i]) && n++ == max) {
            text_.resize(i);
            break;
        }
    show_words();
}

void TextEntry::set_display(Ptr<TextDisplay> display) {
    if (display_) display_->remove_from_parent();
    display_ = std::move(display);
    if (!display_) return;
    display_->place({text_inset, height() / 2}, anchor::left);
    add(display_);
    show_words();
}

void TextEntry::show_words() {
    if (display_) display_->show(text_.empty() ? placeholder_ : text_, text_.empty());
    if (open_) show_field();
}

void TextEntry::build_field() {
    field_ = Node::create();
    auto border = ColorLayer::create(font_colour_, {});
    auto face = ColorLayer::create(Color::white(), {});
    face->set_opacity(field_opacity);
    highlight_ = field_->add(border);
    border->add(face);
    auto words = Label::create("", font_, font_size_);
    words->set_text_color(font_colour_);
    words_ = field_->add(words);
    caret_ = field_->add(ColorLayer::create(font_colour_, {caret_width, font_size_}));
}

// The field is as wide as the box, or wider for words that do not fit, and grows from where
// the words are aligned; the caret stands after the words, or before the hint.
void TextEntry::show_field() {
    const bool hint = text_.empty();
    words_->set_text(hint ? placeholder_ : text_);
    words_->set_opacity(hint ? hint_opacity : 255);
    const float words_width = words_->width();
    const float w = std::max(width(), words_width + 2 * text_inset + caret_gap + caret_width);
    const float left = align_ == HAlign::centre  ? (width() - w) / 2
                       : align_ == HAlign::right ? width() - w
                                                 : 0;
    highlight_->set_position(left - field_border, -field_border);
    highlight_->set_content_size({w + 2 * field_border, height() + 2 * field_border});
    Node* face = highlight_->children().front().get();
    face->set_position(field_border, field_border);
    face->set_content_size({w, height()});
    float words_left = left + text_inset;
    if (align_ == HAlign::centre)
        words_left = left + (w - words_width - caret_gap - caret_width) / 2;
    if (align_ == HAlign::right)
        words_left = left + w - text_inset - caret_gap - caret_width - words_width;
    words_->place({words_left, height() / 2}, anchor::left);
    caret_->place(
        {hint ? words_left - caret_gap - caret_width : words_left + words_width + caret_gap,
         height() / 2},
        anchor::left);
    // Typing shows the caret at once; it blinks again from there.
    caret_->set_visible(true);
    schedule("caret", caret_blink, [this](float) { caret_->set_visible(!caret_->visible()); });
}

// The field stands where the box is on screen, at its scale, however the box's parents move.
void TextEntry::follow_box() {
    const Vec2 origin = to_world_space({0, 0});
    const Vec2 x = to_world_space({1, 0}) - origin, y = to_world_space({0, 1}) - origin;
    field_->set_position(origin);
    field_->set_scale(std::hypot(x.x, x.y), std::hypot(y.x, y.y));
}

bool TextEntry::caret_lit() const { return open_ && caret_->visible(); }

void TextEntry::open() {
    if (open_ || !running()) return;
    if (auto other = open_entry().lock()) other->close();
    open_ = true;
    open_entry() = Weak<TextEntry>(this);
    Weak<TextEntry> self(this);
    // Every key is the entry's while it is open. The back key closes it on its release, so
    // that the scene does not see half of the press and leave.
    stage().set_key_grab([self](Key key, bool pressed) {
        auto entry = self.lock();
        if (!entry) return false;
        if (key == Key::back && !pressed) entry->close();
        return true;
    });
    stage().set_text_grab([self](std::string_view typed) {
        if (auto entry = self.lock()) entry->type(typed);
    });
    Node* scene = this;
    while (scene->parent()) scene = scene->parent();
    scene->add(field_, field_z);
    follow_box();
    schedule("field", 0, [this](float) { follow_box(); });
    show_field();
    if (opened_) {
        auto fn = opened_;
        fn();
    }
}

void TextEntry::close() { shut(true); }

void TextEntry::shut(bool tell) {
    if (!open_) return;
    open_ = false;
    tapping_ = false;
    unschedule("caret");
    unschedule("field");
    field_->remove_from_parent();
    if (open_entry().get() == this) {
        open_entry() = {};
        stage().set_key_grab(nullptr);
        stage().set_text_grab(nullptr);
    }
    if (tell && closed_) {
        Ptr<TextEntry> keep(this);  // the callback may remove the entry
        auto fn = closed_;
        fn();
    }
}

void TextEntry::type(std::string_view typed) {
    if (!open_) return;
    const std::string before = text_;
    for (size_t i = 0; i < typed.size(); ++i) {
        char c = typed[i];
        if (c == '\n' || c == '\r') {
            tell_change(before);
            return press_return();
        }
        if (c == '\b') {
            while (!text_.empty() && continues_letter(text_.back())) text_.pop_back();
            if (!text_.empty()) text_.pop_back();
            continue;
        }
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) continue;
        bool starts_letter = !continues_letter(c);
        if (starts_letter && max_letters_ > 0 && letters(text_) >= max_letters_) {
            // Skip the whole letter that does not fit.
            while (i + 1 < typed.size() && continues_letter(typed[i + 1])) ++i;
            continue;
        }
        const bool word_starts = text_.empty() || text_.back() == ' ';
        if (capitals_ == Capitals::words && word_starts && c >= 'a' && c <= 'z') c -= 'a' - 'A';
        text_ += c;
    }
    show_words();
    tell_change(before);
}

void TextEntry::tell_change(const std::string& before) {
    if (text_ == before || !changed_) return;
    auto fn = changed_;
    fn(text_);
}

void TextEntry::press_return() {
    show_words();
    close();
    if (!returned_) return;
    // The scene may remove the entry from inside the callback.
    Ptr<TextEntry> keep(this);
    auto fn = returned_;
    std::string words = text_;
    fn(words);
}

void TextEntry::on_exit() { shut(false); }

}  // namespace engine
