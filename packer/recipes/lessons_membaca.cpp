// The reading lesson: a tile for every syllable of its tables, the voice of every syllable and
// letter, the whole-word voice of every word, and the picker's six tiles.
//
// Tiles stand 250 apart at scale 1 (three in a row) and 175 apart at 0.7 (four), on a panel
// 450 high: a tile is 220 x 250. Syllables are spoken from phonemes, so that eSpeak reads "vi"
// as a syllable and not as a numeral, and the e of "ce0" as a schwa.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "catalog/reading.hpp"
#include "packer/kit/audio.hpp"
#include "packer/kit/drawing.hpp"
#include "packer/kit/palette.hpp"
#include "packer/recipes/lessons_look.hpp"

namespace {

using namespace pack;

// eSpeak's Indonesian phonemes of our spelling. "q" is read k and "x" at a word's start s, as
// Indonesian readers say them; "v" is f.
const std::map<std::string, std::string> kConsonants{
    {"b", "b"},  {"c", "tS"}, {"d", "d"}, {"f", "f"},  {"g", "g"},  {"h", "h"},
    {"j", "dZ"}, {"k", "k"},  {"l", "l"}, {"m", "m"},  {"n", "n"},  {"p", "p"},
    {"q", "k"},  {"r", "R"},  {"s", "s"}, {"t", "t"},  {"v", "f"},  {"w", "w"},
    {"x", "s"},  {"y", "j"},  {"z", "z"}, {"ng", "N"}, {"ny", "n^"}};
const std::map<std::string, std::string> kVowels{{"a", "a"}, {"i", "i"},  {"u", "u"},
                                                 {"e", "e"}, {"e0", "@"}, {"o", "o"}};
// The letters' names, as a child spells: be, ce, de...
const std::map<char, std::string> kLetterNames{
    {'a', "'a"},  {'b', "b'e"}, {'c', "tS'e"}, {'d', "d'e"},  {'e', "'e"},  {'f', "'Ef"},
    {'g', "g'e"}, {'h', "h'a"}, {'i', "'i"},   {'j', "dZ'e"}, {'k', "k'a"}, {'l', "'El"},
    {'m', "'Em"}, {'n', "'En"}, {'o', "'o"},   {'p', "p'e"},  {'q', "k'i"}, {'r', "'ER"},
    {'s', "'Es"}, {'t', "t'e"}, {'u', "'u"},   {'v', "f'e"},  {'w', "w'e"}, {'x', "'Eks"},
    {'y', "j'e"}, {'z', "z'Et"}};

struct Syllable {
    std::string onset, vowel;  // phonemes
};

Syllable syllable(const std::string& part) {
    Syllable s;
    size_t i = 0;
    for (const char* two : {"ng", "ny"})
        if (part.compare(0, 2, two) == 0) s.onset = kConsonants.at(two), i = 2;
    if (i == 0 && kConsonants.count(part.substr(0, 1)) && !kVowels.count(part.substr(0, 1)))
        s.onset = kConsonants.at(part.substr(0, 1)), i = 1;
    std::string rest = part.substr(i);
    if (kVowels.count(rest))
        s.vowel = kVowels.at(rest);
    else if (!rest.empty())
        throw Error("a reading part not in the phoneme table: " + part);
    return s;
}

// A part said alone: a syllable, or a closing consonant by its letter's name ("eng" for ng).
std::string part_phonemes(const std::string& part) {
    if (part == "ng") return "'eN";
    if (part == "ny") return "'en^";
    Syllable s = syllable(part);
    if (s.vowel.empty()) return kLetterNames.at(part[0]);
    return s.onset + "'" + s.vowel;
}

// A word: its parts run together, the stress on the last syllable but one.
std::string word_phonemes(const std::vector<std::string>& parts) {
    std::vector<Syllable> ss;
    ss.reserve(parts.size());
    for (auto& p : parts) ss.push_back(syllable(p));
    std::vector<size_t> voiced;
    for (size_t i = 0; i < ss.size(); ++i)
        if (!ss[i].vowel.empty()) voiced.push_back(i);
    const size_t stressed = voiced.size() >= 2 ? voiced[voiced.size() - 2] : voiced.at(0);
    std::string out;
    for (size_t i = 0; i < ss.size(); ++i)
        out += (i == stressed ? "'" : "") + ss[i].onset + ss[i].vowel;
    return out;
}

std::string shown(const std::string& part) {
    return part.size() > 1 && part.back() == '0' ? part.substr(0, part.size() - 1) : part;
}

// A syllable on a cream tile, its vowels in the learning colour.
Make syllable_tile(const std::string& part) {
    Drawing d(220, 250);
    d.tile({0, 0, 220, 234}, 44, palette::cream);
    d.shape("tile rim", [](cairo_t* cr) {
        rounded_rect(cr, {10, 10, 200, 212}, 36);
        set_colour(cr, palette::belajar.lighter(0.6));
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
    });
    std::vector<std::pair<std::string, Rgb>> glyphs;
    for (char c : shown(part))
        glyphs.push_back({std::string(1, c), std::string("aiueo").find(c) != std::string::npos
                                                 ? palette::gentle_red
                                                 : palette::belajar.darker(0.25)});
    WordStyle style{.font = "font/jnd.ttf", .size = 128, .outline_width = 0};
    d.letters(glyphs, style, {14, 30, 192, 170});
    return d.make();
}

std::string phonemes(const std::string& inner) { return "[[" + inner + "]]"; }

void picker(Pack& pack) {
    struct Entry {
        const char* name;
        std::vector<std::string> glyphs;
    };
    const std::vector<Entry> entries{{"Suku Kata", {"b", "a"}},
                                     {"Dua Suku", {"b", "u", "k", "u"}},
                                     {"Tiga Suku", {"g", "u", "r", "i", "t", "a"}},
                                     {"Huruf Vokal", {"i", "b", "u"}},
                                     {"Akhiran", {"t", "a", "s"}},
                                     {"Ng dan Ny", {"ng", "ny"}}};
    for (size_t i = 0; i < entries.size(); ++i)
        pack.add(
            "membaca/stage/" + std::to_string(i) + ".png",
            lessons::picker_tile(entries[i].name, {.letters = lessons::coloured(entries[i].glyphs),
                                                   .letter_font = "font/jnd.ttf"}));
    pack.add("membaca/stage/t_menu.png", lessons::title_plate("Membaca"));
}

}  // namespace

