/*
 * Shows a region of a texture, whether it comes from a sheet, a file or a ready texture. The
 * setters fill the frame and set the content size from it; drawing then works from those two
 * alone. A sliced sprite is drawn as nine pieces, and otherwise draw_span places the trimmed
 * region inside its untrimmed box, cropping it when only part of the width is wanted.
 */
#include "engine/sprite.hpp"

#include <algorithm>

#include "engine/canvas.hpp"
#include "engine/sheets.hpp"

namespace engine {

Ptr<Sprite> Sprite::create(std::string_view picture) {
    auto s = make<Sprite>();
    s->set_anchor(anchor::centre);
    // An empty name makes a sprite with no picture and attempts no load.
    if (!picture.empty()) s->set_picture(picture);
    return s;
}

Ptr<Sprite> Sprite::create(const Frame& frame, std::string name) {
    auto s = make<Sprite>();
    s->set_anchor(anchor::centre);
    s->set_frame(frame, std::move(name));
    return s;
}

Ptr<Sprite> Sprite::create(Ptr<Texture> texture) {
    auto s = make<Sprite>();
    s->set_anchor(anchor::centre);
    s->set_texture(std::move(texture));
    return s;
}

void Sprite::set_picture(std::string_view picture) {
    // The name is kept even when the load below fails, so describe() still tells which picture was
    // asked for.
    picture_ = std::string(picture);
    if (picture.empty()) {
        frame_ = {};
        set_content_size({});
        return;
    }
    // A sheet frame of that name wins over a file, as frames are asked for by name.
    if (const Frame* f = sheets().frame(picture)) {
        frame_ = *f;
        // The untrimmed size counts for layout, so trimming a picture in its sheet does not shift
        // or shrink the node.
        set_content_size(f->original.width > 0 ? f->original : f->region.size);
        return;
    }
    frame_ = {};
    frame_.texture = Texture::load(picture);
    // Without a texture the region stays empty, and the content size with it.
    if (frame_.texture) frame_.region = {{0, 0}, frame_.texture->size()};
    set_content_size(frame_.region.size);
}

void Sprite::set_frame(const Frame& frame, std::string name) {
    frame_ = frame;
    picture_ = std::move(name);
    set_content_size(frame.original.width > 0 ? frame.original : frame.region.size);
}

void Sprite::set_texture(Ptr<Texture> texture) {
    frame_ = {};
    frame_.texture = std::move(texture);
    if (frame_.texture) {
        frame_.region = {{0, 0}, frame_.texture->size()};
        // The texture's path serves as the name only when the sprite has none yet.
        if (picture_.empty()) picture_ = frame_.texture->path();
    }
    set_content_size(frame_.region.size);
}

// Each border is used both as texture pixels and as points in the node, so the corners are drawn
// at their own size.
void Sprite::set_slices(float left, float right, float top, float bottom) {
    sliced_ = true;
    slice_l_ = left;
    slice_r_ = right;
    slice_t_ = top;
    slice_b_ = bottom;
}

void Sprite::draw(Canvas& canvas) const {
    if (!sliced_) return draw_span(canvas, 0, 1);
    const Texture* t = drawable();
    if (!t) return;
    Size ts = t->size();
    Rect r = frame_.region;
    Size size = content_size();
    // Nine pieces: columns and rows split at the slice lines, in texture and on screen.
    float sx[4] = {0, slice_l_, r.size.width - slice_r_, r.size.width};
    float sy[4] = {0, slice_t_, r.size.height - slice_b_, r.size.height};  // texture rows, down
    // With a region 100 wide, slices of 20 and 30 and a content width of 300, the texture columns
    // split at 0, 20, 70, 100 and the screen columns at 0, 20, 270, 300: the middle 50 pixels
    // stretch over 250 points.
    float dx[4] = {0, slice_l_, size.width - slice_r_, size.width};
    float dy[4] = {size.height, size.height - slice_t_, slice_b_, 0};  // screen, up
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            Rect uv{{(r.left() + sx[col]) / ts.width, (r.bottom() + sy[row]) / ts.height},
                    {(sx[col + 1] - sx[col]) / ts.width, (sy[row + 1] - sy[row]) / ts.height}};
            // The screen rows run from the top down, so a row's lower edge is the next entry and
            // its height is the difference taken the other way round.
            Rect local{{dx[col], dy[row + 1]}, {dx[col + 1] - dx[col], dy[row] - dy[row + 1]}};
            // A border of 0, or borders that use up the whole content size, leave pieces with no
            // extent, which are skipped.
            if (local.size.width > 0 && local.size.height > 0) canvas.picture(t, uv, local);
        }
}

// Both drawing paths divide by the texture's size, so a texture with an empty side counts as none.
const Texture* Sprite::drawable() const {
    const Texture* t = frame_.texture.get();
    return t && t->size().width > 0 && t->size().height > 0 ? t : nullptr;
}

void Sprite::draw_span(Canvas& canvas, float from, float to) const {
    const Texture* t = drawable();
    if (!t) return;
    Size ts = t->size();
    Rect r = frame_.region;
    Size size = content_size();
    // A trimmed frame sits at its offset inside the untrimmed box.
    Size trimmed = frame_.rotated ? Size{r.size.height, r.size.width} : r.size;
    // A frame without an original size is treated as untrimmed.
    Size whole = frame_.original.width > 0 ? frame_.original : trimmed;
    // These factors are 1 until the content size is set to something other than the picture's own;
    // then trimmed part and margins stretch together.
    float kx = whole.width > 0 ? size.width / whole.width : 1;
    float ky = whole.height > 0 ? size.height / whole.height : 1;
    // The offset is between centres, so half the trimmed-off space is added to get the corner: 60
    // out of 100 wide with offset 5 starts at 20 + 5 = 25.
    Vec2 origin{(whole.width - trimmed.width) / 2 + frame_.offset.x,
                (whole.height - trimmed.height) / 2 + frame_.offset.y};
    Rect local{{origin.x * kx, origin.y * ky}, {trimmed.width * kx, trimmed.height * ky}};
    Rect uv{{r.left() / ts.width, r.bottom() / ts.height},
            {r.size.width / ts.width, r.size.height / ts.height}};
    if (from > 0 || to < 1) {
        // The fractions are of the whole content width, margins included. With content 100 wide,
        // the picture from 25 to 85 and `to` at 0.5, it is cut at 50 and shows the first 25/60 of
        // the texture strip.
        float x0 = std::max(local.left(), from * size.width);
        float x1 = std::min(local.right(), to * size.width);
        // The wanted span may lie wholly in a trimmed margin, where there is nothing to draw.
        if (x1 <= x0 || local.size.width <= 0) return;
        float f0 = (x0 - local.left()) / local.size.width;
        float f1 = (x1 - local.left()) / local.size.width;
        local = {{x0, local.bottom()}, {x1 - x0, local.size.height}};
        // A frame stored turned a quarter runs down the texture where the picture runs right.
        if (frame_.rotated)
            uv = {{uv.left(), uv.bottom() + f0 * uv.size.height},
                  {uv.size.width, (f1 - f0) * uv.size.height}};
        else
            uv = {{uv.left() + f0 * uv.size.width, uv.bottom()},
                  {(f1 - f0) * uv.size.width, uv.size.height}};
    }
    canvas.picture(t, uv, local, Color::white(), frame_.rotated);
}

Node::Description Sprite::describe() const { return {"picture", picture_}; }

}  // namespace engine
