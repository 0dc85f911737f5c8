// The Iqro books: the exercises and their places, the one-item view's way past wide items,
// and the picker and both views played through touches.
#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/iqro.hpp"
#include "engine/sprite.hpp"
#include "engine/stage.hpp"
#include "islamic/iqro.hpp"
#include "islamic_support.hpp"
#include "shell/navigation.hpp"

namespace {

using shell::SceneId;
using test::IslamicTest;

TEST(IqroBooks, ExercisesFillEveryPageInReadingOrder) {
    int total = 0;
    const int per_volume[] = {445, 807, 656};
    for (int v = 1; v <= catalog::iqro_volumes; ++v) {
        int items = 0;
        for (int p = 0; p < islamic::iqro_pages(v); ++p) {
            const auto page = catalog::iqro_page(v, p);
            ASSERT_EQ(static_cast<int>(page.size()), catalog::iqro_item_counts[v - 1][p]);
            bool showable = false;
            for (size_t i = 0; i < page.size(); ++i) {
                const auto& it = page[i];
                EXPECT_FALSE(it.text.empty());
                EXPECT_GE(it.x, 56.4f);
                EXPECT_LE(it.x, 1151.0f);
                EXPECT_GE(it.y, 88.5f);
                EXPECT_LE(it.y, 579.7f);
                // Rows read right to left and top to bottom.
                if (i > 0) {
                    const auto& before = page[i - 1];
                    EXPECT_TRUE(it.y < before.y || (it.y == before.y && it.x < before.x))
                        << v << "/" << p << "/" << i;
                }
                showable |= it.units * catalog::kIqroUnit - 10 <= islamic::kIqroWideItem;
            }
            EXPECT_TRUE(showable) << "page " << p << " of volume " << v;
            items += static_cast<int>(page.size());
        }
        EXPECT_EQ(items, per_volume[v - 1]) << v;
        total += items;
    }
    EXPECT_EQ(total, 1908);
    EXPECT_TRUE(catalog::iqro_page(4, 0).empty());
    EXPECT_EQ(islamic::iqro_pages(0), 0);
    EXPECT_EQ(islamic::iqro_pages(4), 0);
}

// What an item uses, read as a teacher would: its letters (alone, or joined into a word)
// and its marks and rules. Alif, ya and waw that lengthen a vowel, the alif that carries
// fathatain and the article's alif are read as the marks they stand for, not as letters.
struct Uses {
    std::set<std::u32string> alone, joined;
    unsigned marks = 0;
};

std::u32string decode(std::string_view s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            out += c;
            ++i;
        } else {
            out += static_cast<char32_t>(((c & 0x1F) << 6) |
                                         (static_cast<unsigned char>(s[i + 1]) & 0x3F));
            i += 2;
        }
    }
    return out;
}

bool is_letter(char32_t c) { return c >= 0x0621 && c <= 0x064A; }

