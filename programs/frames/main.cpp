// lirasena-frames: plays an animated scene from the pack and lays chosen moments side by
// side in one picture, drawn offscreen with the engine itself, to look at motion in review.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/animation.hpp"
#include "engine/canvas.hpp"
#include "engine/files.hpp"
#include "engine/stage.hpp"
#include "engine/window.hpp"

namespace fs = std::filesystem;
using namespace engine;

namespace {

int usage() {
    std::fputs(
        "usage: lirasena-frames [--res DIR] [--width PX] [--columns N] [--loop]\n"
        "                       FILE.csb ANIMATION OUT.png SECONDS...\n"
        "Draws the scene, white behind it, at each time after the animation starts.\n",
        stderr);
    return 2;
}

// Nothing is clipped here, so the caller must make the sheet large enough for every cell it
// pastes.
void paste(Image& sheet, const Image& shot, int x0, int y0) {
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x) sheet.set_pixel(x0 + x, y0 + y, shot.pixel(x, y));
}

constexpr double kStep = 1.0 / 60;

// The box around what the scene draws at each of the moments, with a margin, in its own points.
Rect moments_box(AnimatedNode& scene, const std::string& animation, bool loop,
                 const std::vector<double>& times) {
    // This runs the passed scene's own timeline and leaves it at the last moment, so main draws
    // with a second, freshly loaded node.
    scene.timeline()->play(animation, loop);
    Rect box;
    double now = 0;
    for (double at : times) {
        // Half a step of slack picks the nearest step and absorbs rounding in the running sum:
        // 0.02 s takes one step, since 0.0167 + 0.0083 is no longer below it. Time never runs
        // back, so the moments should ascend; one earlier than its predecessor gets the
        // predecessor's pose.
        while (now + kStep / 2 < at) {
            scene.timeline()->advance(kStep);
            now += kStep;
        }
        box = united(box, scene.drawn_box());
    }
    if (box.size.width <= 0 || box.size.height <= 0) return {};
    // The margin is 4% of the longer side, added on each side: a box of 200 by 500 gets 20 and
    // comes back as 240 by 540.
    const float margin = 0.04f * std::max(box.size.width, box.size.height);
    return {{box.left() - margin, box.bottom() - margin},
            {box.size.width + 2 * margin, box.size.height + 2 * margin}};
}

}  // namespace

int main(int argc, char** argv) {
    // Two levels up from the running binary, so /x/bin/lirasena-frames looks in /x/res. The link
    // in /proc ties this default to Linux.
    fs::path res = fs::canonical("/proc/self/exe").parent_path().parent_path() / "res";
    int width = 300, columns = 6;
    bool loop = false;
    std::vector<std::string> rest;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--res" && i + 1 < argc) {
            res = argv[++i];
        } else if (a == "--width" && i + 1 < argc) {
            width = std::atoi(argv[++i]);
        } else if (a == "--columns" && i + 1 < argc) {
            columns = std::atoi(argv[++i]);
        } else if (a == "--loop") {
            loop = true;
        } else {
            rest.push_back(a);
        }
    }
    // The four words are the scene, the animation, the picture and at least one time, so count
    // below is 1 or more. atoi gives 0 for text that is no number, and these limits turn that away
    // too.
    if (rest.size() < 4 || width < 32 || columns < 1) return usage();
    files().add_search_path(res);
    std::vector<double> times;
    for (size_t i = 3; i < rest.size(); ++i) times.push_back(std::atof(rest[i].c_str()));
    const int count = static_cast<int>(times.size());

    // A scene of no size of its own (a runner that stands about its centre) is framed around
    // what it draws at the chosen moments, so the frames show all of its motion.
    auto probe = load_animation(rest[0]);
    if (!probe->timeline()->has_animation(rest[1])) {
        std::fprintf(stderr, "lirasena-frames: %s has no animation %s\n", rest[0].c_str(),
                     rest[1].c_str());
        return 1;
    }
    Size size = probe->content_size();
    Vec2 origin{};
    if (size.width <= 0 || size.height <= 0) {
        Rect box = moments_box(*probe, rest[1], loop, times);
        if (box.size.width <= 0 || box.size.height <= 0) {
            std::fprintf(stderr, "lirasena-frames: %s draws nothing in %s\n", rest[0].c_str(),
                         rest[1].c_str());
            return 1;
        }
        size = box.size;
        origin = box.origin;
    }
    int height = static_cast<int>(width * size.height / size.width);
    std::string error;
    auto window = Window::open({.width = width, .height = height, .offscreen = true}, &error);
    if (!window) {
        std::fprintf(stderr, "lirasena-frames: %s\n", error.c_str());
        return 1;
    }
    stage().set_design_size(size);
    stage().set_screen_size(width, height);
    auto scene = Scene::create();
    scene->add(ColorLayer::create(Color::white(), size));
    auto node = load_animation(rest[0]);
    // Same test as for the probe. Moving by minus the origin brings the box's lower left corner to
    // 0, 0: an origin of -120, -20 puts the node at 120, 20.
    if (node->content_size().width > 0 && node->content_size().height > 0)
        node->place(size.centre(), anchor::centre);
    else
        node->set_position(origin * -1);
    scene->add(node);
    stage().run(scene);
    node->timeline()->play(rest[1], loop);

    // Rounds up: 7 times in 6 columns give (7 + 5) / 6 = 2 rows, 6 across. At width 300 the sheet
    // is then 6 * 300 + 5 * 4 = 1820 wide, with gaps only between cells.
    int rows = (count + columns - 1) / columns;
    int across = std::min(count, columns);
    Image sheet(across * width + (across - 1) * 4, rows * height + (rows - 1) * 4);
    for (int y = 0; y < sheet.height; ++y)
        for (int x = 0; x < sheet.width; ++x) sheet.set_pixel(x, y, {120, 120, 120, 255});
    double now = 0;
    for (int i = 0; i < count; ++i) {
        // Steps as moments_box does, so each picture shows the pose that the box was measured for.
        while (now + kStep / 2 < times[static_cast<size_t>(i)]) {
            stage().step(kStep);
            now += kStep;
        }
        window->present();
        paste(sheet, window->capture(), (i % columns) * (width + 4), (i / columns) * (height + 4));
    }
    if (!sheet.save_png(rest[2])) {
        std::fprintf(stderr, "lirasena-frames: cannot write %s\n", rest[2].c_str());
        return 1;
    }
    return 0;
}
