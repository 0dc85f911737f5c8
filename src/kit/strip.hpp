// The thumbnail strip: a scrolling band of small pictures in place of the card, three rows
// filled column by column or a single row, in which a tap (a touch that did not move at all)
// opens an item. The card keeps it in step: it scrolls to the item shown and makes its
// thumbnail hop.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scroll_view.hpp"
#include "engine/sprite.hpp"

namespace kit {

struct StripLayout {
    int scroll_step = 5;  // k in the scroll formula of scroll_to
    const char* tile = "multi_tombol/ui_mengenal/barmini_belajar_2.png";
    // Three rows, column by column: sized by these four.
    float first_x = 20;        // left edge of the first column (or, in one row, of the first tile)
    float edge_margin = 7;     // top and bottom rows from the content's edges
    float column_gap = 100;    // between a column's right edge and the next one's left
    float column_width = 254;  // content width per column
    // One row instead: tile i's left edge at row_x(i) on the middle line, in a content
    // row_width wide (0: as wide as where a tile after the last would start), no columns counted.
    std::function<float(int)> row_x;
    float row_width = 0;
    float picture_scale = 0.35f;
    bool hop_interrupts = true;  // a new hop stops the one its picture is making
    int first_tag = 999;         // tile i has tag first_tag + i
};

// A one-row layout's row_x for tiles at an even pitch from first_x.
std::function<float(int)> even_row(float first_x, float pitch);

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

    // p = (x of tile i + scroll_step * i) * 100 / content width, over 1 s with easing.
    void scroll_to(int i);
    // The tile's picture jumps up 30 and bounces back.
    void hop(int i);
    // Tiles whose box holds the scene point `q` (the strip's own test, before the scene's).
    [[nodiscard]] std::vector<int> tiles_at(engine::Vec2 q) const;

private:
    void build_columns(const std::vector<std::string>& pictures, const StripLayout& layout);
    void build_row(const std::vector<std::string>& pictures, const StripLayout& layout);
    engine::Sprite* add_tile(const std::string& picture, const StripLayout& layout,
                             engine::Vec2 at);

    engine::Sprite* background_ = nullptr;
    engine::ScrollView* view_ = nullptr;
    std::vector<engine::Sprite*> tiles_, pictures_;
    int columns_ = 0;
    int scroll_step_ = 5;
    bool hop_interrupts_ = true;
};

}  // namespace kit
