// Every scene class over a pack whose files of one kind (data files, pictures or sounds) are all
// missing, empty or cut in half: the scene opens, is drawn, plays a few seconds and can be left.
// The damaged pack is a tree of links to the real one, with the files of that kind replaced.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "app/app.hpp"
#include "engine/files.hpp"
#include "engine/window.hpp"
#include "support/app_fixture.hpp"
#include "support/leaving.hpp"

namespace fs = std::filesystem;

namespace {

enum class Kind { data, picture, sound };
enum class Damage { missing, empty, truncated };

struct Case {
    Kind kind;
    Damage damage;
};

bool of_kind(const fs::path& file, Kind kind) {
    std::string ext = file.extension().string();
    switch (kind) {
        case Kind::data:
            return ext == ".xml" || ext == ".csb" || ext == ".plist" || ext == ".json";
        case Kind::picture:
            return ext == ".png";
        case Kind::sound:
            return ext == ".mp3" || ext == ".ogg" || ext == ".wav";
    }
    return false;
}

// A copy of the pack as links, but for the files of `kind`, which are damaged.
void make_damaged_pack(const fs::path& real, const fs::path& out, Case c) {
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(real)) {
        fs::path rel = fs::relative(e.path(), real);
        if (e.is_directory()) {
            fs::create_directories(out / rel);
            continue;
        }
        if (!of_kind(rel, c.kind)) {
            fs::create_symlink(e.path(), out / rel);
            continue;
        }
        if (c.damage == Damage::missing) continue;
        std::ofstream file(out / rel, std::ios::binary);
        if (c.damage == Damage::truncated) {
            std::ifstream whole(e.path(), std::ios::binary);
            std::string bytes((std::istreambuf_iterator<char>(whole)), {});
            file.write(bytes.data(), static_cast<std::streamsize>(bytes.size() / 2));
        }
    }
}

// The capsule scene takes no keys: a touch leaves it.
bool keys_do_nothing(std::string_view scene) { return scene == "open_gacha"; }

class Damaged : public test::AppTest, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        AppTest::SetUp();
        pack_ = fs::temp_directory_path() / ("lirasena-damaged-" + std::to_string(::getpid()));
        fs::remove_all(pack_);
        make_damaged_pack(LIRASENA_RES, pack_, GetParam());
        host.pack = pack_.string();  // the pack the host reports is the damaged one too
        engine::files().set_search_paths({pack_});
        std::string error;
        // Drawn for real, so that damaged pictures reach the decoder.
        window_ = engine::Window::open({.width = 1280, .height = 720, .offscreen = true}, &error);
        ASSERT_TRUE(window_) << "no offscreen GL: " << error;
    }
    void TearDown() override {
        engine::stage().end();
        window_.reset();
        engine::files().set_search_paths({LIRASENA_RES});
        fs::remove_all(pack_);
        AppTest::TearDown();
    }
    // Seconds of play, drawing every sixth frame.
    void play(double seconds) {
        for (int f = 0; f < seconds * 60; ++f) {
            engine::stage().step(1.0 / 60);
            if (f % 6 == 0) window_->present();
        }
    }

    fs::path pack_;
    std::unique_ptr<engine::Window> window_;
};

TEST_P(Damaged, EverySceneOpensAndCanBeLeft) {
    int opened = 0;
    for (const app::SceneClass& c : app::scene_classes()) {
        std::string name(c.name);
        SCOPED_TRACE(name);
        app::prepare_direct_open();
        auto scene = c.create();
        ASSERT_TRUE(scene) << "no scene made";
        engine::stage().end();
        engine::stage().run(scene);
        window_->present();
        ++opened;
        play(3);
        if (scene_name() != name) continue;  // it left by itself (the opening, the splash)
        if (name == "varezozu") continue;    // the hub is left by a category, which may be gone
        test::Left left = test::leave(keys_do_nothing(name) ? test::Way::button : test::Way::key);
        EXPECT_EQ(left, test::Left::yes) << name << " cannot be left; it shows:\n"
                                         << test::screen_listing();
        play(1);  // the way out runs to its end, drawn
    }
    EXPECT_GT(opened, 0);
    // What was damaged is reported as such.
    if (GetParam().damage == Damage::missing) {
        EXPECT_FALSE(traced("missing").empty());
    }
}

std::string case_name(const ::testing::TestParamInfo<Case>& info) {
    const char* kinds[] = {"data", "pictures", "sounds"};
    const char* damages[] = {"missing", "empty", "truncated"};
    return std::string(kinds[static_cast<int>(info.param.kind)]) + "_" +
           damages[static_cast<int>(info.param.damage)];
}

INSTANTIATE_TEST_SUITE_P(
    Pack, Damaged,
    ::testing::Values(Case{Kind::data, Damage::missing}, Case{Kind::data, Damage::empty},
                      Case{Kind::data, Damage::truncated}, Case{Kind::picture, Damage::missing},
                      Case{Kind::picture, Damage::empty}, Case{Kind::picture, Damage::truncated},
                      Case{Kind::sound, Damage::missing}, Case{Kind::sound, Damage::empty},
                      Case{Kind::sound, Damage::truncated}),
    case_name);

}  // namespace
