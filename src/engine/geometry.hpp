// Points, sizes, rectangles, colours and the 2-D affine transform. Design points, y up.
#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
    constexpr Vec2 operator/(float k) const { return {x / k, y / k}; }
    constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    constexpr bool operator==(const Vec2&) const = default;
    [[nodiscard]] float length() const { return std::hypot(x, y); }
};

struct Size {
    float width = 0, height = 0;
    constexpr bool operator==(const Size&) const = default;
    constexpr Vec2 centre() const { return {width / 2, height / 2}; }
};

// Right and top are worked out from origin and size, so moving the origin moves the whole box. A
// negative width puts right before left, and contains then holds for no point.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr float left() const { return origin.x; }
    constexpr float right() const { return origin.x + size.width; }
    constexpr float bottom() const { return origin.y; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Vec2 centre() const {
        return {origin.x + size.width / 2, origin.y + size.height / 2};
    }
    // All four edges count as inside, so a point on the border shared by two neighbours is in
    // both.
    constexpr bool contains(Vec2 p) const {
        return p.x >= left() && p.x <= right() && p.y >= bottom() && p.y <= top();
    }
    // Strict, unlike contains: boxes that only touch do not intersect. With x from 0 to 10 and x
    // from 10 to 20, 10 < 10 fails.
    constexpr bool intersects(const Rect& o) const {
        return left() < o.right() && o.left() < right() && bottom() < o.top() && o.bottom() < top();
    }
    // Places said from an edge, as scenes lay out buttons: `visible().top_right(10)`.
    constexpr Vec2 top_right(float inset = 0) const { return {right() - inset, top() - inset}; }
    // A positive inset moves the point inwards on both axes, here right and down; a negative one
    // moves it outside.
    constexpr Vec2 top_left(float inset = 0) const { return {left() + inset, top() - inset}; }
    constexpr Vec2 bottom_left(float inset = 0) const { return {left() + inset, bottom() + inset}; }
    constexpr Vec2 bottom_right(float inset = 0) const {
        return {right() - inset, bottom() + inset};
    }
    constexpr bool operator==(const Rect&) const = default;
};

struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const Color&) const = default;

    static constexpr Color white() { return {255, 255, 255, 255}; }
    static constexpr Color black() { return {0, 0, 0, 255}; }
    static constexpr Color yellow() { return {255, 255, 0, 255}; }
};

// x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine {
    // The defaults are the identity, which leaves points where they are.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The right-hand transform acts first, so order matters: a shift by 10 in x times a scale by 2
    // takes x = 3 to 6 and then to 16.
    constexpr Affine operator*(const Affine& o) const {  // this after o
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    // A transform that flattens the plane has no inverse; the all-zero result then sends every
    // point to the origin instead of dividing by zero. Otherwise the shift is undone through the
    // inverted matrix: scale 2 with tx 10 gives ia 0.5 and a shift of -5, so 20 goes back to 5.
    [[nodiscard]] Affine inverse() const {
        float det = a * d - b * c;
        if (det == 0) return {0, 0, 0, 0, 0, 0};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    constexpr bool operator==(const Affine&) const = default;
};

// The bounding box of a rectangle after a transform.
Rect transform_rect(const Affine& t, const Rect& r);
// The box around both; one of no area adds nothing.
Rect united(const Rect& a, const Rect& b);

}  // namespace engine
