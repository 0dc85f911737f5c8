// Test helpers for picture files: a scratch folder that goes away with the test, pictures
// painted in memory, and the log lines a test provokes.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/image.hpp"
#include "engine/log.hpp"

namespace engine::test {

struct ScratchFolder {
    std::filesystem::path path;
    explicit ScratchFolder(std::string_view name)
        : path(std::filesystem::temp_directory_path() /
               (std::string(name) + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~ScratchFolder() { std::filesystem::remove_all(path); }
    std::string write(std::string_view file, std::string_view text) const {
        std::ofstream(path / file, std::ios::binary) << text;
        return (path / file).string();
    }
    std::string save(std::string_view file, const Image& image) const {
        if (!image.save_png(path / file)) return {};
        return (path / file).string();
    }
};

// Collects "log" and "missing" lines while alive.
struct LogCapture {
    std::vector<std::string> lines;
    LogCapture() {
        set_trace_sink([this](std::string_view kind, std::string_view text) {
            if (kind == "log" || kind == "missing")
                lines.push_back(std::string(kind) + " " + std::string(text));
        });
    }
    ~LogCapture() { set_trace_sink(nullptr); }
    [[nodiscard]] std::string all() const {
        std::string joined;
        for (auto& l : lines) joined += l + "\n";
        return joined;
    }
};

}  // namespace engine::test
