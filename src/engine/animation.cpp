#include "engine/animation.hpp"

#include <algorithm>
#include <cmath>

#include "engine/animation_file.hpp"
#include "engine/log.hpp"
#include "engine/sprite.hpp"

namespace engine {

using animation_file::Property;
using animation_file::Track;

namespace {

// A time this close to a key is the key: sums of frame steps are not exact in binary.
constexpr double snap = 1e-6;

// The timeline's place in its node's actions: endless while the timeline plays.
class Driver : public Action {
public:
    explicit Driver(Timeline* timeline) : Action(0), timeline_(timeline) {}

private:
    double advance(double dt) override {
        Timeline* t = timeline_.get();
        if (!t || !t->is_playing()) return dt;
        t->advance(dt);
        return t->is_playing() ? -1 : 0;
    }
    Weak<Timeline> timeline_;
};

// The value of a track at `frame`: a key's own value from its time on, eased towards the next.
void apply(const Track& track, double frame, Node& node) {
    const auto& keys = track.keys;
    if (keys.empty()) return;
    size_t i = 0;
    while (i + 1 < keys.size() && keys[i + 1].frame <= frame + snap) ++i;
    const animation_file::Key& k = keys[i];
    float a = k.a, b = k.b;
    if (i + 1 < keys.size() && !k.hold && frame > k.frame) {
        const animation_file::Key& next = keys[i + 1];
        double t = k.ease.apply((frame - k.frame) / (next.frame - k.frame));
        a = static_cast<float>(k.a + (next.a - k.a) * t);
        b = static_cast<float>(k.b + (next.b - k.b) * t);
    }
    switch (track.property) {
        case Property::position:
            node.set_position(a, b);
            break;
        case Property::scale:
            node.set_scale(a, b);
            break;
        case Property::rotation:
            node.set_rotation(a);
            break;
        case Property::opacity:
            node.set_opacity(static_cast<std::uint8_t>(std::lround(std::clamp(a, 0.f, 255.f))));
            break;
        case Property::visible:
            node.set_visible(a != 0);
            break;
        case Property::picture:
            if (auto* s = dynamic_cast<Sprite*>(&node); s && s->picture() != k.picture)
                s->set_picture(k.picture);
            break;
    }
}

}  // namespace

Timeline::Timeline(std::shared_ptr<const animation_file::Document> document,
                   std::vector<Weak<Node>> nodes)
    : doc_(std::move(document)), nodes_(std::move(nodes)) {
    if (doc_) fps_ = doc_->fps;
}

bool Timeline::has_animation(std::string_view animation) const {
    return doc_ && doc_->animation(animation);
}

bool Timeline::is_playing() const {
    Action* d = driver_.get();
    return playing_ && d && !d->stopped() && !d->done();
}

void Timeline::play(std::string_view animation, bool loop) {
    ++plays_;
    const animation_file::Animation* a = doc_ ? doc_->animation(animation) : nullptr;
    if (!a) {
        playing_ = nullptr;
        log("no animation %.*s", static_cast<int>(animation.size()), animation.data());
        return;
    }
    Node* root = nodes_.empty() ? nullptr : nodes_[0].get();
    if (!root) return;
    playing_ = a;
    current_ = a->name;
    loop_ = loop;
    frame_ = 0;
    show(0);
    if (!is_playing()) driver_ = root->run(make<Driver>(this));
}

void Timeline::stop() {
    ++plays_;
    playing_ = nullptr;
}

void Timeline::show(double frame) {
    for (const Track& track : playing_->tracks)
        if (Node* n = nodes_[track.node].get()) apply(track, frame, *n);
}

void Timeline::advance(double dt) {
    if (!playing_) return;
    frame_ += dt * fps_;
    double length = playing_->length;
    while (playing_ && frame_ >= length - snap) {
        if (!loop_) {
            show(length);
            frame_ = length;
            playing_ = nullptr;
            if (end_) end_(current_);
            return;
        }
        frame_ = std::max(frame_ - length, 0.0);
        unsigned before = plays_;
        if (end_) end_(current_);
        if (plays_ != before) return;  // the callback played something else or stopped
    }
    if (playing_) show(frame_);
}

Ptr<AnimatedNode> load_animation(std::string_view path) {
    auto root = make<AnimatedNode>();
    auto doc = animation_file::load(path);
    std::vector<Weak<Node>> nodes;
    if (doc) {
        std::vector<Node*> made;
        for (const auto& spec : doc->nodes) {
            Ptr<Node> n = spec.parent < 0 ? Ptr<Node>(root)
                          : spec.sprite   ? Ptr<Node>(Sprite::create(spec.picture))
                                          : Node::create();
            n->name = spec.name;
            if (spec.anchor_given) n->set_anchor(spec.anchor);
            if (spec.size) n->set_content_size(*spec.size);
            n->set_position(spec.position);
            n->set_scale(spec.scale_x, spec.scale_y);
            n->set_rotation(spec.rotation);
            n->set_opacity(spec.opacity);
            n->set_visible(spec.visible);
            if (spec.parent >= 0) made[spec.parent]->add_child(n, spec.z);
            made.push_back(n.get());
            nodes.emplace_back(n);
        }
    } else {
        nodes.emplace_back(Ptr<Node>(root));
    }
    root->timeline_ = make<Timeline>(std::move(doc), std::move(nodes));
    return root;
}

}  // namespace engine
