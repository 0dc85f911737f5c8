// The counting lesson's things: nineteen kinds in pictures 96 across, as the rows stand 110
// apart. The top row stands 395 up a frame 450 high, so each thing sits low in its picture
// and stays clear of the frame's rim. The numbers and their voices are the number cards' own.
#include <string>

#include "catalog/counting.hpp"
#include "packer/kit/picture.hpp"

PACK_RECIPE(lessons_berhitung) {
    const auto& all = catalog::counting_objects;
    for (size_t i = 0; i < all.size(); ++i)
        pack.add("angka/belajar/objek/obj_berhitung/" + std::to_string(i) + ".png",
                 pack::picture(96, 96, {pack::icon_layer(std::string(all[i]), {8, 18, 80, 78})}));
}
