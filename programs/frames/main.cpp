// lirasena-frames: plays an animated scene from the pack and lays chosen moments side by
// side in one picture, drawn offscreen with the engine itself, to look at motion in review.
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

void paste(Image& sheet, const Image& shot, int x0, int y0) {
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x) sheet.set_pixel(x0 + x, y0 + y, shot.pixel(x, y));
}

}  // namespace

int main(int argc, char** argv) {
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
    if (rest.size() < 4 || width < 32 || columns < 1) return usage();
    files().add_search_path(res);

    auto probe = load_animation(rest[0]);
    Size size = probe->content_size();
    if (size.width <= 0 || size.height <= 0 || !probe->timeline()->has_animation(rest[1])) {
        std::fprintf(stderr, "lirasena-frames: %s has no animation %s\n", rest[0].c_str(),
                     rest[1].c_str());
        return 1;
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
    node->place(size.centre(), anchor::centre);
    scene->add(node);
    stage().run(scene);
    node->timeline()->play(rest[1], loop);

    int count = static_cast<int>(rest.size()) - 3;
    int rows = (count + columns - 1) / columns;
    int across = std::min(count, columns);
    Image sheet(across * width + (across - 1) * 4, rows * height + (rows - 1) * 4);
    for (int y = 0; y < sheet.height; ++y)
        for (int x = 0; x < sheet.width; ++x) sheet.set_pixel(x, y, {120, 120, 120, 255});
    constexpr double step = 1.0 / 60;
    double now = 0;
    for (int i = 0; i < count; ++i) {
        double at = std::atof(rest[3 + i].c_str());
        while (now + step / 2 < at) {
            stage().step(step);
            now += step;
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
