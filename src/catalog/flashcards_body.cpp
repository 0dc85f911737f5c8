#include "catalog/flashcards.hpp"

namespace catalog {

namespace {
constexpr std::string_view part_names[] = {
    "rambut",      "gigi",   "lidah",  "leher",       "mulut",     "telinga",
    "mata",        "alis",   "pundak", "lengan atas", "dada",      "perut",
    "jari tangan", "lengan", "paha",   "betis",       "jari kaki",
};
}  // namespace

const FlashcardTopic body_parts{"anggota_tubuh", part_names, {17, 8, 6, 3}};

const std::array<BodyGroup, 3> body_groups{{{"kepala", 0, 8}, {"badan", 8, 6}, {"kaki", 14, 3}}};

// Labels of the head stand left of the face for hair, teeth, tongue and neck and right of it
// for mouth, ear, eye and brow; the trunk's left but for the hand and arm; the legs' right but
// for the calf. The drawing is a child facing us, 330 x 470.
const std::array<BodyHotspot, 17> body_hotspots{{
    {{-136, 456}, {32, 454}, {118, 446}},   // rambut: the hair's left crown
    {{-154, 386}, {17, 329}, {150, 290}},   // gigi: the upper teeth
    {{-126, 307}, {45, 283}, {158, 268}},   // lidah: the tongue in the open mouth
    {{-52, 252}, {76, 244}, {152, 226}},    // leher
    {{339, 253}, {214, 255}, {196, 280}},   // mulut: the mouth's right corner
    {{501, 302}, {326, 311}, {282, 334}},   // telinga: the right ear
    {{444, 367}, {278, 352}, {206, 350}},   // mata: the right eye
    {{522, 463}, {316, 419}, {210, 392}},   // alis: the right brow
    {{-323, 228}, {-68, 223}, {128, 214}},  // pundak: the top of the left shoulder
    {{-122, 193}, {10, 208}, {100, 200}},   // lengan atas: the left upper arm's round
    {{-155, 142}, {20, 173}, {148, 180}},   // dada
    {{-47, 92}, {73, 125}, {156, 124}},     // perut
    {{424, 144}, {273, 153}, {262, 140}},   // jari tangan: the right hand's fingers
    {{377, 199}, {258, 193}, {242, 184}},   // lengan: the right arm
    {{311, 89}, {217, 103}, {196, 82}},     // paha: the right thigh
    {{-68, 36}, {55, 46}, {134, 38}},       // betis: the left calf
    {{364, 21}, {233, 18}, {212, 8}},       // jari kaki: the right foot's toes
}};

int body_group_of(int entry) {
    for (int g = 0; g < static_cast<int>(body_groups.size()); ++g)
        if (entry < body_groups[g].first + body_groups[g].count) return g;
    return static_cast<int>(body_groups.size()) - 1;
}

}  // namespace catalog
