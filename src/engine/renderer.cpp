#include "engine/renderer.hpp"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/log.hpp"
#include "engine/overdraw.hpp"
#include "engine/texture.hpp"

namespace engine {
namespace {

const char* vertex_source = R"(
attribute vec2 a_position;
attribute vec2 a_uv;
attribute vec4 a_color;
uniform vec4 u_view;   // left, bottom, width, height of the scene rectangle drawn
uniform float u_flip;  // -1 when drawing into a texture, so that its first row is the top
varying vec2 v_uv;
varying vec4 v_color;
void main() {
    vec2 p = (a_position - u_view.xy) / u_view.zw * 2.0 - 1.0;
    gl_Position = vec4(p.x, p.y * u_flip, 0.0, 1.0);
    v_uv = a_uv;
    v_color = a_color;
}
)";

const char* fragment_source = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
    gl_FragColor = texture2D(u_texture, v_uv) * v_color;
}
)";

// For writing clip masks. Kept apart: a shader that may discard pixels keeps a software GL
// from its fast ways with opaque pictures, which then cover what lies under them unblended.
const char* mask_source = R"(
precision mediump float;
uniform sampler2D u_texture;
uniform float u_threshold;  // pixels at or below this alpha are not part of the mask
varying vec2 v_uv;
varying vec4 v_color;
void main() {
    vec4 c = texture2D(u_texture, v_uv) * v_color;
    if (c.a <= u_threshold) discard;
    gl_FragColor = c;
}
)";

// `object` if its compile or link `status` says it worked; else logs why and deletes it, and 0.
template <typename Status, typename InfoLog, typename Delete>
GLuint checked(GLuint object, GLenum status, Status get_status, InfoLog get_log, Delete remove,
               const char* what) {
    GLint ok = 0;
    get_status(object, status, &ok);
    if (ok) return object;
    char message[512] = {};
    get_log(object, sizeof message - 1, nullptr, message);
    log("%s: %s", what, message);
    remove(object);
    return 0;
}

GLuint compile(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return checked(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, glDeleteShader,
                   "shader");
}

struct Target {
    GLuint framebuffer = 0, stencil = 0;
    int width = 0, height = 0;
};

// Big textures that a scene lets go are kept for the next one, by size: the software GL driver
// would otherwise free their storage and allocate it again each time, leaving the heap between
// scenes to chance, and most full-screen pictures share one size. What is kept is capped.
class KeptTextures {
public:
    static constexpr std::size_t min_bytes = std::size_t{4} << 20;
    static constexpr std::size_t max_bytes = std::size_t{40} << 20;

    // Notes the size of what `handle` now holds.
    void uploaded(GLuint handle, int width, int height) {
        if (bytes(width, height) >= min_bytes)
            sizes_[handle] = {width, height};
        else
            sizes_.erase(handle);
    }

    // Keeps a texture let go, if it is big and there is room; false when it is to be deleted.
    bool keep(GLuint handle) {
        auto it = sizes_.find(handle);
        if (it == sizes_.end()) return false;
        auto [width, height] = it->second;
        sizes_.erase(it);
        std::size_t size = bytes(width, height);
        if (size > max_bytes) return false;
        while (kept_bytes_ + size > max_bytes) {
            const Kept& oldest = kept_.front();
            glDeleteTextures(1, &oldest.handle);
            kept_bytes_ -= bytes(oldest.width, oldest.height);
            kept_.erase(kept_.begin());
        }
        kept_.push_back({handle, width, height});
        kept_bytes_ += size;
        return true;
    }

    // A kept texture of exactly this size, or 0.
    GLuint take(int width, int height) {
        for (auto it = kept_.rbegin(); it != kept_.rend(); ++it) {
            if (it->width != width || it->height != height) continue;
            GLuint handle = it->handle;
            kept_bytes_ -= bytes(width, height);
            kept_.erase(std::next(it).base());
            return handle;
        }
        return 0;
    }

    ~KeptTextures() {
        for (const Kept& k : kept_) glDeleteTextures(1, &k.handle);
    }

private:
    struct Kept {
        GLuint handle;
        int width, height;
    };
    static std::size_t bytes(int width, int height) {
        return static_cast<std::size_t>(width) * height * 4;
    }
    std::unordered_map<GLuint, std::pair<int, int>> sizes_;  // the big textures in use
    std::vector<Kept> kept_;                                 // oldest first
    std::size_t kept_bytes_ = 0;
};

