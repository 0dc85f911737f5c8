#include "packer/kit/arabic.hpp"

#include <map>
#include <vector>

#include "packer/kit/pack.hpp"

namespace pack {

namespace {

// One sound of the output: a consonant (doubled by shadda) or a vowel (long or short).
struct Unit {
    std::string text;
    bool vowel = false;
    bool long_vowel = false;
};

const std::map<char32_t, std::string> kConsonants{
    {U'ب', "b"},  {U'ت', "t"}, {U'ث', "T"}, {U'ج', "dZ"}, {U'ح', "H"}, {U'خ', "X"},  {U'د', "d"},
    {U'ذ', "D"},  {U'ر', "R"}, {U'ز', "z"}, {U'س', "s"},  {U'ش', "S"}, {U'ص', "s["}, {U'ض', "dH"},
    {U'ط', "t["}, {U'ظ', "Z"}, {U'ع', "A"}, {U'غ', "Q"},  {U'ف', "f"}, {U'ق', "q"},  {U'ك', "k"},
    {U'ل', "l"},  {U'م', "m"}, {U'ن', "n"}, {U'ه', "h"},  {U'و', "w"}, {U'ي', "j"},  {U'ة', "t"},
    {U'أ', "?"},  {U'إ', "?"}, {U'ؤ', "?"}, {U'ئ', "?"},  {U'ء', "?"}};
// Sun letters take over the article's l.
const std::u32string kSun = U"تثدذرزسشصضطظلن";

constexpr char32_t fatha = U'\u064E', damma = U'\u064F', kasra = U'\u0650', shadda = U'\u0651',
                   fathatan = U'\u064B', dammatan = U'\u064C', kasratan = U'\u064D',
                   dagger = U'\u0670';

bool is_mark(char32_t c) { return (c >= 0x064B && c <= 0x0652) || c == dagger; }

std::u32string decode(std::string_view s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = s[i];
        int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t cp = n == 1 ? c : c & (0xFF >> (n + 1));
        for (int k = 1; k < n && i + k < s.size(); ++k) cp = (cp << 6) | (s[i + k] & 0x3F);
        out += cp;
        i += n;
    }
    return out;
}

struct Letter {
    char32_t base;
    std::u32string marks;
    bool has(char32_t m) const { return marks.find(m) != std::u32string::npos; }
};

std::vector<Letter> letters(const std::u32string& word) {
    std::vector<Letter> out;
    for (char32_t c : word) {
        if (is_mark(c)) {
            if (!out.empty()) out.back().marks += c;
        } else {
            out.push_back({c, {}});
        }
    }
    return out;
}

void vowel(std::vector<Unit>& out, const std::string& v, bool is_long = false) {
    out.push_back({v + (is_long ? ":" : ""), true, is_long});
}

// The sounds of one word; `joined` when it hangs on the word before (its alif is silent).
std::vector<Unit> word_units(const std::vector<Letter>& ls, bool joined) {
    std::vector<Unit> out;
    auto last_vowel = [&]() -> std::string {
        for (auto it = out.rbegin(); it != out.rend(); ++it)
            if (it->vowel) return it->text;
        return {};
    };
    for (size_t i = 0; i < ls.size(); ++i) {
        const Letter& l = ls[i];
        const bool first = i == 0;
        if (l.base == U'ا' || l.base == U'ٱ') {
            if (first) {
                // A connecting alif: silent after another word, else a glottal start.
                if (joined) continue;
                out.push_back({"?"});
                vowel(out, l.has(kasra) ? "i" : l.has(damma) ? "u" : "a");
                continue;
            }
            // After nunation the alif only carries it; after a fatha it makes the a long.
            if (i > 0 && ls[i - 1].has(fathatan)) continue;
            if (!out.empty() && out.back().vowel && out.back().text == "a") {
                out.back() = {"a:", true, true};
                continue;
            }
            continue;
        }
        if (l.base == U'آ') {
            out.push_back({"?"});
            vowel(out, "a", true);
            continue;
        }
        if (l.base == U'ى') {
            if (!out.empty() && out.back().vowel && !out.back().long_vowel)
                out.back() = {out.back().text + ":", true, true};
            continue;
        }
        const bool bare = !l.has(fatha) && !l.has(damma) && !l.has(kasra) && !l.has(shadda) &&
                          !l.has(fathatan) && !l.has(dammatan) && !l.has(kasratan);
        // A bare waw or ya after its own vowel lengthens it.
        if ((l.base == U'و' || l.base == U'ي') && bare && !first) {
            const std::string v = last_vowel();
            if (!out.empty() && out.back().vowel &&
                ((l.base == U'و' && v == "u") || (l.base == U'ي' && v == "i"))) {
                out.back() = {v + ":", true, true};
                continue;
            }
        }
        // The article's l before a sun letter is not said.
        if (l.base == U'ل' && i == 1 && (ls[0].base == U'ا' || ls[0].base == U'ٱ') &&
            i + 1 < ls.size() && kSun.find(ls[i + 1].base) != std::u32string::npos &&
            ls[i + 1].has(shadda))
            continue;
        auto c = kConsonants.find(l.base);
        if (c == kConsonants.end()) continue;  // punctuation
        // A closing ta marbuta with no vowel is said as h.
        out.push_back({l.base == U'ة' && bare ? "h" : c->second + (l.has(shadda) ? ":" : "")});
        if (l.has(fatha)) vowel(out, "a");
        if (l.has(damma)) vowel(out, "u");
        if (l.has(kasra)) vowel(out, "i");
        if (l.has(fathatan)) vowel(out, "a"), out.push_back({"n"});
        if (l.has(dammatan)) vowel(out, "u"), out.push_back({"n"});
        if (l.has(kasratan)) vowel(out, "i"), out.push_back({"n"});
        if (l.has(dagger)) vowel(out, "a", true);
    }
    return out;
}

// Where the stress mark goes: before the onset of the last heavy syllable among the two
// before the final one, else the second to last.
std::string stressed(const std::vector<Unit>& units) {
    std::vector<size_t> vowels;
    for (size_t i = 0; i < units.size(); ++i)
        if (units[i].vowel) vowels.push_back(i);
    size_t pick = vowels.empty() ? 0 : vowels.size() - 1;
    auto heavy = [&](size_t k) {
        const size_t v = vowels[k];
        if (units[v].long_vowel) return true;
        // Closed: a consonant after the vowel that is followed by another or by the end.
        return v + 2 < units.size() ? !units[v + 1].vowel && !units[v + 2].vowel
                                    : v + 1 < units.size() && !units[v + 1].vowel;
    };
    if (vowels.size() >= 2) {
        pick = vowels.size() - 2;
        if (vowels.size() >= 3 && !heavy(pick)) pick = vowels.size() - 3;
    }
    size_t at = vowels.empty() ? 0 : vowels[pick];
    if (at > 0 && !units[at - 1].vowel) --at;  // before its onset
    std::string out;
    for (size_t i = 0; i < units.size(); ++i) {
        if (i == at && !vowels.empty()) out += "'";
        out += units[i].text;
    }
    return out;
}

}  // namespace

std::string arabic_phonemes(std::string_view vowelled) {
    const std::u32string text = decode(vowelled);
    std::vector<std::u32string> words{{}};
    for (char32_t c : text) {
        if (c == U' ') {
            if (!words.back().empty()) words.push_back({});
        } else if (c != U'؟' && c != U'،' && c != U'?' && c != U'!') {
            words.back() += c;
        }
    }
    std::string out;
    for (size_t w = 0; w < words.size(); ++w) {
        if (words[w].empty()) continue;
        auto units = word_units(letters(words[w]), w > 0);
        if (units.empty()) continue;
        if (!out.empty()) out += ' ';
        out += stressed(units);
    }
    if (out.empty()) throw Error("no Arabic to speak");
    return "[[" + out + "]]";
}

}  // namespace pack
