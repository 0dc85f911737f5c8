#include "catalog/iqro.hpp"

#include <algorithm>
#include <array>
#include <map>
#include <numeric>

namespace catalog {

namespace {

constexpr int volume1[] = {15, 13, 15, 14, 14, 14, 14, 14, 14, 14, 14, 20, 20, 18, 18,
                           17, 17, 17, 17, 14, 17, 14, 12, 14, 15, 15, 15, 15, 15};
constexpr int volume2[] = {28, 30, 30, 30, 28, 27, 28, 27, 28, 26, 18, 29, 27, 31, 29,
                           27, 23, 24, 28, 21, 29, 28, 32, 22, 24, 24, 24, 24, 33, 28};
constexpr int volume3[] = {23, 28, 32, 24, 28, 24, 21, 21, 22, 24, 27, 24, 26, 26, 32,
                           24, 23, 13, 22, 21, 24, 24, 14, 14, 16, 24, 16, 14, 13, 12};
using M = IqroMark;

// The progression, page by page where something new comes in; the pages between review.
constexpr IqroLesson lessons[] = {
    // Volume 1: one letter a page (two on the first), each read with fathah.
    {1, 0, "اب", "", M::iqro_fathah},
    {1, 1, "ت", "", 0},
    {1, 2, "ث", "", 0},
    {1, 3, "ج", "", 0},
    {1, 4, "ح", "", 0},
    {1, 5, "خ", "", 0},
    {1, 6, "د", "", 0},
    {1, 7, "ذ", "", 0},
    {1, 8, "ر", "", 0},
    {1, 9, "ز", "", 0},
    {1, 10, "س", "", 0},
    {1, 11, "ش", "", 0},
    {1, 12, "ص", "", 0},
    {1, 13, "ض", "", 0},
    {1, 14, "ط", "", 0},
    {1, 15, "ظ", "", 0},
    {1, 16, "ع", "", 0},
    {1, 17, "غ", "", 0},
    {1, 18, "ف", "", 0},
    {1, 19, "ق", "", 0},
    {1, 20, "ك", "", 0},
    {1, 21, "ل", "", 0},
    {1, 22, "م", "", 0},
    {1, 23, "ن", "", 0},
    {1, 24, "و", "", 0},
    {1, 25, "ه", "", 0},
    {1, 26, "ي", "", 0},
    // Volume 2: the letters joined, a family of like shapes a page, and the long a; then
    // kasrah and dammah, each followed by its long vowel.
    {2, 0, "", "بتث", M::iqro_joined},
    {2, 1, "", "ني", 0},
    {2, 2, "", "جحخ", 0},
    {2, 3, "", "سش", 0},
    {2, 4, "", "صض", 0},
    {2, 5, "", "طظ", 0},
    {2, 6, "", "عغ", 0},
    {2, 7, "", "فق", 0},
    {2, 8, "", "كل", 0},
    {2, 9, "", "مه", 0},
    {2, 10, "", "دذرزو", 0},
    {2, 11, "", "", M::iqro_long_a},
    {2, 15, "", "", M::iqro_kasrah},
    {2, 18, "", "", M::iqro_long_i},
    {2, 22, "", "", M::iqro_dammah},
    {2, 25, "", "", M::iqro_long_u},
    // Volume 3: tanwin (with ta marbutah, which ends a word), sukun and qalqalah; the article
    // before moon and sun letters, the pause; shaddah, the rules of nun sukun and tanwin
    // before the next word, the long marks, and short phrases.
    {3, 0, "", "ة", M::iqro_fathatain},
    {3, 1, "", "", M::iqro_kasratain},
    {3, 2, "", "", M::iqro_dammatain},
    {3, 4, "", "", M::iqro_sukun},
    {3, 7, "", "", M::iqro_qalqalah},
    {3, 10, "", "", M::iqro_moon_article},
    {3, 12, "", "", M::iqro_sun_article},
    {3, 14, "", "", M::iqro_pause},
    {3, 16, "", "", M::iqro_shaddah},
    {3, 19, "", "", M::iqro_nun_clear},
    {3, 21, "", "", M::iqro_nun_merged},
    {3, 23, "", "", M::iqro_nun_to_mim},
    {3, 24, "", "", M::iqro_nun_hidden},
    {3, 26, "", "ء", M::iqro_maddah | M::iqro_dagger_alif},
    {3, 27, "", "أإ", M::iqro_phrases},
};

constexpr std::string_view fathah = "\u064E", kasrah = "\u0650", dammah = "\u064F",
                           fathatain = "\u064B", kasratain = "\u064D", dammatain = "\u064C",
                           sukun = "\u0652", shaddah = "\u0651", maddah = "\u0653",
                           dagger_alif = "\u0670", pause_sign = "\u06DA";

// Arabic letters are two bytes each in UTF-8.
std::vector<std::string> letters_of(std::string_view s) {
    std::vector<std::string> out;
    for (size_t i = 0; i + 1 < s.size(); i += 2) out.emplace_back(s.substr(i, 2));
    return out;
}

bool is_one_of(const std::string& letter, std::string_view set) {
    for (const std::string& l : letters_of(set))
        if (l == letter) return true;
    return false;
}

constexpr std::string_view moon_letters = "بجحخعغفقكمهي", sun_letters = "تثدذرزسشصضطظلن",
                           qalqalah_letters = "قطبجد", throat_letters = "حعغخه",
                           merging_letters = "ينمولر", hiding_letters = "تثجدذزسشصضطظفقك";

// Short phrases of remembrance, fully vowelled as children learn them.
constexpr std::string_view phrases[] = {
    "اَلْحَمْدُ لِلّٰهِ", "سُبْحَانَ اللّٰهِ",  "اَللّٰهُ أَكْبَرُ",   "لَا إِلٰهَ إِلَّا اللّٰهُ", "أَسْتَغْفِرُ اللّٰهَ",
    "بِسْمِ اللّٰهِ",  "مَا شَاءَ اللّٰهُ", "إِنْ شَاءَ اللّٰهُ", "اَلسَّلَامُ عَلَيْكُمْ",    "جَزَاكَ اللّٰهُ خَيْرًا",
};

constexpr int kRowUnits = 9, kMaxRows = 6;

// The rows that items of these widths take: up to nine units a row, filled in order.
std::vector<std::vector<int>> rows_of(const std::vector<int>& units) {
    std::vector<std::vector<int>> rows(1);
    int used = 0;
    for (size_t i = 0; i < units.size(); ++i) {
        if (used + units[i] > kRowUnits) {
            rows.emplace_back();
            used = 0;
        }
        rows.back().push_back(static_cast<int>(i));
        used += units[i];
    }
    return rows;
}

std::vector<std::vector<int>> rows_of(const std::vector<IqroItem>& items) {
    std::vector<int> units;
    for (const IqroItem& it : items) units.push_back(it.units);
    return rows_of(units);
}

// Picks from each pool in a fixed order that visits every member, a stride prime to its size,
// and takes turns for the choices between; each page starts at its own place.
class Picker {
public:
    explicit Picker(int page) : start_(static_cast<size_t>(page) * 5) {}
    const std::string& from(const std::vector<std::string>& pool) {
        const size_t n = pool.size();
        size_t stride = n / 2 + 1;
        while (std::gcd(stride, n) != 1) ++stride;
        size_t& count = counts_[pool.front() + std::to_string(n)];
        return pool[(start_ + count++ * stride) % n];
    }
    int next() { return static_cast<int>(start_ + turn_++); }

private:
    size_t start_, turn_ = 0;
    std::map<std::string, size_t> counts_;
};

// The exercises of one page, from what it allows and what it brings in.
class PageWriter {
public:
    PageWriter(int volume, int page)
        : volume_(volume), page_(page), allowed_(iqro_allowed(volume, page)), picker_(page) {
        for (const IqroLesson& l : lessons)
            if (l.volume == volume && l.page == page) {
                fresh_alone_ = letters_of(l.alone);
                fresh_joined_ = letters_of(l.joined);
                fresh_marks_ = l.marks;
            }
        // Alif joins no word as a consonant here, and ta marbutah only ends one.
        for (const std::string& l : allowed_.joined)
            if (l != "ا" && l != "ة" && l != "ء" && l != "أ" && l != "إ") consonants_.push_back(l);
        for (const std::string& l : fresh_joined_)
            if (std::find(consonants_.begin(), consonants_.end(), l) != consonants_.end())
                fresh_consonants_.push_back(l);
        for (const std::string& l : consonants_)
            if (l != "و" && l != "ي") closers_.push_back(l);
        for (const std::string& l : closers_)
            if (!is_one_of(l, qalqalah_letters)) soft_closers_.push_back(l);
    }

