/*
 * Paints stored dots by stretching one shared disc texture over each dot's square. Dots are drawn
 * in the order they were added, so later ones cover earlier ones, and each draw costs more until
 * the list is cleared.
 */
#include "kit/ink.hpp"

#include <algorithm>
#include <cmath>

#include "engine/canvas.hpp"
#include "engine/image.hpp"
#include "engine/texture.hpp"

namespace kit {

using namespace engine;

namespace {
// One white disc with a soft rim, tinted to each dot's colour.
const Texture* disc() {
    static const Ptr<Texture> texture = [] {
        constexpr int side = 64;
        Image image(side, side);
        const float c = side / 2.0f, r = side / 2.0f - 1;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const float d = std::hypot(x + 0.5f - c, y + 0.5f - c);
                // Opacity falls over one pixel around r = 31: full up to d = 30.5, 127 of 255 at d
                // = 31, nothing from 31.5.
                const float a = std::clamp(r - d + 0.5f, 0.0f, 1.0f);
                image.set_pixel(x, y, {255, 255, 255, static_cast<std::uint8_t>(a * 255)});
            }
        return Texture::from_image(std::move(image), "ink disc");
    }();
    return texture.get();
}
}  // namespace

Ptr<Ink> Ink::create() { return make<Ink>(); }

void Ink::dot(Vec2 at, float radius, Color colour) { dots_.push_back({at, radius, colour}); }

void Ink::draw(Canvas& canvas) const {
    const Texture* t = disc();
    for (const Dot& d : dots_)
        canvas.picture(t, {{0, 0}, {1, 1}},
                       {{d.at.x - d.radius, d.at.y - d.radius}, {2 * d.radius, 2 * d.radius}},
                       d.colour);
}

}  // namespace kit
