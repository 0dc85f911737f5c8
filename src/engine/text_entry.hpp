// A box that a parent taps to type into (a name, a parents' gate answer), with hint words while
// it is empty. While open it takes typed text and the device keys first; return closes it and
// tells the scene, and the back key only closes it. The words are shown by a child display,
// so the entry's rules stay apart from drawing text. While it is open, an editing field stands
// over the box on top of the whole scene, as a device's own text field does: lit, with the
// words and a blinking caret after them, whatever the box itself looks like.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/geometry.hpp"
#include "engine/node.hpp"
#include "engine/text.hpp"

namespace engine {

class TouchListener;

// Shows an entry's words. This one only holds them, which is what the script driver prints;
// a display that draws them (a label) takes its place through TextEntry::set_display.
class TextDisplay : public Node {
public:
    static Ptr<TextDisplay> create() { return make<TextDisplay>(); }
    // `hint` is true while the entry is empty and shows its placeholder.
    virtual void show(const std::string& words, bool hint) {
        words_ = words;
        hint_ = hint;
    }
    [[nodiscard]] const std::string& words() const { return words_; }
    [[nodiscard]] bool hint() const { return hint_; }
    [[nodiscard]] Description describe() const override { return {"text", words_}; }

private:
    std::string words_;
    bool hint_ = false;
};

class Label;

class TextEntry : public Node {
public:
    // How typed letters are cased: as typed, or the first letter of every word capital.
    enum class Capitals { as_typed, words };

    // A box of the given size, sitting by its centre; the background stretches to the box.
    static Ptr<TextEntry> create(Size box, std::string_view placeholder = {},
                                 std::string_view background = {});

    void set_text(std::string_view text);
    [[nodiscard]] const std::string& text() const { return text_; }
    // In letters, not bytes; 0 is no limit.
    void set_max_length(size_t letters);
    // Applies to typing only: a text set by the scene stays as it is.
    void set_capitals(Capitals capitals) { capitals_ = capitals; }
    // The open field's words: font, size, colour and where they sit in the box. Without a
    // font the text's fallbacks draw them.
    void set_font(std::string_view font, float size, Color colour, HAlign align = HAlign::left);
    // When return closes the entry, with what was typed.
    void on_return(std::function<void(const std::string&)> fn) { returned_ = std::move(fn); }
    // When the entry opens, when its text changes while open, and when it closes (by return,
    // by the back key or by close(); not when its scene goes away).
    void on_open(std::function<void()> fn) { opened_ = std::move(fn); }
    void on_change(std::function<void(const std::string&)> fn) { changed_ = std::move(fn); }
    void on_close(std::function<void()> fn) { closed_ = std::move(fn); }

    void open();
    // Closes without calling back.
    void close();
    [[nodiscard]] bool is_open() const { return open_; }
    // Typed text, appended up to the limit while open; "\n" or "\r" is return, "\b" takes
    // back the last letter. The stage sends what the keyboard types here.
    void type(std::string_view typed);

    void set_display(Ptr<TextDisplay> display);
    [[nodiscard]] TextDisplay* display() const { return display_.get(); }
    // The editing field while the entry is open, else null; its caret blinks.
    [[nodiscard]] const Node* field() const { return open_ ? field_.get() : nullptr; }
    [[nodiscard]] bool caret_lit() const;

protected:
    void on_exit() override;

private:
    void press_return();
    void shut(bool tell);
    void tell_change(const std::string& before);
    void show_words();
    void build_field();
    void show_field();
    void follow_box();

    std::string text_, placeholder_;
    size_t max_letters_ = 0;
    Capitals capitals_ = Capitals::as_typed;
    bool open_ = false, tapping_ = false;
    std::string font_;
    float font_size_ = 0;
    Color font_colour_ = Color::black();
    HAlign align_ = HAlign::left;
    Ptr<Node> field_;
    Node *highlight_ = nullptr, *caret_ = nullptr;
    Label* words_ = nullptr;
    std::function<void(const std::string&)> returned_, changed_;
    std::function<void()> opened_, closed_;
    Ptr<TextDisplay> display_;
    Ptr<TouchListener> listener_;
};

}  // namespace engine
