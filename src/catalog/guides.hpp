// The recited texts of the three step guides: the call to prayer, the five daily prayers and
// ablution. Each text has its Arabic fully vowelled, its reading as Indonesian children learn
// it, the reading for the Arabic voice, its meaning in our own Indonesian words and where it
// comes from. A text that is Quran keeps no Arabic of ours: it names its surah, and the packer
// takes the verses from the Quran package; its clip speaks the meaning.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace catalog {

struct Recitation {
    std::string_view arabic;    // empty where `surah` is set
    std::string_view reading;   // Latin
    std::string_view phonemes;  // for the Arabic voice; empty: the meaning is spoken
    std::string_view meaning;   // Indonesian
    std::string_view source;
    int surah = 0;  // 1..114: the whole surah, from the Quran package
};

// ---- The call to prayer. Every distinct line is one element "adzan_N"; a text is a list of
// element numbers, so lines the texts share are stored once.
extern const std::array<Recitation, 16> adzan_lines;

struct AdzanText {
    std::string_view title;
    std::span<const int> lines;  // element numbers in order
    bool own_clips;              // clips numbered by line in a folder of their own (iqomah)
};
extern const std::array<AdzanText, 4> adzan_texts;

// ---- The prayer guide. The 17 step kinds, numbered as the data file's elements.
struct PrayerStepKind {
    std::string_view id;           // the element and the recitation clip
    std::string_view posture;      // "sholat/%s.png"
    std::string_view explanation;  // "sfx/voice/sholat/narasi/%s.mp3"
    std::string_view title;
    Recitation text;
};
extern const std::array<PrayerStepKind, 17> prayer_step_kinds;
inline constexpr int kQunutStep = 15;

// The explanation clips, by name, with what they say.
struct Explanation {
    std::string_view name, text;
};
extern const std::array<Explanation, 13> prayer_explanations;

struct Prayer5 {
    std::string_view name;       // "subuh"
    std::span<const int> steps;  // step kind numbers
};
extern const std::array<Prayer5, 5> daily_prayers;

// ---- Ablution: twelve steps, each a caption, what is said and a spoken explanation.
struct AblutionStep {
    std::string_view caption;
    std::string_view explanation;  // spoken
    Recitation text;
    std::string_view recited_clip;  // a second clip after the explanation; empty: none
};
extern const std::array<AblutionStep, 12> ablution_steps;

}  // namespace catalog
