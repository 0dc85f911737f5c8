// Sprite sheets: frames drawn from layers, packed on shelves into one texture, with a .plist
// beside it. Keys written (format 2): frames/NAME/{frame, offset, rotated, sourceColorRect,
// sourceSize} as "{{x,y},{w,h}}" and "{w,h}" strings, and metadata/{format, size,
// textureFileName, realTextureFileName}. Frames are never rotated or trimmed.
#pragma once

#include <string>
#include <vector>

#include "packer/kit/picture.hpp"
#include "packer/kit/word.hpp"

namespace pack {

struct Frame {
    std::string name;  // "fish_0.png"
    int width = 0, height = 0;
    std::vector<Layer> layers;  // boxes are within the frame
    // A word over the layers, centred in `text_box` (the whole frame when it is empty) and
    // shrunk to fit it; empty: none.
    std::string text;
    WordStyle text_style;
    Box text_box;
};

// Declares `base`.png and `base`.plist (as "game/ikan/sheet") made together.
void sprite_sheet(Pack& pack, const std::string& base, std::vector<Frame> frames);

}  // namespace pack
