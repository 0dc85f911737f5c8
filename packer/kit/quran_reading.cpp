#include "packer/kit/quran_reading.hpp"

#include <cctype>
#include <cstdint>
#include <mutex>
#include <optional>
#include <unordered_set>
#include <vector>

#include "packer/kit/quran.hpp"

namespace pack {

namespace {

// The package's Arabic follows the printed mushaf: a small head of khah is the sukun, the round
// sukun marks a letter that is not read, and three signs of their own mark the tanwin that merges
// into the next word (the "open" tanwin).
enum Mark : std::uint32_t {
    fatha = 1u << 0,
    kasra = 1u << 1,
    damma = 1u << 2,
    tanwin = 1u << 3,       // with one of the three vowels
    open_tanwin = 1u << 4,  // merges into the next word's first letter
    sukun = 1u << 5,
    shaddah = 1u << 6,
    dagger = 1u << 7,             // the small alif above: a long a
    silent = 1u << 8,             // not read
    silent_in_passing = 1u << 9,  // read only where the reader stops (أَنَا۠)
    meem = 1u << 10,              // nun or tanwin read as m before b
    hamza_mark = 1u << 11,        // a hamzah sitting on a stroke or a dotless ya
    small_noon = 1u << 12,
    small_seen = 1u << 13,  // sad read as s
    small_ya = 1u << 14,    // a long i on a stroke
    maddah = 1u << 15,
    imala = 1u << 16,  // the long a after it read as e (majreehaa)
};

constexpr std::uint32_t kVowels = fatha | kasra | damma;

struct Unit {
    char32_t base = 0;
    std::uint32_t marks = 0;
    bool single = false;  // its shaddah is already written by the letter before it
    bool has(std::uint32_t m) const { return (marks & m) != 0; }
};

struct Word {
    std::vector<Unit> units;
    bool pause_after = false;
};

constexpr char32_t kAlif = U'ا', kWasla = U'ٱ', kLam = U'ل', kNoon = U'ن', kWaw = U'و', kYa = U'ي',
                   kMaqsura = U'ى', kTaMarbuta = U'ة', kHa = U'ه', kTatweel = U'ـ',
                   kSmallWaw = U'\u06E5', kSmallYa = U'\u06E6', kFa = U'ف';

struct MarkSign {
    char32_t sign;
    std::uint32_t mark;
};
constexpr MarkSign kMarkSigns[] = {
    {0x064E, fatha},
    {0x0650, kasra},
    {0x064F, damma},
    {0x064B, fatha | tanwin},
    {0x064D, kasra | tanwin},
    {0x064C, damma | tanwin},
    {0x0657, fatha | tanwin | open_tanwin},
    {0x0656, kasra | tanwin | open_tanwin},
    {0x065E, damma | tanwin | open_tanwin},
    {0x06E1, sukun},
    {0x0652, silent},
    {0x06E0, silent_in_passing},
    {0x0651, shaddah},
    {0x0670, dagger},
    {0x06E2, meem},
    {0x06ED, meem},
    {0x0654, hamza_mark},
    {0x0655, hamza_mark},
    {0x06E8, small_noon},
    {0x06DC, small_seen},
    {0x06E7, small_ya},
    {0x0653, maddah},
    {0x06E4, maddah},
    {0x065C, imala},
    {0x06EC, 0},  // the ishmam and eased-hamzah dot: the spelling has no letter for it
};

std::optional<std::uint32_t> mark_of(char32_t c) {
    for (const MarkSign& m : kMarkSigns)
        if (m.sign == c) return m.mark;
    return std::nullopt;
}

std::u32string decode(std::string_view s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t cp = n == 1 ? c : c & (0xFFu >> (n + 1));
        for (int k = 1; k < n && i + static_cast<size_t>(k) < s.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<size_t>(k)]) & 0x3Fu);
        out += cp;
        i += static_cast<size_t>(n);
    }
    return out;
}

