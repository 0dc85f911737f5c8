// The body diagram's drawing, which both body scenes show (the topic's and the English
// lesson's): a child in the middle of the diagram's panel, and on each part of the body a
// pointer and a label button that says the part's name.
#pragma once

#include <array>
#include <functional>

#include "catalog/flashcards.hpp"
#include "engine/button.hpp"
#include "engine/node.hpp"
#include "engine/sprite.hpp"

namespace kit {

class BodyDrawing {
public:
    static constexpr int parts = static_cast<int>(catalog::body_hotspots.size());

    enum class Labels { indonesian, english };

    // Adds the child to `panel` with every part's pointer and label, in the lesson's language;
    // a tapped label calls `tapped` with its part (in the order of the whole list).
    void build(engine::Node* panel, const std::function<void(int part)>& tapped,
               Labels labels = Labels::indonesian);
    // Shows the pointers and labels of one of the catalog's body groups, or of all parts when
    // `group` is negative, and hides the others.
    void show_group(int group);
    [[nodiscard]] engine::Button* label(int part) const { return labels_[part]; }

private:
    std::array<engine::Sprite*, parts> pointers_{};
    std::array<engine::Button*, parts> labels_{};
};

}  // namespace kit