Uses uses_of(std::string_view text) {
    using namespace catalog;
    Uses u;
    const std::u32string t = decode(text);
    size_t start = 0;
    while (start < t.size()) {
        size_t end = t.find(U' ', start);
        if (end == std::u32string::npos) end = t.size();
        const std::u32string w = t.substr(start, end - start);
        start = end + 1;
        int letters = 0;
        for (char32_t c : w) letters += is_letter(c);
        const bool article = w.size() > 3 && w[0] == U'ا' && w[1] == 0x064E && w[2] == U'ل';
        for (size_t i = 0; i < w.size(); ++i) {
            const char32_t c = w[i];
            // The mark before, over a shaddah: the vowel that a letter of lengthening follows.
            char32_t before = i ? w[i - 1] : 0;
            if (before == 0x0651 && i > 1) before = w[i - 2];
            const char32_t after = i + 1 < w.size() ? w[i + 1] : 0;
            if (is_letter(c)) {
                if (c == U'ا' && before == 0x064E && !(after >= 0x064B && after <= 0x0652)) {
                    u.marks |= after == 0x0653 ? iqro_maddah : iqro_long_a;
                } else if (c == U'ا' && before == 0x064B) {
                    // the seat of fathatain
                } else if (c == U'ا' && i == 0 && (article || w[1] == U'ل')) {
                    // the article's alif, or that of Allah's name
                } else if ((c == U'ي' && before == 0x0650 && after == 0x0652) ||
                           (c == U'و' && before == 0x064F && after == 0x0652)) {
                    u.marks |= c == U'ي' ? iqro_long_i : iqro_long_u;
                    ++i;  // its sukun is the lengthening's
                } else {
                    (letters == 1 ? u.alone : u.joined).insert(std::u32string(1, c));
                }
                continue;
            }
            switch (c) {
                case 0x064E:
                    u.marks |= iqro_fathah;
                    break;
                case 0x0650:
                    u.marks |= iqro_kasrah;
                    break;
                case 0x064F:
                    u.marks |= iqro_dammah;
                    break;
                case 0x064B:
                    u.marks |= iqro_fathatain;
                    break;
                case 0x064D:
                    u.marks |= iqro_kasratain;
                    break;
                case 0x064C:
                    u.marks |= iqro_dammatain;
                    break;
                case 0x0651:
                    u.marks |= article && i == 4 ? iqro_sun_article : iqro_shaddah;
                    break;
                case 0x0652:
                    if (article && i == 3)
                        u.marks |= iqro_moon_article;
                    else if (std::u32string_view(U"قطبجد").find(before) != std::u32string::npos)
                        u.marks |= iqro_qalqalah;
                    else
                        u.marks |= iqro_sukun;
                    break;
                case 0x0653:
                    u.marks |= iqro_maddah;
                    break;
                case 0x0670:
                    u.marks |= iqro_dagger_alif;
                    break;
                case 0x06DA:
                    u.marks |= iqro_pause;
                    break;
                default:
                    ADD_FAILURE() << "a sign no page brings in: " << std::hex
                                  << static_cast<unsigned>(c);
            }
        }
    }
    return u;
}

std::set<std::u32string> as_set(const std::vector<std::string>& letters) {
    std::set<std::u32string> out;
    for (const auto& l : letters) out.insert(decode(l));
    return out;
}

// The rules of nun sukun and the phrases are read in how letters meet, not in a sign.
constexpr unsigned kSigns =
    ~(catalog::iqro_nun_clear | catalog::iqro_nun_merged | catalog::iqro_nun_to_mim |
      catalog::iqro_nun_hidden | catalog::iqro_phrases | catalog::iqro_joined);

TEST(IqroBooks, NoPageUsesALetterOrMarkBeforeItIsBroughtIn) {
    for (int v = 1; v <= catalog::iqro_volumes; ++v)
        for (int p = 0; p < islamic::iqro_pages(v); ++p) {
            const catalog::IqroAllowed allowed = catalog::iqro_allowed(v, p);
            const auto alone = as_set(allowed.alone), joined = as_set(allowed.joined);
            Uses page;
            for (const catalog::IqroItem& it : catalog::iqro_page(v, p)) {
                const Uses u = uses_of(it.text);
                const std::string at = std::to_string(v) + "/" + std::to_string(p) + " " + it.text;
                for (const auto& l : u.alone) EXPECT_TRUE(alone.count(l)) << at;
                for (const auto& l : u.joined) EXPECT_TRUE(joined.count(l)) << at;
                EXPECT_EQ(u.marks & ~allowed.marks, 0u) << at;
                page.alone.insert(u.alone.begin(), u.alone.end());
                page.joined.insert(u.joined.begin(), u.joined.end());
                page.marks |= u.marks;
            }
            // What the page brings in, it teaches: every new letter and sign is on it.
            for (const catalog::IqroLesson& l : catalog::iqro_progression) {
                if (l.volume != v || l.page != p) continue;
                const std::string at = std::to_string(v) + "/" + std::to_string(p);
                for (size_t i = 0; i + 1 < l.alone.size(); i += 2)
                    EXPECT_TRUE(page.alone.count(decode(l.alone.substr(i, 2)))) << at;
                for (size_t i = 0; i + 1 < l.joined.size(); i += 2)
                    EXPECT_TRUE(page.joined.count(decode(l.joined.substr(i, 2)))) << at;
                EXPECT_EQ(l.marks & kSigns & ~page.marks, 0u) << at;
            }
        }
}

