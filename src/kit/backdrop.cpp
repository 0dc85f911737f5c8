#include "kit/backdrop.hpp"

#include <algorithm>

#include "engine/stage.hpp"

namespace kit {

using namespace engine;

Sprite* add_backdrop(Node* parent, std::string_view picture, Vec2 at) {
    Sprite* bg = parent->add(Sprite::create(picture));
    bg->set_position(at);
    const float w = bg->width(), h = bg->height();
    if (w <= 0 || h <= 0) return bg;
    const Rect v = visible_area();
    // The half-extents the picture needs about `at` to reach every edge of the visible area.
    const float half_w = std::max(at.x - v.left(), v.right() - at.x);
    const float half_h = std::max(at.y - v.bottom(), v.top() - at.y);
    const float scale = std::max({1.0f, 2 * half_w / w, 2 * half_h / h});
    if (scale > 1) bg->set_scale(scale);
    return bg;
}

}  // namespace kit
