/*
 * Steps particle systems through a test stage and checks what they emit, how far the particles
 * travel, when the systems leave the scene and what they draw. Tests that depend on chance seed
 * the shared random generator first, so a run repeats exactly. Ownership matters: a system that
 * should remove itself is held by the scene alone and watched through a weak pointer, which
 * expires once the scene lets go. The last part loads a good description file and several damaged
 * ones, then checks the random draws themselves.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/canvas.hpp"
#include "engine/particles.hpp"
#include "engine/random.hpp"
#include "pictures.hpp"
#include "support.hpp"

namespace engine {
namespace {

class Particles : public ::testing::Test, public test::StageFixture {};

// The burst of every right answer, as the scenes set it.
Ptr<ParticleSystem> sun_burst() {
    // Starts from the sun preset and overrides part of it. The finite duration and the automatic
    // removal together let the burst end and leave the scene unaided.
    auto s = ParticleSystem::sun();
    s->set_duration(0.3f);
    s->set_angle(0, 360);
    s->set_mode(ParticleSystem::Mode::radius);
    s->set_end_radius(150);
    s->set_speed(800);
    s->set_start_color({1, 1, 0, 1});
    s->set_end_color({1, 1, 0, 1});
    s->set_auto_remove(true);
    return s;
}

TEST_F(Particles, SunBurstSpreadsFinishesAndRemovesItself) {
    seed_random(1);
    auto burst = sun_burst();
    burst->set_position(400, 300);
    Weak<ParticleSystem> watch(burst);
    scene->add(burst);
    // Leaves the scene as the sole owner; with this pointer still held the weak one could not
    // expire at the end.
    burst = nullptr;
    stage().step(test::frame);
    // A borrowed pointer, good only while the scene keeps the burst, so it is not used after the
    // last run below.
    ParticleSystem* s = watch.get();
    ASSERT_TRUE(s);
    EXPECT_GT(s->particle_count(), 0u);
    float nearest_start = 1e9f;
    for (auto& p : s->particles()) nearest_start = std::min(nearest_start, p.position.length());
    // One frame plus 0.25 s is still inside the 0.3 s of emission; the 0.1 s that follows goes
    // past it.
    run_for(0.25);
    EXPECT_TRUE(s->emitting());
    run_for(0.1);
    EXPECT_FALSE(s->emitting());
    // Taken before drawing, to be compared with the number of quads.
    size_t count = s->particle_count();
    EXPECT_GT(count, 50u);  // 0.3 s of a 350 a second
    float farthest = 0;
    for (auto& p : s->particles()) farthest = std::max(farthest, p.position.length());
    EXPECT_GT(farthest, nearest_start + 20);
    // The end radius is 150; the extra hundredth allows for float rounding.
    EXPECT_LE(farthest, 150.01f);

    // Each particle is one quad around the emitter, in the scene's yellow.
    Canvas canvas(stage().visible_area());
    scene->visit(canvas);
    ASSERT_EQ(canvas.quad_count(), count);
    const Vertex& v = canvas.vertices()[0];
    EXPECT_EQ(v.r, 255);
    EXPECT_EQ(v.g, 255);
    EXPECT_EQ(v.b, 0);
    // A corner of a particle at most 150 from the emitter at (400, 300), with 50 more for half the
    // particle's size.
    EXPECT_NEAR(v.x, 400, 200);
    EXPECT_NEAR(v.y, 300, 200);

    // Emission stopped at 0.3 s, so the last particle is gone by about 1.8 s; this run reaches
    // past 1.95 s.
    run_for(1.6);  // the longest life is 1.5 s
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(scene->children().empty());
}

// Seeds, runs a fresh smoke system for half a second and returns its particles' positions in
// order, so that two runs can be compared exactly.
std::vector<Vec2> positions_after(std::uint32_t seed, test::StageFixture& f) {
    seed_random(seed);
    auto s = ParticleSystem::smoke();
    f.scene->add(s);
    f.run_for(0.5);
    std::vector<Vec2> out;
    for (auto& p : s->particles()) out.push_back(p.position);
    // Left in the scene, it would be stepped during the next call too and could take numbers from
    // the same generator.
    s->remove_from_parent();
    return out;
}

TEST_F(Particles, SameSeedSamePositions) {
    auto first = positions_after(11, *this);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(positions_after(11, *this), first);
    EXPECT_NE(positions_after(12, *this), first);
}

TEST_F(Particles, DirectionsAsScenesUseThem) {
    seed_random(3);
    // The cooking scene's smoke: radius mode at 270 degrees rises from the wok.
    auto smoke = ParticleSystem::smoke();
    // Directions spread from 170 to 370 degrees. Radius mode sends particles opposite to the
    // angle, so 270 goes up and 170 comes out at 350, 10 degrees below the side.
    smoke->set_angle(270, 100);
    smoke->set_mode(ParticleSystem::Mode::radius);
    smoke->set_end_radius(250);
    scene->add(smoke);
    run_for(1);
    ASSERT_GT(smoke->particle_count(), 10u);
    float rise = 0;  // the spread reaches a little below the side, so on average
    // Each height is divided by the count as it is added, so the sum is the mean.
    for (auto& p : smoke->particles()) rise += p.position.y / smoke->particle_count();
    EXPECT_GT(rise, 5);  // the other way round it sinks as far

    // Gravity mode: the angle is the way out, counterclockwise from the right.
    auto jet = ParticleSystem::create(10);
    jet->set_angle(90);
    jet->set_speed(100);
    // Longer than the one second run, so the first particle is still alive at the front of the
    // list.
    jet->life = 5;
    jet->emission_rate = 60;
    scene->add(jet);
    run_for(1);
    ASSERT_FALSE(jet->particles().empty());
    const auto& oldest = jet->particles().front();
    EXPECT_NEAR(oldest.position.x, 0, 1e-3);
    // The first particle is born during the first step and moves from the next one on, hence one
    // frame less than a second at 100 units a second.
    EXPECT_NEAR(oldest.position.y, 100 * (1 - test::frame), 0.5);
}

TEST_F(Particles, FreeParticlesStayBehindAMovingEmitter) {
    for (auto follow : {ParticleSystem::Follow::free, ParticleSystem::Follow::relative}) {
        auto s = ParticleSystem::create(1);
        s->follow = follow;
        s->life = 10;
        s->set_position(100, 100);
        scene->add(s);
        stage().step(test::frame);
        ASSERT_EQ(s->particle_count(), 0u);  // one particle in ten seconds: not yet
        // Raised only after the empty first step, so that exactly one particle is born, while the
        // emitter is still at 100.
        s->emission_rate = 60;
        stage().step(test::frame);
        ASSERT_EQ(s->particle_count(), 1u);
        // No step follows the move, so the drawing alone shows whether the particle goes along
        // with the emitter.
        s->set_position(300, 100);
        Canvas canvas(stage().visible_area());
        s->visit(canvas);
        ASSERT_EQ(canvas.quad_count(), 1u);
        // Vertices 0 and 2 are opposite corners of the quad, so their mean is its centre.
        float centre = (canvas.vertices()[0].x + canvas.vertices()[2].x) / 2;
        EXPECT_FLOAT_EQ(centre, follow == ParticleSystem::Follow::free ? 100 : 300);
        s->remove_from_parent();
    }
}

TEST_F(Particles, DescriptionFilesAndDamagedOnes) {
    test::ScratchFolder folder("lirasena-particles");
    Image dot(2, 2);
    std::filesystem::copy(LIRASENA_TEST_DATA "/sparkle.plist", folder.path / "sparkle.plist");
    // Saved beside the description, under the name from which the texture is loaded; its 2 by 2
    // size is checked below.
    ASSERT_FALSE(folder.save("sparkle.png", dot).empty());
    auto s = ParticleSystem::load((folder.path / "sparkle.plist").string());
    EXPECT_EQ(s->max_particles, 40);
    EXPECT_EQ(s->mode, ParticleSystem::Mode::radius);
    EXPECT_FLOAT_EQ(s->start_radius, 10);
    EXPECT_FLOAT_EQ(s->end_radius, 80);
    EXPECT_FLOAT_EQ(s->duration, 0.5f);
    EXPECT_FLOAT_EQ(s->end_size, 2);
    EXPECT_FLOAT_EQ(s->start_color.g, 0.5f);
    EXPECT_TRUE(s->additive);
    ASSERT_TRUE(s->texture());
    EXPECT_EQ(s->texture()->size(), (Size{2, 2}));

    // Each of these must give an empty system and one log line, including the count too large to
    // accept.
    const std::pair<const char*, std::string> broken[] = {
        {"missing", (folder.path / "nowhere.plist").string()},
        {"garbage", folder.write("garbage.plist", "\x01\x02 not xml")},
        {"truncated", folder.write("cut.plist", "<plist><dict><key>maxParticles</key><integ")},
        {"no count", folder.write("none.plist",
                                  "<plist><dict><key>angle</key><real>1</real>"
                                  "</dict></plist>")},
        {"a billion", folder.write("huge.plist",
                                   "<plist><dict><key>maxParticles</key>"
                                   "<integer>1000000000</integer></dict></plist>")},
    };
    for (auto& [name, path] : broken) {
        // Made anew for each file, so the count covers that file's lines alone.
        test::LogCapture log;
        auto empty = ParticleSystem::load(path);
        EXPECT_EQ(log.lines.size(), 1u) << name;
        empty->set_auto_remove(true);
        Weak<ParticleSystem> watch(empty);
        scene->add(empty);
        empty = nullptr;
        stage().step(test::frame);
        EXPECT_TRUE(watch.expired()) << name;  // nothing to show, so it is gone at once
    }
}

TEST(Random, SeededDrawsRepeatAndStayInRange) {
    seed_random(5);
    std::vector<int> first;
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        first.push_back(random_int(0, 4));
        seen.insert(first.back());
        float f = random_float(-1, 1);
        EXPECT_GE(f, -1);
        // The upper end is left out for floats, unlike for integers.
        EXPECT_LT(f, 1);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4}));  // both ends included
    seed_random(5);
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(random_int(0, 4), first[i]);
        // Unused, but it takes its turn in the sequence: without it the integers after the first
        // would no longer match the first pass.
        random_float(-1, 1);
    }
    EXPECT_EQ(random_int(3, 3), 3);
}

}  // namespace
}  // namespace engine
