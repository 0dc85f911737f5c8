// Pictures from files: whole ones decode, and a truncated or garbage one is refused and
// logged, leaving an empty node that draws nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/files.hpp"
#include "engine/image.hpp"
#include "engine/log.hpp"
#include "engine/png_decode.hpp"
#include "engine/sprite.hpp"
#include "engine/texture.hpp"
#include "pictures.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(Image, DamagedFilesAreRefusedNotDecoded) {
    test::ScratchFolder scratch("lirasena-image-test");
    const fs::path& folder = scratch.path;
    Image whole(40, 30);
    whole.set_pixel(3, 4, {10, 20, 30, 255});
    ASSERT_TRUE(whole.save_png(folder / "whole.png"));
    auto bytes = whole.encode_png();
    auto write = [&](const char* name, std::string_view data) {
        std::ofstream(folder / name, std::ios::binary)
            .write(data.data(), static_cast<std::streamsize>(data.size()));
    };
    const std::string all(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    write("cut.png", all.substr(0, all.size() / 2));
    write("head_only.png", all.substr(0, 33));
    write("garbage.png", "\x89PNG\r\n\x1a\n this is not a picture at all, only words");
    write("empty.png", "");

    auto loaded = Image::load_png(folder / "whole.png");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->pixel(3, 4), (Color{10, 20, 30, 255}));
    for (const char* name : {"cut.png", "head_only.png", "garbage.png", "empty.png"})
        EXPECT_FALSE(Image::load_png(folder / name)) << name;
    EXPECT_TRUE(Image::png_size(folder / "head_only.png"));  // the header alone gives the size
    EXPECT_FALSE(Image::png_size(folder / "garbage.png"));

    // Through a sprite: the size comes from the header, the decode fails once drawn, logged.
    files().add_search_path(folder);
    std::vector<std::string> lines;
    set_trace_sink([&](std::string_view kind, std::string_view text) {
        lines.push_back(std::string(kind) + " " + std::string(text));
    });
    auto cut = Sprite::create("cut.png");
    EXPECT_EQ(cut->content_size(), (Size{40, 30}));
    EXPECT_TRUE(cut->texture()->pixels().empty());
    auto garbage = Sprite::create("garbage.png");
    EXPECT_EQ(garbage->content_size(), (Size{0, 0}));
    auto missing = Sprite::create("no-such-picture.png");
    EXPECT_EQ(missing->content_size(), (Size{0, 0}));
    set_trace_sink(nullptr);
    auto said = [&](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    EXPECT_TRUE(said("log damaged picture: cut.png"));
    EXPECT_TRUE(said("log not a picture: garbage.png"));
    EXPECT_TRUE(said("missing no-such-picture.png"));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A picture the packer wrote in strips (a gradient with a checker and a soft left edge): the
// strips, decoded on several threads, give what the general decoder gives, pixel for pixel.
TEST(Image, PictureInStripsDecodesAsAWhole) {
    fs::path file = fs::path(LIRASENA_TEST_DATA) / "strips.png";
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto plan = png::plan(bytes);
    ASSERT_TRUE(plan);
    EXPECT_GT(plan->strips(), 2u);

    auto strips = Image::load_png(file);
    auto whole = Image::decode_png(bytes.data(), bytes.size());
    ASSERT_TRUE(strips && whole);
    EXPECT_EQ(strips->width, 900);
    EXPECT_EQ(strips->height, 700);
    EXPECT_TRUE(strips->rgba == whole->rgba);
    EXPECT_EQ(strips->pixel(450, 699), (Color{127, 254, 40, 255}));
    EXPECT_EQ(strips->pixel(10, 0), (Color{2, 0, 40, 20}));
}

// A smaller copy averages the area each of its pixels covers; a transparent pixel weighs
// nothing, so a picture's edge does not darken towards its transparent surround.
TEST(Image, AShrunkCopyAveragesWhatEachPixelCovers) {
    Image image(4, 2);
    for (int y = 0; y < 2; ++y) {
        image.set_pixel(0, y, {200, 0, 0, 255});
        image.set_pixel(1, y, {0, 0, 200, 255});
        image.set_pixel(2, y, {90, 60, 30, 255});  // beside a transparent pixel
    }
    image.opaque = false;
    Image half = image.shrunk(2, 1);
    ASSERT_EQ(half.width, 2);
    ASSERT_EQ(half.height, 1);
    EXPECT_EQ(half.pixel(0, 0), (Color{100, 0, 100, 255}));
    EXPECT_EQ(half.pixel(1, 0), (Color{90, 60, 30, 128}));

    // Three pixels into two: the middle one is shared half and half.
    Image row(3, 1);
    for (int x = 0; x < 3; ++x) row.set_pixel(x, 0, {static_cast<std::uint8_t>(x * 90), 0, 0, 255});
    row.opaque = true;
    Image two = row.shrunk(2, 1);
    EXPECT_EQ(two.pixel(0, 0), (Color{30, 0, 0, 255}));
    EXPECT_EQ(two.pixel(1, 0), (Color{150, 0, 0, 255}));
    EXPECT_TRUE(two.opaque);
}

}  // namespace
}  // namespace engine
