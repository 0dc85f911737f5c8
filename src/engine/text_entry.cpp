#include "engine/text_entry.hpp"

#include <utility>

#include "engine/input.hpp"
#include "engine/reach.hpp"
#include "engine/sprite.hpp"
#include "engine/stage.hpp"

namespace engine {

namespace {
constexpr float text_inset = 10;  // points between the box's left edge and the words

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
    type(letters_only);
    changed_ = std::move(told);
    open_ = was_open;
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
}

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
