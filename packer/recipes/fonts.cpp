// The eight fonts, copied from their packages to the paths the scenes name.
#include "packer/kit/fonts.hpp"

PACK_RECIPE(fonts) {
    for (auto& f : pack::fonts()) pack.add(f.path, pack::copy(f.source));
}
