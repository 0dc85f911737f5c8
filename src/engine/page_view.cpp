/*
 * Lays pages in a row inside the scroll view's content and moves that content by whole page
 * widths. current_ is the page being shown or headed for, while reported_ is the last one the
 * callback knows of; they differ only until the movement settles.
 */
#include "engine/page_view.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

Ptr<PageView> PageView::create(Size page) {
    auto v = make<PageView>();
    v->set_direction(Direction::horizontal);
    v->set_content_size(page);
    return v;
}

Node* PageView::add_page(Ptr<Node> page) {
    if (!page) page = Node::create();
    pages_.push_back(page);
    content()->add_child(page);
    lay_out();
    return page.get();
}

// The base goes first, as lay_out reads the new size back.
void PageView::set_content_size(Size page) {
    ScrollView::set_content_size(page);
    lay_out();
}

void PageView::lay_out() {
    Size page = content_size();
    for (size_t i = 0; i < pages_.size(); ++i) {
        pages_[i]->place({static_cast<float>(i) * page.width, 0}, anchor::bottom_left);
        pages_[i]->set_content_size(page);
    }
    content()->set_content_size({static_cast<float>(pages_.size()) * page.width, page.height});
    // A moving view keeps its offset; one at rest is realigned, since page offsets depend on the
    // width.
    if (!scrolling()) set_offset(page_offset(current_));
}

Vec2 PageView::page_offset(size_t i) const { return {-static_cast<float>(i) * width(), 0}; }

void PageView::scroll_to_page(size_t page, float seconds) {
    if (pages_.empty()) return;
    // Changes before the glide ends. The check above also keeps size() - 1 from wrapping.
    current_ = std::min(page, pages_.size() - 1);
    glide_to(page_offset(current_), seconds, Ease::quad_out);
}

void PageView::jump_to_page(size_t page) {
    if (pages_.empty()) return;
    stop_scrolling();
    // Setting both leaves settled nothing to report.
    current_ = reported_ = std::min(page, pages_.size() - 1);
    set_offset(page_offset(current_));
}

// At width 400 on page 1 the offset is -400. Let go at -520, the nearest page is still 1, but 120
// exceeds the threshold of 100, so it turns to 2; at -460 it springs back. A drag to -1050 goes
// straight to page 3.
void PageView::released(Vec2) {
    if (pages_.empty() || width() <= 0) return;
    float moved = offset().x - page_offset(current_).x;  // negative: pulled to the left
    float threshold = width() / 4;  // a swipe must go a quarter of the page to turn it
    // The page nearest to where the finger left it, and at least one on past the threshold.
    float nearest = std::round(-offset().x / width());
    // Clamped before the cast, as a pull beyond the first page gives a negative number.
    auto target =
        static_cast<size_t>(std::clamp(nearest, 0.f, static_cast<float>(pages_.size() - 1)));
    if (target == current_ && moved < -threshold && current_ + 1 < pages_.size()) ++target;
    if (target == current_ && moved > threshold && current_ > 0) --target;
    current_ = target;
    glide_to(page_offset(current_), turn_seconds, Ease::quad_out);
}

void PageView::settled() {
    // A swipe that sprang back ends here without a callback.
    if (current_ == reported_) return;
    reported_ = current_;
    if (turned_) {
        auto fn = turned_;  // the callback may replace itself
        fn(current_);
    }
}

}  // namespace engine