    std::vector<IqroItem> write(int count) {
        std::vector<IqroItem> items;
        if (has(iqro_nun_clear)) {
            for (int units : tajwid_widths(count)) items.push_back(tajwid(units));
            return items;
        }
        for (int i = 0; i < count; ++i) items.push_back(item(i, count));
        return items;
    }

private:
    bool has(unsigned m) const { return (allowed_.marks & m) != 0; }
    bool fresh(unsigned m) const { return (fresh_marks_ & m) != 0; }

    IqroItem item(int i, int count) {
        if (volume_ == 1) return first_book(i, count);
        const int units = width(i, count);
        if (units == 4) return {word(3) + " " + word(2), 4, 0, 0};
        return {word(units == 1 ? 2 : 3), units, 0, 0};
    }

    // Syllables apart, each letter with fathah; the page's new letters first and often.
    IqroItem first_book(int i, int count) {
        const int units = width(i, count);
        if (i < static_cast<int>(fresh_alone_.size()))
            return {fresh_alone_[static_cast<size_t>(i)] + std::string(fathah), 1, 0, 0};
        std::string t;
        const int syllables = units == 4 ? 4 : units;
        for (int s = 0; s < syllables; ++s) {
            const bool new_one = !fresh_alone_.empty() && picker_.next() % 2 == 0;
            t += (s ? " " : "") +
                 (new_one ? letter_from(fresh_alone_) : letter_from(allowed_.alone)) +
                 std::string(fathah);
        }
        return {t, units, 0, 0};
    }

