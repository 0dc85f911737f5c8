// Reading a file whole, at whatever size it has. Whole-file writes: a reader sees the old file or
// the new one, never a half, also when two writers write one file at once (two test processes
// making the same stand-in pictures).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "engine/files.hpp"

namespace {

std::string read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(Files, AFileIsReadWholeByteForByte) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("lirasena-read-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    for (std::size_t size :
         {std::size_t{0}, std::size_t{1}, std::size_t{4097}, std::size_t{3} << 20}) {
        SCOPED_TRACE(size);
        std::string bytes(size, '\0');
        for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 131 % 251);
        const auto file = folder / ("f" + std::to_string(size));
        std::ofstream(file, std::ios::binary) << bytes;
        EXPECT_EQ(engine::files().read(file.string()), bytes);
    }
    EXPECT_EQ(engine::files().read((folder / "none").string()), std::nullopt);
    std::filesystem::remove_all(folder);
    // A file that tells no size is read to its end all the same.
    auto status = engine::files().read("/proc/self/status");
    ASSERT_TRUE(status);
    EXPECT_EQ(status->rfind("Name:", 0), 0u);
}

TEST(Files, WritersOfOneFileEachWriteItWhole) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("lirasena-files-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    const auto file = folder / "picture.png";
    const std::string a(200000, 'a'), b(300000, 'b');
    std::vector<std::thread> writers;
    std::atomic<int> failed{0};
    for (const std::string* data : {&a, &b, &a, &b})
        writers.emplace_back([&, data] {
            for (int i = 0; i < 20; ++i)
                if (!engine::write_file_atomic(file, *data)) ++failed;
        });
    for (auto& w : writers) w.join();
    EXPECT_EQ(failed, 0);
    const std::string now = read(file);
    EXPECT_TRUE(now == a || now == b);
    // Nothing half-written is left beside it.
    int files = 0;
    for ([[maybe_unused]] auto& entry : std::filesystem::directory_iterator(folder)) ++files;
    EXPECT_EQ(files, 1);
    std::filesystem::remove_all(folder);
}

TEST(Files, WhatAKilledWriteLeftGoesWhenTheWritablePathIsSet) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("lirasena-partial-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "downloads");
    for (const char* name : {"Gambar1.png.part-4242-0", "downloads/pack.zip.part-7-12",
                             "Gambar1.png", "notes.part-of-it.txt"})
        std::ofstream(folder / name) << "x";
    engine::files().set_writable_path(folder);
    EXPECT_FALSE(std::filesystem::exists(folder / "Gambar1.png.part-4242-0"));
    EXPECT_FALSE(std::filesystem::exists(folder / "downloads/pack.zip.part-7-12"));
    EXPECT_TRUE(std::filesystem::exists(folder / "Gambar1.png"));
    EXPECT_TRUE(std::filesystem::exists(folder / "notes.part-of-it.txt"));
    std::filesystem::remove_all(folder);
}

}  // namespace
