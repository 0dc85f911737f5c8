// Pages side by side that the child swipes through one at a time, like a picture book: a swipe
// longer than the threshold turns to the next page, a shorter one springs back. Buttons on the
// pages stay tappable, and a swipe that starts on one turns the page instead.
#pragma once

#include <functional>
#include <vector>

#include "engine/scroll_view.hpp"

namespace engine {

class PageView : public ScrollView {
public:
    static Ptr<PageView> create(Size page);

    // Adds a page after the others (an empty node when none is given); it takes the view's
    // size and is placed by its bottom-left corner.
    Node* add_page(Ptr<Node> page = nullptr);
    [[nodiscard]] size_t page_count() const { return pages_.size(); }
    [[nodiscard]] Node* page(size_t i) const {
        return i < pages_.size() ? pages_[i].get() : nullptr;
    }
    // The page shown, or being turned to.
    [[nodiscard]] size_t current_page() const { return current_; }
    void scroll_to_page(size_t page, float seconds = turn_seconds);
    // At once and without the callback: for setting up a scene.
    void jump_to_page(size_t page);
    // Once a swipe or scroll_to_page has brought another page into place.
    void on_page_turned(std::function<void(size_t page)> fn) { turned_ = std::move(fn); }

    void set_content_size(Size page) override;

    static constexpr float turn_seconds = 0.3f;

protected:
    void released(Vec2 velocity) override;
    void settled() override;

private:
    [[nodiscard]] Vec2 page_offset(size_t i) const;
    void lay_out();

    std::vector<Ptr<Node>> pages_;
    size_t current_ = 0, reported_ = 0;
    std::function<void(size_t)> turned_;
};

}  // namespace engine