    // The rules of nun sukun and tanwin are read where two words meet: lines of two words, or
    // where the book has them every other line a phrase, among single words for the one-item
    // view.
    IqroItem tajwid(int units) {
        if (units == 1) return {word(2), 1, 0, 0};
        const int line = lines_++;
        if (has(iqro_phrases) && line % 2 == 0) {
            // The phrases in turn from the first page that has them, four a page on.
            int first = 0;
            for (const IqroLesson& l : lessons)
                if ((l.marks & iqro_phrases) != 0) first = l.page;
            const size_t n = static_cast<size_t>((page_ - first) * 4 + line / 2);
            return {std::string(phrases[n % std::size(phrases)]), 4, 0, 0};
        }
        return {nun_pair(line), 4, 0, 0};
    }

    // Lines spread evenly among the words, two in three items, fewer where the page's rows
    // would not hold them.
    static std::vector<int> tajwid_widths(int count) {
        for (int lines = count * 2 / 3; lines > 0; --lines) {
            std::vector<int> units;
            for (int i = 0; i < count; ++i)
                units.push_back((i + 1) * lines / count > i * lines / count ? 4 : 1);
            if (static_cast<int>(rows_of(units).size()) <= kMaxRows) return units;
        }
        return std::vector<int>(static_cast<size_t>(count), 1);
    }

