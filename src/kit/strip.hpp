// The thumbnail strip: a scrolling band of small pictures under the card, three rows filled
// column by column (or one row), in which a tap (a touch that did not move at all) opens an item.
// The card keeps it in step: it scrolls to the item shown and makes its thumbnail hop.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scroll_view.hpp"
#include "engine/sprite.hpp"

namespace kit {

struct StripLayout {
    float first_x = 20;        // left edge of the first column
    float edge_margin = 7;     // top and bottom rows from the content's edges
    float column_gap = 100;    // between a column's right edge and the next one's left
    float column_width = 254;  // content width per column
    float picture_scale = 0.35f;
    int first_tag = 999;  // tile i has tag first_tag + i
    const char* tile = "multi_tombol/ui_mengenal/barmini_belajar_2.png";
    // One row instead of three: tile i at x = row_x(i) on the middle line, in a content
    // row_width wide, and no columns counted.
    std::function<float(int)> row_x;
    float row_width = 0;
    bool hop_interrupts = true;  // a new hop stops the one its picture is making
};

class Strip {
public:
    // Builds the strip background (hidden) at `at` in `parent`, and the scroll view over it of
    // `width`, with one tile per picture.
    void build(engine::Node* parent, engine::Vec2 at, float width,
               const std::vector<std::string>& pictures, const StripLayout& layout = {});

    void set_open(bool open);
    [[nodiscard]] bool open() const;
    [[nodiscard]] engine::Sprite* background() const { return background_; }
    [[nodiscard]] engine::ScrollView* view() const { return view_; }
    [[nodiscard]] engine::Sprite* tile(int i) const { return tiles_[i]; }
    [[nodiscard]] engine::Sprite* tile_picture(int i) const { return pictures_[i]; }
    [[nodiscard]] int size() const { return static_cast<int>(tiles_.size()); }
    [[nodiscard]] int columns() const { return columns_; }

    // p = (x of tile i + step * i) * 100 / content width, over 1 s with easing.
    void scroll_to(int i, int step);
    // The tile's picture jumps up 30 and bounces back.
    void hop(int i);
    // Tiles whose box holds the scene point `q` (the strip's own test, before the scene's).
    [[nodiscard]] std::vector<int> tiles_at(engine::Vec2 q) const;

private:
    // Where tile i goes in three rows filled column by column.
    [[nodiscard]] engine::Vec2 column_place(size_t i, float th, float content_height,
                                            const StripLayout& layout) const;

    engine::Sprite* background_ = nullptr;
    engine::ScrollView* view_ = nullptr;
    std::vector<engine::Sprite*> tiles_, pictures_;
    int columns_ = 0;
    bool hop_interrupts_ = true;
};

}  // namespace kit
