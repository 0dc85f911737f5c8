/*
 * Builds a horizontally scrolling band of thumbnails and answers which of them lie under a point.
 * build() lays the tiles out either in columns of three or in one row, both through add_tile(),
 * which keeps tiles_ and pictures_ parallel: index i means the same item in both. Scrolling,
 * hopping and hit testing all work from those lists and the scroll view's content, so build() has
 * to run first.
 */
#include "kit/strip.hpp"

#include <algorithm>
#include <chrono>

#include "engine/log.hpp"

namespace kit {

using namespace engine;
using namespace std::chrono_literals;

std::function<float(int)> even_row(float first_x, float pitch) {
    // Captures both numbers by value, so the function can outlive this call. With first_x 20 and
    // pitch 150, tile 2 starts at 320.
    return [first_x, pitch](int i) { return first_x + pitch * static_cast<float>(i); };
}

void Strip::build(Node* parent, Vec2 at, float width, const std::vector<std::string>& pictures,
                  const StripLayout& layout) {
    auto bg = Sprite::create("multi_tombol/ui_mengenal/bar_panjangs.png");
    bg->set_position(at);
    bg->set_visible(false);
    background_ = parent->add(bg);

    // Within the band's rim: where the screen is as wide as the band, thumbnails cut at the
    // screen's edge were drawn over the rim.
    constexpr float rim = 20;
    // The smaller of the two wins: a band 1000 wide allows a view of at most 960, and a narrower
    // request is kept as it is.
    width = std::min(width, bg->width() - 2 * rim);
    float height = bg->height();
    auto view = ScrollView::create({width, height}, ScrollView::Direction::horizontal);
    view->set_bounce(true);
    view->set_clipping(true);
    view->set_swallow_touches(false);
    view->place(at, anchor::centre);
    view->set_visible(false);
    view_ = parent->add(view);

    // add_tile() derives tags from the size of tiles_, so the lists must be empty before the
    // layout starts.
    tiles_.clear();
    pictures_.clear();
    columns_ = 0;
    scroll_step_ = layout.scroll_step;
    hop_interrupts_ = layout.hop_interrupts;
    // An empty row_x selects the three-row layout.
    if (layout.row_x)
        build_row(pictures, layout);
    else
        build_columns(pictures, layout);
}

void Strip::build_columns(const std::vector<std::string>& pictures, const StripLayout& layout) {
    const float height = background_->height();
    // Columns are counted before any tile is placed because the content's size depends on them: 7
    // pictures open columns at 0, 3 and 6, and 3 columns of 254 give a width of 762.
    for (size_t i = 0; i < pictures.size(); ++i)
        if (i % 3 == 0) engine::log("plus %i", ++columns_);
    view_->content()->set_content_size({layout.column_width * columns_, height});
    const float content_height = view_->content()->height();
    for (size_t i = 0; i < pictures.size(); ++i) {
        Sprite* tile = add_tile(pictures[i], layout, {});
        const float th = tile->height();
        // Heights of the tiles' middles, top row first. With content 400 high, tiles 100 high and
        // a margin of 7, they are 343, 200 and 57.
        const float row_y[3] = {content_height - layout.edge_margin - th / 2, content_height / 2,
                                layout.edge_margin + th / 2};
        float x = layout.first_x;
        if (i > 0) {
            const Sprite* before = tiles_[i - 1];
            // Tiles are anchored at their left edge, so a new column starts at the previous tile's
            // right edge plus the gap, while the second and third rows take over the x of the tile
            // above.
            x = i % 3 == 0 ? before->position().x + before->width() + layout.column_gap
                           : before->position().x;
        }
        tile->set_position(x, row_y[i % 3]);
    }
}

void Strip::build_row(const std::vector<std::string>& pictures, const StripLayout& layout) {
    const float height = background_->height();
    const int n = static_cast<int>(pictures.size());
    // Without a set width, row_x(n) is where one more tile would begin: 4 tiles from 20 at pitch
    // 150 give 620.
    const float width = layout.row_width > 0 ? layout.row_width : layout.row_x(n);
    view_->content()->set_content_size({width, height});
    const float middle = view_->content()->height() / 2;
    for (int i = 0; i < n; ++i) add_tile(pictures[i], layout, {layout.row_x(i), middle});
}

Sprite* Strip::add_tile(const std::string& picture, const StripLayout& layout, Vec2 at) {
    auto tile = Sprite::create(layout.tile);
    tile->set_anchor({0, 0.5f});
    // Read before the tile is appended, so the size is still this tile's own index.
    tile->tag = layout.first_tag + static_cast<int>(tiles_.size());
    tile->set_opacity(0);  // its own image is not seen; its picture is
    tile->set_position(at);
    auto thumbnail = Sprite::create(picture);
    thumbnail->set_scale(layout.picture_scale);
    thumbnail->set_position(tile->content_size().centre());
    pictures_.push_back(tile->add(thumbnail));
    tiles_.push_back(view_->content()->add(tile));
    return tiles_.back();
}

void Strip::set_open(bool open) {
    background_->set_visible(open);
    view_->set_visible(open);
}

// set_open() switches band and view together, so either one tells the state.
bool Strip::open() const { return background_->visible(); }

void Strip::scroll_to(int i) {
    if (i < 0 || i >= size()) return;
    float width = view_->content()->width();
    // Guards the division below.
    if (width <= 0) return;
    // The extra step per index pushes later tiles further along: tile 3 at x 270 with step 5 in a
    // content 1016 wide gives (270 + 15) * 100 / 1016, about 28 percent.
    float p = (tiles_[i]->position().x + static_cast<float>(scroll_step_) * i) * 100 / width;
    view_->scroll_to_percent_horizontal(p, 1, true);
}

void Strip::hop(int i) {
    if (i < 0 || i >= size()) return;
    Sprite* picture = pictures_[i];
    Size tile = tiles_[i]->content_size();
    // Both moves aim at fixed points in the tile, so a hop cut short midway still lets the next
    // one end at the centre.
    if (hop_interrupts_) picture->stop_all_actions();
    picture->run(sequence(move_to({tile.width / 2, tile.height / 2 + 30}, 0.3s, Ease::circle_in),
                          move_to({tile.width / 2, tile.height / 2}, 1s, Ease::bounce_out)));
}

std::vector<int> Strip::tiles_at(Vec2 q) const {
    std::vector<int> hit;
    // The point in the content's space: scene to the view, then less the content's position.
    Vec2 in_view = view_->to_node_space(q);
    // Tiles are placed in the content, which moves as the strip scrolls; taking its position off
    // makes the test follow the scrolling.
    Vec2 in_content = in_view - view_->content()->position();
    for (int i = 0; i < size(); ++i)
        if (tiles_[i]->bounding_box().contains(in_content)) hit.push_back(i);
    return hit;
}

}  // namespace kit
