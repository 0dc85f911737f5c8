// Vehicles: 23 cards on water, on land and in the air. The wobble runs once for the scene's
// life, no audio is ever stopped (names overlap, and run on into the menu page), and the
// game button draws from five games: there is no picture quiz of vehicles.
#include "flashcards/flashcard_scene.hpp"
#include "flashcards/topics.hpp"
#include "shell/scene.hpp"

namespace flashcards {

using shell::SceneId;

class belajar_transportasi : public FlashcardScene {
public:
    static engine::Ptr<engine::Scene> createScene() {
        return shell::make_layer_scene<belajar_transportasi>("belajar_transportasi");
    }

    bool init() {
        return build({
            .content = &catalog::vehicles,
            .origin = 3,
            .background = "transportasi/belajar/bg.png",
            .card = {.picture_scale = 1.0f, .pop_scale = 0.8f, .refresh_picture = false},
            .stops = {.on_turn = false, .on_leave = false},
            .tests = {{SceneId::game_memory, 11},
                      {SceneId::game_pasang, 9},
                      {SceneId::game_eja},
                      {SceneId::game_puzzle_suara},
                      {SceneId::game_puzzle_gambar}},
        });
    }
};

engine::Ptr<engine::Scene> create_belajar_transportasi() {
    return belajar_transportasi::createScene();
}

}  // namespace flashcards
