// The five principles of Pancasila as the civics cards show and say them, in order.
#pragma once

#include <array>
#include <string_view>

namespace catalog {

struct Principle {
    std::string_view ordinal;  // "pertama": as the card says "Sila pertama"
    std::string_view text;
};

// pancasila/belajar/objek/%i.png and sfx/voice/pancasila/%i.mp3 by index.
inline constexpr std::array<Principle, 5> pancasila_principles{{
    {"pertama", "Ketuhanan Yang Maha Esa"},
    {"kedua", "Kemanusiaan yang Adil dan Beradab"},
    {"ketiga", "Persatuan Indonesia"},
    {"keempat",
     "Kerakyatan yang Dipimpin oleh Hikmat Kebijaksanaan dalam Permusyawaratan/Perwakilan"},
    {"kelima", "Keadilan Sosial bagi Seluruh Rakyat Indonesia"},
}};

}  // namespace catalog
