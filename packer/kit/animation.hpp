// Animated scenes (.csb) written from a recipe: a tree of sprites, each showing a picture the
// recipe also makes, and named animations of keyframe tracks. The text is the engine's own
// format (docs/animation-format.md); faults in a scene stop the recipe while it is declared.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "packer/kit/pack.hpp"

namespace pack {

struct Point {
    double x = 0, y = 0;
};

// A node of the tree: a holder when `picture` is empty, else a sprite. `make` draws the
// picture; leave it empty for a picture another scene or recipe makes (a shared part).
struct SceneNode {
    std::string name;
    std::string picture;
    std::optional<Make> make;
    Point pos;
    std::optional<Point> anchor;  // the engine's default: 0,0 for a holder, centre for a sprite
    Point scale{1, 1};
    double rotation = 0;
    int opacity = 255;
    bool visible = true;
    int z = 0;
    Point size;  // a holder's content size; a sprite takes its picture's
    std::vector<SceneNode> children;
};

SceneNode holder(std::string name, Point pos, Point size = {},
                 std::vector<SceneNode> children = {});
SceneNode sprite(std::string name, std::string picture, std::optional<Make> make, Point pos,
                 Point anchor = {0.5, 0.5}, std::vector<SceneNode> children = {});

// One property of one node over time. Times are frames of the scene's rate.
struct Track {
    std::string node, property;
    struct Key {
        double frame;
        std::string value;
        std::string ease;
    };
    std::vector<Key> keys;

    Track& key(double frame, double value, std::string ease = {});
    Track& key(double frame, Point value, std::string ease = {});
    Track& key_picture(double frame, std::string picture);
};

struct Animation {
    std::string name;
    double length = 0;  // frames
    std::vector<Track> tracks;
    Track& track(std::string node, std::string property);
};

struct Scene {
    double width = 0, height = 0;
    int fps = 30;
    std::vector<SceneNode> nodes;
    std::vector<Animation> animations;

    // The file's text. Throws Error for a scene the engine would refuse: a name used twice,
    // a track for a node that is not there, keys out of order or after the end, a sprite
    // without a picture, an unknown property or ease.
    std::string text() const;
};

// Declares the scene file at `path` and every picture its sprites make.
void animation(Pack& pack, const std::string& path, const Scene& scene);

}  // namespace pack
