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
            .picture_lift = 45,
            .picture_scale = 1.0f,
            .pop_scale = 1.0f,
            .strip_step = 40,
            .strip = {.picture_scale = 0.8f,
                      .tile = "warna/bar_mini.png",
                      .row_x = [](int i) { return 100.0f + 477.0f * i; },
                      .row_width = 17 * 477 + 20},
            .stop_audio_before_name = true,
            .stop_audio_on_turn = false,
            .stop_audio_on_leave = false,
            .band_test = false,
            .spelling = false,
        });
    }
};

engine::Ptr<engine::Scene> create_belajar_dinosaurus() { return belajar_dinosaurus::createScene(); }

}  // namespace flashcards
