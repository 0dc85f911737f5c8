// A sprite sheet written by the packer is read back by the engine: every frame by its name,
// at its size, drawing its own part of the texture.
#include <gtest/gtest.h>

#include <unistd.h>

#include "engine/files.hpp"
#include "engine/image.hpp"
#include "engine/sheets.hpp"
#include "engine/sprite.hpp"
#include "packer/kit/hash.hpp"
#include "packer/kit/picture.hpp"
#include "packer/kit/sheet.hpp"

namespace fs = std::filesystem;

namespace {

// One flat colour fills the whole picture, so stretching it to 60x40 or 30x70 cannot change the
// pixel sampled later.
std::string square(const char* colour) {
    return std::string(
               "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'><rect width='10' "
               "height='10' fill='") +
           colour + "'/></svg>";
}

TEST(SheetPack, TheEngineFindsEveryFrameWithItsOwnPixels) {
    // The process id keeps test processes that run at the same time out of each other's folder;
    // remove_all then clears what an earlier process with the same id may have left.
    fs::path root = fs::temp_directory_path() / ("lirasena-sheet-pack-" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "assets");
    // The temporary folder is the packer's source root, so this link lets a path under its
    // node_modules reach the real one.
    fs::create_directory_symlink(fs::path(LIRASENA_SOURCE_DIR) / "node_modules",
                                 root / "node_modules");
    pack::write_file(root / "assets/red.svg", square("#ff0000"));
    pack::write_file(root / "assets/blue.svg", square("#0000ff"));
    pack::set_places({root, root / "res"});

    pack::Pack p;
    p.set_recipe("sheet");
    pack::sprite_sheet(p, "kit/sheet",
                       {{"red.png", 60, 40, {pack::svg_layer("red.svg", {0, 0, 60, 40})}},
                        {"blue.png", 30, 70, {pack::svg_layer("blue.svg", {0, 0, 30, 70})}}});
    auto stats = pack::run(p, {.progress = false});
    // The message is built only when the assertion fails, so front() is never called on an empty
    // list.
    ASSERT_TRUE(stats.errors.empty()) << stats.errors.front();

    // This has to come before the sheet is added: "kit/sheet.plist" is relative to the res folder.
    engine::files().add_search_path(root / "res");
    ASSERT_TRUE(engine::sheets().add("kit/sheet.plist"));
    auto texture = engine::Image::load_png(root / "res/kit/sheet.png");
    ASSERT_TRUE(texture);
    struct Case {
        const char* name;
        engine::Size size;
        engine::Color colour;
    };
    // The frames differ in size as well as in colour, so two swapped names or regions could not
    // pass.
    for (Case c : {Case{"red.png", {60, 40}, {255, 0, 0, 255}},
                   Case{"blue.png", {30, 70}, {0, 0, 255, 255}}}) {
        const engine::Frame* f = engine::sheets().frame(c.name);
        ASSERT_TRUE(f) << c.name;
        auto sprite = engine::Sprite::create(c.name);
        EXPECT_EQ(sprite->content_size(), c.size) << c.name;
        // The middle of the frame's region in the texture holds the frame's own colour.
        engine::Rect r = f->region;
        EXPECT_EQ(texture->pixel(static_cast<int>(r.centre().x), static_cast<int>(r.centre().y)),
                  c.colour)
            << c.name;
    }
    // The sheets are reached through a global function, so without this the frames would still be
    // registered after their files are gone.
    engine::sheets().clear();
    fs::remove_all(root);
}

}  // namespace
