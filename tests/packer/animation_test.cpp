// Animated scenes written by the packer are read back by the engine itself: the tree and the
// pictures as declared, every animation there, and parts that move while it plays.
#include <gtest/gtest.h>

#include <unistd.h>
#include <set>

#include "engine/animation.hpp"
#include "engine/files.hpp"
#include "engine/sprite.hpp"
#include "packer/kit/animation.hpp"
#include "packer/kit/hash.hpp"
#include "packer/kit/picture.hpp"

namespace fs = std::filesystem;

namespace {

// The one drawing behind every picture of the scratch scene; each sprite asks for it at its own
// size.
const char* kDot =
    "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
    "<circle cx='5' cy='5' r='4' fill='#f80'/></svg>";

// Searches depth first, the root included, and returns the first node of that name, or null. The
// tree keeps ownership of the node.
engine::Node* find(engine::Node* root, std::string_view name) {
    if (root->name == name) return root;
    for (auto& c : root->children())
        if (engine::Node* hit = find(c.get(), name)) return hit;
    return nullptr;
}

// Everything a track can change, for every node of a tree.
std::vector<std::string> poses(engine::Node* node) {
    char buf[160];
    // The name comes first, followed by a space, because the shell scenes test cuts it off there
    // to tell which node moved. Values are rounded, so a shift too small to change the printed
    // digits does not count as movement.
    std::snprintf(buf, sizeof buf, "%s %.2f,%.2f %.3f,%.3f %.2f %d %d", node->name.c_str(),
                  node->position().x, node->position().y, node->scale_x(), node->scale_y(),
                  node->rotation(), node->opacity(), node->visible());
    std::vector<std::string> out{buf};
    // Parents come before their children in a fixed order, so the same index means the same node
    // in two lists taken from one unchanged tree.
    for (auto& c : node->children())
        for (auto& p : poses(c.get())) out.push_back(p);
    return out;
}

// A scratch project and pack whose files the engine finds by their pack paths.
class AnimationPack : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep tests that run at the same time out of each
        // other's folders.
        root = fs::temp_directory_path() /
               ("lirasena-anim-pack-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "assets");
        // The packer works in the scratch project, so node_modules has to be reachable from there;
        // a link spares a copy.
        fs::create_directory_symlink(fs::path(LIRASENA_SOURCE_DIR) / "node_modules",
                                     root / "node_modules");
        pack::write_file(root / "assets/dot.svg", kDot);
        // Has to come before a pack is run, since it makes the scratch folder the project and its
        // res folder the place the files are written to.
        pack::set_places({root, root / "res"});
        // The scenes name their pictures by pack path, such as "kit/arm.png", and the engine looks
        // these up under its search paths.
        engine::files().add_search_path(root / "res");
    }
    // Removes the node_modules link itself and not the folder it points to, because remove_all
    // does not follow symbolic links.
    void TearDown() override { fs::remove_all(root); }
    fs::path root;
};

// An arm on a body that waves, and a star that blinks out.
pack::Scene waving() {
    using pack::Point;
    // 200 by 300 units at 30 frames a second; key times below are in frames.
    pack::Scene s{200, 300, 30};
    auto body = pack::sprite("body", "kit/body.png", pack::svg_picture("dot.svg", 80, 120),
                             {100, 0}, {0.5, 0});
    // The arm must be added before the body goes into the figure, which takes a copy. Its position
    // is measured within the body, and the anchor at 0.9 of its height makes it turn about a point
    // near one end.
    body.children.push_back(pack::sprite("arm", "kit/arm.png", pack::svg_picture("dot.svg", 20, 60),
                                         {70, 110}, {0.5, 0.9}));
    s.nodes.push_back(pack::holder("figure", {0, 0}, {200, 300}, {body}));
    // Shows the arm's picture without supplying one, so only the arm's sprite declares how
    // "kit/arm.png" is made.
    s.nodes.push_back(pack::sprite("star", "kit/arm.png", std::nullopt, {150, 250}));
    pack::Animation wave{"wave", 30};
    wave.track("arm", "rotation").key(0, 0, "sine_in_out").key(15, -150, "sine_in_out").key(30, 0);
    wave.track("star", "visible").key(0, 1).key(10, 0);
    // 45 frames, or one and a half seconds; its last key sits exactly on that length.
    pack::Animation grow{"grow", 1.5 * 30};
    grow.track("root", "scale").key(0, Point{0, 0}, "back_out").key(45, Point{1, 1});
    // The fault cases below rely on this order: animation 0 is wave and 1 is grow, and node 1 is
    // the star.
    s.animations = {wave, grow};
    return s;
}

