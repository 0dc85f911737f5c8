/*
 * Drives actions, timers and update callbacks on a stage whose clock the tests move by hand, then
 * checks where nodes end up and how often callbacks fired. Nothing in a sequence happens until
 * stage().step() or run_for() passes time. Callbacks hold the tests' counters and nodes by
 * reference, so these are declared before the actions that use them. The last test evaluates the
 * easing curves alone, without a stage.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/action.hpp"
#include "support.hpp"

namespace engine {
namespace {

using namespace std::chrono_literals;
using test::frame;

class Actions : public ::testing::Test, public test::StageFixture {};

TEST_F(Actions, EveryTweenEndsExactlyOnItsTarget) {
    struct Case {
        const char* name;
        std::function<ActionPtr()> make;
        std::function<bool(const Node&)> reached;
    };
    const Case cases[] = {
        {"move_to",
         [] {
             return move_to({123.4f, -7.7f}, 0.37s, Ease::back_out);
         },
         [](const Node& n) {
             return n.position() == Vec2{123.4f, -7.7f};
         }},
        {"move_by",
         [] {
             return move_by({10.1f, 20.2f}, 0.5s, Ease::bounce_out);
         },
         [](const Node& n) {
             return n.position() == Vec2{10.1f + 5, 20.2f + 5};
         }},
        {"scale_to", [] { return scale_to(0.75f, 0.5s, Ease::back_out); },
         [](const Node& n) { return n.scale_x() == 0.75f && n.scale_y() == 0.75f; }},
        {"rotate_to", [] { return rotate_to(-0.8f, 2s); },
         [](const Node& n) { return n.rotation() == -0.8f; }},
        {"rotate_by", [] { return rotate_by(270, 1s); },
         [](const Node& n) { return n.rotation() == 270; }},
        {"fade_to", [] { return fade_to(200, 0.3s); },
         [](const Node& n) { return n.opacity() == 200; }},
        {"tint_to",
         [] {
             return tint_to({255, 255, 0, 255}, 0.3s);
         },
         [](const Node& n) {
             return n.color() == Color{255, 255, 0, 255};
         }},
        {"jump_by",
         [] {
             return jump_by({295, 35}, 80, 3, 0.7s);
         },
         [](const Node& n) {
             return n.position() == Vec2{300, 40};
         }},
        {"bezier_to",
         [] {
             return bezier_to({0, 100}, {100, 100}, {77.7f, 3.3f}, 0.9s);
         },
         [](const Node& n) {
             return n.position() == Vec2{77.7f, 3.3f};
         }},
        {"eased sequence",
         [] {
             return with_ease(sequence(move_by({1, 1}, 0.2s), move_to({9.9f, 9.9f}, 0.3s)),
                              Ease::circle_in);
         },
         [](const Node& n) {
             return n.position() == Vec2{9.9f, 9.9f};
         }},
    };
    for (const Case& c : cases) {
        auto node = Node::create();
        // A start away from the origin tells relative targets from absolute ones: jump_by({295,
        // 35}) must end at (5 + 295, 5 + 35) = (300, 40), with nothing left over of its height of
        // 80.
        node->set_position(5, 5);
        scene->add(node);
        node->run(c.make());
        // Longer than the slowest tween, the 2 s rotation. The 0.37 s move, for one, ends between
        // step 28 (0.364 s) and step 29 (0.377 s).
        run_for(2.5, 0.013);  // a step that never lands on an end time
        EXPECT_TRUE(c.reached(*node)) << c.name;
        EXPECT_EQ(node->running_actions(), 0u) << c.name;
    }
}

TEST_F(Actions, OneSecondTickerKeepsTimeOverUnevenFrames) {
    int ticks = 0;
    scene->run(forever(sequence(delay(1s), call([&] { ++ticks; }))));
    int timer_ticks = 0;
    scene->schedule("tick", 1, [&](float) { ++timer_ticks; });
    std::mt19937 random(7);
    std::uniform_real_distribution<double> uneven(0.001, 0.25);
    double t = 0;
    // Each step is under 0.25 s, so the loop ends with t between 599.75 and 600. If a tick dropped
    // the time by which its frame overshot, the losses would add up and the count would fall short
    // of 600.
    while (t < 600 - 0.25) {
        double dt = uneven(random);
        stage().step(dt);
        t += dt;
    }
    // The extra microsecond puts the end just past 600 s, so that rounding in the sum cannot hold
    // back the last tick.
    stage().step(600 - t + 1e-6);
    EXPECT_EQ(ticks, 600);
    EXPECT_EQ(timer_ticks, 600);
}

TEST_F(Actions, InstantStepsRunInTheSameFrame) {
    std::vector<int> order;
    scene->run(sequence(call([&] { order.push_back(1); }), call([&] { order.push_back(2); }),
                        delay(0.5s), call([&] { order.push_back(3); })));
    // One frame has to carry the sequence through both calls and into the delay; if each call took
    // a frame of its own, the list would hold only 1.
    stage().step(frame);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    run_for(0.5);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(Actions, CallbacksMayStopRemoveAndReplaceFreely) {
    auto node = Node::create();
    scene->add(node);
    int after = 0;
    // Stopping every action of the node from inside its own sequence.
    node->run(sequence(call([&] { node->stop_all_actions(); }), call([&] { ++after; })));
    stage().step(frame);
    EXPECT_EQ(after, 0);

    // Removing the running node from inside its action, with another action on it.
    auto doomed = Node::create();
    Weak<Node> watch(doomed);
    scene->add(doomed);
    doomed->run(forever(sequence(delay(0.1s), call([&] { ++after; }))));
    // The callback drops the tree's reference and then the test's while its own sequence is still
    // running. Neither the rest of that sequence nor the loop beside it may go on; the 100 tells
    // in a failure which of them did.
    doomed->run(sequence(delay(0.05s), call([&] {
                             doomed->remove_from_parent();
                             doomed = nullptr;
                         }),
                         call([&] { after += 100; })));
    run_for(1);
    EXPECT_EQ(after, 0);
    EXPECT_TRUE(watch.expired());

    // Replacing the scene from a callback takes effect at the end of the frame.
    auto next = Scene::create();
    scene->run(call([&] { stage().replace(next); }));
    stage().step(frame);
    EXPECT_EQ(stage().scene(), next.get());
}

TEST_F(Actions, NothingRunsOnANodeOnceItsSceneIsGone) {
    int calls = 0;
    {
        auto old = Scene::create();
        stage().replace(old);
        stage().step(frame);
        auto child = Node::create();
        old->add(child);
        child->run(forever(sequence(delay(0.1s), call([&] { ++calls; }))));
        child->schedule("t", 0.1f, [&](float) { ++calls; });
        child->on_update([&](float) { ++calls; });
    }
    run_for(0.35);
    const int before_change = calls;
    EXPECT_GT(before_change, 0) << "the action, the timer and the update run at first";
    // The old scene lives on until the transition that replaces it ends.
    stage().replace(Scene::create(), Transition::fade(0.5s));
    // 0.3 s into the 0.5 s fade the old scene still runs; the next 0.3 s go past the fade's end,
    // after which the count must stand still.
    run_for(0.3);
    EXPECT_GT(calls, before_change);
    run_for(0.3);
    int at_end = calls;
    run_for(1);
    EXPECT_EQ(calls, at_end);
}

TEST_F(Actions, RepeatCountsAndTimersStop) {
    int a = 0, b = 0;
    scene->run(repeat(sequence(delay(0.1s), call([&] { ++a; })), 3));
    // The timer takes itself off from inside its own callback. Left alone, it would fire about ten
    // times in 2 s, and the sequence would go round about twenty times.
    scene->schedule("b", 0.2f, [&](float) {
        if (++b == 2) scene->unschedule("b");
    });
    run_for(2);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 2);
}

TEST_F(Actions, AStoppedActionRunsAgain) {
    auto node = Node::create();
    scene->add(node);
    // The test keeps its own pointer, so the action outlives stop_all_actions() and the same
    // object can be run a second time.
    ActionPtr pulse = forever(sequence(scale_to(1.2f, 0.2s), scale_to(1, 0.2s)));
    node->run(pulse);
    run_for(0.1);
    node->stop_all_actions();
    float stopped_at = node->scale();
    node->run(pulse);  // as a scene restarts the pulse it keeps
    run_for(0.1);
    EXPECT_NE(node->scale(), stopped_at);
    node->stop_action(pulse.get());
    EXPECT_EQ(node->running_actions(), 0u);
}

TEST(Ease, CurvesStartAndEndInPlace) {
    // Goes by the order of the enumerators: a kind placed outside linear to elastic_out is not
    // tried.
    for (int k = Ease::linear; k <= Ease::elastic_out; ++k) {
        Ease e(static_cast<Ease::Kind>(k));
        EXPECT_EQ(e.apply(0), 0) << k;
        EXPECT_EQ(e.apply(1), 1) << k;
    }
    EXPECT_GT(Ease(Ease::back_out).apply(0.7), 1.0);  // overshoots
    EXPECT_LT(Ease(Ease::circle_in).apply(0.5), 0.5);
}

}  // namespace
}  // namespace engine
