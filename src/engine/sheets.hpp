// Sprite sheets: a .plist names the frames of one texture. Once a sheet is added, sprites and
// buttons take its frames by name, as if each were a file of its own.
// A frame is "frame" {{x,y},{w,h}} in texture pixels from the top-left, w and h as it shows;
// "rotated" means stored a quarter turn clockwise; "offset" {x,y} is the trimmed centre from
// the untrimmed one, y up; "sourceSize" the untrimmed size. Older loose keys are read too.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/sprite.hpp"

namespace engine {

class Sheets {
public:
    // Reads a sheet; false (logged) on a missing or damaged file, and nothing is added.
    bool add(std::string_view plist);
    [[nodiscard]] const Frame* frame(std::string_view name) const;
    void clear();
    [[nodiscard]] size_t size() const { return frames_.size(); }

private:
    std::map<std::string, Frame, std::less<>> frames_;
};

Sheets& sheets();

}  // namespace engine
