// The daily prayers' pictures, in the picker and the quiz: one for each prayer, and no two
// alike, so that entering and leaving one place tell apart by their arrows.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "catalog/prayers.hpp"
#include "packer/recipes/prayer_pictures.hpp"

namespace {

TEST(PrayerPictures, EachPrayerHasItsOwnPicture) {
    using pack::prayer::pictures;
    ASSERT_EQ(std::size(pictures), catalog::prayers.size());
    std::set<std::tuple<std::string, std::string, pack::prayer::Arrow>> seen;
    for (size_t n = 0; n < std::size(pictures); ++n) {
        const auto& p = pictures[n];
        EXPECT_TRUE(seen.emplace(p.icon, p.beside, p.arrow).second)
            << catalog::prayers[n].name << " looks like another prayer";
    }
}

}  // namespace