std::vector<Word> words_of(std::string_view arabic) {
    std::vector<Word> words(1);
    bool stroke = false;  // marks after a thin space sit on a letter of their own
    for (char32_t c : decode(arabic)) {
        if (stroke && mark_of(c)) words.back().units.push_back({kTatweel});
        stroke = c == 0x2009;
        if (c == U' ') {
            if (!words.back().units.empty()) words.emplace_back();
        } else if (c == 0x06D7 || c == 0x06DA || c == 0x06D8) {
            words.back().pause_after = true;  // stop better, stop or continue, stop
        } else if ((c >= 0x06D6 && c <= 0x06DB) || c == 0x06DE || c == 0x06E9 || c == 0x2009) {
            // marks to continue, the quarter and prostration signs, a thin space
        } else if (auto m = mark_of(c)) {
            if (!words.back().units.empty()) words.back().units.back().marks |= *m;
        } else {
            words.back().units.push_back({c});
        }
    }
    if (words.back().units.empty()) words.pop_back();
    for (Word& w : words)
        for (Unit& u : w.units)
            if ((u.marks & kVowels) && (u.marks & meem)) u.marks |= tanwin;  // written as m
    // A word never opens on a doubled letter: its shaddah is the last word's letter merged into
    // it, written by that word or, after a pause, not at all.
    for (Word& w : words)
        if (!w.units.empty() && w.units[0].has(shaddah)) w.units[0].single = true;
    return words;
}

char vowel_of(const Unit& u) {
    return u.has(fatha) ? 'a' : u.has(kasra) ? 'i' : u.has(damma) ? 'u' : 0;
}

bool is_hamza(const Unit& u) {
    return u.base == U'ء' || u.base == U'أ' || u.base == U'إ' || u.base == U'ؤ' || u.base == U'ئ' ||
           u.has(hamza_mark);
}

// No vowel, sukun or shaddah: a letter that merges into or hides before the next.
bool is_bare(const Unit& u) {
    return (u.marks & (kVowels | sukun | shaddah | dagger | imala)) == 0;
}

struct Spelling {
    char32_t letter;
    const char* latin;
};
constexpr Spelling kConsonants[] = {
    {U'ب', "b"},  {U'ت', "t"},  {U'ث', "ts"}, {U'ج', "j"},  {U'ح', "h"}, {U'خ', "kh"},
    {U'د', "d"},  {U'ذ', "dz"}, {U'ر', "r"},  {U'ز', "z"},  {U'س', "s"}, {U'ش', "sy"},
    {U'ص', "sh"}, {U'ض', "dh"}, {U'ط', "th"}, {U'ظ', "zh"}, {U'ع', "'"}, {U'غ', "gh"},
    {U'ف', "f"},  {U'ق', "q"},  {U'ك', "k"},  {U'ل', "l"},  {U'م', "m"}, {U'ن', "n"},
    {U'ه', "h"},  {U'و', "w"},  {U'ي', "y"},  {U'ى', "y"},  {U'ة', "t"},
};

std::string consonant(const Unit& u) {
    if (is_hamza(u)) return "'";
    if (u.base == U'ص' && u.has(small_seen)) return "s";
    for (const Spelling& c : kConsonants)
        if (c.letter == u.base) return c.latin;
    return "";
}

bool is_letter(const Unit& u) { return !consonant(u).empty(); }

// Two letters that would read as one of the spelling's pairs are kept apart by a hyphen:
// "qad-haa" is not "qadhaa", "ash-haab" not "ashaab", "khasy-yah" not "khasyyah".
bool reads_as_pair(char last, char first) {
    static const std::string pairs[] = {"kh", "dh", "th", "zh", "sh", "gh",
                                        "ts", "dz", "sy", "hh", "yy"};
    for (const auto& p : pairs)
        if (p[0] == last && p[1] == first) return true;
    return false;
}

