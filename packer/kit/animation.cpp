/*
 * Turns a declared scene into the engine's text format and registers that text with the pack. The
 * holder, sprite, track and key builders just fill plain structs and check nothing; the checks run
 * in Scene::text, which writes the node tree first and the animations after it. The names gathered
 * while writing the tree are what the tracks are then checked against. The animation function adds
 * the finished text, then the picture makes found in the same tree.
 */
#include "packer/kit/animation.hpp"

#include <algorithm>
#include <cstdio>
#include <set>

#include "packer/kit/fonts.hpp"

namespace pack {

namespace {

const std::set<std::string> kProperties{"position", "scale",   "rotation",
                                        "opacity",  "visible", "picture"};
// A key without an ease is legal and is let through before this set is looked up, so the empty
// string needs no entry here.
const std::set<std::string> kEases{
    "linear",     "step",          "in",        "out",        "in_out",        "sine_in",
    "sine_out",   "sine_in_out",   "quad_in",   "quad_out",   "quad_in_out",   "cubic_in",
    "cubic_out",  "cubic_in_out",  "back_in",   "back_out",   "back_in_out",   "bounce_in",
    "bounce_out", "bounce_in_out", "circle_in", "circle_out", "circle_in_out", "elastic_out"};

// Six significant digits with no trailing zeros: 30 gives "30", 0.5 gives "0.5" and a third gives
// "0.333333".
std::string num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}
std::string pair(Point p) { return num(p.x) + "," + num(p.y); }

// Writes the node before its children, and passes one set of names through the whole walk, so a
// name must be unique across the scene and not just among siblings.
void write_node(const SceneNode& n, int depth, std::set<std::string>& names, std::string& out) {
    // Fields on a line are split by spaces, so a name holding one would read as two. "root" is
    // kept back because write_track accepts it as a target without any such node.
    if (n.name.empty() || n.name.find(' ') != std::string::npos || n.name == "root")
        throw Error("a scene node needs a name of one word other than root, not '" + n.name + "'");
    if (!names.insert(n.name).second) throw Error("the scene names " + n.name + " twice");
    if (n.picture.find(' ') != std::string::npos)
        throw Error("picture path with a space: " + n.picture);
    if (n.picture.empty() && n.make) throw Error("node " + n.name + " makes a picture it lacks");
    // Indentation is the only thing that records the parent: two spaces for each level, so a
    // grandchild of a top node starts after four.
    out += std::string(2 * static_cast<size_t>(depth), ' ');
    out += n.picture.empty() ? "node " + n.name : "sprite " + n.name + " " + n.picture;
    // From here on a value is written only when it differs from the default in SceneNode, so a
    // change to a default there must be matched here.
    if (n.pos.x != 0 || n.pos.y != 0) out += " pos=" + pair(n.pos);
    // An anchor is written whenever it is set, even at 0.5,0.5, because the default differs
    // between holders and sprites.
    if (n.anchor) out += " anchor=" + pair(*n.anchor);
    if (n.scale.x != 1 || n.scale.y != 1) out += " scale=" + pair(n.scale);
    if (n.rotation != 0) out += " rotation=" + num(n.rotation);
    if (n.opacity != 255) out += " opacity=" + std::to_string(n.opacity);
    if (!n.visible) out += " visible=0";
    if (n.z != 0) out += " z=" + std::to_string(n.z);
    if (n.size.x != 0 || n.size.y != 0) out += " size=" + pair(n.size);
    out += "\n";
    for (auto& c : n.children) write_node(c, depth + 1, names, out);
}

void write_track(const Animation& a, const Track& t, const std::set<std::string>& names,
                 std::string& out) {
    std::string where = "animation " + a.name + ", " + t.node + " " + t.property + ": ";
    if (t.node != "root" && !names.count(t.node)) throw Error(where + "no such node");
    if (!kProperties.count(t.property)) throw Error(where + "unknown property");
    if (t.keys.empty()) throw Error(where + "no keys");
    out += "  " + t.node + " " + t.property;
    // Starts below zero so that a first key at frame 0 passes the test for rising frames.
    double last = -1;
    for (auto& k : t.keys) {
        // Frames must strictly rise, and the end itself is allowed: with a length of 30, keys at
        // 0, 15 and 30 pass, while a second key at 15 or one at 31 throws.
        if (k.frame <= last || k.frame < 0 || k.frame > a.length)
            throw Error(where + "key at " + num(k.frame) + " out of order or past the end");
        if (!k.ease.empty() && !kEases.count(k.ease)) throw Error(where + "unknown ease " + k.ease);
        last = k.frame;
        // A key at frame 15 with value 0.5 and ease sine_out becomes " 15=0.5~sine_out"; without
        // an ease the tilde is left out too.
        out += " " + num(k.frame) + "=" + k.value + (k.ease.empty() ? "" : "~" + k.ease);
    }
    out += "\n";
}

// Collects pointers into the scene's own tree, so they hold only while that tree is alive and
// unchanged.
void collect_makes(const SceneNode& n, std::vector<const SceneNode*>& out) {
    if (n.make) out.push_back(&n);
    for (auto& c : n.children) collect_makes(c, out);
}

}  // namespace

SceneNode holder(std::string name, Point pos, Point size, std::vector<SceneNode> children) {
    SceneNode n;
    n.name = std::move(name);
    n.pos = pos;
    n.size = size;
    n.children = std::move(children);
    return n;
}

// The anchor is set on every sprite built here, so it always appears in the text.
SceneNode sprite(std::string name, std::string picture, std::optional<Make> make, Point pos,
                 Point anchor, std::vector<SceneNode> children) {
    SceneNode n;
    n.name = std::move(name);
    n.picture = std::move(picture);
    n.make = std::move(make);
    n.pos = pos;
    n.anchor = anchor;
    n.children = std::move(children);
    return n;
}

Track& Track::key(double frame, double value, std::string ease) {
    keys.push_back({frame, num(value), std::move(ease)});
    return *this;
}
Track& Track::key(double frame, Point value, std::string ease) {
    keys.push_back({frame, pair(value), std::move(ease)});
    return *this;
}
Track& Track::key_picture(double frame, std::string picture) {
    keys.push_back({frame, std::move(picture), {}});
    return *this;
}

// The reference points into the tracks vector, and a later call may move its contents. Chain the
// keys on the result before adding the next track.
Track& Animation::track(std::string node, std::string property) {
    tracks.push_back({std::move(node), std::move(property), {}});
    return tracks.back();
}

std::string Scene::text() const {
    std::string out = "lirasena animation 1\nsize " + num(width) + " " + num(height) + "\nfps " +
                      std::to_string(fps) + "\n\n";
    // Filled by all the nodes before any track is written, so a track may name a node at any
    // depth.
    std::set<std::string> names;
    for (auto& n : nodes) write_node(n, 0, names, out);
    std::set<std::string> animation_names;
    for (auto& a : animations) {
        if (a.length <= 0) throw Error("animation " + a.name + " has no length");
        if (!animation_names.insert(a.name).second)
            throw Error("the scene has animation " + a.name + " twice");
        out += "animation " + a.name + " " + num(a.length) + "\n";
        for (auto& t : a.tracks) write_track(a, t, names, out);
    }
    return out;
}

void animation(Pack& pack, const std::string& path, const Scene& scene) {
    // The text is built first, so a faulty scene throws before anything of it reaches the pack.
    pack.add(path, text_file(scene.text()));
    std::vector<const SceneNode*> makes;
    for (auto& n : scene.nodes) collect_makes(n, makes);
    for (auto* n : makes) pack.add(n->picture, *n->make);
}

}  // namespace pack
