/*
 * Computes axis-aligned boxes: the one around a rectangle's four transformed corners, and the one
 * around two rectangles.
 */
#include "engine/geometry.hpp"

#include <algorithm>

namespace engine {

Rect transform_rect(const Affine& t, const Rect& r) {
    Vec2 corners[] = {t.apply({r.left(), r.bottom()}), t.apply({r.right(), r.bottom()}),
                      t.apply({r.left(), r.top()}), t.apply({r.right(), r.top()})};
    // Starting from a real corner rather than from zero keeps the origin out of a box that lies
    // away from it.
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (Vec2 c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return {{x0, y0}, {x1 - x0, y1 - y0}};
}

Rect united(const Rect& a, const Rect& b) {
    // When both are empty the result is a, just as it came.
    if (b.size.width <= 0 || b.size.height <= 0) return a;
    if (a.size.width <= 0 || a.size.height <= 0) return b;
    const float x0 = std::min(a.left(), b.left()), y0 = std::min(a.bottom(), b.bottom());
    return {{x0, y0}, {std::max(a.right(), b.right()) - x0, std::max(a.top(), b.top()) - y0}};
}

}  // namespace engine