// The name of Allah, on its own or after b, t, w, f, l or the question's hamzah: its lam is
// read long, and the article before it is never set off by a hyphen.
bool is_allah(const Word& w) {
    std::u32string skeleton;
    for (const Unit& u : w.units)
        if (u.base != kSmallWaw && u.base != kSmallYa) skeleton += u.base;
    size_t at = skeleton.find_first_not_of(U"وفبتءأ");
    if (at == std::u32string::npos) return false;
    std::u32string core = skeleton.substr(at);
    if (core.size() > 1 && core.back() == U'م') core.pop_back();
    return core == U"ٱلله" || core == U"لله" || core == U"الله";
}

// The opening letters (الٓمٓ): a verse's first word written without a single vowel.
constexpr Spelling kLetterNames[] = {
    {U'ا', "Alif"}, {U'ل', "Laam"}, {U'م', "Miim"}, {U'ر', "Raa"},  {U'ص', "Shaad"},
    {U'ك', "Kaaf"}, {U'ه', "Haa"},  {U'ح', "Haa"},  {U'ي', "Yaa"},  {U'ع', "'Ain"},
    {U'ط', "Thaa"}, {U'س', "Siin"}, {U'ق', "Qaaf"}, {U'ن', "Nuun"},
};

std::optional<std::string> opening_letters(const Word& w) {
    std::string out;
    for (const Unit& u : w.units) {
        if (u.marks & ~std::uint32_t{small_seen | maddah}) return std::nullopt;
        const Spelling* name = nullptr;
        for (const Spelling& n : kLetterNames)
            if (n.letter == u.base) name = &n;
        if (!name) return std::nullopt;
        if (!out.empty()) out += ' ';
        out += name->latin;
    }
    return out;
}

std::string key_of(const std::vector<Unit>& units, size_t from) {
    std::string key;
    for (size_t i = from; i < units.size(); ++i) {
        // The maddah depends on the next word (مَا before a hamzah is مَآ).
        std::uint32_t marks = units[i].marks & ~std::uint32_t{maddah};
        if (i == from) marks &= ~std::uint32_t{shaddah};  // merged into from the word before
        key += std::to_string(units[i].base) + "." + std::to_string(marks) + " ";
    }
    return key;
}

// Every word of the Quran as it stands on its own: "وَمَا" is wa and a word, "وَيۡلٞ" and
// "وَقَبَ" are words of their own.
const std::unordered_set<std::string>& lexicon() {
    static std::mutex mutex;
    static std::unordered_set<std::string> words;
    std::lock_guard lock(mutex);
    if (words.empty())
        for (int n = 1; n <= kSurahCount; ++n)
            for (const Verse& v : surah(n).verses)
                for (const Word& w : words_of(v.arabic)) words.insert(key_of(w.units, 0));
    return words;
}

bool joins_as_stroke(const Unit& u, char32_t base) {
    return u.base == base && (u.marks & ~std::uint32_t{fatha | shaddah}) == 0 && u.has(fatha);
}

// wa and fa are written apart before a word that opens with a hamzah ("wa innahuu", "fa
// ammaa"), and wa also before any word that stands on its own elsewhere ("wa maa"); the
// calling yaa is a word of its own ("yaa ayyuhaa").
std::vector<Word> split_particles(std::vector<Word> words) {
    std::vector<Word> out;
    for (Word& w : words) {
        auto& u = w.units;
        size_t cut = 0;
        if (u.size() >= 2 && (joins_as_stroke(u[0], kWaw) || joins_as_stroke(u[0], kFa)) &&
            u[1].base != kWasla && !u[1].has(sukun) && !is_bare(u[1])) {
            if (is_hamza(u[1]) || (u[0].base == kWaw && lexicon().count(key_of(u, 1)))) cut = 1;
        }
        if (u.size() >= 3 && (u[0].base == kYa || u[0].base == kHa) && u[0].has(fatha)) {
            size_t after = u[0].has(dagger) ? 1 : u[1].base == kTatweel && u[1].has(dagger) ? 2 : 0;
            if (after && after < u.size() &&
                (u[0].base == kYa ? u[after].base != kTatweel || is_hamza(u[after])
                                  : u[after].base == U'أ'))
                cut = after;
        }
        if (cut == 0) {
            out.push_back(std::move(w));
            continue;
        }
        out.push_back({{u.begin(), u.begin() + static_cast<long>(cut)}, false});
        out.push_back({{u.begin() + static_cast<long>(cut), u.end()}, w.pause_after});
    }
    return out;
}