// A rule of nun sukun and tanwin is read where two words meet, so the page that brings one in
// shows it in lines: a word ending in nun sukun or tanwin before a letter the rule is about.
TEST(IqroBooks, EveryRuleOfNunIsReadAcrossWordsOnThePageThatBringsItIn) {
    struct Rule {
        unsigned mark;
        std::u32string letters;
    };
    const Rule rules[] = {{catalog::iqro_nun_clear, U"حعغخه"},
                          {catalog::iqro_nun_merged, U"ينمولر"},
                          {catalog::iqro_nun_to_mim, U"ب"},
                          {catalog::iqro_nun_hidden, U"تثجدذزسشصضطظفقك"}};
    for (const Rule& r : rules) {
        const auto lesson =
            std::find_if(catalog::iqro_progression.begin(), catalog::iqro_progression.end(),
                         [&](const catalog::IqroLesson& l) { return (l.marks & r.mark) != 0; });
        ASSERT_NE(lesson, catalog::iqro_progression.end()) << r.mark;
        int meetings = 0;
        for (const catalog::IqroItem& it : catalog::iqro_page(lesson->volume, lesson->page)) {
            const std::u32string t = decode(it.text);
            for (size_t gap = t.find(U' '); gap != std::u32string::npos;
                 gap = t.find(U' ', gap + 1)) {
                const bool nun_sukun = gap >= 2 && t[gap - 2] == U'ن' && t[gap - 1] == 0x0652;
                const bool tanwin = gap >= 1 && t[gap - 1] >= 0x064B && t[gap - 1] <= 0x064D;
                if ((nun_sukun || tanwin) && gap + 1 < t.size() &&
                    r.letters.find(t[gap + 1]) != std::u32string::npos)
                    ++meetings;
            }
        }
        EXPECT_GE(meetings, 3) << lesson->volume << "/" << lesson->page;
    }
}

TEST(IqroBooks, TheProgressionRunsInPageOrderAndBringsInEveryLetter) {
    int last = 0;
    std::set<std::u32string> alone, joined;
    for (const catalog::IqroLesson& l : catalog::iqro_progression) {
        const int at = l.volume * 100 + l.page;
        EXPECT_GT(at, last);
        last = at;
        for (size_t i = 0; i + 1 < l.alone.size(); i += 2)
            alone.insert(decode(l.alone.substr(i, 2)));
        for (size_t i = 0; i + 1 < l.joined.size(); i += 2)
            joined.insert(decode(l.joined.substr(i, 2)));
    }
    EXPECT_EQ(alone.size(), 28u);   // the letters, each first alone in volume 1
    EXPECT_EQ(joined.size(), 31u);  // joined but alif, then ta marbutah, hamzah and its seats
}

TEST(IqroBooks, OneItemViewStepsOverWideItems) {
    const std::vector<float> mixed = {500, 100, 600, 100};
    const std::vector<float> wide = {500, 600, 700};
    struct Case {
        const std::vector<float>* widths;
        int index, direction;
        islamic::IqroStep want;
    };
    const Case cases[] = {
        {&mixed, 0, 0, {3, 1}},  // at creation the direction is backward: the last item
        {&mixed, 0, 1, {1, 1}},  {&mixed, 2, 1, {3, 1}}, {&mixed, 2, 0, {1, 1}},
        {&mixed, 4, 1, {1, 1}},   // past the end is the first item, which is wide
        {&mixed, -1, 0, {3, 0}},  // before the first is the last
        {&wide, 0, 1, {2, 3}},    // only wide items: one turn, then the last one tried
    };
    for (const Case& c : cases) {
        auto got = islamic::next_shown_item(c.index, c.direction, *c.widths);
        EXPECT_EQ(got.index, c.want.index) << c.index << " " << c.direction;
        EXPECT_EQ(got.skipped, c.want.skipped) << c.index << " " << c.direction;
    }
}

