// How each scene change looks: the two scenes drawn together while the change runs.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/canvas.hpp"
#include "engine/stage.hpp"
#include "engine/texture.hpp"

namespace engine {

namespace {

constexpr Rect whole{{0, 0}, {1, 1}};

float clamp01(double v) { return static_cast<float>(std::clamp(v, 0.0, 1.0)); }

// Draws a scene picture (a render target filling the visible area) with a transform about
// the visible centre: turned by `degrees`, scaled by `scale`, moved by `offset`.
void draw_shot(Canvas& canvas, const Texture* shot, Rect visible, float opacity, float degrees = 0,
               float scale = 1, Vec2 offset = {}, Rect uv = whole, Rect part = {}) {
    // A part of zero width means the whole visible area, so a caller whose part can shrink to
    // nothing must skip the call itself.
    Rect dest = part.size.width > 0 ? part : visible;
    Vec2 c = visible.centre();
    double r = -degrees * std::numbers::pi / 180;
    float cs = static_cast<float>(std::cos(r)) * scale,
          sn = static_cast<float>(std::sin(r)) * scale;
    // Turning and scaling happen about the origin, so the translation puts the visible centre back
    // in place and then adds the offset. With scale 0.5, no turn and the centre at (400, 300),
    // moved is (200, 150) and the translation is (200, 150), which leaves the centre at (400,
    // 300). The pivot is the visible centre even when only a part is drawn.
    Affine t{cs, sn, -sn, cs, 0, 0};
    Vec2 moved = t.apply(c);
    t.tx = c.x - moved.x + offset.x;
    t.ty = c.y - moved.y + offset.y;
    Canvas::State s;
    s.transform = t;
    s.opacity = opacity;
    canvas.push(s);
    canvas.picture(shot, uv, dest);
    canvas.pop();
}

void draw_black(Canvas& canvas, Rect visible, float alpha) {
    Canvas::State s;
    s.opacity = alpha;
    canvas.push(s);
    canvas.solid(visible, Color::black());
    canvas.pop();
}

// The part of a scene picture that covers `part` of the visible area.
Rect uv_of(Rect part, Rect visible) {
    // Scene y runs up while the picture's v runs down from the top, hence top minus top. For the
    // lower half of an 800 by 480 area at the origin, the part's top is 240 and v starts at (480 -
    // 240) / 480 = 0.5, with a height of 0.5.
    return {{(part.left() - visible.left()) / visible.size.width,
             (visible.top() - part.top()) / visible.size.height},
            {part.size.width / visible.size.width, part.size.height / visible.size.height}};
}

}  // namespace

// Turns the elapsed time into a progress p from 0 to 1 and draws one frame of the chosen kind from
// it. Expects current_ to be set, and outgoing_ too for kinds other than none. A change of zero
// seconds counts as finished, which also avoids dividing by zero.
void Stage::draw_transition(Canvas& canvas) const {
    const double p = transition_.seconds > 0
                         ? std::clamp(transition_elapsed_ / transition_.seconds, 0.0, 1.0)
                         : 1;
    const Rect v = visible_;
    // Draws a scene into a target that is made on first use and kept for later frames. The scene
    // is drawn anew at each call, so it can go on moving during the change.
    auto shoot = [&](Ptr<Texture>& target, Scene* scene) {
        if (!target) target = Texture::render_target(screen_w_, screen_h_);
        canvas.begin_target(target, v);
        scene->visit(canvas);
        canvas.end_target();
        return target.get();
    };

    switch (transition_.kind) {
        case Transition::Kind::fade:
            // Out to black, then in from black.
            if (p < 0.5) {
                // At p = 0.25 the black is half opaque. Both halves reach full black at p = 0.5,
                // which hides the switch of scenes.
                outgoing_->visit(canvas);
                draw_black(canvas, v, clamp01(p * 2));
            } else {
                current_->visit(canvas);
                draw_black(canvas, v, clamp01((1 - p) * 2));
            }
            break;
        case Transition::Kind::cross_fade: {
            // The new scene goes through a target so that one opacity applies to the finished
            // picture; nodes faded one by one would show through each other where they overlap.
            const Texture* in = shoot(in_target_, current_.get());
            outgoing_->visit(canvas);
            draw_shot(canvas, in, v, clamp01(p));
            break;
        }
        case Transition::Kind::fade_down: {
            // Tiles of the old scene fade and shrink, the top rows first.
            const Texture* out = shoot(out_target_, outgoing_.get());
            current_->visit(canvas);
            const int rows = 9, columns = 16;
            for (int r = 0; r < rows; ++r) {
                // Starts are spread from 0 for the top row to 0.6 for the last, and each row takes
                // 0.4, so the last one ends exactly at p = 1. Row 4 starts at 0.3; at p = 0.5 its
                // local progress is 0.5, giving tiles of half size at opacity 0.75.
                float start = 0.6f * r / (rows - 1);
                float local = clamp01((p - start) / 0.4);
                // A finished tile would have zero width, which draw_shot takes as the whole
                // visible area, so it must be skipped here.
                if (local >= 1) continue;
                for (int c = 0; c < columns; ++c) {
                    float w = v.size.width / columns, h = v.size.height / rows;
                    Rect tile{{v.left() + c * w, v.top() - (r + 1) * h}, {w, h}};
                    float k = 1 - local;
                    Rect shrunk{{tile.centre().x - w * k / 2, tile.centre().y - h * k / 2},
                                {w * k, h * k}};
                    // The source is the full tile, not the shrunk one, so its picture gets smaller
                    // instead of being cropped.
                    draw_shot(canvas, out, v, 1 - local * 0.5f, 0, 1, {}, uv_of(tile, v), shrunk);
                }
            }
            break;
        }
        case Transition::Kind::page_turn: {
            // The old page folds over from one edge and slides away, showing the new one.
            const Texture* out = shoot(out_target_, outgoing_.get());
            current_->visit(canvas);
            const float e = static_cast<float>(1 - std::cos(p * std::numbers::pi / 2));  // ease in
            bool back = transition_.backward;
            float width = v.size.width;
            // The fold starts at one edge and reaches the opposite one at p = 1. Going forward
            // over a width of 800 from x = 0, p = 0.5 gives e of about 0.293 and a fold near x =
            // 566.
            float fold = back ? v.left() + e * width : v.right() - e * width;
            Rect flat = back ? Rect{{fold, v.bottom()}, {v.right() - fold, v.size.height}}
                             : Rect{{v.left(), v.bottom()}, {fold - v.left(), v.size.height}};
            // With no flat part left, a zero width would bring the whole old page back.
            if (flat.size.width > 0) draw_shot(canvas, out, v, 1, 0, 1, {}, uv_of(flat, v), flat);
            // The turned part shows its back, mirrored and shaded, lying on the flat part.
            float turned = back ? fold - v.left() : v.right() - fold;
            Rect lying = back ? Rect{{fold, v.bottom()}, {turned, v.size.height}}
                              : Rect{{fold - turned, v.bottom()}, {turned, v.size.height}};
            Rect source = back ? Rect{{v.left(), v.bottom()}, {turned, v.size.height}}
                               : Rect{{fold, v.bottom()}, {turned, v.size.height}};
            if (turned > 0) {
                Rect uv = uv_of(source, v);
                Rect mirrored{{uv.right(), uv.top()}, {-uv.size.width, uv.size.height}};
                Canvas::State s;
                canvas.push(s);
                canvas.picture(out, mirrored, lying, {215, 215, 225, 255});
                // A soft shadow along the fold.
                float shade = std::min(40.f, turned * 0.3f);
                Rect edge = back ? Rect{{lying.right(), v.bottom()}, {shade, v.size.height}}
                                 : Rect{{lying.left() - shade, v.bottom()}, {shade, v.size.height}};
                canvas.solid(edge, {0, 0, 0, 70});
                canvas.pop();
            }
            break;
        }
        case Transition::Kind::split_columns: {
            // Three columns of the old scene slide away, up and down in turn.
            const Texture* out = shoot(out_target_, outgoing_.get());
            current_->visit(canvas);
            const float e = static_cast<float>(p * p);
            for (int c = 0; c < 3; ++c) {
                float w = v.size.width / 3;
                Rect column{{v.left() + c * w, v.bottom()}, {w, v.size.height}};
                // Columns 0 and 2 go up and column 1 goes down. At p = 0.5 with a height of 480
                // the shift is 0.25 * 480 = 120; at p = 1 it is the full height, so the columns
                // are just out of view.
                float dy = (c % 2 == 0 ? 1 : -1) * e * v.size.height;
                Rect moved{{column.left(), column.bottom() + dy}, column.size};
                draw_shot(canvas, out, v, 1, 0, 1, {}, uv_of(column, v), moved);
            }
            break;
        }
        case Transition::Kind::rotate_zoom: {
            draw_black(canvas, v, 1);
            if (p < 0.5) {
                const Texture* out = shoot(out_target_, outgoing_.get());
                // k rises to 1 in the first half and falls back to 0 in the second. At p = 0.25
                // the old scene is half size and turned by 180 degrees; at p = 0.5 the scale is 0,
                // so the swap is not seen.
                float k = static_cast<float>(p * 2);
                draw_shot(canvas, out, v, 1, 360 * k, 1 - k);
            } else {
                const Texture* in = shoot(in_target_, current_.get());
                float k = static_cast<float>((1 - p) * 2);
                draw_shot(canvas, in, v, 1, -360 * k, 1 - k);
            }
            break;
        }
        case Transition::Kind::jump_zoom: {
            // The old scene shrinks and jumps away; the new one jumps in and grows.
            draw_black(canvas, v, 1);
            float w = v.size.width;
            // A parabola that is 0 at both ends and 1 at t = 0.5, so each jump starts and lands at
            // rest height.
            auto hop = [](double t) { return static_cast<float>(4 * t * (1 - t)); };
            if (p < 1.0 / 3) {
                const Texture* out = shoot(out_target_, outgoing_.get());
                draw_shot(canvas, out, v, 1, 0, 1 - clamp01(p * 3) * 0.5f);
            } else if (p < 2.0 / 3) {
                double t = (p - 1.0 / 3) * 3;
                const Texture* out = shoot(out_target_, outgoing_.get());
                const Texture* in = shoot(in_target_, current_.get());
                float lift = hop(t) * v.size.height * 0.2f;
                // The scenes keep one screen width apart as they move left. With an 800 by 480
                // area and t = 0.5 they sit at -400 and +400, both lifted by 96. Scale 0.5 matches
                // the end of the first third and the start of the last, so nothing jumps in size
                // between them.
                draw_shot(canvas, out, v, 1, 0, 0.5f, {-static_cast<float>(t) * w, lift});
                draw_shot(canvas, in, v, 1, 0, 0.5f, {static_cast<float>(1 - t) * w, lift});
            } else {
                const Texture* in = shoot(in_target_, current_.get());
                draw_shot(canvas, in, v, 1, 0, 0.5f + clamp01((p - 2.0 / 3) * 3) * 0.5f);
            }
            break;
        }
        case Transition::Kind::none:
            current_->visit(canvas);
            break;
    }
}

}  // namespace engine
