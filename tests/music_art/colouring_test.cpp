// Colouring through touches: every region of every picture takes a paint from a tap on its
// own pixels, clear whitens them, the picker opens a picture, and photos reach the gallery.
#include <filesystem>
#include <functional>
#include <optional>

#include "catalog/colouring.hpp"
#include "engine/files.hpp"
#include "engine/image.hpp"
#include "engine/sprite.hpp"
#include "engine/window.hpp"
#include "music_art/colouring.hpp"
#include "music_art/galeri.hpp"
#include "shell/navigation.hpp"
#include "support/app_fixture.hpp"

namespace {

using engine::Vec2;
using shell::SceneId;

TEST(RegionHit, OnlyAPixelWithAllFourBytesZeroIsEmpty) {
    engine::Image image(4, 2);
    image.set_pixel(0, 0, {0, 0, 0, 0});
    image.set_pixel(1, 0, {9, 0, 0, 0});  // no alpha, but a colour byte: still the region
    image.set_pixel(2, 1, {255, 255, 255, 255});
    // Pixels are set with rows counted from the top, but the hit point has y upwards. In a picture
    // 2 high, y = 1.5 falls in row 0 and y = 0.5 in row 1.
    EXPECT_FALSE(music_art::region_hit(image, {0.5f, 1.5f}));  // top row, y up
    EXPECT_TRUE(music_art::region_hit(image, {1.5f, 1.5f}));
    EXPECT_TRUE(music_art::region_hit(image, {2.5f, 0.5f}));
    EXPECT_FALSE(music_art::region_hit(image, {4.5f, 0.5f}));  // outside
}

class Colouring : public test::AppTest {
protected:
    std::vector<const engine::Sprite*> regions(int p) {
        std::vector<const engine::Sprite*> out;
        // The closing slash keeps picture 1 from also matching the files of picture 13.
        std::string prefix = "mewarnai/kerangka/" + std::to_string(p) + "/";
        // The lambda calls itself by name, which a std::function captured by reference allows.
        // Parents come before their children, so the regions are in tree order. The pointers do
        // not own the sprites and hold just while the scene is alive.
        std::function<void(const engine::Node*)> walk = [&](const engine::Node* n) {
            if (auto* s = dynamic_cast<const engine::Sprite*>(n);
                s && s->picture().starts_with(prefix))
                out.push_back(s);
            for (auto& c : n->children()) walk(c.get());
        };
        walk(engine::stage().scene());
        return out;
    }
};

TEST_F(Colouring, EveryRegionOfEveryPictureTakesPaintFromATap) {
    for (int p = 0; p < static_cast<int>(catalog::colouring_regions.size()); ++p) {
        SCOPED_TRACE("picture " + std::to_string(p));
        // The scene takes its picture from this global, so it is set before opening.
        varezozu::Globals::mewarnai_di_pilih = p;
        open(SceneId::mewarnai);
        auto rs = regions(p);
        ASSERT_EQ(static_cast<int>(rs.size()), catalog::colouring_regions[p]);
        for (size_t r = 0; r < rs.size(); ++r) {
            auto image = engine::Image::load_png(engine::files().full_path(rs[r]->picture()));
            ASSERT_TRUE(image);
            // A pixel of the region away from its edges (where the lines are drawn).
            std::optional<Vec2> inside;
            // Starting and stopping 6 pixels from the border keeps the samples taken around each
            // candidate inside the picture.
            for (int y = 6; y < image->height - 6 && !inside; y += 3)
                for (int x = 6; x < image->width - 6 && !inside; x += 3) {
                    // Nine samples, at -6, 0 and 6 each way, have to be fully opaque, which leaves
                    // some room around the finger.
                    bool solid = true;
                    for (int dy = -6; dy <= 6 && solid; dy += 6)
                        for (int dx = -6; dx <= 6 && solid; dx += 6)
                            solid = image->pixel(x + dx, y + dy).a == 255;
                    // Aims at the pixel's centre and turns the row into y upwards: in a picture
                    // 100 high, column 30 of row 20 becomes (30.5, 79.5).
                    if (solid) inside = Vec2{x + 0.5f, image->height - y - 0.5f};
                }
            ASSERT_TRUE(inside) << "region " << r << " has no room for a finger";
            Vec2 at = rs[r]->to_world_space(*inside);
            tap(at);
            auto c = rs[r]->color();
            EXPECT_FALSE(c.r == 255 && c.g == 255 && c.b == 255)
                << "region " << r << " stayed white";
            // Regions before r already carry paint, so just the later ones can show that the tap
            // coloured nothing else.
            for (size_t other = r + 1; other < rs.size(); ++other) {
                auto o = rs[other]->color();
                EXPECT_TRUE(o.r == 255 && o.g == 255 && o.b == 255)
                    << "a tap on region " << r << " coloured region " << other;
            }
        }
        tap("mewarnai/lain_lain/b_del.png");
        for (auto* s : rs) EXPECT_EQ(s->color().g, 255);
        // Files reported missing are charged to the picture just played, then the trace is emptied
        // so that the next picture does not report them again.
        for (auto& m : traced("missing")) ADD_FAILURE() << "missing " << m;
        lines.clear();
    }
}

TEST_F(Colouring, ThePickerOpensAPictureAndTheGalleryOfColouredPictures) {
    open(SceneId::menu_color2);
    wait(5);
    tap("mewarnai/kerangka/in_menu/2.png");
    wait(1);
    EXPECT_EQ(scene_name(), "mewarnai");
    EXPECT_EQ(regions(2).size(), 4u);
    back_key();
    wait(1);
    EXPECT_EQ(scene_name(), "menu_color2");
    tap("mewarnai/b_galery.png");
    wait(1);
    EXPECT_EQ(scene_name(), "galeri");
    // Coming from the colouring picker, the gallery has to open with the value 0.
    EXPECT_EQ(varezozu::Globals::in_galeri, 0);
    back_key();
    wait(1);
    EXPECT_EQ(scene_name(), "menu_color2");
}

TEST_F(Colouring, ThreePhotosInARowAreListedInTheGallery) {
    std::string error;
    auto window = engine::Window::open({.width = 1280, .height = 720, .offscreen = true}, &error);
    // A machine that cannot give an offscreen window skips the test instead of failing it.
    if (!window) GTEST_SKIP() << "no offscreen GL: " << error;
    engine::stage().set_screen_size(1280, 720);
    varezozu::Globals::mewarnai_di_pilih = 13;
    open(SceneId::mewarnai);
    // Draws a frame after every step, as the running program would. The photo test uses this in
    // place of plain waiting.
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            engine::stage().step(1.0 / 60);
            window->present();
        }
    };
    for (int i = 0; i < 3; ++i) {
        auto shown = engine::shown_nodes();
        auto* camera = engine::find_shown(shown, "mewarnai/lain_lain/b_camera.png");
        ASSERT_TRUE(camera);
        // The tap is spelled out so that frames are drawn between press and lift and right after
        // it. The saved notice has to be up four frames after the lift.
        engine::stage().touch_began(0, camera->box.centre());
        frames(1);
        engine::stage().touch_ended(0, camera->box.centre());
        frames(4);
        EXPECT_TRUE(shows("mewarnai/lain_lain/notif_save.png"));
        // 200 frames are about 3.3 seconds, time for one photo to be done with before the next is
        // taken.
        frames(200);
    }
    // Both counts are exact, so the test depends on starting with no saved photos; the stored
    // number and the pictures listed have to agree.
    EXPECT_EQ(engine::store().get_int("last_save_image_gallery"), 3);
    EXPECT_EQ(galeri::saved_pictures(false).size(), 3u);
}

}  // namespace
