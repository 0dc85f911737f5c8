// The app's characters, built from parts that move: legs, a body that breathes, a head that
// tilts and blinks, arms that wave, and a cape or a held thing. Every character shares the
// face, the proportions and the drawing manner; a look says only its costume.
#pragma once

#include <string>
#include <vector>

#include "packer/kit/animation.hpp"
#include "packer/kit/picture.hpp"

namespace pack {

// One of our drawings under assets/shell/char/ in the costume's colours: `main` replaces the
// drawing's red, `trim` its yellow, `accent` its blue (and their shades).
struct Part {
    std::string svg;  // "cap_peak"
    Rgb main = palette::costume::red;
    Rgb trim = palette::costume::yellow;
    Rgb accent = palette::costume::blue;
};

struct Look {
    Rgb body = palette::costume::red;  // the colour under the torso's costume parts
    std::vector<Part> torso;           // drawn over the body, in order
    std::vector<Part> head_back;       // behind the face (a hijab)
    std::vector<Part> head_front;      // hair, hats, masks, glasses
    Rgb sleeves = palette::costume::red;
    bool short_sleeves = false;
    bool gloves = false;  // hands in `glove` instead of skin
    Rgb glove = palette::costume::white;
    Rgb trousers = palette::costume::navy;
    Rgb shoes = palette::costume::black;
    bool cape = false;
    Rgb cape_colour = palette::costume::red;
    std::string emblem;  // an icon on the chest badge
    std::string held;    // an icon in the left hand
    bool fist = false;   // raises a fist instead of waving
};

// The size of every character scene: feet on the bottom edge, centred.
inline constexpr double kCharacterWidth = 300, kCharacterHeight = 450;

// The parts' pictures, under `dir` ("char/0"). The shared blink is `kBlinkPicture`.
inline constexpr const char* kBlinkPicture = "char/blink.png";
Make blink_picture();

// The character's node tree, all names starting with `prefix`, standing with its feet at
// `pos` (centre of the bottom edge). With `make` the tree also makes its pictures.
SceneNode character_tree(const std::string& prefix, const std::string& dir, const Look& look,
                         Point pos, bool make);
// The idle loop ("gerak"): breathing, a head tilt, blinks and a wave, `length` frames long.
// `seed` shifts the timing so that characters side by side do not move in step.
void character_idle(Animation& animation, const std::string& prefix, const Look& look, int seed);
// Layers that draw the character standing still, fitted into `box` (Cairo coordinates).
std::vector<Layer> character_still(const Look& look, Box box);

}  // namespace pack
