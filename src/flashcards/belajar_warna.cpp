// Colours: ten cards in three views, the third with three things of each colour. The card's
// picture does not answer taps; showing an item cuts whatever is playing.
#include "flashcards/example_scene.hpp"
#include "flashcards/topics.hpp"
#include "shell/scene.hpp"

namespace flashcards {

using shell::SceneId;

// Adds no behaviour of its own: init passes two sets of values to ExampleScene, one for the cards,
// strip and tests, the other for the timing of the three views, and hands back false if the build
// fails.
class belajar_warna : public ExampleScene {
public:
    static engine::Ptr<engine::Scene> createScene() {
        return shell::make_layer_scene<belajar_warna>("belajar_warna");
    }

    bool init() {
        // The pauses add up, so the examples pop 2, 4 and 6 seconds after an item is shown. The
        // third view's period of 8 leaves 2 seconds for the last one; a period under 6 would let
        // the next item cancel pops still waiting.
        return build_with_examples(
            {
                .content = &catalog::colours,
                .origin = 7,
                .category = 1,
                .background = "lagu_anak/bg/8.png",
                .parts = {.strip_button = false},
                .card = {.frame_lift = 20,
                         .picture_tap = PictureTap::never,
                         .refresh_picture = false},
                .strip = {.scroll_step = 30,
                          .tile = "warna/bar_mini.png",
                          .row_x = kit::even_row(20, 297),
                          .picture_scale = 0.8f},
                .band_test = false,
                .stops = {.before_name = true, .on_leave = false, .on_game = true},
                .tests = {{SceneId::game_memory, 10},
                          {SceneId::game_pasang, 8},
                          {SceneId::game_eja},
                          {SceneId::menguji, 5},
                          {SceneId::game_puzzle_suara}},
            },
            {.pauses = {2, 2, 2}, .autoplay_periods = {3, 3, 8}});
    }
};

engine::Ptr<engine::Scene> create_belajar_warna() { return belajar_warna::createScene(); }

}  // namespace flashcards
