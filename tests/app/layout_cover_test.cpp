// A button is hidden by what is drawn over it, not by a box: a plate laid over its middle
// hides it, a thin line drawn across the same box does not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/button.hpp"
#include "engine/sprite.hpp"
#include "support/app_fixture.hpp"
#include "support/layout_rules.hpp"

namespace {

class LayoutCover : public test::AppTest {
protected:
    std::vector<std::string> findings_with_over(const std::string& picture) {
        auto scene = engine::Scene::create();
        const engine::Vec2 at = engine::visible_area().centre();
        scene->add(engine::Button::create("multi_tombol/b_back.png"))->set_position(at);
        scene->add(engine::Sprite::create(picture))->set_position(at);
        engine::stage().end();
        engine::stage().run(scene);
        wait(0.1);
        return test::layout_findings();
    }
};

TEST_F(LayoutCover, APlateHidesAButtonAndALineAcrossItDoesNot) {
    const auto plate = findings_with_over("game/ui/bar_coin.png");
    ASSERT_EQ(plate.size(), 1u);
    EXPECT_TRUE(plate.front().starts_with(
        "button multi_tombol/b_back.png is covered by picture game/ui/bar_coin.png"))
        << plate.front();
    // A body part's pointer: a line from its label to the part, in a box as large as the plate.
    const auto line = findings_with_over("anggota_tubuh/badan/p_2.png");
    EXPECT_TRUE(line.empty()) << line.front();
}

}  // namespace
