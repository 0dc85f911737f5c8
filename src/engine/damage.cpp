#include "engine/damage.hpp"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

std::uint64_t bits(float f) {
    std::uint32_t b = 0;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

// A texture counts by its address, its GPU handle (a new texture at an old address has none
// yet) and its version (a canvas painted in place).
std::uint64_t texture_handle(const Texture* t) {
    return t ? (std::uint64_t{t->gpu_handle} << 32) | t->version() : 0;
}

Rect merged(const Rect& a, const Rect& b) {
    float x0 = std::min(a.left(), b.left()), x1 = std::max(a.right(), b.right());
    float y0 = std::min(a.bottom(), b.bottom()), y1 = std::max(a.top(), b.top());
    return {{x0, y0}, {x1 - x0, y1 - y0}};
}

float area(const Rect& r) { return r.size.width * r.size.height; }

bool touch(const Rect& a, const Rect& b) {
    return a.left() <= b.right() && b.left() <= a.right() && a.bottom() <= b.top() &&
           b.bottom() <= a.top();
}

// Overlapping parts become one; then, while there are too many, the two whose union adds least.
std::vector<Rect> merge(std::vector<Rect> parts) {
    for (bool again = true; again;) {
        again = false;
        for (std::size_t i = 0; i < parts.size() && !again; ++i)
            for (std::size_t j = i + 1; j < parts.size(); ++j)
                if (touch(parts[i], parts[j])) {
                    parts[i] = merged(parts[i], parts[j]);
                    parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(j));
                    again = true;
                    break;
                }
    }
    while (parts.size() > FrameRecord::max_parts) {
        std::size_t best_i = 0, best_j = 1;
        float best = 1e30f;
        for (std::size_t i = 0; i < parts.size(); ++i)
            for (std::size_t j = i + 1; j < parts.size(); ++j) {
                float added = area(merged(parts[i], parts[j])) - area(parts[i]) - area(parts[j]);
                if (added < best) best = added, best_i = i, best_j = j;
            }
        parts[best_i] = merged(parts[best_i], parts[best_j]);
        parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(best_j));
    }
    return parts;
}

}  // namespace

FrameRecord::FrameRecord(const Canvas& canvas, Rect view, int width, int height)
    : vertices_(canvas.vertices()), view_(view), width_(width), height_(height), drawn_(true) {
    for (const DrawCommand& c : canvas.commands()) {
        Meaning m = {(std::uint64_t{c.kind} << 32) | std::uint64_t{c.clear},
                     bits(c.threshold),
                     reinterpret_cast<std::uintptr_t>(c.texture),
                     texture_handle(c.texture),
                     reinterpret_cast<std::uintptr_t>(c.target.get()),
                     texture_handle(c.target.get()),
                     (bits(c.view.origin.x) << 32) | bits(c.view.origin.y),
                     (bits(c.view.size.width) << 32) | bits(c.view.size.height),
                     c.kind == DrawCommand::quads ? 0 : std::uint64_t{c.count}};
        targets_ = targets_ || c.kind == DrawCommand::target_begin;
        commands_.push_back({m, c.first, c.count});
    }
}

std::optional<std::vector<Rect>> FrameRecord::changes_to(const FrameRecord& next) const {
    if (!drawn_ || !next.drawn_ || !(view_ == next.view_) || width_ != next.width_ ||
        height_ != next.height_)
        return std::nullopt;
    std::vector<Rect> parts;
    // The quads of a batch from `from` on.
    auto add_quads = [&parts](const std::vector<Vertex>& v, const Command& c, std::uint32_t from) {
        for (std::uint32_t q = from; q + 4 <= c.count; q += 4)
            parts.push_back(quad_bounds(&v[c.first + q]));
    };
    // The commands that mean the same from the start and from the end are paired; between
    // them, where something came or went (a picture faded in or out), every quad is new.
    const std::size_t n = commands_.size(), m = next.commands_.size();
    auto same = [&](std::size_t i, std::size_t j) {
        return commands_[i].meaning == next.commands_[j].meaning;
    };
    std::size_t head = 0, tail = 0;
    while (head < n && head < m && same(head, head)) ++head;
    while (tail < n - head && tail < m - head && same(n - 1 - tail, m - 1 - tail)) ++tail;
    for (std::size_t i = head; i < n - tail; ++i) {
        if (commands_[i].meaning[0] >> 32 != DrawCommand::quads) return std::nullopt;
        add_quads(vertices_, commands_[i], 0);
    }
    for (std::size_t j = head; j < m - tail; ++j) {
        if (next.commands_[j].meaning[0] >> 32 != DrawCommand::quads) return std::nullopt;
        add_quads(next.vertices_, next.commands_[j], 0);
    }
    auto paired = [&](std::size_t i, std::size_t j) {
        const Command &was = commands_[i], &now = next.commands_[j];
        if (now.meaning[0] >> 32 != DrawCommand::quads) return;
        // Quad by quad; where one batch is longer, its extra quads. A region no differing quad
        // touches meets the same quads in the same order in both frames.
        std::uint32_t common = std::min(was.count, now.count);
        for (std::uint32_t q = 0; q + 4 <= common; q += 4) {
            const Vertex* a = &vertices_[was.first + q];
            const Vertex* b = &next.vertices_[now.first + q];
            if (std::memcmp(a, b, 4 * sizeof(Vertex)) == 0) continue;
            parts.push_back(quad_bounds(a));
            parts.push_back(quad_bounds(b));
        }
        add_quads(vertices_, was, common);
        add_quads(next.vertices_, now, common);
    };
    for (std::size_t i = 0; i < head; ++i) paired(i, i);
    for (std::size_t k = 0; k < tail; ++k) paired(n - 1 - k, m - 1 - k);
    if (parts.empty()) return parts;
    // What is drawn into textures is not on the screen where its vertices lie.
    if (targets_ || next.targets_) return std::nullopt;
    // A pixel's worth around each part, for the edge pixels a quad touches but does not cover.
    float margin = 2 * view_.size.width / static_cast<float>(width_);
    for (Rect& r : parts) {
        r = {{r.left() - margin, r.bottom() - margin},
             {r.size.width + 2 * margin, r.size.height + 2 * margin}};
        float x0 = std::max(r.left(), view_.left()), x1 = std::min(r.right(), view_.right());
        float y0 = std::max(r.bottom(), view_.bottom()), y1 = std::min(r.top(), view_.top());
        r = {{x0, y0}, {std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)}};
    }
    std::erase_if(parts, [](const Rect& r) { return area(r) <= 0; });
    if (parts.empty()) return parts;
    parts = merge(std::move(parts));
    float covered = 0;
    for (const Rect& r : parts) covered += area(r);
    // Past half the screen, drawing it whole costs about as much and sets up less.
    if (covered > area(view_) / 2) return std::nullopt;
    return parts;
}

}  // namespace engine
