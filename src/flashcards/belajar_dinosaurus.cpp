// Dinosaurs: 17 cards, picture and voice only, in one row of tiles, with no game button.
// Every change of card cuts the name that is playing; leaving lets it run on.
#include "flashcards/flashcard_scene.hpp"
#include "flashcards/topics.hpp"
#include "shell/scene.hpp"

namespace flashcards {

class belajar_dinosaurus : public FlashcardScene {
public:
    static engine::Ptr<engine::Scene> createScene() {
        return shell::make_layer_scene<belajar_dinosaurus>("belajar_dinosaurus");
    }

    bool init() {
        return build({
            .content = &catalog::dinosaurs,
            .background = "lagu_anak/bg/4.png",
            .parts = {.spelling = false},
            .card = {.picture_offset = {0, 45}, .picture_scale = 1.0f, .pop_scale = 1.0f},
            .strip = {.scroll_step = 40,
                      .tile = "warna/bar_mini.png",
                      .row_x = kit::even_row(100, 477),
                      .row_width = 17 * 477 + 20,
                      .picture_scale = 0.8f},
            .band_test = false,
            .stops = {.before_name = true, .on_turn = false, .on_leave = false},
        });
    }
};

engine::Ptr<engine::Scene> create_belajar_dinosaurus() { return belajar_dinosaurus::createScene(); }

}  // namespace flashcards
