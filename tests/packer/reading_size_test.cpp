// Words drawn into the hadith and prayer pages' pictures, and into the rows of the names of
// God, are read by a child or a parent: each line, shrunk to fit its picture and shown at the
// page's scale, must be large enough to read.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "catalog/asmaul_husna.hpp"
#include "catalog/hadith.hpp"
#include "catalog/prayers.hpp"
#include "packer/kit/pack.hpp"
#include "packer/recipes/islamic_doa.hpp"
#include "packer/recipes/islamic_hadis.hpp"
#include "packer/recipes/islamic_names.hpp"

namespace {

// Screen pixels to a design point at 1280x720 (the design is 1610 wide and fits the width),
// and the smallest text a child or parent is asked to read there.
constexpr double screen_per_point = 1280.0 / 1610;
constexpr double smallest_px = 18;

// The words are measured in the project's own fonts; nothing is packed.
class ReadingSize : public ::testing::Test {
protected:
    void SetUp() override {
        pack::set_places({LIRASENA_SOURCE_DIR,
                          std::filesystem::temp_directory_path() / "lirasena-reading-size"});
    }
};

TEST_F(ReadingSize, HadithLinesAreLargeEnoughToRead) {
    using namespace pack::hadith;
    struct Part {
        const char* name;
        const Line& line;
        std::string (*text)(const catalog::Hadith&);
    };
    const Part parts[] = {
        {"reading", reading, [](const catalog::Hadith& h) { return std::string(h.reading); }},
        {"meaning", meaning, [](const catalog::Hadith& h) { return std::string(h.meaning); }},
        {"narrator", narrator,
         [](const catalog::Hadith& h) { return "(" + std::string(h.narrator) + ")"; }},
    };
    for (size_t i = 0; i < catalog::hadith.size(); ++i) {
        for (const Part& p : parts) {
            const std::string t = p.text(catalog::hadith[i]);
            const double px = pack::fitted_size(t, style(p.line), box(p.line)) * screen_per_point;
            EXPECT_GE(px, smallest_px) << "hadith " << i + 1 << "'s " << p.name << ": " << t;
        }
    }
}

// The prayer's picture sets each line at the size it fits at; the Arabic is heard as it is read.
TEST_F(ReadingSize, PrayerLinesAreLargeEnoughToRead) {
    for (const catalog::Prayer& p : catalog::prayers) {
        for (const auto& line : pack::prayer::text_lines(p)) {
            if (line.what == "arabic") continue;
            EXPECT_GE(line.style.size * screen_per_point, smallest_px)
                << p.name << "'s " << line.what << ": " << line.text;
        }
    }
}

// The list shows each meaning's picture at its own size in its row.
TEST_F(ReadingSize, NamesOfGodMeaningsInTheListAreLargeEnoughToRead) {
    for (const catalog::NameOfGod& n : catalog::names_of_god) {
        const std::string t(n.meaning);
        const double px =
            pack::fitted_size(t, pack::names::meaning_style(), pack::names::meaning_box()) *
            screen_per_point;
        EXPECT_GE(px, smallest_px) << t;
    }
}

}  // namespace