engine::Color colour_of(const std::string& frame) {
    for (auto& s : engine::shown_nodes())
        if (s.node->describe().what == frame) return s.node->color();
    return {};
}

TEST_F(IslamicTest, IqroPickerAndViewsThroughTouches) {
    // Outside the three volumes: no pages, and nothing is looked for.
    open(SceneId::menu_iqro);
    EXPECT_EQ(shown_texts().size(), 0u);
    open(SceneId::iqro_ts);
    open(SceneId::iqro);
    wait(0.1);
    EXPECT_TRUE(traced("missing").empty());
    varezozu::Globals::iqro_ke = 1;
    open(SceneId::menu_iqro);
    wait(5);
    EXPECT_TRUE(shows("iqro/stage/28.png"));
    EXPECT_FALSE(shows("iqro/stage/29.png")) << "volume 1 has 29 pages";
    tap("iqro/stage/0.png");
    wait(1);
    ASSERT_EQ(scene_name(), "iqro_ts");
    EXPECT_TRUE(shows("1"));
    tap("multi_tombol/ui_mengenal/b_prev.png");
    EXPECT_TRUE(shows("15")) << "before the first item is the page's last";

    tap("multi_tombol/ui_mengenal/b_petak_1.png");
    wait(1);
    ASSERT_EQ(scene_name(), "iqro");
    EXPECT_TRUE(shows("Hal\n1"));
    int items = 0;
    for (auto& s : engine::shown_nodes())
        if (s.node->tag >= 999 && s.node->tag < 999 + 40) ++items;
    EXPECT_EQ(items, 15);
    // A tap lights the item under it; a drag that ends on another lights nothing.
    tap("3.png");
    EXPECT_EQ(colour_of("3.png"), (engine::Color{255, 0, 0, 255}));
    EXPECT_EQ(colour_of("4.png"), engine::Color::black());
    auto shown = engine::shown_nodes();
    engine::Vec2 four = engine::find_shown(shown, "4.png")->box.centre();
    engine::stage().touch_began(0, four + engine::Vec2{0, 40});
    wait(0.1);
    engine::stage().touch_ended(0, four);
    wait(0.1);
    EXPECT_EQ(colour_of("4.png"), engine::Color::black());
    EXPECT_EQ(colour_of("3.png"), (engine::Color{255, 0, 0, 255}));

    // Page turns go round the volume.
    tap("iqro/b_atas.png");
    EXPECT_TRUE(shows("Hal\n29"));
    tap("iqro/b_bawah.png");
    EXPECT_TRUE(shows("Hal\n1"));
    back_key();
    wait(1);
    EXPECT_EQ(scene_name(), "menu_iqro");
    EXPECT_TRUE(traced("missing").empty());
}

TEST_F(IslamicTest, EveryIqroPageOpensWhole) {
    for (int v = 1; v <= 3; ++v) {
        varezozu::Globals::iqro_ke = v;
        varezozu::Globals::halaman_iqro_ke = 0;
        open(SceneId::iqro);
        for (int p = 0; p < islamic::iqro_pages(v); ++p) {
            EXPECT_TRUE(shows("Hal\n" + std::to_string(p + 1)));
            EXPECT_TRUE(shows(std::to_string(catalog::iqro_item_counts[v - 1][p] - 1) + ".png"))
                << v << "/" << p;
            tap("iqro/b_bawah.png");
        }
        EXPECT_TRUE(shows("Hal\n1")) << "after the last page comes the first";
    }
    EXPECT_TRUE(traced("missing").empty());
}

}  // namespace
