// Plain stand-in pictures of given sizes for tests that tap scenes whose art is not the point:
// written once into a folder put before the pack on the search paths. A picture already there
// at its size is kept, so each test process after the first starts at once.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/files.hpp"
#include "engine/image.hpp"

namespace test {

struct PictureSize {
    std::string path;
    int width, height;
};

inline void make_pictures(const std::filesystem::path& folder,
                          const std::vector<PictureSize>& pictures) {
    for (const auto& p : pictures) {
        auto file = folder / p.path;
        auto size = engine::Image::png_size(file);
        if (size && size->width == p.width && size->height == p.height) continue;
        engine::Image image(p.width, p.height);
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) image.set_pixel(x, y, {200, 120, 40, 255});
        std::filesystem::create_directories(file.parent_path());
        if (!image.save_png(file)) ADD_FAILURE() << "cannot write " << file;
    }
}

}  // namespace test
