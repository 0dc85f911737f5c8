#include "engine/action.hpp"

#include <cmath>
#include <numbers>

#include "engine/node.hpp"

namespace engine {

namespace {

double bounce_curve(double t) {
    if (t < 1 / 2.75) return 7.5625 * t * t;
    if (t < 2 / 2.75) {
        t -= 1.5 / 2.75;
        return 7.5625 * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return 7.5625 * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return 7.5625 * t * t + 0.984375;
}

}  // namespace

double Ease::apply(double t) const {
    constexpr double overshoot = 1.70158;
    constexpr double pi = std::numbers::pi;
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (kind) {
        case linear:
            return t;
        case in:
            return std::pow(t, rate);
        case out:
            return std::pow(t, 1 / rate);
        case in_out:
            t *= 2;
            return t < 1 ? 0.5 * std::pow(t, rate) : 1 - 0.5 * std::pow(2 - t, rate);
        case back_in:
            return t * t * ((overshoot + 1) * t - overshoot);
        case back_out:
            t -= 1;
            return t * t * ((overshoot + 1) * t + overshoot) + 1;
        case back_in_out: {
            constexpr double s = overshoot * 1.525;
            t *= 2;
            if (t < 1) return t * t * ((s + 1) * t - s) / 2;
            t -= 2;
            return (t * t * ((s + 1) * t + s) + 2) / 2;
        }
        case bounce_in:
            return 1 - bounce_curve(1 - t);
        case bounce_out:
            return bounce_curve(t);
        case bounce_in_out:
            return t < 0.5 ? (1 - bounce_curve(1 - 2 * t)) / 2 : (1 + bounce_curve(2 * t - 1)) / 2;
        case circle_in:
            return 1 - std::sqrt(1 - t * t);
        case circle_out:
            t -= 1;
            return std::sqrt(1 - t * t);
        case circle_in_out:
            t *= 2;
            if (t < 1) return (1 - std::sqrt(1 - t * t)) / 2;
            t -= 2;
            return (std::sqrt(1 - t * t) + 1) / 2;
        case cubic_in:
            return t * t * t;
        case cubic_out:
            t -= 1;
            return t * t * t + 1;
        case cubic_in_out:
            t *= 2;
            if (t < 1) return t * t * t / 2;
            t -= 2;
            return (t * t * t + 2) / 2;
        case quad_in:
            return t * t;
        case quad_out:
            return t * (2 - t);
        case quad_in_out:
            return t < 0.5 ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case sine_in:
            return 1 - std::cos(t * pi / 2);
        case sine_out:
            return std::sin(t * pi / 2);
        case sine_in_out:
            return -(std::cos(pi * t) - 1) / 2;
        case elastic_out: {
            constexpr double period = 0.3;
            return std::pow(2, -10 * t) * std::sin((t - period / 4) * (2 * pi) / period) + 1;
        }
    }
    return t;
}

void Action::start(Node* target, Action* root) {
    target_ = target;
    root_ = root == this ? nullptr : root;
    if (!root_) stopped_ = false;  // run again after a stop
    elapsed_ = 0;
    done_ = false;
    on_start();
}

double Action::step(double dt) {
    if (done_) return dt;
    double left = advance(dt);
    if (left >= 0) done_ = true;
    return left;
}

double Action::advance(double dt) {
    elapsed_ += dt;
    if (elapsed_ >= duration_) {
        update(1);
        return elapsed_ - duration_;
    }
    update(ease_.apply(elapsed_ / duration_));
    return -1;
}

namespace {

// A timed action whose update is a function of eased progress.
class Tween : public Action {
public:
    using Begin = std::function<void(Node&)>;
    using Update = std::function<void(Node&, double)>;
    Tween(double time, Ease ease, Begin begin, Update update)
        : Action(time), begin_(std::move(begin)), update_(std::move(update)) {
        ease_ = ease;
    }

private:
    void on_start() override {
        if (begin_) begin_(*target_);
    }
    void update(double p) override { update_(*target_, p); }
    Begin begin_;
    Update update_;
};

float lerp(float a, float b, double p) { return p >= 1 ? b : static_cast<float>(a + (b - a) * p); }
Vec2 lerp(Vec2 a, Vec2 b, double p) { return {lerp(a.x, b.x, p), lerp(a.y, b.y, p)}; }

// Several tweens share one pattern: remember the start value, then interpolate to the end.
template <class V, class Get, class Set>
ActionPtr tween_to(V to, Seconds time, Ease ease, Get get, Set set) {
    auto from = std::make_shared<V>();
    return make<Tween>(
        time.count(), ease, [from, get](Node& n) { *from = get(n); },
        [from, to, set](Node& n, double p) { set(n, lerp(*from, to, p)); });
}

template <class V, class Get, class Set>
ActionPtr tween_by(V by, Seconds time, Ease ease, Get get, Set set) {
    auto from = std::make_shared<V>();
    return make<Tween>(
        time.count(), ease, [from, get](Node& n) { *from = get(n); },
        [from, by, set](Node& n, double p) { set(n, lerp(*from, *from + by, p)); });
}

class Instant : public Action {
public:
    explicit Instant(std::function<void(Node&)> fn) : Action(0), fn_(std::move(fn)) {}

private:
    double advance(double dt) override {
        // Keep the target alive through the call: the call may remove it.
        Ptr<Node> keep(target_);
        fn_(*target_);
        return dt;
    }
    std::function<void(Node&)> fn_;
};

class Sequence : public Action {
public:
    explicit Sequence(std::vector<ActionPtr> steps)
        : Action(total(steps)), steps_(std::move(steps)) {}

private:
    static double total(const std::vector<ActionPtr>& steps) {
        double sum = 0;
        for (auto& s : steps) sum += s ? s->duration() : 0;
        return sum;
    }
    void on_start() override {
        index_ = 0;
        if (!steps_.empty()) steps_[0]->start(target_, root());
    }
    Action* root() { return root_ ? root_ : this; }
    double advance(double dt) override {
        double left = dt;
        while (index_ < steps_.size()) {
            left = steps_[index_]->step(left);
            if (stopped()) return -1;
            if (left < 0) return -1;
            if (++index_ < steps_.size()) steps_[index_]->start(target_, root());
        }
        return left;
    }
    std::vector<ActionPtr> steps_;
    size_t index_ = 0;
};

class Spawn : public Action {
public:
    explicit Spawn(std::vector<ActionPtr> parts)
        : Action(longest(parts)), parts_(std::move(parts)) {}

private:
    static double longest(const std::vector<ActionPtr>& parts) {
        double most = 0;
        for (auto& p : parts) most = std::max(most, p->duration());
        return most;
    }
    void on_start() override {
        for (auto& p : parts_) p->start(target_, root_ ? root_ : this);
    }
    double advance(double dt) override {
        double least_left = dt;
        bool running = false;
        for (auto& p : parts_) {
            if (p->done()) continue;
            double left = p->step(dt);
            if (stopped()) return -1;
            if (left < 0)
                running = true;
            else
                least_left = std::min(least_left, left);
        }
        return running ? -1 : least_left;
    }
    std::vector<ActionPtr> parts_;
};

class Repeat : public Action {
public:
    Repeat(ActionPtr inner, int times)
        : Action(times < 0 ? 0 : inner->duration() * times),
          inner_(std::move(inner)),
          times_(times) {}

private:
    void on_start() override {
        count_ = 0;
        inner_->start(target_, root_ ? root_ : this);
    }
    double advance(double dt) override {
        double left = dt;
        while (true) {
            double before = left;
            left = inner_->step(left);
            if (stopped() || left < 0) return -1;
            ++count_;
            if (times_ >= 0 && count_ >= times_) return left;
            inner_->start(target_, root_ ? root_ : this);
            // A round that took no time at all would loop for ever within one frame;
            // such a round runs once a frame instead.
            if (left >= before && inner_->duration() == 0) return -1;
        }
    }
    ActionPtr inner_;
    int times_;  // negative: for ever
    int count_ = 0;
};

}  // namespace

ActionPtr move_to(Vec2 to, Seconds time, Ease ease) {
    return tween_to(
        to, time, ease, [](Node& n) { return n.position(); },
        [](Node& n, Vec2 v) { n.set_position(v); });
}
ActionPtr move_by(Vec2 by, Seconds time, Ease ease) {
    return tween_by(
        by, time, ease, [](Node& n) { return n.position(); },
        [](Node& n, Vec2 v) { n.set_position(v); });
}
ActionPtr scale_to(float to, Seconds time, Ease ease) { return scale_to(to, to, time, ease); }
ActionPtr scale_to(float to_x, float to_y, Seconds time, Ease ease) {
    return tween_to(
        Vec2{to_x, to_y}, time, ease,
        [](Node& n) {
            return Vec2{n.scale_x(), n.scale_y()};
        },
        [](Node& n, Vec2 v) { n.set_scale(v.x, v.y); });
}
ActionPtr rotate_to(float degrees, Seconds time, Ease ease) {
    auto from = std::make_shared<float>();
    auto delta = std::make_shared<float>();
    return make<Tween>(
        time.count(), ease,
        [from, delta, degrees](Node& n) {
            *from = std::fmod(n.rotation(), 360.f);
            float d = std::fmod(degrees - *from, 360.f);
            if (d > 180) d -= 360;
            if (d < -180) d += 360;
            *delta = d;
        },
        [from, delta, degrees](Node& n, double p) {
            n.set_rotation(p >= 1 ? degrees : lerp(*from, *from + *delta, p));
        });
}
ActionPtr rotate_by(float degrees, Seconds time, Ease ease) {
    return tween_by(
        degrees, time, ease, [](Node& n) { return n.rotation(); },
        [](Node& n, float v) { n.set_rotation(v); });
}
ActionPtr fade_to(std::uint8_t opacity, Seconds time, Ease ease) {
    return tween_to(
        static_cast<float>(opacity), time, ease,
        [](Node& n) { return static_cast<float>(n.opacity()); },
        [](Node& n, float v) { n.set_opacity(static_cast<std::uint8_t>(std::lround(v))); });
}
ActionPtr fade_in(Seconds time, Ease ease) { return fade_to(255, time, ease); }
ActionPtr fade_out(Seconds time, Ease ease) { return fade_to(0, time, ease); }

namespace {
struct Rgb {
    float r, g, b;
};
Rgb lerp(Rgb a, Rgb b, double p) {
    return {lerp(a.r, b.r, p), lerp(a.g, b.g, p), lerp(a.b, b.b, p)};
}
Rgb rgb_of(const Node& n) { return {float(n.color().r), float(n.color().g), float(n.color().b)}; }
void set_rgb(Node& n, Rgb v) {
    auto channel = [](float c) {
        return static_cast<std::uint8_t>(std::clamp(std::lround(c), 0L, 255L));
    };
    n.set_color({channel(v.r), channel(v.g), channel(v.b), 255});
}
}  // namespace

ActionPtr tint_to(Color to, Seconds time, Ease ease) {
    return tween_to(Rgb{float(to.r), float(to.g), float(to.b)}, time, ease, rgb_of, set_rgb);
}

ActionPtr jump_by(Vec2 by, float height, int jumps, Seconds time, Ease ease) {
    auto from = std::make_shared<Vec2>();
    return make<Tween>(
        time.count(), ease, [from](Node& n) { *from = n.position(); },
        [from, by, height, jumps](Node& n, double p) {
            if (p >= 1) return n.set_position(*from + by);
            double frac = std::fmod(p * jumps, 1.0);
            double y = height * 4 * frac * (1 - frac);
            n.set_position({lerp(from->x, from->x + by.x, p),
                            static_cast<float>(lerp(from->y, from->y + by.y, p) + y)});
        });
}

namespace {
Vec2 cubic(Vec2 a, Vec2 b, Vec2 c, Vec2 d, double t) {
    double u = 1 - t;
    auto mix = [&](float pa, float pb, float pc, float pd) {
        return static_cast<float>(u * u * u * pa + 3 * u * u * t * pb + 3 * u * t * t * pc +
                                  t * t * t * pd);
    };
    return {mix(a.x, b.x, c.x, d.x), mix(a.y, b.y, c.y, d.y)};
}
}  // namespace

ActionPtr bezier_to(Vec2 c1, Vec2 c2, Vec2 end, Seconds time, Ease ease) {
    auto from = std::make_shared<Vec2>();
    return make<Tween>(
        time.count(), ease, [from](Node& n) { *from = n.position(); },
        [from, c1, c2, end](Node& n, double p) {
            n.set_position(p >= 1 ? end : cubic(*from, c1, c2, end, p));
        });
}
ActionPtr bezier_by(Vec2 c1, Vec2 c2, Vec2 end, Seconds time, Ease ease) {
    auto from = std::make_shared<Vec2>();
    return make<Tween>(
        time.count(), ease, [from](Node& n) { *from = n.position(); },
        [from, c1, c2, end](Node& n, double p) {
            Vec2 o = *from;
            n.set_position(p >= 1 ? o + end : cubic(o, o + c1, o + c2, o + end, p));
        });
}

ActionPtr delay(Seconds time) {
    return make<Tween>(time.count(), Ease{}, nullptr, [](Node&, double) {});
}

ActionPtr call(std::function<void()> fn) {
    return make<Instant>([fn = std::move(fn)](Node&) { fn(); });
}
ActionPtr hide() {
    return make<Instant>([](Node& n) { n.set_visible(false); });
}
ActionPtr place(Vec2 at) {
    return make<Instant>([at](Node& n) { n.set_position(at); });
}
ActionPtr remove_self() {
    return make<Instant>([](Node& n) { n.remove_from_parent(); });
}

ActionPtr sequence(std::vector<ActionPtr> steps) { return make<Sequence>(std::move(steps)); }
ActionPtr spawn(std::vector<ActionPtr> together) { return make<Spawn>(std::move(together)); }
ActionPtr repeat(ActionPtr action, int times) {
    return make<Repeat>(std::move(action), std::max(times, 0));
}
ActionPtr forever(ActionPtr action) { return make<Repeat>(std::move(action), -1); }

namespace {
// Easing over a composed action: the inner action sees eased time.
class Eased : public Action {
public:
    Eased(ActionPtr inner, Ease ease)
        : Action(inner->duration()), inner_(std::move(inner)), curve_(ease) {}

private:
    void on_start() override {
        inner_->start(target_, root_ ? root_ : this);
        last_ = 0;
    }
    double advance(double dt) override {
        elapsed_ += dt;
        double d = duration();
        double p = d <= 0 || elapsed_ >= d ? 1.0 : curve_.apply(elapsed_ / d);
        double inner_time = p * d;
        inner_->step(std::max(0.0, inner_time - last_) + (p >= 1 ? 1e-9 : 0));
        last_ = inner_time;
        if (stopped()) return -1;
        return elapsed_ >= d ? elapsed_ - d : -1;
    }
    ActionPtr inner_;
    Ease curve_;
    double last_ = 0;
};
}  // namespace

ActionPtr with_ease(ActionPtr action, Ease ease) { return make<Eased>(std::move(action), ease); }

}  // namespace engine
