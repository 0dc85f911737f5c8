// What a child sees going wrong on a screen shape the layout was not drawn for, read from the
// running scene's tree: buttons, words and pictures cut by the screen's edge, words running off
// the plate they stand on, scroll content that cannot all be brought into view, buttons on top
// of one another or hidden under a picture, and words too small to read.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/button.hpp"
#include "engine/image.hpp"
#include "engine/label.hpp"
#include "engine/node.hpp"
#include "engine/scroll_view.hpp"
#include "engine/sprite.hpp"
#include "engine/stage.hpp"
#include "support/word_pictures.hpp"

namespace test {

// Pictures drawn to bleed past the screen's edge: backdrops, ornaments, the sky and what
// drifts across it, the songs' animated scenes and their lyric band, the fruit thrown in from
// below, the fish that swim in past one edge and out past the other, the light turning behind
// a win and the fireworks of a served order. An entry is a word of a picture's name ("bg" names
// "hp/bg_2.png"), or a folder when it ends in '/'.
inline constexpr std::string_view may_bleed[] = {
    "bg",
    "background",
    "ornament",
    "awan",
    "cloud",
    "hill",
    "sun",
    "sky",
    "rays",
    "balloon",
    "gelembung",
    "penanda",
    "file_anim/",
    "game/fruit/buah/",
    "game/pancing/ikan/",
    "cahaya",
    "partikel/",
};

// Marks that answer a tap for a moment, drawn over the answer that was tapped, and notices that
// pop up over a chooser for a moment and go by themselves.
inline constexpr std::string_view may_cover[] = {"icon_win_lose/", "notif/"};

// Pictures that travel in past an edge to their places (the picture quiz's carriers slide in
// from the side): held to the screen once they have come to rest.
inline constexpr std::string_view may_come_in[] = {"menguji/jenis/"};

struct LayoutRules {
    bool check_text_size = false;  // only at 1280x720, where the rule is measured
    std::span<const std::string_view> bleed = may_bleed;
    std::span<const std::string_view> cover = may_cover;
    std::span<const std::string_view> come_in = may_come_in;
};

namespace layout_detail {

constexpr float slack = 2;  // design points: rounding and anti-aliasing, not a fault

inline bool inside(const engine::Rect& inner, const engine::Rect& outer, float by = slack) {
    return inner.left() >= outer.left() - by && inner.right() <= outer.right() + by &&
           inner.bottom() >= outer.bottom() - by && inner.top() <= outer.top() + by;
}

inline engine::Rect meet(const engine::Rect& a, const engine::Rect& b) {
    float l = std::max(a.left(), b.left()), r = std::min(a.right(), b.right());
    float bo = std::max(a.bottom(), b.bottom()), t = std::min(a.top(), b.top());
    return {{l, bo}, {std::max(0.f, r - l), std::max(0.f, t - bo)}};
}

inline float area(const engine::Rect& r) { return r.size.width * r.size.height; }

// A picture path's own name without folders or the extension, and each of its folders.
inline bool bleeds(std::string_view picture, std::span<const std::string_view> list) {
    for (std::string_view entry : list) {
        if (entry.ends_with('/')) {
            if (picture.starts_with(entry) ||
                picture.find("/" + std::string(entry)) != std::string_view::npos)
                return true;
            continue;
        }
        size_t from = 0;
        while (from < picture.size()) {
            size_t end = picture.find_first_of("/._", from);
            if (end == std::string_view::npos) end = picture.size();
            std::string_view part = picture.substr(from, end - from);
            // A word of the name: "bg" in "hp/bg_2.png", "awan" in "awan1.png".
            if (part.starts_with(entry) &&
                std::all_of(part.begin() + static_cast<long>(entry.size()), part.end(),
                            [](char c) { return c >= '0' && c <= '9'; }))
                return true;
            from = end + 1;
        }
    }
    return false;
}

struct Seen {
    const engine::Node* node;
    engine::Rect box;   // scene points
    engine::Rect clip;  // what clipping ancestors and the screen leave of it
    float scale_y;      // world scale, for text size
    bool in_scroll;     // inside a scroll or page view
    bool swallowed;     // it or an ancestor (below the scene's own layer) swallows touches
    float opacity;
};

inline bool swallows(const engine::Node* n) {
    for (const auto& l : n->listeners())
        if (auto* t = dynamic_cast<const engine::TouchListener*>(l.get()); t && t->swallow)
            return true;
    return false;
}

// A dialog or overlay below the scene's top layers that takes every touch on its box: what
// is drawn before it there is out of play while it shows.
struct TouchTaker {
    const engine::Node* node;
    engine::Rect box;
    size_t drawn_after;  // the number of seen nodes drawn before it
};

// Shown nodes in drawing order, with the clip each stands under; and, when asked, the layers
// that take every touch.
inline std::vector<Seen> seen_nodes(std::vector<TouchTaker>* takers = nullptr) {
    std::vector<Seen> out;
    const engine::Rect visible = engine::visible_area();
    auto walk = [&](auto& self, const engine::Node* n, const engine::Affine& parent,
                    engine::Rect clip, bool scrolled, bool swallowed, int depth) -> void {
        if (!n->visible() || n->scale_x() == 0 || n->scale_y() == 0) return;
        const engine::Affine t = parent * n->to_parent();
        const engine::Rect box = engine::transform_rect(t, {{0, 0}, n->content_size()});
        // The scene and its top layers take every touch of a game; a deeper swallower is an
        // overlay or a dialog.
        swallowed = swallowed || (depth >= 2 && swallows(n));
        if (takers && depth >= 2 && swallows(n)) takers->push_back({n, box, out.size()});
        const bool view = dynamic_cast<const engine::ScrollView*>(n) != nullptr;
        const auto& kids = n->children();
        size_t i = 0;
        engine::Rect kid_clip = view ? meet(clip, box) : clip;
        for (; i < kids.size() && kids[i]->z() < 0; ++i)
            self(self, kids[i].get(), t, kid_clip, scrolled || view, swallowed, depth + 1);
        const bool button = dynamic_cast<const engine::Button*>(n) != nullptr;
        if (button || !n->describe().kind.empty()) {
            // Words are judged by their letters, not by the box they may wrap in.
            engine::Rect drawn = box;
            if (auto* l = dynamic_cast<const engine::Label*>(n))
                drawn = engine::transform_rect(t, l->ink_box());
            engine::Rect shown = meet(drawn, clip);
            if (area(shown) > 0 || (drawn.size.width == 0 && visible.contains(drawn.centre())))
                out.push_back({n, drawn, clip, std::hypot(t.c, t.d), scrolled, swallowed,
                               n->drawn_opacity()});
        }
        for (; i < kids.size(); ++i)
            self(self, kids[i].get(), t, kid_clip, scrolled || view, swallowed, depth + 1);
    };
    if (const engine::Node* scene = engine::stage().scene())
        walk(walk, scene, engine::Affine{}, visible, false, false, 0);
    return out;
}

inline std::string name_of(const engine::Node* n) {
    if (auto* b = dynamic_cast<const engine::Button*>(n)) return "button " + b->picture();
    auto d = n->describe();
    // Forty bytes or a little less, never cutting a letter in two.
    size_t cut = std::min<size_t>(d.what.size(), 40);
    while (cut < d.what.size() && cut > 0 &&
           (static_cast<unsigned char>(d.what[cut]) & 0xc0) == 0x80)
        --cut;
    std::string what(d.what.substr(0, cut));
    for (char& c : what)
        if (c == '\n') c = ' ';
    return d.kind == "text" ? "text \"" + what + "\"" : std::string(d.kind) + " " + what;
}

inline bool within_button(const engine::Node* n) {
    for (const engine::Node* up = n->parent(); up; up = up->parent())
        if (dynamic_cast<const engine::Button*>(up)) return true;
    return false;
}

inline bool descends(const engine::Node* n, const engine::Node* from) {
    for (; n; n = n->parent())
        if (n == from) return true;
    return false;
}

// The pack's pictures as pixels, each read once.
inline const engine::Image& pixels(const std::string& picture) {
    static std::map<std::string, engine::Image> images;
    auto [it, fresh] = images.try_emplace(picture);
    if (fresh)
        it->second = engine::Image::load_png(std::filesystem::path(LIRASENA_RES) / picture)
                         .value_or(engine::Image{});
    return it->second;
}

// Whether `picture`, drawn over the box of `n`, is opaque at the scene point `p`. A picture
// that is no file of its own (a sheet's frame) counts as opaque over its whole box.
inline bool opaque_at(const engine::Node* n, const std::string& picture, engine::Vec2 p) {
    if (picture.empty()) return false;
    const engine::Vec2 local = n->to_node_space(p);
    const engine::Size size = n->content_size();
    if (local.x < 0 || local.y < 0 || local.x >= size.width || local.y >= size.height) return false;
    const engine::Image& image = pixels(picture);
    if (image.empty()) return true;
    const int px = static_cast<int>(local.x / size.width * static_cast<float>(image.width));
    const int py = static_cast<int>((1 - local.y / size.height) * static_cast<float>(image.height));
    return image.pixel(std::clamp(px, 0, image.width - 1), std::clamp(py, 0, image.height - 1)).a >
           64;
}

// The share of what `button` draws in `box` that `cover` hides, sampled every `step` points.
inline float hidden_share(const engine::Node* button, const std::string& button_picture,
                          const engine::Node* cover, const std::string& cover_picture,
                          const engine::Rect& box, float step = 6) {
    int all = 0, hidden = 0;
    for (float x = box.left() + step / 2; x < box.right(); x += step)
        for (float y = box.bottom() + step / 2; y < box.top(); y += step) {
            if (!opaque_at(button, button_picture, {x, y})) continue;
            ++all;
            hidden += opaque_at(cover, cover_picture, {x, y});
        }
    return all > 0 ? static_cast<float>(hidden) / static_cast<float>(all) : 0;
}

// No action moves or scales it or anything it stands in.
inline bool at_rest(const engine::Node* n) {
    for (; n; n = n->parent())
        if (n->running_actions() > 0) return false;
    return true;
}

inline std::string where(const engine::Rect& r) {
    char s[80];
    std::snprintf(s, sizeof s, " [%.0f,%.0f %.0fx%.0f]", r.left(), r.bottom(), r.size.width,
                  r.size.height);
    return s;
}

// The box of the plate a text stands on: the nearest ancestor that shows a picture.
inline const engine::Node* plate_of(const engine::Node* n) {
    for (const engine::Node* up = n->parent(); up; up = up->parent()) {
        if (dynamic_cast<const engine::Button*>(up)) return up;
        if (auto* s = dynamic_cast<const engine::Sprite*>(up); s && !s->picture().empty())
            return up;
        if (dynamic_cast<const engine::ScrollView*>(up)) return nullptr;
    }
    return nullptr;
}

}  // namespace layout_detail

// Every fault on the screen now, one line each, naming the node and the rule.
inline std::vector<std::string> layout_findings(const LayoutRules& rules = {}) {
    using namespace layout_detail;
    std::vector<std::string> out;
    const engine::Rect visible = engine::visible_area();
    std::vector<TouchTaker> takers;
    const std::vector<Seen> seen = seen_nodes(&takers);
    auto picture_of = [](const engine::Node* n) -> std::string {
        if (auto* b = dynamic_cast<const engine::Button*>(n)) return b->picture();
        auto d = n->describe();
        return d.kind == "picture" ? std::string(d.what) : std::string();
    };

    for (const Seen& s : seen) {
        const engine::Node* n = s.node;
        const bool button = dynamic_cast<const engine::Button*>(n) != nullptr;
        const auto* label = dynamic_cast<const engine::Label*>(n);
        if (s.opacity <= 0.01f && !button) continue;
        if (label && label->text().find_first_not_of(" \n") == std::string::npos) continue;
        const bool content = !button && !label && !within_button(n) &&
                             !bleeds(picture_of(n), rules.bleed) &&
                             (at_rest(n) || !bleeds(picture_of(n), rules.come_in));

        // Cut by the screen's edge (inside a scroll view, by the view's edge: it brings the
        // rest in, so only the view itself must be on screen).
        if ((button || label || content) && !s.in_scroll && !inside(s.box, visible))
            out.push_back(name_of(n) + " runs past the visible area" + where(s.box));

        if (label) {
            if (label->overflows()) out.push_back(name_of(n) + " does not fit its box");
            if (const engine::Node* plate = plate_of(n)) {
                const engine::Rect pbox =
                    engine::transform_rect(plate->to_world(), {{0, 0}, plate->content_size()});
                if (!inside(s.box, pbox, 4) && s.box.intersects(pbox))
                    out.push_back(name_of(n) + " runs past its plate " + name_of(plate) +
                                  where(s.box) + " on" + where(pbox));
            }
            if (rules.check_text_size) {
                const float px = label->style().size * s.scale_y * engine::stage().pixel_scale();
                if (px < smallest_text_px - 0.5f) {
                    char size[32];
                    std::snprintf(size, sizeof size, " is drawn at %.0f px", px);
                    out.push_back(name_of(n) + size);
                }
            }
        }
        // Words drawn into a picture are held to the scale they were measured at, once the
        // picture has come to rest.
        if (rules.check_text_size && !label && !button) {
            const std::string picture = picture_of(n);
            const WordPicture* words = picture.empty() ? nullptr : word_picture(picture);
            if (words && words->scale > 0 && s.scale_y < words->scale - 0.005f && at_rest(n)) {
                char scale[80];
                std::snprintf(scale, sizeof scale,
                              " is drawn at scale %.2f, its words held at %.2f", s.scale_y,
                              words->scale);
                out.push_back(name_of(n) + scale);
            }
        }
    }

    // Buttons on one another, or under a picture drawn over their middle.
    for (size_t i = 0; i < seen.size(); ++i) {
        const auto* b = dynamic_cast<const engine::Button*>(seen[i].node);
        if (!b || !b->enabled() || seen[i].opacity <= 0.01f) continue;
        const engine::Rect mine = meet(seen[i].box, seen[i].clip);
        if (!b->hears(mine.centre())) continue;
        // Under a dialog that takes the touches, it is out of play: nothing can cover it.
        if (std::any_of(takers.begin(), takers.end(), [&](const TouchTaker& t) {
                return t.drawn_after > i && !descends(b, t.node) && t.box.contains(mine.centre());
            }))
            continue;
        for (size_t j = i + 1; j < seen.size(); ++j) {
            const Seen& o = seen[j];
            if (descends(o.node, b) || o.swallowed) continue;
            const engine::Rect theirs = meet(o.box, o.clip);
            if (auto* ob = dynamic_cast<const engine::Button*>(o.node)) {
                if (!ob->enabled() || !ob->hears(theirs.centre()) || o.opacity <= 0.01f) continue;
                float overlap = area(meet(mine, theirs));
                if (overlap > 0.05f * std::min(area(mine), area(theirs)))
                    out.push_back(name_of(b) + " and " + name_of(ob) + " overlap" + where(mine) +
                                  where(theirs));
                continue;
            }
            if (o.opacity <= 0.01f || within_button(o.node)) continue;
            const auto what = o.node->describe();
            const float on_button = area(meet(theirs, mine));
            if (what.kind == "text") {
                // Words of their own (not a caption on the button) that run over a button.
                if (on_button > 0.1f * area(mine) && on_button < 0.5f * area(theirs))
                    out.push_back(name_of(o.node) + " runs over " + name_of(b) + where(theirs) +
                                  where(mine));
                continue;
            }
            if (what.kind != "picture" || bleeds(what.what, rules.cover)) continue;
            // A tab tucked behind its own panel shows the part a finger takes.
            if (descends(b, o.node)) continue;
            // A badge, a lock or what a bowl holds lies mostly on the button; a picture over its
            // middle and most of it, that reaches well beyond it, hides it, where its pixels
            // (not only its box: a thin line drawn across a box hides nothing) hide a fifth of
            // the button.
            if (theirs.contains(mine.centre()) && on_button > 0.5f * area(mine) &&
                on_button < 0.5f * area(theirs) &&
                hidden_share(b, b->picture(), o.node, std::string(what.what), mine) > 0.2f)
                out.push_back(name_of(b) + " is covered by " + name_of(o.node) + where(mine));
        }
    }

    // Scroll content that lies beyond what scrolls.
    auto views = [&](auto& self, const engine::Node* n) -> void {
        if (!n->visible()) return;
        if (auto* v = dynamic_cast<const engine::ScrollView*>(n); v && n->shown()) {
            const engine::Node* c = v->content();
            const engine::Rect room{{0, 0}, c->content_size()};
            auto reach = [&](auto& me, const engine::Node* k, const engine::Affine& t) -> void {
                if (!k->visible() || k->scale_x() == 0 || k->scale_y() == 0) return;
                const engine::Affine kt = t * k->to_parent();
                const bool shows =
                    dynamic_cast<const engine::Button*>(k) || !k->describe().kind.empty();
                engine::Rect box = engine::transform_rect(kt, {{0, 0}, k->content_size()});
                if (auto* l = dynamic_cast<const engine::Label*>(k))
                    box = engine::transform_rect(kt, l->ink_box());
                if (shows && box.size.width > 0 && !inside(box, room, 4)) {
                    out.push_back(name_of(k) + " lies beyond what its scroll view brings in" +
                                  where(box) + " of" + where(room));
                    return;
                }
                if (dynamic_cast<const engine::ScrollView*>(k)) return;
                for (const auto& kid : k->children()) me(me, kid.get(), kt);
            };
            for (const auto& kid : c->children()) reach(reach, kid.get(), engine::Affine{});
            const engine::Rect vbox =
                engine::transform_rect(v->to_world(), {{0, 0}, v->content_size()});
            if (!inside(vbox, visible) && vbox.intersects(visible))
                out.push_back("a scroll view runs past the visible area" + where(vbox));
        }
        for (const auto& kid : n->children()) self(self, kid.get());
    };
    if (const engine::Node* scene = engine::stage().scene()) views(views, scene);
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

}  // namespace test
