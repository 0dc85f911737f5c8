// Icons from the Iconify JSON packages (Noto first, then Fluent flat, Twemoji, EmojiOne, and
// game-icons' one-colour shapes). A name is "set:icon", as in "noto:red-apple".
#pragma once

#include <string>

#include "packer/kit/pack.hpp"
#include "packer/kit/palette.hpp"

namespace pack {

// The package file an icon comes from, for the manifest and the credits. Throws Error for
// a set we do not use.
Source icon_source(const std::string& name);

// The icon as a whole SVG document, built from its body and the set's size. `colour` fills
// one-colour icons (game-icons draw in currentColor). Throws Error for an unknown icon.
std::string icon_svg(const std::string& name, Rgb colour = {40, 40, 40});

}  // namespace pack
