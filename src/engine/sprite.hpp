// A picture on screen. Changing the picture changes the content size; a missing picture
// leaves an empty node (logged), so a scene never crashes over a lost file.
#pragma once

#include <string>
#include <string_view>

#include "engine/node.hpp"
#include "engine/texture.hpp"

namespace engine {

// A named region of a sheet's texture (see sheets.hpp).
struct Frame {
    Ptr<Texture> texture;
    Rect region;           // pixels in the texture, y down
    bool rotated = false;  // stored turned a quarter clockwise
    Vec2 offset;           // of the trimmed region's centre from the original's centre
    Size original;         // untrimmed size
};

class Sprite : public Node {
public:
    static Ptr<Sprite> create(std::string_view picture = {});
    static Ptr<Sprite> create(const Frame& frame, std::string name = {});
    static Ptr<Sprite> create(Ptr<Texture> texture);

    void set_picture(std::string_view picture);
    void set_frame(const Frame& frame, std::string name = {});
    void set_texture(Ptr<Texture> texture);
    [[nodiscard]] const std::string& picture() const { return picture_; }
    [[nodiscard]] const Ptr<Texture>& texture() const { return frame_.texture; }
    [[nodiscard]] const Frame& frame() const { return frame_; }

    // Nine-slice: the borders keep their size and the middle stretches to the content size.
    void set_slices(float left, float right, float top, float bottom);

    void draw(Canvas& canvas) const override;
    [[nodiscard]] Description describe() const override;

protected:
    // Draws the part of the picture between two fractions of its width (0 is the left edge),
    // with the texture cropped to match: a loading bar's fill. Slices do not apply.
    void draw_span(Canvas& canvas, float from, float to) const;

private:
    // The texture when there is something to draw from it.
    [[nodiscard]] const Texture* drawable() const;
    std::string picture_;
    Frame frame_;
    bool sliced_ = false;
    float slice_l_ = 0, slice_r_ = 0, slice_t_ = 0, slice_b_ = 0;
};

}  // namespace engine