// The letter that ends a word's last sound, or npos when a long vowel ends it (that stays
// as it is where the reader stops).
size_t last_sound(const std::vector<Unit>& u) {
    size_t k = u.size();
    while (k > 0) {
        const Unit& x = u[k - 1];
        if (x.has(silent) || x.base == kSmallWaw || x.base == kSmallYa) {
            --k;
            continue;
        }
        break;
    }
    if (k == 0) return std::string::npos;
    const Unit& x = u[k - 1];
    if (x.has(silent_in_passing)) return std::string::npos;  // أَنَا۠ is read anaa
    if (x.has(dagger) && !(x.marks & (kVowels | sukun | shaddah)))
        return std::string::npos;  // ىٰ and ـٰ: a long a
    if (is_bare(x) && k >= 2) {
        char v = vowel_of(u[k - 2]);
        bool after_tanwin = u[k - 2].has(tanwin);
        if (after_tanwin) return k - 2;
        if ((x.base == kAlif && v == 'a') || (x.base == kWaw && v == 'u') ||
            ((x.base == kYa || x.base == kMaqsura) && (v == 'i' || v == 'a')))
            return std::string::npos;
    }
    return k - 1;
}

bool after_prefix_lam(const std::vector<Unit>& u, size_t j) {
    // li or la before the article, which then loses its alif: لِلۡ, لِلنَّاسِ, فَلِلَّهِ.
    const bool second = j == 1 || (j == 2 && (u[0].base == kWaw || u[0].base == kFa));
    return second && u[j - 1].base == kLam && !u[j - 1].has(tanwin) &&
           (vowel_of(u[j - 1]) == 'i' || vowel_of(u[j - 1]) == 'a');
}

// The article's own lam: before the moon letters with its sukun, before the sun letters bare.
bool article_lam(const std::vector<Unit>& u, size_t j) {
    const Unit& l = u[j];
    if (j == 0 || l.base != kLam) return false;
    if (!(l.has(sukun) || (is_bare(l) && j + 1 < u.size() && u[j + 1].has(shaddah)))) return false;
    // A sun letter takes the article over, so a lam kept before one belongs to a verb
    // (ٱلۡتَقَى, iltaqaa).
    if (l.has(sukun) && j + 1 < u.size() &&
        std::u32string_view(U"تثدذرزسشصضطظلن").find(u[j + 1].base) != std::u32string_view::npos)
        return false;
    return u[j - 1].base == kWasla || after_prefix_lam(u, j);
}

// الَّذِي has one lam, the article's merged into the word's own.
bool lam_of_merged_article(const std::vector<Unit>& u, size_t j) {
    if (j == 0 || u[j].base != kLam || !u[j].has(shaddah)) return false;
    return u[j - 1].base == kWasla || after_prefix_lam(u, j);
}

// Reads one verse, word by word, into `out_`.
class Reader {
public:
    explicit Reader(std::vector<Word> words) : words_(split_particles(std::move(words))) {}

    std::string read() {
        for (size_t i = 0; i < words_.size(); ++i) {
            Word& w = words_[i];
            const bool pause = w.pause_after || i + 1 == words_.size();
            auto letters = i == 0 ? opening_letters(w) : std::nullopt;
            if (letters)
                out_ += *letters;
            else
                word(w, pause ? nullptr : &words_[i + 1], pause);
            if (pause && i + 1 < words_.size()) out_ += ',';
            phrase_start_ = pause;
        }
        for (char& c : out_)
            if (std::isalpha(static_cast<unsigned char>(c))) {
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
                break;
            }
        return out_;
    }

private:
    // What the word read so far ended on.
    struct Sound {
        char vowel = 0;       // the vowel of the last sound
        bool closed = false;  // a consonant without a vowel
        bool tanwin = false;  // a tanwin, so an alif after it is not read
    };

