/*
 * Simulates and draws sprays of textured quads, with the settings coming from presets, from a
 * description file or from the caller. A step moves the living particles, drops the dead ones and
 * then emits new ones; drawing only reads the result. Emission settles a particle's whole course
 * at once by turning its start and end values into rates per second, so later steps need no
 * settings but the mode and gravity. Loading always returns a system, if need be one with no
 * particles that finishes on its first step.
 */
#include "engine/particles.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>

#include "engine/canvas.hpp"
#include "engine/files.hpp"
#include "engine/log.hpp"
#include "engine/plist.hpp"
#include "engine/random.hpp"

namespace engine {
namespace {

constexpr float degrees = std::numbers::pi_v<float> / 180;
// A description asking for more is damaged or hostile; no effect of ours comes near it.
constexpr int particle_limit = 10000;

// Evenly either side of the value.
float spread(float value, float variance) {
    // Without variance no random number is drawn, so giving a field a variance shifts the later
    // draws of a seeded run. A value of 10 with variance 3 lands between 7 and 13.
    return variance == 0 ? value : value + variance * random_float(-1, 1);
}

ColorF spread(ColorF c, ColorF v) {
    // Channels vary independently, so a variance shifts the hue as well as the brightness.
    // Clamping keeps the start and end colours in range before rates are made from them.
    auto clamp = [](float x) { return std::clamp(x, 0.f, 1.f); };
    return {clamp(spread(c.r, v.r)), clamp(spread(c.g, v.g)), clamp(spread(c.b, v.b)),
            clamp(spread(c.a, v.a))};
}

std::uint8_t channel(float x) {
    // Colours in flight are not clamped as they move, and a last step can overshoot the end
    // colour, so the clamp must come before the narrowing cast. 0.5 becomes 127.5 and rounds to
    // 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(x, 0.f, 1.f) * 255));
}

// The picture for a system without one: a soft round dot, made once and shared.
Ptr<Texture> soft_dot() {
    static Weak<Texture> shared;
    if (auto alive = shared.lock()) return alive;
    constexpr int side = 32;
    Image image(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // Sampling at pixel centres keeps the dot symmetrical: columns 15 and 16 give -0.03125
            // and 0.03125. Past the unit circle the falloff is clamped to 0, which leaves the
            // corners transparent.
            float dx = (x + 0.5f) / side * 2 - 1, dy = (y + 0.5f) / side * 2 - 1;
            float fall = std::clamp(1 - std::sqrt(dx * dx + dy * dy), 0.f, 1.f);
            image.set_pixel(x, y, {255, 255, 255, channel(fall * fall)});
        }
    Ptr<Texture> made = Texture::from_image(std::move(image), "particle dot");
    shared = made;
    return made;
}

}  // namespace

// A negative count becomes 0, which keeps the cast to an unsigned size in the emission loop valid.
ParticleSystem::ParticleSystem(int max) : max_particles(std::clamp(max, 0, particle_limit)) {}

Ptr<ParticleSystem> ParticleSystem::create(int max) { return make<ParticleSystem>(max); }

Ptr<ParticleSystem> ParticleSystem::sun() {
    auto s = create(350);
    // 90 plus or minus 360 covers two full turns, so every direction is equally likely. The end
    // size is left negative, so particles fade without shrinking.
    s->angle_variance = 360;
    s->speed = 20;
    s->speed_variance = 5;
    s->life = 1;
    s->life_variance = 0.5f;
    s->start_size = 30;
    s->start_size_variance = 10;
    // Warm and nearly opaque: without additive blending the glow has to be in the colour.
    s->start_color = {1, 0.85f, 0.3f, 1};
    s->end_color = {1, 0.55f, 0.1f, 0};
    return s;
}

Ptr<ParticleSystem> ParticleSystem::smoke() {
    auto s = create(200);
    s->angle = 90;
    s->angle_variance = 5;
    s->speed = 25;
    s->speed_variance = 10;
    s->source_variance = {20, 0};
    // With no emission rate set, 200 particles over a life of 4 give 50 a second, which keeps the
    // count near its maximum without bursts.
    s->life = 4;
    s->life_variance = 1;
    s->start_size = 60;
    s->start_size_variance = 10;
    s->start_color = {0.85f, 0.85f, 0.85f, 1};
    s->start_color_variance = {0.05f, 0.05f, 0.05f, 0};
    s->end_color = {0.6f, 0.6f, 0.6f, 0};
    return s;
}

void ParticleSystem::set_texture(std::string_view picture) { texture_ = Texture::load(picture); }

// Settings and texture are kept; only the run starts over. The debt is cleared too, or particles
// owed by the last run would appear in the new one.
void ParticleSystem::reset() {
    particles_.clear();
    elapsed_ = 0;
    emit_debt_ = 0;
    emitting_ = true;
}

void ParticleSystem::on_enter() {
    // Set here, not at creation: leaving a scene clears a node's update, and a system kept
    // for the whole process is added to one scene after another.
    on_update([this](float dt) { advance(dt); });
}

Vec2 ParticleSystem::emitter_world() const { return to_world_space({0, 0}); }

// Life has to be drawn before the rates, which all divide by it; its floor of a thousandth of a
// second keeps them finite. The order of the draws also decides what a seeded run looks like.
void ParticleSystem::emit(Vec2 world) {
    Particle p;
    p.origin = world;
    p.position = {spread(0, source_variance.x), spread(0, source_variance.y)};
    p.life = std::max(spread(life, life_variance), 1e-3f);
    p.color = spread(start_color, start_color_variance);
    ColorF end = spread(end_color, end_color_variance);
    // The colour reaches its end just as life runs out: green going from 0.85 to 0.55 over half a
    // second changes by -0.6 a second.
    p.color_per_second = {(end.r - p.color.r) / p.life, (end.g - p.color.g) / p.life,
                          (end.b - p.color.b) / p.life, (end.a - p.color.a) / p.life};
    p.size = std::max(spread(start_size, start_size_variance), 0.f);
    // With a negative end size the rate stays 0 and the particle keeps its starting size.
    if (end_size >= 0)
        p.size_per_second = (std::max(spread(end_size, end_size_variance), 0.f) - p.size) / p.life;
    p.spin = spread(start_spin, start_spin_variance);
    p.spin_per_second = (spread(end_spin, end_spin_variance) - p.spin) / p.life;
    float a = spread(angle, angle_variance) * degrees;
    if (mode == Mode::gravity) {
        float v = spread(speed, speed_variance);
        p.velocity = {std::cos(a) * v, std::sin(a) * v};
        p.radial = spread(radial_accel, radial_accel_variance);
        p.tangential = spread(tangential_accel, tangential_accel_variance);
    } else {
        // The angle points from the particle towards the emitter, as descriptions made for
        // this mode expect: smoke at 270 rises.
        p.angle = a / degrees;
        p.radius = std::max(spread(start_radius, start_radius_variance), 0.f);
        float to = std::max(spread(end_radius, end_radius_variance), 0.f);
        p.radius_per_second = (to - p.radius) / p.life;
        p.degrees_per_second = spread(rotate_per_second, rotate_per_second_variance);
        // This replaces the position drawn from the source variance, which therefore has no effect
        // in radius mode. At 270 degrees the sine is -1, so the particle starts straight above the
        // emitter.
        p.position = {-std::cos(a) * p.radius, -std::sin(a) * p.radius};
    }
    particles_.push_back(p);
}

void ParticleSystem::move(Particle& p, float dt) const {
    p.life -= dt;
    p.size = std::max(p.size + p.size_per_second * dt, 0.f);
    p.spin += p.spin_per_second * dt;
    p.color.r += p.color_per_second.r * dt;
    p.color.g += p.color_per_second.g * dt;
    p.color.b += p.color_per_second.b * dt;
    p.color.a += p.color_per_second.a * dt;
    if (mode == Mode::radius) {
        // The position is worked out afresh from angle and radius, so velocity and gravity play no
        // part here. The radius stops at 0 instead of coming out on the other side.
        p.angle += p.degrees_per_second * dt;
        p.radius = std::max(p.radius + p.radius_per_second * dt, 0.f);
        p.position = {-std::cos(p.angle * degrees) * p.radius,
                      -std::sin(p.angle * degrees) * p.radius};
        return;
    }
    Vec2 out;
    // A particle exactly on the emitter has no outward direction; leaving it zero avoids dividing
    // by zero, and only gravity acts on it in that step.
    if (float d = p.position.length(); d > 0) out = p.position / d;
    // The outward direction turned a quarter counterclockwise: (1, 0) gives (0, 1), so a positive
    // tangential acceleration swings particles counterclockwise.
    Vec2 across{-out.y, out.x};
    Vec2 accel = gravity + out * p.radial + across * p.tangential;
    p.velocity += accel * dt;
    p.position += p.velocity * dt;
}

// Moving comes before emitting, so a new particle is first drawn where it was born, and the dead
// make room for new ones in the same step.
void ParticleSystem::advance(float dt) {
    if (dt <= 0) return;
    for (Particle& p : particles_) move(p, dt);
    std::erase_if(particles_, [](const Particle& p) { return p.life <= 0; });
    if (emitting_) {
        // Only the part of the frame inside the duration emits.
        float span = duration >= 0 ? std::clamp(duration - elapsed_, 0.f, dt) : dt;
        // A rate of zero or below means one full set of particles per lifetime.
        float rate = emission_rate > 0 ? emission_rate : max_particles / std::max(life, 1e-3f);
        // Fractions carry over between frames: 350 a second at 1/60 second owes 5.83, so 5 are
        // sent and 0.83 stays. The cap keeps a long frame, or a time spent full, from building up
        // more than one full set.
        emit_debt_ = std::min(emit_debt_ + span * rate, static_cast<float>(max_particles));
        Vec2 world = emitter_world();
        while (emit_debt_ >= 1 && particles_.size() < static_cast<size_t>(max_particles)) {
            emit(world);
            emit_debt_ -= 1;
        }
        elapsed_ += dt;
        if (duration >= 0 && elapsed_ >= duration) emitting_ = false;
    }
    // Kept last, with no member touched afterwards, because leaving the parent may release the
    // last reference to this system.
    if (auto_remove && finished()) remove_from_parent();
}

void ParticleSystem::draw(Canvas& canvas) const {
    if (particles_.empty()) return;
    Ptr<Texture> shown = texture_ ? texture_ : soft_dot();
    const bool free_particles = follow == Follow::free;
    // Free particles keep their origin in scene space. The inverse of the node's present transform
    // brings it into node space, which cancels any movement of the emitter since emission.
    Affine back = free_particles ? to_world().inverse() : Affine{};
    // The corners run counterclockwise from the lower left, and v is 1 at the bottom, so the
    // picture stands upright.
    const Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (const Particle& p : particles_) {
        if (p.size <= 0) continue;
        Vec2 at = free_particles ? back.apply(p.origin) + p.position : p.position;
        float half = p.size / 2;
        // The minus sign makes a positive spin turn clockwise, unlike the emission angles: at 90
        // the upper right corner moves to the lower right.
        float cs = std::cos(-p.spin * degrees), sn = std::sin(-p.spin * degrees);
        Vec2 corners[4];
        const Vec2 unit[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (int i = 0; i < 4; ++i) {
            Vec2 u = unit[i] * half;
            corners[i] = {at.x + u.x * cs - u.y * sn, at.y + u.x * sn + u.y * cs};
        }
        Color c{channel(p.color.r), channel(p.color.g), channel(p.color.b), channel(p.color.a)};
        canvas.quad(shown.get(), corners, uvs, c);
    }
}

namespace {

// A missing channel reads as 0, alpha included, so a colour absent from the description is black
// and fully transparent, not the white of the struct's defaults.
ColorF color_at(const PlistValue& d, const char* prefix) {
    std::string p(prefix);
    auto f = [&](const char* c, float fallback) {
        return static_cast<float>(d.number_at(p + c, fallback));
    };
    return {f("Red", 0), f("Green", 0), f("Blue", 0), f("Alpha", 0)};
}

// Nearly every field is overwritten, with the fallbacks given here in place of the class defaults.
// The particle count is not read here, as the caller needs it to create the system.
void read_description(const PlistValue& d, ParticleSystem& s) {
    auto f = [&d](const char* key, float fallback) {
        return static_cast<float>(d.number_at(key, fallback));
    };
    s.duration = f("duration", -1);
    s.angle = f("angle", 90);
    s.angle_variance = f("angleVariance", 0);
    s.speed = f("speed", 0);
    s.speed_variance = f("speedVariance", 0);
    s.mode =
        f("emitterType", 0) == 1 ? ParticleSystem::Mode::radius : ParticleSystem::Mode::gravity;
    s.follow =
        f("positionType", 0) == 0 ? ParticleSystem::Follow::free : ParticleSystem::Follow::relative;
    s.gravity = {f("gravityx", 0), f("gravityy", 0)};
    s.radial_accel = f("radialAcceleration", 0);
    s.radial_accel_variance = f("radialAccelVariance", 0);
    s.tangential_accel = f("tangentialAcceleration", 0);
    s.tangential_accel_variance = f("tangentialAccelVariance", 0);
    // A description's largest radius is where particles start, its smallest where they end.
    s.start_radius = f("maxRadius", 0);
    s.start_radius_variance = f("maxRadiusVariance", 0);
    s.end_radius = f("minRadius", 0);
    s.end_radius_variance = f("minRadiusVariance", 0);
    s.rotate_per_second = f("rotatePerSecond", 0);
    s.rotate_per_second_variance = f("rotatePerSecondVariance", 0);
    s.source_variance = {f("sourcePositionVariancex", 0), f("sourcePositionVariancey", 0)};
    s.life = f("particleLifespan", 1);
    s.life_variance = f("particleLifespanVariance", 0);
    s.start_size = f("startParticleSize", 10);
    s.start_size_variance = f("startParticleSizeVariance", 0);
    s.end_size = f("finishParticleSize", -1);
    s.end_size_variance = f("finishParticleSizeVariance", 0);
    s.start_spin = f("rotationStart", 0);
    s.start_spin_variance = f("rotationStartVariance", 0);
    s.end_spin = f("rotationEnd", 0);
    s.end_spin_variance = f("rotationEndVariance", 0);
    s.start_color = color_at(d, "startColor");
    s.start_color_variance = color_at(d, "startColorVariance");
    s.end_color = color_at(d, "finishColor");
    s.end_color_variance = color_at(d, "finishColorVariance");
    if (d.get("emissionRate")) s.emission_rate = f("emissionRate", -1);
    // Source one with destination one (or source alpha with one) adds light.
    s.additive = f("blendFuncDestination", 771) == 1;
}

}  // namespace

Ptr<ParticleSystem> ParticleSystem::load(std::string_view plist) {
    std::string path(plist);
    // Zero particles and zero duration: the first step ends emission, so callers waiting for it to
    // finish, or relying on auto remove, are not left hanging.
    auto empty = [] {
        auto s = create(0);
        s->duration = 0;
        return s;
    };
    auto text = files().read(plist);
    if (!text) {
        log_missing(plist);
        return empty();
    }
    std::string error;
    auto root = parse_plist(*text, &error);
    auto most = root && root->is_dict() ? root->get("maxParticles") : nullptr;
    auto count = most ? most->as_number() : std::nullopt;
    // The range is checked while the count is still a double, since casting one too large for an
    // int is undefined. A fraction is cut off: 99.5 gives 99.
    if (!count || *count < 1 || *count > particle_limit) {
        log("damaged particles %s: %s", path.c_str(), root ? "no particle count" : error.c_str());
        return empty();
    }
    auto s = create(static_cast<int>(*count));
    read_description(*root, *s);
    std::string picture = root->text_at("textureFileName");
    if (!picture.empty()) {
        // Beside the description, or else a resource path of its own.
        auto beside = (std::filesystem::path(path).parent_path() / picture).generic_string();
        // For "fx/a.plist" naming "dot.png", "fx/dot.png" is tried first and then "dot.png"; if
        // neither exists, the path beside the description is the one passed on.
        s->set_texture(files().exists(beside) || !files().exists(picture) ? beside : picture);
    } else {
        log("particles %s: no texture file, drawn as dots", path.c_str());
    }
    return s;
}

}  // namespace engine
