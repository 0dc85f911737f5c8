// A picture that the app paints into: strokes, stamps and whole nodes drawn onto it stay there
// until it is cleared. It shows itself like a sprite and can be saved as a PNG; the outcome
// (really written or not) is reported on the frame loop. Also the screen capture.
#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "engine/node.hpp"
#include "engine/texture.hpp"

namespace engine {

class RenderTexture : public Node {
public:
    static Ptr<RenderTexture> create(int width, int height);

    // At the next frame: clear to this colour, then draw the queued nodes, in order.
    void clear(Color color);
    // Draws `node` (placed in this picture's own points, from its bottom-left) onto the picture
    // at the next frame. The picture keeps what was drawn.
    void paint(Ptr<Node> node);
    // Writes the picture after the next frame; `done(true)` only if the file was really written.
    void save_png(std::filesystem::path file, std::function<void(bool)> done);
    // The part of the painted nodes' space that fills the picture; the picture's own size
    // from (0, 0) unless set. A picture as many pixels as the screen shows of an area, painted
    // with that area, copies the screen's pixels exactly.
    void set_area(Rect area) { area_ = area; }
    // For a picture of the screen's own pixels: shown texel for texel, so painting an area and
    // showing the picture back over it changes no pixel (a target is drawn as the screen is).
    void set_pixel_exact(bool on) { target_->nearest = on; }
    [[nodiscard]] Rect area() const { return area_; }
    [[nodiscard]] const Ptr<Texture>& texture() const { return target_; }

    void visit(Canvas& canvas) const override;
    void draw(Canvas& canvas) const override;

private:
    Ptr<Texture> target_;
    mutable std::vector<Ptr<Node>> queued_;
    Rect area_;
    mutable bool clear_pending_ = true;
    mutable Color clear_color_{0, 0, 0, 0};
};

// Saves the whole screen after the next frame; `done(true)` only if the file was written.
void capture_screen(std::filesystem::path file, Node* owner, std::function<void(bool)> done);

}  // namespace engine