class GlRenderer;
GlRenderer* live_renderer = nullptr;

std::vector<std::pair<Ptr<Texture>, std::function<void(Image)>>>& readbacks() {
    static std::vector<std::pair<Ptr<Texture>, std::function<void(Image)>>> queue;
    return queue;
}

class GlRenderer final : public Renderer {
    // The screen (or the kept frame that stands for it) or a render target, with the clips
    // open inside it.
    struct Surface {
        GLuint framebuffer;
        int width, height;
        Rect view;
        float flip;
        bool screen = false;  // cleared opaque
        int depth = 0;
    };
    // How a frame draws a big picture (see measure_scales).
    struct Drawn {
        float scale = 0;
        bool covers = false;
    };
    // A linked shader program and where its scene rectangle goes.
    struct Program {
        GLuint id = 0;
        GLint view = -1, flip = -1;
    };

public:
    bool init(RendererUses uses) {
        plain_.id = link_shaders(vertex_source, fragment_source);
        mask_.id = plain_.id ? link_shaders(vertex_source, mask_source) : 0;
        if (!mask_.id) return false;
        for (Program* p : {&plain_, &mask_}) {
            p->view = glGetUniformLocation(p->id, "u_view");
            p->flip = glGetUniformLocation(p->id, "u_flip");
        }
        u_threshold_ = glGetUniformLocation(mask_.id, "u_threshold");
        glGenBuffers(1, &vertices_);
        glGenBuffers(1, &indices_);
        glGenBuffers(1, &copy_vertices_);
        if (uses.framebuffer_copy) find_blit();
        frame_failed_ = !uses.kept_frame;
        const std::uint8_t white[4] = {255, 255, 255, 255};
        glGenTextures(1, &white_);
        glBindTexture(GL_TEXTURE_2D, white_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
        set_filtering();
        // One made while another lives (a test's) stands in for it until it goes.
        outer_ = live_renderer;
        live_renderer = this;
        set_texture_release_hook([](unsigned handle) {
            if (live_renderer) live_renderer->forget(handle);
        });
        return true;
    }

    ~GlRenderer() override {
        live_renderer = outer_;
        if (!outer_) set_texture_release_hook(nullptr);
        for (auto& [handle, target] : targets_) {
            glDeleteFramebuffers(1, &target.framebuffer);
            glDeleteRenderbuffers(1, &target.stencil);
        }
        glDeleteTextures(1, &white_);
        glDeleteBuffers(1, &vertices_);
        glDeleteBuffers(1, &indices_);
        glDeleteBuffers(1, &copy_vertices_);
        drop_kept_frame();
        glDeleteProgram(plain_.id);
        glDeleteProgram(mask_.id);
    }

    void forget(unsigned handle) {
        GLuint h = handle;
        if (auto it = targets_.find(h); it != targets_.end()) {
            glDeleteFramebuffers(1, &it->second.framebuffer);
            glDeleteRenderbuffers(1, &it->second.stencil);
            targets_.erase(it);
        }
        if (!kept_.keep(h)) glDeleteTextures(1, &h);
    }

    void render(const Canvas& canvas, int width, int height, Rect view,
                const std::vector<Rect>& parts) override {
        measure_scales(canvas, view, static_cast<float>(width) / view.size.width);
        decode_new_pictures(canvas);
        overdraw_.read(canvas);
        const Overdraw& overdraw = overdraw_;
        current_ = nullptr;
        use(plain_);
        glEnable(GL_BLEND);
        blending_ = true;
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glActiveTexture(GL_TEXTURE0);
        bool kept = keep_frame(width, height);
        upload_vertices(canvas);
        // The kept frame is drawn top row first, as the screen lies in memory (see keep_frame),
        // and as render targets are: a picture of the screen's pixels drawn into one is exact.
        Surface screen{kept ? frame_.framebuffer : 0, width, height, view, kept ? -1.f : 1.f, true};
        if (parts.empty() || !frame_valid_) {
            play(canvas, overdraw, screen, view, false);
        } else {
            // Each part is the frame again, cut to it: masks and order stay as they are, and only
            // the quads that reach it from the last one hiding all of it are drawn.
            glEnable(GL_SCISSOR_TEST);
            const float per_x = view.size.width / static_cast<float>(width);
            const float per_y = view.size.height / static_cast<float>(height);
            for (const Rect& part : parts) {
                auto px = [&](float x) { return (x - view.left()) / per_x; };
                auto py = [&](float y) { return (y - view.bottom()) / per_y; };
                int x0 = std::max(0, static_cast<int>(std::floor(px(part.left()))));
                int y0 = std::max(0, static_cast<int>(std::floor(py(part.bottom()))));
                int x1 = std::min(width, static_cast<int>(std::ceil(px(part.right()))));
                int y1 = std::min(height, static_cast<int>(std::ceil(py(part.top()))));
                if (x1 <= x0 || y1 <= y0) continue;
                glScissor(x0, height - y1, x1 - x0, y1 - y0);
                // The pixels cut to, in scene points, a quarter pixel in from their edges: what
                // covers that covers every pixel's centre.
                Rect cut{{view.left() + (static_cast<float>(x0) + 0.25f) * per_x,
                          view.bottom() + (static_cast<float>(y0) + 0.25f) * per_y},
                         {(static_cast<float>(x1 - x0) - 0.5f) * per_x,
                          (static_cast<float>(y1 - y0) - 0.5f) * per_y}};
                play(canvas, overdraw, screen, cut, true);
            }
            glDisable(GL_SCISSOR_TEST);
        }
        frame_valid_ = kept;
        if (kept) show_kept_frame(width, height);
        serve_readbacks(width, height);
    }

    Image read_screen(int width, int height) const override {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return read_pixels(width, height, true);
    }

private:
    // Plays the draw list onto the screen's surface (the kept frame, when there is one), from
    // what hides all of `area`; with `cut`, only the quads that reach `area`.
    void play(const Canvas& canvas, const Overdraw& overdraw, Surface screen, Rect area, bool cut) {
        std::vector<Surface> surfaces{screen};
        bind(surfaces.back(), true);
        Overdraw::Start start = overdraw.start(area);

        const auto& commands = canvas.commands();
        struct Mask {
            size_t first, last;  // command range of the mask's quads
        };
        std::vector<Mask> masks;
        bool masking = false;
        for (size_t i = start.command; i < commands.size(); ++i) {
            const DrawCommand& c = commands[i];
            Surface& s = surfaces.back();
            switch (c.kind) {
                case DrawCommand::quads: {
                    Overdraw::Range r =
                        cut ? overdraw.reach(i, area) : Overdraw::Range{c.first, c.count};
                    std::uint32_t from = std::max(r.first, i == start.command ? start.first : 0);
                    std::uint32_t to = r.first + r.count;
                    if (to > from) draw_quads(c, overdraw.opaque(i), masking, from, to - from);
                    break;
                }
                case DrawCommand::mask_begin: {
                    size_t end = i + 1;
                    int nesting = 0;
                    for (; end < commands.size(); ++end) {
                        if (commands[end].kind == DrawCommand::mask_begin) ++nesting;
                        if (commands[end].kind == DrawCommand::mask_end && nesting-- == 0) break;
                    }
                    masks.push_back({i + 1, end});
                    masking = true;
                    use(mask_);
                    glUniform1f(u_threshold_, c.threshold);
                    stencil_pass(s.depth, GL_INCR);
                    break;
                }
                case DrawCommand::mask_end:
                    masking = false;
                    ++s.depth;
                    content_pass(s.depth);
                    break;
                case DrawCommand::clip_end: {
                    if (masks.empty()) break;
                    Mask m = masks.back();
                    masks.pop_back();
                    // Take the mask back out of the stencil by drawing it again.
                    stencil_pass(s.depth, GL_DECR);
                    use(mask_);
                    glUniform1f(u_threshold_, commands[m.first - 1].threshold);
                    for (size_t k = m.first; k < m.last; ++k) {
                        const DrawCommand& q = commands[k];
                        if (q.kind == DrawCommand::quads)
                            draw_quads(q, false, true, q.first, q.count);
                    }
                    --s.depth;
                    if (s.depth == 0) {
                        glDisable(GL_STENCIL_TEST);
                        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
                    } else
                        content_pass(s.depth);
                    break;
                }
                case DrawCommand::target_begin: {
                    Target& t = target_for(*c.target);
                    surfaces.push_back({t.framebuffer, t.width, t.height, c.view, -1.f});
                    bind(surfaces.back(), c.clear);
                    break;
                }
                case DrawCommand::target_end:
                    if (surfaces.size() > 1) surfaces.pop_back();
                    bind(surfaces.back(), false);
                    break;
            }
        }
        glDisable(GL_STENCIL_TEST);
    }

public:
    Image read_target(const Texture& target) const override {
        auto it = targets_.find(target.gpu_handle);
        if (it == targets_.end()) return {};
        glBindFramebuffer(GL_FRAMEBUFFER, it->second.framebuffer);
        // Targets are drawn upside down already, their first row the top.
        Image image = read_pixels(it->second.width, it->second.height, false);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return image;
    }

    void serve_readbacks(int width, int height) {
        auto requests = std::move(readbacks());
        readbacks().clear();
        for (auto& [target, deliver] : requests)
            deliver(target ? read_target(*target) : read_screen(width, height));
    }

private:
    static void set_filtering(bool nearest = false) {
        GLint filter = nearest ? GL_NEAREST : GL_LINEAR;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }

    static Image read_pixels(int width, int height, bool flip) {
        Image image(width, height);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
        if (flip) {
            size_t row = static_cast<size_t>(width) * 4;
            std::vector<std::uint8_t> swap(row);
            for (int y = 0; y < height / 2; ++y) {
                std::uint8_t* a = &image.rgba[y * row];
                std::uint8_t* b = &image.rgba[(height - 1 - y) * row];
                std::copy(a, a + row, swap.begin());
                std::copy(b, b + row, a);
                std::copy(swap.begin(), swap.end(), b);
            }
        }
        return image;
    }

    void bind(const Surface& s, bool clear) {
        glBindFramebuffer(GL_FRAMEBUFFER, s.framebuffer);
        glViewport(0, 0, s.width, s.height);
        set_view(s.view, s.flip);
        if (clear) {
            glClearColor(0, 0, 0, s.screen ? 1 : 0);
            glClearStencil(0);
            glStencilMask(0xff);
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        }
        if (s.depth > 0) {
            glEnable(GL_STENCIL_TEST);
            content_pass(s.depth);
        } else {
            glDisable(GL_STENCIL_TEST);
        }
    }

    // Writes the mask: only where the enclosing clips already let through.
    void stencil_pass(int depth, GLenum op) {
        glEnable(GL_STENCIL_TEST);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glStencilMask(0xff);
        glStencilFunc(GL_EQUAL, depth, 0xff);
        glStencilOp(GL_KEEP, GL_KEEP, op);
    }

    // Draws content inside the innermost mask.
    void content_pass(int depth) {
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glStencilMask(0);
        glStencilFunc(GL_EQUAL, depth, 0xff);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    }

    void upload_vertices(const Canvas& canvas) {
        const auto& v = canvas.vertices();
        glBindBuffer(GL_ARRAY_BUFFER, vertices_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(Vertex)), v.data(),
                     GL_STREAM_DRAW);
        size_t quads = v.size() / 4;
        if (quads > index_quads_ || index_quads_ == 0) {
            std::vector<GLushort> idx;
            // 16-bit indices: quads are drawn in chunks that fit them.
            index_quads_ = 16383;
            idx.reserve(index_quads_ * 6);
            for (size_t q = 0; q < index_quads_; ++q) {
                auto b = static_cast<GLushort>(q * 4);
                for (GLushort k :
                     {b, GLushort(b + 1), GLushort(b + 2), b, GLushort(b + 2), GLushort(b + 3)})
                    idx.push_back(k);
            }
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
            glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                         static_cast<GLsizeiptr>(idx.size() * sizeof(GLushort)), idx.data(),
                         GL_STATIC_DRAW);
        }
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
        glEnableVertexAttribArray(0);
        glEnableVertexAttribArray(1);
        glEnableVertexAttribArray(2);
        attributes_once_ = v.size() <= index_quads_ * 4;
        if (attributes_once_) point_attributes(0);
    }

    void use(const Program& program) {
        if (current_ == &program) return;
        glUseProgram(program.id);
        current_ = &program;
    }

    void set_blending(bool on) {
        if (on == blending_) return;
        if (on)
            glEnable(GL_BLEND);
        else
            glDisable(GL_BLEND);
        blending_ = on;
    }

    // The scene rectangle drawn, for both programs.
    void set_view(Rect view, float flip) {
        const Program* was = current_;
        for (const Program* p : {&plain_, &mask_}) {
            use(*p);
            glUniform4f(p->view, view.left(), view.bottom(), view.size.width, view.size.height);
            glUniform1f(p->flip, flip);
        }
        if (was) use(*was);
    }

    // The attributes read from the bound buffer, its vertices from `first` on.
    static void point_attributes(std::uint32_t first) {
        // GL takes an offset into the bound buffer in the place of a pointer; it reads it as
        // an offset, never as an address, so the cast costs no optimisation.
        auto offset = [first](size_t field) {
            // NOLINTNEXTLINE(performance-no-int-to-ptr)
            return reinterpret_cast<const void*>(first * sizeof(Vertex) + field);
        };
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              offset(offsetof(Vertex, x)));
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              offset(offsetof(Vertex, u)));
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                              offset(offsetof(Vertex, r)));
    }

    // `count` of the command's vertices from `first`; `mask`: they write a clip mask.
    void draw_quads(const DrawCommand& c, bool opaque, bool mask, std::uint32_t first,
                    std::uint32_t count) {
        GLuint texture = texture_for(c.texture);
        if (!texture) return;  // a damaged picture draws nothing, not a white box
        glBindTexture(GL_TEXTURE_2D, texture);
        if (!mask) {
            use(plain_);
            // Over an opaque picture blending changes nothing: source alpha is one exactly.
            set_blending(!opaque);
        }
        if (attributes_once_) {
            // Every vertex of the frame is in reach of the 16-bit indices from the first.
            // NOLINTNEXTLINE(performance-no-int-to-ptr)
            const auto* offset = reinterpret_cast<const void*>(first / 4 * 6 * sizeof(GLushort));
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count / 4 * 6), GL_UNSIGNED_SHORT,
                           offset);
            return;
        }
        const std::uint32_t per_chunk = 16383 * 4;
        for (std::uint32_t done = 0; done < count; done += per_chunk) {
            std::uint32_t n = std::min(per_chunk, count - done);
            point_attributes(first + done);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(n / 4 * 6), GL_UNSIGNED_SHORT,
                           nullptr);
        }
    }

    // The pictures this frame shows for the first time are decoded together, over all cores,
    // before any is uploaded: a scene's first frame waits for its largest picture, not the sum.
    void decode_new_pictures(const Canvas& canvas) const {
        std::vector<const Texture*> fresh;
        for (const auto& c : canvas.commands()) {
            const Texture* t = c.texture;
            if (t && !t->gpu_only && needs_upload(*t)) fresh.push_back(t);
        }
        Texture::decode_all(fresh);
    }

    // Backgrounds go up at the size they are drawn, never more than their own: one drawn over
    // the whole screen at a fraction of its size (2300 x 1023 at 1280 x 720) is sampled from a
    // texture of that size, which holds less and reads faster. Other pictures go up whole: one
    // may be growing into place or pulse, and each time it outgrew its texture it would be
    // decoded again. A background drawn larger later than it went up at (a bigger window, a
    // zoom) goes up again, whole: a picture is decoded again at most once.
    static constexpr std::size_t shrink_from_bytes = std::size_t{1} << 20;
    static constexpr float worth_shrinking = 0.9f;

    static bool shrinkable(const Texture* t) {
        return t && t->from_file() && !t->gpu_only && !t->nearest &&
               static_cast<std::size_t>(t->pixel_width()) * t->pixel_height() * 4 >=
                   shrink_from_bytes;
    }

    // The most screen pixels a texel this frame draws each big picture at, and whether one of
    // its quads covers the screen; one drawn into a picture of its own counts as drawn whole.
    void measure_scales(const Canvas& canvas, Rect view, float pixels_per_point) {
        pixels_per_point_ = pixels_per_point;
        drawn_.clear();
        const auto& v = canvas.vertices();
        int targets = 0;
        for (const DrawCommand& c : canvas.commands()) {
            targets += c.kind == DrawCommand::target_begin;
            targets -= c.kind == DrawCommand::target_end;
            if (c.kind != DrawCommand::quads || !shrinkable(c.texture)) continue;
            auto it = std::find_if(drawn_.begin(), drawn_.end(),
                                   [&](const auto& d) { return d.first == c.texture; });
            if (it == drawn_.end()) it = drawn_.insert(drawn_.end(), {c.texture, {}});
            Drawn& most = it->second;
            for (std::uint32_t k = c.first; k + 4 <= c.first + c.count; k += 4) {
                float x0 = v[k].x, x1 = x0, y0 = v[k].y, y1 = y0, u0 = v[k].u, u1 = u0, v0 = v[k].v,
                      v1 = v0;
                for (std::uint32_t i = k + 1; i < k + 4; ++i) {
                    x0 = std::min(x0, v[i].x), x1 = std::max(x1, v[i].x);
                    y0 = std::min(y0, v[i].y), y1 = std::max(y1, v[i].y);
                    u0 = std::min(u0, v[i].u), u1 = std::max(u1, v[i].u);
                    v0 = std::min(v0, v[i].v), v1 = std::max(v1, v[i].v);
                }
                float texels_x = (u1 - u0) * static_cast<float>(c.texture->pixel_width());
                float texels_y = (v1 - v0) * static_cast<float>(c.texture->pixel_height());
                if (targets > 0 || texels_x <= 0 || texels_y <= 0) {
                    most.scale = 1;
                    continue;
                }
                float scale = std::max((x1 - x0) * pixels_per_point / texels_x,
                                       (y1 - y0) * pixels_per_point / texels_y);
                bool covers = x0 <= view.left() && x1 >= view.right() && y0 <= view.bottom() &&
                              y1 >= view.top();
                most.scale = std::max(most.scale, scale);
                most.covers = most.covers || covers;
            }
        }
    }

    // How this frame draws the picture; scale 0 when not measured.
    [[nodiscard]] Drawn drawn(const Texture& t) const {
        auto it = std::find_if(drawn_.begin(), drawn_.end(),
                               [&](const auto& d) { return d.first == &t; });
        return it == drawn_.end() ? Drawn{} : it->second;
    }

    // The share of its size a picture goes up at this frame.
    [[nodiscard]] float upload_scale(const Texture& t) const {
        if (t.gpu_handle) return 1;  // up again: drawn larger than before
        Drawn d = drawn(t);
        // Below the screen's scale but for a hair's rounding: growing into place, it may be.
        if (!d.covers || d.scale < pixels_per_point_ * 0.98f) return 1;
        float share = std::min(1.f, std::max(d.scale, pixels_per_point_));
        return share < worth_shrinking ? share : 1.f;
    }

    [[nodiscard]] bool needs_upload(const Texture& t) const {
        if (!t.gpu_handle || t.gpu_version != t.version()) return true;
        return t.gpu_scale < 1 && drawn(t).scale > t.gpu_scale * 1.02f;
    }

    GLuint texture_for(const Texture* t) {
        if (!t) return white_;
        if (t->gpu_only) return target_for(*t).framebuffer ? t->gpu_handle : white_;
        if (!needs_upload(*t)) return t->gpu_handle;
        const Image& decoded = t->pixels();
        if (decoded.empty()) return 0;
        const float share = upload_scale(*t);
        int w = decoded.width, h = decoded.height;
        const std::uint8_t* data = decoded.rgba.data();
        // The smaller copy lives only until it is uploaded: its memory goes straight back.
        std::vector<std::uint8_t, BlockAllocator<std::uint8_t>> smaller;
        if (share < 1) {
            w = std::max(1, static_cast<int>(std::ceil(static_cast<float>(w) * share)));
            h = std::max(1, static_cast<int>(std::ceil(static_cast<float>(h) * share)));
            smaller.resize(static_cast<std::size_t>(w) * h * 4);
            decoded.shrink_into(w, h, smaller.data());
            data = smaller.data();
        }
        GLuint handle = t->gpu_handle;
        GLuint reused = handle ? 0 : kept_.take(w, h);
        if (reused) handle = reused;
        if (!handle) glGenTextures(1, &handle);
        glBindTexture(GL_TEXTURE_2D, handle);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        if (reused)
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, data);
        else
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, data);
        kept_.uploaded(handle, w, h);
        set_filtering();
        t->gpu_handle = handle;
        t->gpu_version = t->version();
        t->opaque = decoded.opaque;
        t->gpu_scale = share;
        t->release_pixels();
        return handle;
    }

    // The frame drawn last, kept in a texture of the screen's size: after a swap the screen's
    // own buffer holds nothing certain. False when the driver cannot give one; then every
    // frame is drawn whole, straight to the screen.
    bool keep_frame(int width, int height) {
        if (frame_.framebuffer && frame_.width == width && frame_.height == height) return true;
        drop_kept_frame();
        if (frame_failed_) return false;
        frame_.width = width;
        frame_.height = height;
        glGenTextures(1, &frame_texture_);
        glBindTexture(GL_TEXTURE_2D, frame_texture_);
        GLenum format = screen_format();
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, format,
                     GL_UNSIGNED_BYTE, nullptr);
        set_filtering(true);
        glGenFramebuffers(1, &frame_.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, frame_.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, frame_texture_,
                               0);
        glGenRenderbuffers(1, &frame_.stencil);
        glBindRenderbuffer(GL_RENDERBUFFER, frame_.stencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                  frame_.stencil);
        bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        if (!complete) {
            log("no kept frame of %dx%d: every frame is drawn whole", width, height);
            drop_kept_frame();
            frame_failed_ = true;
        }
        return complete;
    }

    void drop_kept_frame() {
        if (frame_.framebuffer) glDeleteFramebuffers(1, &frame_.framebuffer);
        if (frame_.stencil) glDeleteRenderbuffers(1, &frame_.stencil);
        if (frame_texture_) glDeleteTextures(1, &frame_texture_);
        frame_ = {};
        frame_texture_ = 0;
        frame_valid_ = false;
    }

    // The kept frame's channel order: the screen's own where the driver can give a texture that
    // (blue first on many screens). Laid out as the screen is, top row first and in its order,
    // the copy onto it is a copy of memory even for a GL that draws in software; else such a GL
    // shades every pixel of the copy, as much work as a whole-screen picture.
    static GLenum screen_format() {
        const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
        std::string_view have = extensions ? extensions : "";
        if (have.find("GL_EXT_texture_format_BGRA8888") == std::string_view::npos) return GL_RGBA;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        GLint read_format = 0;
        glGetIntegerv(GL_IMPLEMENTATION_COLOR_READ_FORMAT, &read_format);
        return read_format == GL_BGRA_EXT ? GL_BGRA_EXT : GL_RGBA;
    }

    // A context of GL ES 3 (the drivers give one for 2 where they can) copies between
    // framebuffers itself; on 2 an extension may.
    void find_blit() {
        const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
        int major = 0;
        if (version && std::sscanf(version, "OpenGL ES %d", &major) == 1 && major >= 3)
            blit_ = reinterpret_cast<Blit>(SDL_GL_GetProcAddress("glBlitFramebuffer"));
        const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
        std::string_view have = extensions ? extensions : "";
        if (!blit_ && have.find("GL_NV_framebuffer_blit") != std::string_view::npos)
            blit_ = reinterpret_cast<Blit>(SDL_GL_GetProcAddress("glBlitFramebufferNV"));
    }

    // Copies the kept frame onto the screen, pixel for pixel: by the driver's own copy where it
    // has one (a copy of memory, not a pass of the shader over every pixel), else by drawing it.
    void show_kept_frame(int width, int height) {
        if (blit_) {
            glBindFramebuffer(kReadFramebuffer, frame_.framebuffer);
            glBindFramebuffer(kDrawFramebuffer, 0);
            blit_(0, height, width, 0, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            return;
        }
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width, height);
        glDisable(GL_STENCIL_TEST);
        set_blending(false);
        use(plain_);
        set_view({{0, 0}, {1, 1}}, 1.f);
        const Vertex quad[4] = {{0, 0, 0, 1, 255, 255, 255, 255},
                                {1, 0, 1, 1, 255, 255, 255, 255},
                                {1, 1, 1, 0, 255, 255, 255, 255},
                                {0, 1, 0, 0, 255, 255, 255, 255}};
        glBindBuffer(GL_ARRAY_BUFFER, copy_vertices_);
        glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STREAM_DRAW);
        glBindTexture(GL_TEXTURE_2D, frame_texture_);
        point_attributes(0);
        glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, nullptr);
        glBindBuffer(GL_ARRAY_BUFFER, vertices_);
        set_blending(true);
    }

    Target& target_for(const Texture& t) {
        if (t.gpu_handle) {
            auto it = targets_.find(t.gpu_handle);
            if (it != targets_.end()) return it->second;
        }
        Target target;
        target.width = t.pixel_width();
        target.height = t.pixel_height();
        GLuint color = 0;
        glGenTextures(1, &color);
        glBindTexture(GL_TEXTURE_2D, color);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, target.width, target.height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, nullptr);
        set_filtering(t.nearest);
        glGenFramebuffers(1, &target.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
        glGenRenderbuffers(1, &target.stencil);
        glBindRenderbuffer(GL_RENDERBUFFER, target.stencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, target.width, target.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                  target.stencil);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            log("render target %dx%d is not complete", target.width, target.height);
        t.gpu_handle = color;
        return targets_[color] = target;
    }

    // GL ES 2 copies between framebuffers through an extension, where the driver has it.
    using Blit = void (*)(GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLbitfield,
                          GLenum);
    static constexpr GLenum kReadFramebuffer = 0x8CA8, kDrawFramebuffer = 0x8CA9;
    Blit blit_ = nullptr;
    GlRenderer* outer_ = nullptr;  // the renderer that was live before this one
    Program plain_, mask_;
    const Program* current_ = nullptr;
    GLint u_threshold_ = -1;  // the mask program's
    bool blending_ = true;
    bool attributes_once_ = false;  // the frame's vertices are pointed at once, not a batch
    Overdraw overdraw_;             // the frame's, its room kept from frame to frame
    std::vector<std::pair<const Texture*, Drawn>> drawn_;  // see measure_scales
    float pixels_per_point_ = 1;
    GLuint vertices_ = 0, indices_ = 0, white_ = 0, copy_vertices_ = 0;
    Target frame_;
    GLuint frame_texture_ = 0;
    bool frame_valid_ = false, frame_failed_ = false;
    size_t index_quads_ = 0;
    std::unordered_map<GLuint, Target> targets_;
    KeptTextures kept_;
};

}  // namespace

