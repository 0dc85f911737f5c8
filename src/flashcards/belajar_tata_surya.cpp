// The solar system: ten bodies, the sun and the moon among them. The picture stands left of
// the centre with the name right of it; the strip is a single row; the game button always
// opens the picture quiz on the solar system. Nothing cuts a name still being said but the
// game button.
#include "flashcards/flashcard_scene.hpp"
#include "flashcards/topics.hpp"
#include "shell/scene.hpp"

namespace flashcards {

using shell::SceneId;

class belajar_tata_surya : public FlashcardScene {
public:
    static engine::Ptr<engine::Scene> createScene() {
        return shell::make_layer_scene<belajar_tata_surya>("belajar_tata_surya");
    }

    bool init() {
        return build({
            .content = &catalog::solar_system,
            .origin = 8,
            .background = "tata_surya/belajar/bg.png",
            .card = {.picture_offset = {-200, 0},
                     .picture_scale = 1,
                     .pop_scale = 1,
                     .refresh_picture = false,
                     .name_beside = true},
            .strip = {.scroll_step = 32,
                      .tile = "warna/bar_mini.png",
                      .row_x = kit::even_row(20, 327),
                      .picture_scale = 0.75f},
            .stops = {.on_turn = false, .on_leave = false, .on_game = true},
            .tests = {{SceneId::menguji, 8}},
        });
    }
};

engine::Ptr<engine::Scene> create_belajar_tata_surya() { return belajar_tata_surya::createScene(); }

}  // namespace flashcards