PACK_RECIPE(lessons_membaca) {
    std::set<std::string> parts{"a", "ca"};  // the tiles' first pictures
    std::set<char> letters;
    std::set<std::vector<std::string>> words;
    for (int c = 0; c < catalog::reading_categories; ++c)
        for (const auto& entry : catalog::reading_entries(c)) {
            auto ps = catalog::reading_parts(entry);
            parts.insert(ps.begin(), ps.end());
            if (ps.size() > 1) words.insert(ps);
            for (char ch : entry)
                if (ch != '-' && ch != '0') letters.insert(ch);
        }
    for (const auto& p : parts) {
        pack.add("membaca/" + p + ".png", syllable_tile(p));
        pack.add("sfx/voice/membaca/" + p + ".mp3",
                 speech_phonemes(phonemes(part_phonemes(p)), Language::indonesian));
    }
    // A letter's voice is its name; a vowel's name is its syllable, made above.
    for (char l : letters) {
        std::string key(1, l);
        if (parts.count(key)) continue;
        pack.add("sfx/voice/membaca/" + key + ".mp3",
                 speech_phonemes(phonemes(kLetterNames.at(l)), Language::indonesian));
    }
    for (const auto& w : words) {
        std::string path = "sfx/voice/membaca/hasil/" + std::to_string(w.size()) + "kata/";
        for (size_t i = 0; i < w.size(); ++i) path += (i ? "-" : "") + w[i];
        pack.add(path + ".mp3", speech_phonemes(phonemes(word_phonemes(w)), Language::indonesian));
    }
    picker(pack);
}
