// Colours and shapes: flashcards with a third view. Three view buttons choose the card, a
// single-row strip, or the item's picture on the left of the frame with three example objects
// of that colour or shape popping in on the right, each saying its own name. The two topics
// are one design with different numbers.
#pragma once

#include <array>

#include "flashcards/flashcard_scene.hpp"
#include "flashcards/view_buttons.hpp"

namespace flashcards {

struct ExampleValues {
    std::array<double, 3> pauses;            // before each example pops in
    std::array<double, 3> autoplay_periods;  // in the card, strip and examples views
    bool strip_view_shows_item =
        false;                     // the strip button also shows the item (or restarts autoplay)
    bool indicator_stops = false;  // a tap on the indicator stops the scene's actions
};

class ExampleScene : public FlashcardScene {
public:
    int mode_tampilan = 0;  // 0 card, 1 strip, 2 picture with examples
    int urutan_contoh = 0;  // examples popped in since the item was shown in view 2

protected:
    bool build_with_examples(TopicValues values, ExampleValues examples);

    [[nodiscard]] std::string name_picture(int i) const override;
    [[nodiscard]] bool hops_tile() const override { return mode_tampilan == 1; }
    void on_shown() override;
    void before_spelling() override;
    void toggle_autoplay() override;

private:
    void choose_view(int view);
    void pop_example();
    void tap_example(int j);
    [[nodiscard]] std::string example(int i, int j) const;
    [[nodiscard]] std::string example_voice(int i, int j) const;

    ExampleValues examples_values_{};
    engine::Button* view_picture_ = nullptr;
    std::array<engine::Button*, 3> examples_{};
    ViewButtons views_;
};

}  // namespace flashcards
