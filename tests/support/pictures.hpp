// Plain stand-in pictures of given sizes for tests that tap scenes whose art is not the point,
// written into a folder of the test process's own that is put before the pack on the search
// paths.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/files.hpp"
#include "engine/image.hpp"

namespace test {

struct PictureSize {
    std::string path;
    int width, height;
};

// A folder of this process's own in the temporary folder, made empty now and removed when the
// process ends: ctest runs the cases side by side, each in a process of its own, and other
// build trees' tests may run beside them with other pictures under the same names.
inline std::filesystem::path process_folder(const std::string& name) {
    struct Made {
        std::vector<std::filesystem::path> folders;
        ~Made() {
            std::error_code ec;
            for (const auto& f : folders) std::filesystem::remove_all(f, ec);
        }
    };
    static Made made;
    auto folder =
        std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    made.folders.push_back(folder);
    return folder;
}

inline void make_pictures(const std::filesystem::path& folder,
                          const std::vector<PictureSize>& pictures) {
    // One plain picture a size, encoded once: a suite writes some hundreds of them.
    std::map<std::pair<int, int>, std::string> encoded;
    for (const auto& p : pictures) {
        std::string& bytes = encoded[{p.width, p.height}];
        if (bytes.empty()) {
            engine::Image image(p.width, p.height);
            for (int y = 0; y < p.height; ++y)
                for (int x = 0; x < p.width; ++x) image.set_pixel(x, y, {200, 120, 40, 255});
            auto png = image.encode_png();
            bytes.assign(png.begin(), png.end());
        }
        auto file = folder / p.path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) ADD_FAILURE() << "cannot write " << file;
    }
}

}  // namespace test
