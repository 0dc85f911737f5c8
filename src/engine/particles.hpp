// Sprays of small pictures: the sun burst of every right answer, a wok's smoke, a finger's
// glitter. An emitter sends particles out for `duration` seconds; each lives its life,
// changing size, colour and spin, and is drawn as a textured quad.
// Drawing is always normal alpha blending: a description that asks for additive blending is
// drawn the normal way, so the presets use brighter colours to look lit without it.
// All chance comes from engine::random(), so a seeded run sprays the same way every time.
#pragma once

#include <string_view>
#include <vector>

#include "engine/node.hpp"
#include "engine/texture.hpp"

namespace engine {

// A colour with float channels 0..1, as the emitter mixes and varies them.
struct ColorF {
    float r = 1, g = 1, b = 1, a = 1;
};

class ParticleSystem : public Node {
public:
    enum class Mode { gravity, radius };
    // Free particles stay where they were sent when the emitter moves (a trail); relative
    // ones move with it.
    enum class Follow { free, relative };

    // A plain emitter of soft white dots, to be set up field by field.
    static Ptr<ParticleSystem> create(int max_particles = 100);
    // The golden burst and the rising smoke, as their scenes then adjust them.
    static Ptr<ParticleSystem> sun();
    static Ptr<ParticleSystem> smoke();
    // A description file; a missing or damaged one gives an empty system (logged).
    // A missing texture is logged and the particles are drawn as soft dots.
    static Ptr<ParticleSystem> load(std::string_view plist);

    explicit ParticleSystem(int max_particles);

    // ---- What scenes set. Angles in degrees, counterclockwise from the right (90: up);
    // `*_variance` spreads a value evenly either side.
    void set_texture(std::string_view picture);
    void set_texture(Ptr<Texture> texture) { texture_ = std::move(texture); }
    void set_duration(float seconds) { duration = seconds; }  // negative: for ever
    void set_angle(float degrees, float variance = 0) {
        angle = degrees;
        angle_variance = variance;
    }
    void set_speed(float points_per_second, float variance = 0) {
        speed = points_per_second;
        speed_variance = variance;
    }
    // Radius mode: particles start at `start_radius` around the emitter and reach
    // `end_radius` as they die; speed plays no part then.
    void set_mode(Mode m) { mode = m; }
    void set_end_radius(float r, float variance = 0) {
        end_radius = r;
        end_radius_variance = variance;
    }
    void set_start_color(ColorF c) { start_color = c; }
    void set_end_color(ColorF c) { end_color = c; }
    void set_auto_remove(bool on) { auto_remove = on; }

    // ---- Life.
    void reset();  // starts emitting again from nothing
    [[nodiscard]] bool emitting() const { return emitting_; }
    [[nodiscard]] bool finished() const { return !emitting_ && particles_.empty(); }
    [[nodiscard]] size_t particle_count() const { return particles_.size(); }
    [[nodiscard]] const Ptr<Texture>& texture() const { return texture_; }
    // One emitter step; the frame loop calls it through the node's update.
    void advance(float dt);

    struct Particle {
        Vec2 position;  // from the emitter's place at emission (node space)
        Vec2 origin;    // where the emitter stood (scene space), for free particles
        Vec2 velocity;
        float radial = 0, tangential = 0;  // gravity mode
        float angle = 0, radius = 0;       // radius mode, degrees and points
        float degrees_per_second = 0, radius_per_second = 0;
        float size = 0, size_per_second = 0;
        float spin = 0, spin_per_second = 0;
        ColorF color, color_per_second;
        float life = 0;  // seconds left
    };
    [[nodiscard]] const std::vector<Particle>& particles() const { return particles_; }

    // ---- The whole description, as a description file gives it.
    int max_particles;
    float duration = -1;
    float angle = 90, angle_variance = 0;
    float speed = 0, speed_variance = 0;
    Mode mode = Mode::gravity;
    Follow follow = Follow::free;
    Vec2 gravity;
    float radial_accel = 0, radial_accel_variance = 0;
    float tangential_accel = 0, tangential_accel_variance = 0;
    float start_radius = 0, start_radius_variance = 0;
    float end_radius = 0, end_radius_variance = 0;
    float rotate_per_second = 0, rotate_per_second_variance = 0;
    Vec2 source_variance;  // particles start this far either side of the emitter
    float life = 1, life_variance = 0;
    float start_size = 10, start_size_variance = 0;
    float end_size = -1, end_size_variance = 0;  // negative: as at the start
    float start_spin = 0, start_spin_variance = 0, end_spin = 0, end_spin_variance = 0;
    ColorF start_color, start_color_variance{0, 0, 0, 0};
    ColorF end_color{1, 1, 1, 0}, end_color_variance{0, 0, 0, 0};
    float emission_rate = -1;  // particles a second; negative: max_particles / life
    bool additive = false;     // asked for by the description; drawn as normal alpha
    bool auto_remove = false;

    void draw(Canvas& canvas) const override;

protected:
    void on_enter() override;

private:
    void emit(Vec2 emitter_world);
    void move(Particle& p, float dt) const;
    [[nodiscard]] Vec2 emitter_world() const;

    Ptr<Texture> texture_;
    std::vector<Particle> particles_;
    float elapsed_ = 0;
    float emit_debt_ = 0;  // particles owed from earlier frames
    bool emitting_ = true;
};

}  // namespace engine
