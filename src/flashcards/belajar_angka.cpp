// Numbers 0 to 50: picture and voice only, no spelling. The strip is one row whose tiles
// spread wider as the numbers grow; the wobble runs once and hops on a tile may overlap.
#include "flashcards/flashcard_scene.hpp"
#include "flashcards/topics.hpp"
#include "shell/scene.hpp"

namespace flashcards {

using shell::SceneId;

class belajar_angka : public FlashcardScene {
public:
    static engine::Ptr<engine::Scene> createScene() {
        return shell::make_layer_scene<belajar_angka>("belajar_angka");
    }

    // Three spacings: the one-digit numbers and ten, the teens, then twenty to fifty.
    static float tile_x(int i) {
        if (i <= 10) return 20.0f + 347.0f * i;
        if (i <= 19) return -380.0f + 387.0f * i;
        return -1530.0f + 447.0f * i;
    }

    bool init() {
        return build({
            .content = &catalog::numbers,
            .origin = 11,
            .background = "penjumlahan/main/bg.png",
            .parts = {.spelling = false},
            .card = {.frame_lift = 20,
                     .picture_offset = {0, 0},
                     .picture_scale = 1.0f,
                     .pop_scale = 0.8f,
                     .refresh_picture = false},
            .strip = {.scroll_step = 30,
                      .tile = "warna/bar_mini.png",
                      .row_x = tile_x,
                      .row_width = 51 * 297 + 6070,
                      .picture_scale = 0.8f,
                      .hop_interrupts = false},
            .band_test = false,
            .stops = {.on_turn = false, .on_leave = false, .on_game = true},
            .tests = {{SceneId::game_memory, 1},
                      {SceneId::game_pasang, 1},
                      {SceneId::game_eja},
                      {SceneId::menguji, 7},
                      {SceneId::game_puzzle_suara},
                      {SceneId::game_puzzle_gambar}},
        });
    }
};

engine::Ptr<engine::Scene> create_belajar_angka() { return belajar_angka::createScene(); }

}  // namespace flashcards
