// Household and classroom objects: 43 cards. The picture's wobble starts once and runs for the
// scene's life; each item only swaps the picture and pops it, over a pop still running.
#include "flashcards/flashcard_scene.hpp"
#include "flashcards/topics.hpp"
#include "shell/scene.hpp"

namespace flashcards {

using shell::SceneId;

class belajar_benda : public FlashcardScene {
public:
    static engine::Ptr<engine::Scene> createScene() {
        return shell::make_layer_scene<belajar_benda>("belajar_benda");
    }

    bool init() {
        // The pictures are packed at 240 for the strip and the games; on the card they pop to
        // 300, the room above the name bar that the other topics' pictures fill.
        return build({
            .content = &catalog::objects,
            .origin = 6,
            .card = {.picture_scale = 1.0f, .pop_scale = 1.25f, .refresh_picture = false},
            .strip = {.first_x = 10, .picture_scale = 0.6f},
            .stops = {.on_game = true},
            .tests = {{SceneId::game_memory, 2},
                      {SceneId::game_pasang, 2},
                      {SceneId::game_eja},
                      {SceneId::menguji, 2},
                      {SceneId::game_puzzle_suara},
                      {SceneId::game_puzzle_gambar}},
        });
    }
};

engine::Ptr<engine::Scene> create_belajar_benda() { return belajar_benda::createScene(); }

}  // namespace flashcards
