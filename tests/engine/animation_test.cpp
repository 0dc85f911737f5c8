/*
 * Loads animation files, some from the fixture fish.csb and some written as text by the test, and
 * plays them on the stage to check the node tree, the key values and the end callbacks. Loading
 * gives a root node that owns its timeline; play() shows the first frame at once, and later frames
 * come as the stage steps. Values at keys are compared exactly, because a key has to be hit and
 * not merely approached. Damaged input must still give a node that can be added and played.
 */
#include "engine/animation.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/files.hpp"
#include "engine/sprite.hpp"
#include "pictures.hpp"
#include "support.hpp"

namespace engine {
namespace {

using test::frame;

class Animations : public ::testing::Test, public test::StageFixture {
protected:
    test::ScratchFolder folder{"lirasena-animation"};
    void SetUp() override {
        // The fixture's pictures, found by name through a search path.
        folder.save("fish_tail.png", Image(40, 30));
        folder.save("fish_eye.png", Image(10, 10));
        folder.save("fish_wink.png", Image(12, 4));
        // SetUp runs before each test, but a static is initialised once per process, so the search
        // path is added by the first test and serves the later ones too.
        static bool searched = (files().add_search_path(folder.path), true);
        (void)searched;
    }
    static std::string fish() { return LIRASENA_TEST_DATA "/fish.csb"; }
    Ptr<AnimatedNode> load_inline(std::string_view text) {
        // Each call overwrites the same inline.csb, so a test that loads several texts depends on
        // the file being read afresh each time.
        return load_animation(folder.write("inline.csb", text));
    }
};

// Depth first, the root itself included; gives the first match, or null. The tests use it for
// nodes such as the eye, which sits below the body and not directly under the root.
Node* find(Node* root, std::string_view name) {
    if (root->name == name) return root;
    for (auto& c : root->children())
        if (Node* hit = find(c.get(), name)) return hit;
    return nullptr;
}

TEST_F(Animations, TheTreeIsAsWritten) {
    auto fish = load_animation(Animations::fish());
    EXPECT_EQ(fish->content_size(), (Size{300, 200}));
    ASSERT_EQ(fish->children().size(), 2u);
    Node* body = fish->child_by_name("body");
    ASSERT_TRUE(body);
    EXPECT_EQ(body->position(), (Vec2{150, 100}));
    EXPECT_EQ(body->anchor(), anchor::centre);
    EXPECT_EQ(body->content_size(), (Size{300, 200}));
    ASSERT_EQ(body->children().size(), 2u);
    EXPECT_EQ(body->children()[0]->name, "tail");  // z -1 draws first
    auto* eye = dynamic_cast<Sprite*>(body->child_by_name("eye"));
    ASSERT_TRUE(eye);
    EXPECT_EQ(eye->anchor(), anchor::centre);  // a sprite's own default
    EXPECT_EQ(eye->content_size(), (Size{10, 10}));
    Node* bubble = fish->child_by_name("bubble");
    EXPECT_FALSE(bubble->visible());
    EXPECT_EQ(bubble->opacity(), 128);
    EXPECT_EQ(bubble->scale_x(), 0.5f);
    EXPECT_TRUE(fish->timeline()->has_animation("swim"));
    EXPECT_TRUE(fish->timeline()->has_animation("loading"));
    EXPECT_FALSE(fish->timeline()->is_playing());
}

TEST_F(Animations, KeysLandExactlyOnTheirFrames) {
    auto fish = load_animation(Animations::fish());
    scene->add(fish);
    Node* body = find(fish.get(), "body");
    Node* tail = find(fish.get(), "tail");
    auto* eye = dynamic_cast<Sprite*>(find(fish.get(), "eye"));
    std::vector<std::string> ended;
    fish->timeline()->on_end([&](const std::string& name) { ended.push_back(name); });
    // Moved off its first key on purpose: the position checked right after play() can then only
    // come from play() itself, as no step lies between.
    body->set_position(0, 0);
    fish->timeline()->play("swim");
    EXPECT_EQ(body->position(), (Vec2{150, 100}));  // the first frame at once
    EXPECT_TRUE(fish->timeline()->is_playing());
    run_for(0.25);  // frame 7.5 of 30 at 30 a second: on the way
    EXPECT_GT(tail->rotation(), 0);
    EXPECT_LT(tail->rotation(), 20);
    run_for(0.25);  // frame 15
    EXPECT_EQ(tail->rotation(), 20);
    EXPECT_EQ(body->position(), (Vec2{150, 120}));
    run_for(0.3);  // frame 24: the wink
    EXPECT_EQ(eye->picture(), "fish_wink.png");
    EXPECT_EQ(eye->content_size(), (Size{12, 4}));
    EXPECT_TRUE(eye->visible());
    run_for(0.1);  // frame 27
    EXPECT_FALSE(eye->visible());
    EXPECT_TRUE(ended.empty());
    run_for(0.1);  // the end
    EXPECT_EQ(tail->rotation(), 0);
    EXPECT_EQ(body->position(), (Vec2{150, 100}));
    EXPECT_FALSE(fish->timeline()->is_playing());
    EXPECT_EQ(ended, (std::vector<std::string>{"swim"}));
    run_for(1);
    EXPECT_EQ(ended.size(), 1u);
}

TEST_F(Animations, SecondsAndRatesThatDoNotDivideTheFrameStillHitTheKeys) {
    for (const char* fps : {"24", "25", "30", "60", "7"}) {
        // Key times with an s are seconds and become frames by the file's rate: at fps 7 the key
        // at 1s is frame 7 of 14. Many small steps must add up to exactly that frame, since the
        // eased values before it differ from the key's. A scale of one number sets both axes,
        // which the last check on scale_x relies on.
        auto node = load_inline(std::string("lirasena animation 1\nfps ") + fps +
                                "\nnode dot\nanimation go 2s\n"
                                "  dot position 0=0,0 1s=33.3,-7.1~back_out 2s=-5.5,1e3\n"
                                "  dot scale 0=1 1s=0.37,2.5~bounce_out 2s=0\n");
        scene->add(node);
        Node* dot = node->child_by_name("dot");
        node->timeline()->play("go");
        run_for(1);
        EXPECT_EQ(dot->position(), (Vec2{33.3f, -7.1f})) << fps;
        EXPECT_EQ(dot->scale_y(), 2.5f) << fps;
        run_for(1);
        EXPECT_EQ(dot->position(), (Vec2{-5.5f, 1000})) << fps;
        EXPECT_EQ(dot->scale_x(), 0) << fps;
        EXPECT_FALSE(node->timeline()->is_playing()) << fps;
        node->remove_from_parent();
    }
}

TEST_F(Animations, LoopsGoRoundAndCallAtEveryLap) {
    auto fish = load_animation(Animations::fish());
    scene->add(fish);
    Node* tail = find(fish.get(), "tail");
    int laps = 0;
    fish->timeline()->on_end([&](const std::string&) { ++laps; });
    fish->timeline()->play("swim", true);
    // A lap is 30 frames at 30 a second, so 3.5 s make 105 frames: three ends and frame 15 of the
    // fourth lap.
    run_for(3.5);  // three laps and a half
    EXPECT_EQ(laps, 3);
    EXPECT_TRUE(fish->timeline()->is_playing());
    EXPECT_NEAR(fish->timeline()->frame(), 15, 1e-6);
    EXPECT_EQ(tail->rotation(), 20);

    // Uneven frames: the time past a lap's end carries into the next lap.
    fish->timeline()->play("swim", true);
    double elapsed = 0;
    // 990 steps of 0.013 s are 12.87 s, or 386.1 frames: twelve laps and frame 26.1. A lap takes
    // 77 steps, 1.001 s; if each one threw away the 0.001 s beyond its end, the timeline would be
    // about 0.36 frames behind after twelve.
    for (int i = 0; i < 990; ++i) {
        stage().step(0.013);
        elapsed += 0.013;
    }
    EXPECT_EQ(laps, 3 + 12);
    EXPECT_NEAR(fish->timeline()->frame(), std::fmod(elapsed * 30, 30), 1e-6);
}

TEST_F(Animations, EndCallbacksMayChainAndStop) {
    auto fish = load_animation(Animations::fish());
    scene->add(fish);
    Timeline* t = fish->timeline();
    std::vector<std::string> ended;
    // Both calls change the timeline from inside its own end callback: the end of "loading" starts
    // the looping "swim", and the third end, the second lap of "swim", stops it. What the callback
    // sets must stand once it returns, so the timeline may not go back to the finished animation.
    t->on_end([&](const std::string& name) {
        ended.push_back(name);
        if (name == "loading") t->play("swim", true);
        if (ended.size() == 3) t->stop();
    });
    t->play("loading");
    EXPECT_EQ(fish->scale(), 0);
    run_for(1.5);
    EXPECT_EQ(fish->scale(), 1);
    EXPECT_EQ(t->current(), "swim");
    EXPECT_TRUE(t->is_playing());
    Node* bubble = fish->child_by_name("bubble");
    EXPECT_TRUE(bubble->visible());
    EXPECT_EQ(bubble->opacity(), 255);
    run_for(2);
    EXPECT_EQ(ended, (std::vector<std::string>{"loading", "swim", "swim"}));
    EXPECT_FALSE(t->is_playing());
    double frozen = t->frame();
    run_for(1);
    EXPECT_EQ(t->frame(), frozen);
    EXPECT_EQ(ended.size(), 3u);  // stop calls nothing
}

TEST_F(Animations, TheTimelineEndsWithItsNode) {
    auto fish = load_animation(Animations::fish());
    scene->add(fish);
    // A plain pointer into the node: it is good only while fish or the scene holds the node, and
    // the test does not touch it after fish is set to null.
    Timeline* t = fish->timeline();
    int ended = 0;
    t->on_end([&](const std::string&) { ++ended; });
    t->play("swim", true);
    run_for(0.5);

    // Stopping the node's actions freezes it, as scenes do before they play another.
    fish->stop_all_actions();
    EXPECT_FALSE(t->is_playing());
    double frozen = t->frame();
    run_for(0.5);
    EXPECT_EQ(t->frame(), frozen);
    // play() starts again from the first frame. Had it gone on from frame 15, the next 0.5 s would
    // have completed a lap and ended would not be 0 below.
    t->play("swim", true);
    run_for(0.5);
    EXPECT_TRUE(t->is_playing());
    EXPECT_NE(t->frame(), 0);

    // Leaving the scene ends it; the node may be gone while the frame loop goes on.
    Weak<AnimatedNode> watch(fish);
    fish->remove_from_parent();
    EXPECT_FALSE(t->is_playing());
    fish = nullptr;
    EXPECT_TRUE(watch.expired());
    // With the node freed, these frames would reach a timeline that was still registered with the
    // frame loop.
    run_for(2);
    EXPECT_EQ(ended, 0);
}

TEST_F(Animations, DamagedFilesGiveAnEmptyNode) {
    const std::string head = "lirasena animation 1\nnode a\nsprite b fish_eye.png\n";
    struct Case {
        const char* name;
        std::string text;
        const char* said;  // in the log line
    };
    // The binary case gives its length, 11, because a string built from the bare literal would
    // stop at the first zero byte. The continued track repeats frame 5 on a second line: keys must
    // strictly increase across all lines of a track, not just within one.
    const Case cases[] = {
        {"empty", "", "empty"},
        {"binary", std::string("\x89PNG\r\n\x1a\n\0\0\0", 11), "line 1: not an animation"},
        {"another version", "lirasena animation 2\n", "version"},
        {"a tab", head + "\tnode c\n", "line 4: a tab"},
        {"unknown field", head + "node c colour=1\n", "line 4: unknown field"},
        {"bad number", head + "node c pos=1,two\n", "line 4: a bad value"},
        {"same name", head + "node a\n", "line 4: a second node"},
        {"size after nodes", head + "size 1 1\n", "line 4"},
        {"no such node", head + "animation x 10\n  c position 0=1,1\n", "line 5: no node"},
        {"unknown property", head + "animation x 10\n  a colour 0=1\n", "line 5: unknown prop"},
        {"keys out of order", head + "animation x 10\n  a rotation 5=1 2=0\n", "out of order"},
        {"continued out of order", head + "animation x 10\n  a rotation 5=1\n  a rotation 5=2\n",
         "line 6: keys out of order"},
        {"key after the end", head + "animation x 10\n  a rotation 11=1\n", "after the anim"},
        {"no length", head + "animation x 0\n", "length"},
        {"picture on a node", head + "animation x 10\n  a picture 0=p.png\n", "not a sprite"},
        {"unknown ease", head + "animation x 10\n  a rotation 0=1~wobbly 5=2\n", "ease"},
        {"truncated", head + "animation x 10\n  b opacity 0=255 5=", "line 5: a bad value"},
        {"inside a track", head + "animation x 10\n  a rotation 0=1\n    a scale 0=1\n",
         "line 6: nothing goes inside"},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case, so that a message from an earlier one cannot satisfy the
        // search.
        test::LogCapture log;
        auto node = load_inline(c.text);
        ASSERT_TRUE(node) << c.name;
        // The nodes a and b of the head were read without error before the fault, yet none may
        // remain: a file loads whole or not at all.
        EXPECT_TRUE(node->children().empty()) << c.name;
        EXPECT_FALSE(node->timeline()->has_animation("x")) << c.name;
        EXPECT_NE(log.all().find(c.said), std::string::npos) << c.name << ": " << log.all();
        scene->add(node);
        node->timeline()->play("x");
        EXPECT_FALSE(node->timeline()->is_playing()) << c.name;
        stage().step(frame);
        node->remove_from_parent();
    }
    test::LogCapture log;
    auto missing = load_animation("no/such/file.csb");
    EXPECT_TRUE(missing->children().empty());
    EXPECT_EQ(log.all(), "missing no/such/file.csb\n");
}

TEST_F(Animations, CommentsBlankLinesAndDeepIndentsRead) {
    // Nesting follows how indents compare, not a fixed width: b and d at six spaces are both
    // children of a, c at twelve belongs to b, and e is back at the top. The line of node a ends
    // in \r\n, which must not become part of its name.
    auto node = load_inline(
        "# made by hand\n\nlirasena animation 1   # a comment after words\n"
        "node a\r\n"
        "      node b pos=1,2   # six spaces in\n"
        "            sprite c fish_eye.png\n"
        "      node d\n"
        "node e\n"
        "animation x 4\n"
        "    c position 0=1,1\n"
        "    c position 2=3,3   # the track goes on\n");
    Node* a = node->child_by_name("a");
    ASSERT_TRUE(a);
    ASSERT_EQ(a->children().size(), 2u);
    EXPECT_EQ(a->children()[0]->children().size(), 1u);
    EXPECT_TRUE(node->child_by_name("e"));
    scene->add(node);
    node->timeline()->play("x");
    // The text names no fps, and this reaches the key at frame 2 because the rate is then 60; at
    // 30 it would only be frame 1.
    run_for(2.0 / 60);
    EXPECT_EQ(find(node.get(), "c")->position(), (Vec2{3, 3}));
}

// A scene of no size of its own, standing about its origin as a runner does: what it draws is
// the box of its pictures, through holders, scales and turns, leaving out what is hidden, and
// it follows the animation.
TEST_F(Animations, AHolderOfNoSizeDrawsTheBoxOfItsPictures) {
    auto node = load_inline(
        "lirasena animation 1\n"
        "sprite tail fish_tail.png pos=-50,0\n"  // 40 x 30 about (-50, 0)
        "node head pos=30,10\n"
        "  sprite eye fish_eye.png pos=0,0 scale=2 rotation=45\n"  // 20 x 20 turned
        "sprite wink fish_wink.png pos=500,500 visible=0\n"
        "animation lift 10\n"
        "  tail position 0=-50,0 10=-50,-100\n");
    EXPECT_EQ(node->content_size(), (Size{0, 0}));
    const float half = 10 * std::sqrt(2.f);  // the turned eye's half width
    Rect box = node->drawn_box();
    // The tail is 40 x 30 about (-50, 0), so it sets the left edge at -50 - 20 = -70 and the
    // bottom at -15. The eye, 20 x 20 turned by 45 degrees about (30, 10), reaches 14.14 each way
    // and sets right and top. The hidden wink near (500, 500) would move both if it counted.
    EXPECT_FLOAT_EQ(box.left(), -70);
    EXPECT_FLOAT_EQ(box.bottom(), -15);
    EXPECT_NEAR(box.right(), 30 + half, 1e-3);
    EXPECT_NEAR(box.top(), 10 + half, 1e-3);
    scene->add(node);
    node->timeline()->play("lift");
    run_for(0.5);
    box = node->drawn_box();
    // The tail has moved down to -100, and half its height takes the bottom to -115; the eye still
    // sets the top.
    EXPECT_FLOAT_EQ(box.bottom(), -115);
    EXPECT_NEAR(box.top(), 10 + half, 1e-3);
    EXPECT_EQ(
        load_animation(folder.write("holder.csb", "lirasena animation 1\nnode a\n"))->drawn_box(),
        Rect{});
}

}  // namespace
}  // namespace engine
