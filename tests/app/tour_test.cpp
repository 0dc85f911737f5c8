// The tour: from a cold start, by touches alone, into every item of the five menu pages and
// every entry of the pickers they open, and out of each again, once by its back button and once
// by the back key, at a wide screen, a wider one and a 4:3 one. A missing resource anywhere, a
// scene that cannot be left, or a way out that lies off the screen fails it. Items whose scene
// class is not in the app's table yet are listed as not reached.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "support/tour.hpp"

namespace {

class Tour : public test::TourWalk {};

TEST_P(Tour, EveryMenuItemAndPickerEntryByTouchesAlone) {
    walk();
    if (HasFatalFailure()) return;

    std::printf("tour: %d of %d menu items opened, %zu pickers, %d picker entries\n", opened_,
                items_, pickers_.size(), entries_);
    for (const std::string& n : not_reached_) std::printf("not reached: %s\n", n.c_str());
    for (const std::string& n : direct_) std::printf("opened directly: %s\n", n.c_str());
    for (const std::string& n : without_button_)
        std::printf("shows no back button, left by the key: %s\n", n.c_str());
    for (const std::string& n : out_of_reach_) std::printf("out of reach: %s\n", n.c_str());
    EXPECT_EQ(items_, 86);
    EXPECT_TRUE(out_of_reach_.empty()) << out_of_reach_.size() << " buttons out of reach";
    for (const std::string& t : key_forms_) std::printf("shows a key form: %s\n", t.c_str());
    EXPECT_TRUE(key_forms_.empty()) << key_forms_.size() << " texts shown in key form";
    EXPECT_TRUE(traced("missing").empty()) << "missing: " << traced("missing").front();
#ifdef LIRASENA_TOUR_STRICT
    EXPECT_TRUE(not_reached_.empty()) << not_reached_.size() << " menu items not reached";
#endif
}

INSTANTIATE_TEST_SUITE_P(Screens, Tour, ::testing::ValuesIn(test::screen_sizes), test::size_name);

}  // namespace
