// Shapes: fifteen cards in three views, the third with three things of each shape. The card's
// picture answers taps; the strip button also shows the item, and a tap on the view indicator
// stops what the scene has scheduled.
#include "flashcards/example_scene.hpp"
#include "flashcards/topics.hpp"
#include "shell/scene.hpp"

namespace flashcards {

using shell::SceneId;

class belajar_bentuk : public ExampleScene {
public:
    static engine::Ptr<engine::Scene> createScene() {
        return shell::make_layer_scene<belajar_bentuk>("belajar_bentuk");
    }

    bool init() {
        return build_with_examples(
            {
                .content = &catalog::shapes,
                .origin = 12,
                .category = 1,
                .parts = {.strip_button = false},
                .card = {.frame_lift = 20,
                         .picture_offset = {0, 40},
                         .pop_scale = 1,
                         .picture_zoom = 0.1f,
                         .refresh_picture = false},
                .strip = {.scroll_step = 20,
                          .tile = "warna/bar_mini.png",
                          .row_x = kit::even_row(20, 377),
                          .picture_scale = 1},
                .band_test = false,
                .stops = {.before_name = true, .on_leave = false},
                .tests = {{SceneId::game_memory, 3},
                          {SceneId::game_pasang, 3},
                          {SceneId::menguji, 9},
                          {SceneId::game_puzzle_suara},
                          {SceneId::game_puzzle_gambar}},
            },
            {.pauses = {2, 3.5, 3.5},
             .autoplay_periods = {3, 3, 12},
             .strip_view_shows_item = true,
             .indicator_stops = true});
    }
};

engine::Ptr<engine::Scene> create_belajar_bentuk() { return belajar_bentuk::createScene(); }

}  // namespace flashcards