    // A word ending in nun sukun or tanwin, then one whose first letter the rule is about.
    std::string nun_pair(int line) {
        std::string first = syllable_of(consonant(), vowel());
        if (line % 2 == 0)
            first += "ن" + std::string(sukun);
        else
            first += consonant() + std::string(dammatain);
        // The page's new rule alone, or every rule the book has reached.
        const unsigned rules = fresh_rule() ? fresh_marks_ : allowed_.marks;
        std::vector<std::string> next;
        for (auto [rule, set] : {std::pair{iqro_nun_clear, throat_letters},
                                 {iqro_nun_merged, merging_letters},
                                 {iqro_nun_to_mim, std::string_view("ب")},
                                 {iqro_nun_hidden, hiding_letters}})
            if ((rules & rule) != 0)
                for (const std::string& l : letters_of(set)) next.push_back(l);
        std::string second = syllable_of(letter_from(next), vowel()) + long_syllable();
        return first + " " + second;
    }
    bool fresh_rule() const {
        return fresh(iqro_nun_clear | iqro_nun_merged | iqro_nun_to_mim | iqro_nun_hidden);
    }

    // A syllable with a long mark where the page has one: maddah before hamzah, or the small
    // alif; otherwise a plain one. A page that brings in both takes them in turns.
    std::string long_syllable() {
        const int n = picker_.next();
        const bool maddah_now = fresh(iqro_maddah) && fresh(iqro_dagger_alif)
                                    ? n % 2 == 0
                                    : fresh(iqro_maddah) || n % 3 == 0;
        if (has(iqro_maddah) && maddah_now)
            return consonant() + std::string(fathah) + "ا" + std::string(maddah) + "ء" +
                   std::string(fathah);
        if (has(iqro_dagger_alif) && (fresh(iqro_dagger_alif) || n % 3 == 1))
            return consonant() + std::string(dagger_alif) + consonant() + std::string(kasrah);
        return syllable_of(consonant(), vowel());
    }

    // A word of `syllables` joined syllables with what the page allows: the new mark in it
    // where the page brings one, the older ones now and then.
    std::string word(int syllables) {
        const int n = picker_.next();
        std::string w;
        // The article on every word of the pages that bring it in, on two in five after.
        sun_ = false;
        closed_by_.clear();
        if (fresh(iqro_moon_article | iqro_sun_article) || n % 5 < 2) w = article(n);
        const bool doubled = has(iqro_shaddah) && (fresh(iqro_shaddah) || n % 3 == 0);
        // No syllable closes before a doubled letter: three consonants would meet.
        const bool closed = has(iqro_sukun) && !doubled &&
                            (fresh(iqro_sukun) || fresh(iqro_qalqalah) || n % 3 == 1);
        // A word with the article takes no tanwin.
        const bool tanwin = has(iqro_fathatain) && syllables > 1 && w.empty() &&
                            (fresh(iqro_fathatain | iqro_kasratain | iqro_dammatain) || n % 2 == 0);
        const int long_at = n % syllables;
        const bool after_article = !w.empty();  // its first letter is the article's
        for (int s = 0; s < syllables; ++s) {
            const bool last = s == syllables - 1;
            if (last && tanwin) {
                w += tanwin_ending(n);
                break;
            }
            std::string l =
                s == 0 && !fresh_consonants_.empty() ? letter_from(fresh_consonants_) : consonant();
            if (s == 0 && after_article) l = article_letter();
            if (l == closed_by_) l = consonant();  // a letter met twice would be a shaddah
            const std::string v = vowel();
            if (s == 1 && doubled) {
                w += l + std::string(shaddah) + v;
                continue;
            }
            w += syllable_of(l, v);
            if (s == 0 && after_article && sun_) continue;  // the shaddah is the article's
            if (s == long_at && lengthened(v)) {
                w += lengthening(v);
                if (v != fathah) closed_by_ = lengthening(v).substr(0, 2);
            } else if (s == 0 && closed && !last)
                w += closer(n) + std::string(sukun);
        }
        // The pause on every other word of the pages that bring it in, on one in four after.
        if (has(iqro_pause) && n % (fresh(iqro_pause) ? 2 : 4) == 0) w += pause_sign;
        return w;
    }