TEST_F(AnimationPack, TheEngineReadsTheTreeAndPlaysEveryAnimation) {
    pack::Pack p;
    p.set_recipe("kit");
    pack::animation(p, "kit/figure.csb", waving());
    std::set<std::string> declared;
    for (auto& j : p.jobs()) declared.insert(j.paths.begin(), j.paths.end());
    // The shared picture is made once, by the sprite that makes it.
    EXPECT_EQ(declared, (std::set<std::string>{"kit/figure.csb", "kit/body.png", "kit/arm.png"}));
    // Declaring only collects jobs; the files the engine loads next are written here.
    auto stats = pack::run(p, {.progress = false});
    ASSERT_TRUE(stats.errors.empty()) << stats.errors.front();

    auto scene = engine::load_animation((root / "res/kit/figure.csb").string());
    EXPECT_EQ(scene->content_size(), (engine::Size{200, 300}));
    auto* arm = dynamic_cast<engine::Sprite*>(find(scene.get(), "arm"));
    ASSERT_TRUE(arm);
    EXPECT_EQ(arm->parent()->name, "body");
    EXPECT_EQ(arm->content_size(), (engine::Size{20, 60}));  // its picture's size
    EXPECT_EQ(arm->anchor(), (engine::Vec2{0.5f, 0.9f}));
    EXPECT_EQ(arm->position(), (engine::Vec2{70, 110}));

    auto* t = scene->timeline();
    ASSERT_TRUE(t->has_animation("wave"));
    ASSERT_TRUE(t->has_animation("grow"));
    t->play("wave", true);
    // Playing applies the first keys at once, before any time has passed.
    EXPECT_EQ(arm->rotation(), 0);
    // Frame 15 is the arm's middle key, so the easing has no say in the value, and the star has
    // been hidden since frame 10.
    t->advance(0.5);  // frame 15 of 30 a second
    EXPECT_FLOAT_EQ(arm->rotation(), -150);
    EXPECT_FALSE(find(scene.get(), "star")->visible());
    t->play("grow");
    EXPECT_EQ(scene->scale(), 0);
    // 1.5 seconds reach frame 45, the last key. The animation has to rest there; starting over
    // would give a scale of 0.
    t->advance(1.5);
    EXPECT_EQ(scene->scale(), 1);
}

TEST(AnimationText, FaultsTheEngineWouldRefuseStopTheRecipe) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas in the table cannot capture anything and work
        // only on the scene handed to them.
        void (*spoil)(pack::Scene&);
        const char* says;
    };
    // Each case breaks a single rule. The key at 31 is one frame past wave's length of 30, while
    // the scene's own key at 30 is allowed.
    const Case cases[] = {
        {"a name twice", [](pack::Scene& s) { s.nodes[1].name = "arm"; }, "names arm twice"},
        {"a track for no node",
         [](pack::Scene& s) { s.animations[0].track("leg", "rotation").key(0, 1); },
         "leg rotation: no such node"},
        {"keys out of order",
         [](pack::Scene& s) { s.animations[0].track("star", "opacity").key(9, 0).key(3, 255); },
         "out of order"},
        {"a key past the end",
         [](pack::Scene& s) { s.animations[0].track("star", "opacity").key(31, 0); },
         "past the end"},
        {"an unknown ease",
         [](pack::Scene& s) { s.animations[0].track("star", "scale").key(0, 1, "wobbly"); },
         "unknown ease wobbly"},
        {"an unknown property",
         [](pack::Scene& s) { s.animations[0].track("star", "colour").key(0, 1); },
         "unknown property"},
        {"an animation twice", [](pack::Scene& s) { s.animations[1].name = "wave"; },
         "animation wave twice"},
    };
    // The unspoiled scene must pass first; otherwise a case could fail for a reason other than its
    // own fault.
    EXPECT_NO_THROW(waving().text());
    for (auto& c : cases) {
        // A fresh scene for each case, so that faults do not add up.
        pack::Scene s = waving();
        c.spoil(s);
        try {
            s.text();
            ADD_FAILURE() << c.what << " was written";
        } catch (const pack::Error& e) {
            // The message has to name the fault, so an error thrown for another reason does not
            // pass.
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos)
                << c.what << ": " << e.what();
        }
    }
}

