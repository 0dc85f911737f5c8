// The look's colours: one for each of the five categories, and the neutrals every panel,
// button and word shares. Recipes name these rather than writing colours of their own.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace pack {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    // Towards black by `amount` (0..1): the lip under a panel, the outline round a word.
    constexpr Rgb darker(double amount) const { return mix({0, 0, 0}, amount); }
    constexpr Rgb lighter(double amount) const { return mix({255, 255, 255}, amount); }
    constexpr Rgb mix(Rgb o, double t) const {
        auto m = [t](int a, int b) { return static_cast<std::uint8_t>(a + (b - a) * t + 0.5); };
        return {m(r, o.r), m(g, o.g), m(b, o.b)};
    }
    double red() const { return r / 255.0; }
    double green() const { return g / 255.0; }
    double blue() const { return b / 255.0; }
};

namespace palette {

// The five categories of the hub, each with its own colour.
inline constexpr Rgb mengenal{255, 146, 43};  // orange: getting to know things
inline constexpr Rgb belajar{64, 170, 240};   // sky blue: learning letters and numbers
inline constexpr Rgb mengaji{46, 184, 122};   // green: Quran and prayers
inline constexpr Rgb bermain{240, 84, 120};   // raspberry: games
inline constexpr Rgb lagu{150, 104, 226};     // violet: songs and music

struct Category {
    std::string_view name;
    Rgb colour;
};
inline constexpr std::array<Category, 5> categories{{{"mengenal", mengenal},
                                                     {"belajar", belajar},
                                                     {"mengaji", mengaji},
                                                     {"bermain", bermain},
                                                     {"lagu", lagu}}};

// Shared accents.
inline constexpr Rgb sunny{255, 206, 48};   // coins, stars, the next-step button
inline constexpr Rgb cream{255, 248, 231};  // panel faces
inline constexpr Rgb white{255, 255, 255};
inline constexpr Rgb ink{74, 52, 38};    // dark brown text, never pure black
inline constexpr Rgb good{92, 196, 72};  // right answer
inline constexpr Rgb gentle_red{236, 88, 80};

// Costumes of the characters: suits, capes, uniforms and hats.
namespace costume {
inline constexpr Rgb red{229, 57, 53};
inline constexpr Rgb blue{30, 136, 229};
inline constexpr Rgb yellow{253, 201, 40};
inline constexpr Rgb green{67, 176, 71};
inline constexpr Rgb pink{240, 98, 146};
inline constexpr Rgb purple{126, 87, 194};
inline constexpr Rgb orange{251, 140, 0};
inline constexpr Rgb teal{0, 172, 193};
inline constexpr Rgb navy{40, 53, 147};
inline constexpr Rgb white{250, 250, 250};
inline constexpr Rgb grey{144, 164, 174};
inline constexpr Rgb brown{141, 98, 70};
inline constexpr Rgb khaki{196, 170, 110};
inline constexpr Rgb denim{66, 105, 170};
inline constexpr Rgb black{55, 60, 72};  // a soft charcoal; no costume is pure black
inline constexpr Rgb gold{255, 193, 7};
inline constexpr Rgb skin{213, 154, 106};  // the medium skin tone of every character
}  // namespace costume

// How much darker a panel's lip and a word's outline are than their face.
inline constexpr double lip = 0.28;
inline constexpr double outline = 0.38;

}  // namespace palette
}  // namespace pack