    // The article, and whether the letter after it is a sun letter taking its sound.
    std::string article(int n) {
        const bool moon = has(iqro_moon_article), sun = has(iqro_sun_article);
        sun_ = sun && (!moon || fresh(iqro_sun_article) || n % 2 == 1);
        if (!moon && !sun) return "";
        return sun_ ? "ا" + std::string(fathah) + "ل"
                    : "ا" + std::string(fathah) + "ل" + std::string(sukun);
    }
    std::string article_letter() {
        std::vector<std::string> pool;
        for (const std::string& l : consonants_)
            if (is_one_of(l, sun_ ? sun_letters : moon_letters)) pool.push_back(l);
        const std::string l = letter_from(pool);
        return sun_ ? l + std::string(shaddah) : l;
    }

    std::string tanwin_ending(int n) {
        std::vector<std::string_view> kinds;
        if (has(iqro_fathatain)) kinds.push_back(fathatain);
        if (has(iqro_kasratain)) kinds.push_back(kasratain);
        if (has(iqro_dammatain)) kinds.push_back(dammatain);
        std::string_view kind = kinds[static_cast<size_t>(n) % kinds.size()];
        if (fresh(iqro_kasratain)) kind = kasratain;
        if (fresh(iqro_dammatain)) kind = dammatain;
        if (fresh(iqro_fathatain)) kind = fathatain;
        // Ta marbutah ends a word now and then; with fathatain any other letter takes an alif.
        if (n % 3 == 0 || (!fresh_joined_.empty() && n % 2 == 0)) return "ة" + std::string(kind);
        std::string l = consonant();
        if (l == closed_by_) l = consonant();
        return kind == fathatain ? l + std::string(kind) + "ا" : l + std::string(kind);
    }

    std::string closer(int n) {
        const bool bounce = has(iqro_qalqalah) && (fresh(iqro_qalqalah) || n % 2 == 0);
        std::vector<std::string> pool;
        if (bounce)
            for (const std::string& l : closers_)
                if (is_one_of(l, qalqalah_letters)) pool.push_back(l);
        closed_by_ = letter_from(pool.empty() ? soft_closers_ : pool);
        return closed_by_;
    }

    std::string vowel() {
        std::vector<std::string_view> vs;
        if (has(iqro_fathah)) vs.push_back(fathah);
        if (has(iqro_kasrah)) vs.push_back(kasrah);
        if (has(iqro_dammah)) vs.push_back(dammah);
        const int n = picker_.next();
        // The page's new vowel every other syllable.
        if (fresh(iqro_kasrah) && n % 2 == 0) return std::string(kasrah);
        if (fresh(iqro_dammah) && n % 2 == 0) return std::string(dammah);
        return std::string(vs[static_cast<size_t>(n) % vs.size()]);
    }
    bool lengthened(const std::string& v) const {
        if (v == fathah) return has(iqro_long_a);
        if (v == kasrah) return has(iqro_long_i);
        return has(iqro_long_u);
    }
    static std::string lengthening(const std::string& v) {
        if (v == fathah) return "ا";
        if (v == kasrah) return "ي" + std::string(sukun);
        return "و" + std::string(sukun);
    }
    static std::string syllable_of(const std::string& letter, const std::string& v) {
        return letter + v;
    }

    std::string consonant() { return letter_from(consonants_); }
    const std::string& letter_from(const std::vector<std::string>& pool) {
        return picker_.from(pool);
    }

    // The widths of a page's items, in units: a few lines (4) among syllables and words (1, 2).
    static int width(int i, int count) {
        static constexpr int roomy[] = {1, 1, 2, 1, 2, 4};
        static constexpr int crowded[] = {1, 1, 1, 2, 1, 1, 1, 4};
        return count > 20 ? crowded[static_cast<size_t>(i) % std::size(crowded)]
                          : roomy[static_cast<size_t>(i) % std::size(roomy)];
    }

