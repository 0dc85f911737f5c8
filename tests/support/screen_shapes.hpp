// The three shapes every screen is played at, 16:9, 20:9 and 4:3, for tests that take them as
// parameters and for those that go through them in turn.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/stage.hpp"

namespace test {

struct ScreenSize {
    int width, height;
};
inline void PrintTo(const ScreenSize& s, std::ostream* out) { *out << s.width << "x" << s.height; }
inline const ScreenSize screen_sizes[] = {{1280, 720}, {1600, 720}, {1024, 768}};
inline std::string size_name(const ::testing::TestParamInfo<ScreenSize>& size) {
    return std::to_string(size.param.width) + "x" + std::to_string(size.param.height);
}

// `play` at each shape in turn, the screen set to it; a failure names the shape.
inline void at_every_screen_shape(const std::function<void()>& play) {
    for (const ScreenSize& s : screen_sizes) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        engine::stage().set_screen_size(s.width, s.height);
        play();
    }
}

}  // namespace test
