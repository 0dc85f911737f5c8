// The things the counting lesson counts: one kind is drawn for every number shown, and that
// many of it stand on the panel. Noto icon names, for the packer.
#pragma once

#include <array>
#include <string_view>

namespace catalog {

// angka/belajar/objek/obj_berhitung/%i.png by index.
inline constexpr std::array<std::string_view, 19> counting_objects{
    "noto:red-apple",  "noto:banana",        "noto:tangerine",       "noto:strawberry",
    "noto:grapes",     "noto:star",          "noto:balloon",         "noto:soccer-ball",
    "noto:automobile", "noto:tropical-fish", "noto:sunflower",       "noto:butterfly",
    "noto:duck",       "noto:teddy-bear",    "noto:lollipop",        "noto:cupcake",
    "noto:red-heart",  "noto:baby-chick",    "noto:four-leaf-clover"};

}  // namespace catalog
