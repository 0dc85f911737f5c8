// Every topic whose card shows a picture over its name shows its picture at one size: the room
// between the name bar and the frame's top rim, about 300 points high, whatever size each table was
// packed at.
#include <gtest/gtest.h>

#include <string>

#include "engine/inspect.hpp"
#include "support/app_fixture.hpp"

namespace {

struct Topic {
    shell::SceneId scene;
    const char* picture;
    float lowest = 270;  // the picture's least height on the card, in design points
};

class CardPictures : public test::AppTest {};

TEST_F(CardPictures, EveryTopicFillsItsCardAlike) {
    const Topic topics[] = {
        {shell::SceneId::belajar_buah, "buah/belajar/objek/0.png"},
        {shell::SceneId::belajar_sayur, "sayur/belajar/objek/0.png"},
        {shell::SceneId::belajar_hewan, "hewan/belajar/objek/0.png"},
        {shell::SceneId::belajar_transportasi, "transportasi/belajar/objek/0.png"},
        {shell::SceneId::belajar_tubuh, "anggota_tubuh/kepala/0.png"},
        // The family's faces fill their square to its edges, where the other pictures leave a
        // margin: shown a little smaller, the chin stays clear of the name band.
        {shell::SceneId::belajar_keluarga, "keluarga/belajar/objek/0.png", 240},
        {shell::SceneId::belajar_dinosaurus, "dinosaurus/belajar/objek/0.png"},
        {shell::SceneId::belajar_benda, "benda/belajar/objek/0.png"},
        {shell::SceneId::belajar_elektronik, "elektronik/belajar/objek/0.png"},
    };
    for (const Topic& topic : topics) {
        open(topic.scene);
        wait(2);
        auto shown = engine::shown_nodes();
        const engine::ShownNode* picture = engine::find_shown(shown, topic.picture);
        ASSERT_TRUE(picture) << topic.picture << " is not shown";
        // The wobble turns the picture by up to 2 degrees, which widens its box by about 4 %.
        EXPECT_GE(picture->box.size.height, topic.lowest) << topic.picture;
        EXPECT_LE(picture->box.size.height, 340) << topic.picture;
    }
}

}  // namespace
