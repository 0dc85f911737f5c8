// The pack's PNG writer: a big picture is cut into strips that the app inflates side by side.
// What the app decodes is the picture written, pixel for pixel, with strips or without, and a
// file whose strip table lies still reads right (the app falls back to the general decoder).
#include <gtest/gtest.h>

#include <zlib.h>
#include <filesystem>
#include <fstream>
#include <random>

#include "engine/image.hpp"
#include "packer/kit/png.hpp"

namespace {

namespace fs = std::filesystem;

// Soft gradients with noise, so every filter is chosen somewhere, and alpha that varies.
std::vector<std::uint8_t> picture(int w, int h, int channels, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<std::uint8_t> bytes(static_cast<size_t>(w) * h * channels);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < channels; ++c)
                bytes[(static_cast<size_t>(y) * w + x) * channels + c] = static_cast<std::uint8_t>(
                    (x * (c + 1) + y * (3 - c)) / 4 + (random() % 5 == 0 ? random() % 64 : 0));
    return bytes;
}

fs::path write(const std::string& name, const std::string& data) {
    fs::path file = fs::temp_directory_path() / ("lirasena-png-test-" + name);
    std::ofstream(file, std::ios::binary)
        .write(data.data(), static_cast<std::streamsize>(data.size()));
    return file;
}

void expect_same(const engine::Image& image, const std::vector<std::uint8_t>& bytes, int channels) {
    size_t differing = 0;
    for (size_t p = 0; p < static_cast<size_t>(image.width) * image.height; ++p)
        for (int c = 0; c < 4; ++c) {
            std::uint8_t want = c < channels ? bytes[p * channels + c] : 255;
            differing += image.rgba[p * 4 + c] != want;
        }
    EXPECT_EQ(differing, 0u);
}

TEST(Png, WhatIsWrittenIsDecodedWithAndWithoutStrips) {
    struct Case {
        int width, height, channels;
        bool strips;
    };
    for (Case c : {Case{900, 700, 3, true}, Case{700, 600, 4, true}, Case{200, 150, 4, false},
                   Case{3, 1, 3, false}}) {
        auto bytes = picture(c.width, c.height, c.channels, 7);
        std::string png = pack::encode_png(
            {.width = c.width, .height = c.height, .channels = c.channels, .bytes = bytes});
        EXPECT_EQ(png.find("lrST") != std::string::npos, c.strips) << c.width;
        auto image = engine::Image::load_png(write("whole.png", png));
        ASSERT_TRUE(image) << c.width;
        ASSERT_EQ(image->width, c.width);
        ASSERT_EQ(image->height, c.height);
        expect_same(*image, bytes, c.channels);
    }
}

TEST(Png, ALyingStripTableOrACutFileNeverGivesWrongPixels) {
    auto bytes = picture(900, 700, 4, 3);
    std::string png =
        pack::encode_png({.width = 900, .height = 700, .channels = 4, .bytes = bytes});
    size_t table = png.find("lrST");
    ASSERT_NE(table, std::string::npos);

    // Move the second strip's start by one byte and mend the chunk's checksum, so that only
    // the table lies: the strip no longer inflates, and the general decoder reads the file.
    std::string lying = png;
    size_t offset = table + 4 + 4;  // past the type and the rows per strip
    lying[offset + 3] = static_cast<char>(lying[offset + 3] + 1);
    std::uint32_t length = (static_cast<std::uint8_t>(lying[table - 4]) << 24) |
                           (static_cast<std::uint8_t>(lying[table - 3]) << 16) |
                           (static_cast<std::uint8_t>(lying[table - 2]) << 8) |
                           static_cast<std::uint8_t>(lying[table - 1]);
    std::string typed = lying.substr(table, 4 + length);
    auto sum = static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(typed.data()), typed.size()));
    for (int k = 0; k < 4; ++k)
        lying[table + 4 + length + k] = static_cast<char>(sum >> (24 - 8 * k));
    auto image = engine::Image::load_png(write("lying.png", lying));
    ASSERT_TRUE(image);
    expect_same(*image, bytes, 4);

    EXPECT_FALSE(engine::Image::load_png(write("cut.png", png.substr(0, png.size() * 2 / 3))));
}

}  // namespace