    void word(Word& w, Word* next, bool pause) {
        auto& u = w.units;
        if (!out_.empty() && !(u[0].base == kWasla && !phrase_start_)) out_ += ' ';
        const bool allah = is_allah(w);
        const size_t stop = pause ? last_sound(u) : std::string::npos;
        Unit* next_word = next ? &next->units[0] : nullptr;
        sound_ = {};
        for (size_t j = 0; j < u.size(); ++j) {
            Unit& x = u[j];
            if (x.has(silent)) continue;
            if (stop != std::string::npos && j > stop) continue;  // the small waw of "hu" too
            if (x.has(silent_in_passing)) {
                if (pause && j + 1 == u.size()) out_ += 'a';
                continue;
            }
            if (x.base == kWasla) {
                connecting_alif(u, j);
            } else if (article_lam(u, j)) {
                article(u, j, allah);
            } else if (!long_vowel(x)) {
                const bool opens_verse = j == 1 && phrase_start_ && u[0].base == kWasla;
                if (!allah && !opens_verse && lam_of_merged_article(u, j)) {
                    out_ += "l-";
                    x.single = true;
                    sound_.closed = false;
                }
                Unit* after = j + 1 < u.size() ? &u[j + 1] : next_word;
                const bool long_lam = allah && j + 1 < u.size() && u[j + 1].base == kHa;
                letter(x, after, next_word, j == stop, long_lam);
            }
        }
    }

    // ٱ: at a phrase's start it is read, a before the article, else i (u before a damma);
    // further on it is silent, and the sound before it runs on into the word.
    void connecting_alif(const std::vector<Unit>& u, size_t j) {
        if (j == 0 && phrase_start_) {
            const bool article = article_lam(u, 1) || lam_of_merged_article(u, 1);
            const char v = article ? 'a' : u.size() > 2 && vowel_of(u[2]) == 'u' ? 'u' : 'i';
            out_ += v;
            sound_.vowel = v;
        } else if (ended_in_tanwin_) {
            out_ += 'i';  // "khairanil-washiyyatu"
        } else {
            shorten();  // "fii" + "al-" is "fil-"
        }
        ended_in_tanwin_ = false;
        sound_.closed = false;
    }

    // "l-" before a moon letter; a sun letter takes the l's place ("ash-shams"). Allah and a
    // verse's opening Alladzii have no hyphen.
    void article(std::vector<Unit>& u, size_t j, bool allah) {
        sound_ = {};
        if (u[j].has(sukun)) {
            out_ += "l-";
            return;
        }
        Unit& sun = u[j + 1];
        const bool opens_verse = j == 1 && phrase_start_ && u[0].base == kWasla;
        if (consonant(sun) == "l" && (allah || opens_verse)) return;
        out_ += consonant(sun) + "-";
        sun.single = true;
    }

    // The letters that only lengthen a vowel, and the small ones on a stroke. False for a
    // letter that is read as a consonant.
    bool long_vowel(const Unit& x) {
        const char v = sound_.vowel;
        if (x.base == kSmallWaw || x.base == kSmallYa) {
            out_ += x.base == kSmallWaw ? 'u' : 'i';
            return true;
        }
        if (x.base == kTatweel && !is_hamza(x)) {
            if (x.has(dagger)) out_ += v == 'a' ? "a" : "aa", sound_.vowel = 'a';
            if (x.has(small_ya)) out_ += 'i';
            if (x.has(small_noon)) out_ += 'n';
            return true;
        }
        const bool carrier =
            x.base == kAlif || x.base == kMaqsura || x.base == kWaw || x.base == kYa;
        if (carrier && x.has(dagger) && !(x.marks & (kVowels | sukun | shaddah))) {
            out_ += v == 'e' ? "" : v == 'a' ? "a" : "aa";  // the alif written over waw or ya
            sound_.vowel = 'a';
            return true;
        }
        if (!carrier || !is_bare(x) || is_hamza(x)) return false;
        if (sound_.tanwin) return true;  // the alif after a tanwin
        if (x.base == kAlif || x.base == kMaqsura)
            out_ += v == 'a' ? "a" : v == 'i' && x.base == kMaqsura ? "i" : "";
        else if (x.base == kWaw)
            out_ += v == 'u' || v == 'a' ? "u" : "w";
        else
            out_ += v == 'i' || v == 'a' ? "i" : "y";
        sound_.closed = false;
        return true;
    }