void request_readback(Ptr<Texture> target, std::function<void(Image)> deliver) {
    readbacks().emplace_back(std::move(target), std::move(deliver));
}

bool can_read_back() { return live_renderer != nullptr; }

bool readback_pending() { return !readbacks().empty(); }

unsigned link_shaders(const char* vertex, const char* fragment) {
    GLuint vs = compile(GL_VERTEX_SHADER, vertex);
    GLuint fs = compile(GL_FRAGMENT_SHADER, fragment);
    GLuint program = vs && fs ? glCreateProgram() : 0;
    if (program) {
        glAttachShader(program, vs);
        glAttachShader(program, fs);
        glBindAttribLocation(program, 0, "a_position");
        glBindAttribLocation(program, 1, "a_uv");
        glBindAttribLocation(program, 2, "a_color");
        glLinkProgram(program);
    }
    // The program keeps what it linked; shaders flagged here go when it goes (0 is ignored).
    glDeleteShader(vs);
    glDeleteShader(fs);
    if (!program) return 0;
    // Deleting a program that failed takes the shaders attached to it along.
    return checked(program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, glDeleteProgram,
                   "shader program");
}

std::unique_ptr<Renderer> Renderer::create(RendererUses uses) {
    auto r = std::make_unique<GlRenderer>();
    if (!r->init(uses)) return nullptr;
    return r;
}

}  // namespace engine
