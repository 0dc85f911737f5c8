// An animation file as read, before any node exists: the node list and the tracks. One copy
// is shared by every node loaded from the same file (a pond of a hundred fish reads it once).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/action.hpp"
#include "engine/geometry.hpp"

namespace engine::animation_file {

struct NodeSpec {
    std::string name;
    int parent = -1;  // index in Document::nodes; the root has none
    bool sprite = false;
    std::string picture;
    Vec2 position, anchor;
    bool anchor_given = false;
    float scale_x = 1, scale_y = 1, rotation = 0;
    std::uint8_t opacity = 255;
    bool visible = true;
    int z = 0;
    std::optional<Size> size;
};

enum class Property { position, scale, rotation, opacity, visible, picture };

struct Key {
    double frame = 0;
    float a = 0, b = 0;   // the value: x and y, sx and sy, or a in the one-number cases
    std::string picture;  // picture keys
    Ease ease;
    bool hold = false;  // "step": the value stays until the next key
};

struct Track {
    int node = 0;
    Property property = Property::position;
    std::vector<Key> keys;
};

struct Animation {
    std::string name;
    double length = 0;  // frames
    std::vector<Track> tracks;
};

struct Document {
    Size size;
    double fps = 60;
    std::vector<NodeSpec> nodes;  // the root first; a parent always before its children
    std::vector<Animation> animations;

    [[nodiscard]] const Animation* animation(std::string_view name) const;
};

// The document in `text`; nothing, with "line N: what" in `error`, when any line is faulty.
std::optional<Document> parse(std::string_view text, std::string* error);

// Parsed once a path while any node loaded from it is alive; empty when missing or faulty
// (logged).
std::shared_ptr<const Document> load(std::string_view path);

}  // namespace engine::animation_file
