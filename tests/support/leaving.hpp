// Leaving whatever scene runs as a child would: by the back button it shows, or by the device's
// back key. Shared by the tests that go into every scene and must come out of it again.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "engine/button.hpp"
#include "engine/input.hpp"
#include "engine/inspect.hpp"
#include "engine/node.hpp"
#include "engine/scroll_view.hpp"
#include "engine/stage.hpp"

namespace test {

enum class Way { button, key };
inline const char* way_name(Way w) { return w == Way::button ? "back button" : "back key"; }

inline void step_seconds(double seconds) {
    int frames = static_cast<int>(seconds * 60 + 0.5);
    for (int i = 0; i < frames; ++i) engine::stage().step(1.0 / 60);
}

// The buttons a child reads as "out of here", by picture name: a dialog's close button or a
// how-to's continue, then the scene's own back, "kembali", exit and home buttons.
inline bool is_close(std::string_view base) {
    return base.starts_with("b_close") || base.starts_with("b_lanjut");
}
inline bool is_way_out(std::string_view base) {
    for (std::string_view prefix : {"b_back", "b_kembali", "b_keluar", "b_home"})
        if (base.starts_with(prefix)) return true;
    return false;
}

inline std::string_view base_name(std::string_view picture) {
    return picture.substr(picture.rfind('/') + 1);
}

// What a node shows, or else the first thing its children show (a button shows its picture).
inline std::string shows_what(const engine::Node* n) {
    if (auto d = n->describe(); !d.what.empty()) return std::string(d.what);
    for (const auto& kid : n->children())
        if (std::string what = shows_what(kid.get()); !what.empty()) return what;
    return {};
}

// The buttons of the scene a child cannot press though they are meant to be seen: a way out
// (close, back, home) whose centre lies off the screen, or any button that the screen's edge
// cuts past its centre. A layout made for 16:9 that puts a button at a fixed spot near the
// side loses it at 4:3. Buttons wholly off the screen (they slide in) and those in a scroll or
// page view (it brings them in) are not counted, unless they are ways out.
inline std::vector<std::string> out_of_reach() {
    std::vector<std::string> out;
    const engine::Rect visible = engine::visible_area();
    auto walk = [&](auto& self, const engine::Node* n, const engine::Affine& parent,
                    bool scrolled) -> void {
        if (!n->visible() || n->scale_x() == 0 || n->scale_y() == 0) return;
        const engine::Affine t = parent * n->to_parent();
        const engine::Rect box = engine::transform_rect(t, {{0, 0}, n->content_size()});
        if (!visible.contains(box.centre())) {
            auto d = n->describe();
            const bool way_out = d.kind == "picture" &&
                                 (is_way_out(base_name(d.what)) || is_close(base_name(d.what)));
            const bool cut =
                dynamic_cast<const engine::Button*>(n) && !scrolled && box.intersects(visible);
            if (way_out || cut) out.push_back(shows_what(n));
        }
        scrolled = scrolled || dynamic_cast<const engine::ScrollView*>(n);
        for (const auto& kid : n->children()) self(self, kid.get(), t, scrolled);
    };
    if (const engine::Node* scene = engine::stage().scene())
        walk(walk, scene, engine::Affine{}, false);
    return out;
}

// The topmost shown button whose picture passes `test`, if the scene shows one.
inline bool shown_button(bool (*test)(std::string_view), engine::Rect* box) {
    bool found = false;
    for (const engine::ShownNode& s : engine::shown_nodes()) {
        auto d = s.node->describe();
        if (d.kind != "picture") continue;
        if (test(base_name(d.what))) {
            *box = s.box;
            found = true;
        }
    }
    return found;
}

inline void tap_at(engine::Vec2 at) {
    engine::stage().touch_began(0, at);
    engine::stage().step(1.0 / 60);
    engine::stage().touch_ended(0, at);
    engine::stage().step(1.0 / 60);
}

enum class Left {
    yes,        // another scene was asked for
    stuck,      // the way out was pressed and nothing came of it
    no_button,  // the scene shows no back button (a song before its end) and touches did nothing
};

// Presses the way out and waits until another scene is asked for.
inline Left leave(Way way, double patience = 4) {
    engine::Stage& stage = engine::stage();
    const engine::Scene* before = stage.scene();
    if (way == Way::button) {
        engine::Rect box;
        // A notice or a tutorial over the scene is closed first, as a child would.
        for (int dialogs = 0; dialogs < 3 && shown_button(is_close, &box); ++dialogs) {
            tap_at(box.centre());
            step_seconds(1);
        }
        bool has_button = shown_button(is_way_out, &box);
        if (has_button) {
            // A button that is deaf for a moment (a how-to still playing) is pressed again.
            for (int presses = 0; presses < 3 && stage.scene() == before && !stage.changing();
                 ++presses) {
                if (presses > 0) step_seconds(1.5);
                if (!shown_button(is_way_out, &box)) break;
                tap_at(box.centre());
            }
        } else {
            // A scene with no back button (the capsule) is left by touches on it.
            for (int taps = 0; taps < 4 && stage.scene() == before && !stage.changing(); ++taps) {
                tap_at(engine::visible_area().centre());
                step_seconds(1.5);
            }
        }
        if (stage.scene() == before && !stage.changing() && !has_button) return Left::no_button;
    } else {
        // The back key first closes what lies open over a scene (a picker, an overlay), so
        // a child presses it again.
        for (int presses = 0; presses < 3 && stage.scene() == before && !stage.changing();
             ++presses) {
            stage.key_pressed(engine::Key::back);
            stage.key_released(engine::Key::back);
            step_seconds(1);
        }
    }
    for (int f = 0; f < patience * 60; ++f) {
        if (stage.scene() != before || stage.changing()) return Left::yes;
        stage.step(1.0 / 60);
    }
    return Left::stuck;
}

// What the screen shows, a line a node, for a failure's message.
inline std::string screen_listing() {
    std::string out;
    for (const engine::ShownNode& s : engine::shown_nodes()) {
        auto d = s.node->describe();
        char at[64];
        std::snprintf(at, sizeof at, " at %.0f,%.0f\n", s.box.centre().x, s.box.centre().y);
        out += "  " + std::string(d.kind) + " " + std::string(d.what) + at;
    }
    return out;
}

// The first layer of type T in the running scene's tree, if any.
template <class T>
T* find_layer(engine::Node* from = nullptr) {
    if (!from) from = engine::stage().scene();
    if (!from) return nullptr;
    if (auto* t = dynamic_cast<T*>(from)) return t;
    for (auto& c : from->children())
        if (T* t = find_layer<T>(c.get())) return t;
    return nullptr;
}

}  // namespace test
