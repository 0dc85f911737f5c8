// A picture the renderer can draw. Loaded by resource path; only the size is read at load, the
// pixels are decoded on first draw, and a texture no node uses any more is let go.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/geometry.hpp"
#include "engine/image.hpp"
#include "engine/ref.hpp"

namespace engine {

class Texture : public Ref {
public:
    // The texture at a resource path, shared while anything uses it; empty when the file is
    // missing or is not a picture (logged once per load).
    static Ptr<Texture> load(std::string_view path);
    static Ptr<Texture> from_image(Image image, std::string name = {});
    // An empty texture that a canvas draws into (see Canvas::begin_target).
    static Ptr<Texture> render_target(int width, int height);
    ~Texture() override;

    [[nodiscard]] const std::string& path() const { return path_; }
    [[nodiscard]] Size size() const { return size_; }
    [[nodiscard]] int pixel_width() const { return static_cast<int>(size_.width); }
    [[nodiscard]] int pixel_height() const { return static_cast<int>(size_.height); }

    // The decoded pixels, decoding now if needed; empty on a damaged file.
    const Image& pixels() const;
    // Decodes the pixels of all these at once, over all cores (a frame's new pictures).
    static void decode_all(std::span<const Texture* const> textures);
    // Frees the decoded copy once the renderer holds its own.
    void release_pixels() const;
    // The pixels changed (a drawing canvas, a render target): upload again.
    void touch() { ++version_; }
    [[nodiscard]] unsigned version() const { return version_; }

    // The renderer's handle; 0 until first drawn.
    mutable unsigned gpu_handle = 0;
    mutable unsigned gpu_version = 0;
    // Every pixel is opaque (known once decoded): drawn at full alpha it hides what lies under.
    mutable bool opaque = false;
    // The share of its size the renderer's copy has: less for a big picture drawn smaller.
    mutable float gpu_scale = 1;
    // Read from a file, so its pixels can be decoded again at any time.
    [[nodiscard]] bool from_file() const { return !file_.empty(); }
    // Set for render targets, whose pixels live only on the GPU.
    bool gpu_only = false;
    // Sampled texel for texel rather than blended: a picture of the screen's own pixels shown
    // back over them stays exact even where float rounding moves a sample by a hair.
    bool nearest = false;

private:
    Texture() = default;
    std::string path_;
    std::string file_;
    Size size_;
    mutable std::optional<Image> pixels_;
    unsigned version_ = 1;
    friend Ptr<Texture> make_texture();
};

// The renderer installs this so that a texture's GPU memory goes when the texture does.
void set_texture_release_hook(void (*hook)(unsigned handle));

}  // namespace engine