    void shorten() {
        size_t n = out_.size();
        if (n >= 2 && out_[n - 1] == out_[n - 2] &&
            std::string("aiu").find(out_[n - 1]) != std::string::npos)
            out_.pop_back();
    }

    // What a bare letter or an open tanwin becomes before `next`: its letter when `next`
    // doubles (and then writes itself once), w or y before those, else itself.
    std::string merged(std::string own, Unit* next, bool nasal) {
        if (!next) return own;
        if (next->has(shaddah) && is_letter(*next) && !is_hamza(*next)) {
            next->single = true;
            return consonant(*next);
        }
        if (nasal && (next->base == kWaw || next->base == kYa) && !is_hamza(*next))
            return consonant(*next);
        return own;
    }

    // A letter with its vowel. `after` is the unit after it, `next_word` the next word's first
    // (where a tanwin merges: the alif after it is not read). At a `stop` the vowel goes.
    void letter(Unit& x, Unit* after, Unit* next_word, bool stop, bool long_lam) {
        std::string c = consonant(x);
        if (stop && x.base == kTaMarbuta) c = "h";
        if (x.has(meem) && !x.has(kVowels))
            c = "m";  // iqlab on a bare nun
        else if (is_bare(x) && !stop)
            c = merged(c, after, x.base == kNoon);
        const bool word_start = out_.empty() || out_.back() == ' ' || out_.back() == '-';
        if (c == "'" && is_hamza(x) && word_start) c.clear();
        if (sound_.closed && !c.empty() && !out_.empty() && reads_as_pair(out_.back(), c[0]))
            out_ += '-';
        out_ += (x.has(shaddah) && !x.single) ? c + c : c;
        if ((x.base == kYa || x.base == kWaw) && x.has(sukun) && sound_.vowel == 'a')
            out_.back() = x.base == kYa ? 'i' : 'u';  // ai, au
        ended_in_tanwin_ = false;

        const char v = vowel_of(x);
        if (x.has(imala)) {
            out_ += "ee";  // the alif after it is read with it
            sound_ = {'e', false, false};
            return;
        }
        sound_ = {v, v == 0, false};
        if (stop) {
            if (x.base != kTaMarbuta && x.has(tanwin) && v == 'a') out_ += "aa";
            sound_ = {0, true, false};
            return;
        }
        if (v) out_ += v;
        if (long_lam && v == 'a') out_ += 'a';
        if (is_hamza(x) && !v && x.has(maddah | dagger)) {
            if (x.base != kTatweel) {  // أٓ; on a stroke the alif is only the hamzah's seat
                out_ += "aa";
                sound_ = {'a', false, false};
                return;
            }
        } else if (x.has(dagger)) {
            out_ += v == 'a' ? "a" : "aa";
        }
        if (x.has(tanwin)) {
            std::string nasal = x.has(meem) ? "m" : "n";
            if (x.has(open_tanwin) && !x.has(meem)) nasal = merged(nasal, next_word, true);
            out_ += nasal;
            ended_in_tanwin_ = nasal == "n";
            sound_ = {0, false, true};
        }
    }

    std::vector<Word> words_;
    std::string out_;
    Sound sound_;
    bool phrase_start_ = true;
    bool ended_in_tanwin_ = false;
};

}  // namespace

std::string verse_reading(int number, int verse) {
    const Surah& s = surah(number);
    if (verse < 1 || static_cast<size_t>(verse) > s.verses.size())
        throw Error("no verse " + std::to_string(number) + ":" + std::to_string(verse));
    return Reader(words_of(s.verses[static_cast<size_t>(verse) - 1].arabic)).read();
}

}  // namespace pack
