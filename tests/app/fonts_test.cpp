// The app's fonts fall back on each other: a text whose face lacks its letters is still drawn
// in letters, never as boxes.
#include <gtest/gtest.h>

#include <string>

#include "engine/text.hpp"
#include "support/app_fixture.hpp"

namespace {

class Fonts : public test::AppTest {};

TEST_F(Fonts, ArabicAndAccentsInALatinFaceAreSetInTheFaceThatHasThem) {
    app::prepare_direct_open();
    struct Case {
        const char* text;
        const char* face_with_it;
    };
    for (const Case& c : {Case{"ٱلْحَمْدُ لِلَّهِ", "font/arab.ttf"}, Case{"ḥadīṡ", "font/jnd.ttf"}}) {
        for (const char* latin : {"font/fredoka.ttf", "font/scb.ttf"}) {
            engine::TextStyle in_latin{.font = latin, .size = 40};
            engine::TextStyle in_own{.font = c.face_with_it, .size = 40};
            EXPECT_FLOAT_EQ(engine::measure_text(c.text, in_latin).width,
                            engine::measure_text(c.text, in_own).width)
                << c.text << " in " << latin;
        }
    }
}

}  // namespace
