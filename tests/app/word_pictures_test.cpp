// A picture the packer drew words into, shown smaller than its words were measured at, is a
// finding of the layout check; shown at that scale, it is none.
#include <gtest/gtest.h>

#include <string>

#include "engine/sprite.hpp"
#include "support/app_fixture.hpp"
#include "support/layout_rules.hpp"

namespace {

class WordPictures : public test::AppTest {
protected:
    std::vector<std::string> findings_at(float scale) {
        auto scene = engine::Scene::create();
        auto tile = scene->add(engine::Sprite::create("hp/b_mengenal/0.png"));
        tile->set_position(engine::visible_area().centre());
        tile->set_scale(scale);
        engine::stage().end();
        engine::stage().run(scene);
        wait(0.1);
        test::LayoutRules rules;
        rules.check_text_size = true;
        return test::layout_findings(rules);
    }
};

TEST_F(WordPictures, ShownBelowTheirMeasuredScaleIsAFinding) {
    const test::WordPicture* words = test::word_picture("hp/b_mengenal/0.png");
    ASSERT_TRUE(words);
    EXPECT_TRUE(findings_at(words->scale).empty());
    const auto found = findings_at(words->scale / 2);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_TRUE(found.front().starts_with("picture hp/b_mengenal/0.png is drawn at scale 0.45"))
        << found.front();
}

}  // namespace