// The shell's scenes as the recipes declare them: each file the app opens has the animations
// it plays, every picture a sprite shows is made by the pack, and something moves in each.
TEST_F(AnimationPack, TheShellScenesHaveTheirAnimationsAndMove) {
    pack::Pack all;
    pack::declare_all(all);
    ASSERT_TRUE(all.faults().empty()) << all.faults().front();
    std::set<std::string> declared;
    pack::Pack scenes;
    scenes.set_recipe("scenes");
    for (auto& j : all.jobs()) {
        // Takes in the paths of every job, while only the .csb files go into the second pack and
        // are made. Pictures are therefore checked by name against the declarations and need not
        // be drawn.
        declared.insert(j.paths.begin(), j.paths.end());
        for (auto& path : j.paths)
            if (path.ends_with(".csb")) scenes.add(path, j.make);
    }
    ASSERT_TRUE(pack::run(scenes, {.progress = false}).errors.empty());

    std::vector<std::pair<std::string, std::vector<std::string>>> wanted{
        {"opening/opening.csb", {"loading"}},
        {"splash_paud/splash.csb", {"loading"}},
        {"Gacha/gacha.csb", {"gacha0", "gacha1", "gacha2"}}};
    for (const char* name : {"mengenal", "belajar", "mengaji", "bermain", "lagu"})
        wanted.push_back({std::string("varezozu/") + name + ".csb", {"gerak"}});
    for (int i = 0; i < 30; ++i)
        wanted.push_back({"char/" + std::to_string(i) + ".csb", {"gerak"}});

    for (auto& [file, animations] : wanted) {
        auto text = pack::read_file(root / "res" / file);
        for (size_t at = text.find(".png"); at != std::string::npos;
             at = text.find(".png", at + 1)) {
            // Finds where the path begins: after the last space, or after an equals sign if one
            // lies in between. A word like "a=b/c.png" yields "b/c.png". With no space before it,
            // rfind's npos plus one wraps to 0, the start of the text.
            size_t start = text.rfind(' ', at) + 1, eq = text.rfind('=', at);
            if (eq != std::string::npos && eq > start) start = eq + 1;
            std::string picture = text.substr(start, at + 4 - start);
            EXPECT_TRUE(declared.count(picture)) << file << " shows " << picture << ", not made";
        }
        auto scene = engine::load_animation((root / "res" / file).string());
        for (auto& a : animations) {
            ASSERT_TRUE(scene->timeline()->has_animation(a)) << file << " lacks " << a;
            scene->timeline()->play(a, true);
            auto first = poses(scene.get());
            std::set<std::string> seen;
            // Twelve steps of a quarter second cover three seconds; the animation loops, so a
            // shorter one keeps playing.
            for (int step = 0; step < 12; ++step) {
                scene->timeline()->advance(0.25);
                auto now = poses(scene.get());
                for (size_t k = 0; k < now.size(); ++k)
                    if (now[k] != first[k]) seen.insert(now[k].substr(0, now[k].find(' ')));
            }
            EXPECT_GE(seen.size(), 3u) << file << " " << a << " hardly moves";
        }
    }
}

}  // namespace