    int volume_, page_;
    int lines_ = 0;
    IqroAllowed allowed_;
    std::vector<std::string> fresh_alone_, fresh_joined_, fresh_consonants_;
    unsigned fresh_marks_ = 0;
    std::vector<std::string> consonants_, closers_, soft_closers_;
    Picker picker_;
    bool sun_ = false;
    std::string
        closed_by_;  // the word's last silent letter: a closer, or a ya or waw that lengthens
};

// The rows' centres keep an item's marks on the page's face, which runs from 61 to 623.
constexpr float kLeft = 56.5f, kRight = 1150.9f, kTop = 560.0f, kBottom = 118.0f;

void place(std::vector<IqroItem>& items) {
    auto rows = rows_of(items);
    const int r = static_cast<int>(rows.size());
    const float spacing =
        r > 1 ? std::min(110.0f, (kTop - kBottom) / static_cast<float>(r - 1)) : 0;
    const float top = (kTop + kBottom) / 2 + spacing * static_cast<float>(r - 1) / 2;
    for (int row = 0; row < r; ++row) {
        int row_units = 0;
        for (int i : rows[row]) row_units += items[i].units;
        // Each row centred on the page, its first item at the right.
        float right = (kLeft + kRight) / 2 + static_cast<float>(row_units) * kIqroUnit / 2;
        for (int i : rows[row]) {
            items[i].x = right - static_cast<float>(items[i].units) * kIqroUnit / 2;
            items[i].y = top - spacing * static_cast<float>(row);
            right -= static_cast<float>(items[i].units) * kIqroUnit;
        }
    }
}

std::vector<IqroItem> make_page(int volume, int page, int count) {
    std::vector<IqroItem> items = PageWriter(volume, page).write(count);
    // A page that would not fit loses lines, the last first, until it does: a line becomes
    // its first word.
    while (static_cast<int>(rows_of(items).size()) > kMaxRows) {
        auto wide = std::find_if(items.rbegin(), items.rend(),
                                 [](const IqroItem& it) { return it.units == 4; });
        if (wide == items.rend()) break;
        wide->text = wide->text.substr(0, wide->text.find(' '));
        wide->units = 2;
    }
    place(items);
    return items;
}

const std::array<std::vector<std::vector<IqroItem>>, iqro_volumes>& books() {
    static const auto all = [] {
        std::array<std::vector<std::vector<IqroItem>>, iqro_volumes> out;
        for (int v = 0; v < iqro_volumes; ++v)
            for (size_t p = 0; p < iqro_item_counts[v].size(); ++p)
                out[v].push_back(make_page(v + 1, static_cast<int>(p), iqro_item_counts[v][p]));
        return out;
    }();
    return all;
}

}  // namespace

const std::span<const IqroLesson> iqro_progression{lessons};

const std::array<std::span<const int>, iqro_volumes> iqro_item_counts = {volume1, volume2, volume3};

IqroAllowed iqro_allowed(int volume, int page) {
    IqroAllowed a;
    for (const IqroLesson& l : lessons) {
        if (l.volume > volume || (l.volume == volume && l.page > page)) break;
        for (const std::string& x : letters_of(l.alone)) a.alone.push_back(x);
        for (const std::string& x : letters_of(l.joined)) a.joined.push_back(x);
        a.marks |= l.marks;
    }
    return a;
}

std::span<const IqroItem> iqro_page(int volume, int page) {
    if (volume < 1 || volume > iqro_volumes) return {};
    const auto& pages = books()[static_cast<size_t>(volume - 1)];
    if (page < 0 || page >= static_cast<int>(pages.size())) return {};
    return pages[static_cast<size_t>(page)];
}

}  // namespace catalog
