// Vegetables: 25 cards. The first card is not shown in full: its name is only said, and the
// pop, the strip scroll and the hop wait for the first turn.
#include "engine/audio.hpp"
#include "flashcards/flashcard_scene.hpp"
#include "flashcards/topics.hpp"
#include "shell/scene.hpp"

namespace flashcards {

using shell::SceneId;

class belajar_sayur : public FlashcardScene {
public:
    static engine::Ptr<engine::Scene> createScene() {
        return shell::make_layer_scene<belajar_sayur>("belajar_sayur");
    }

    bool init() {
        if (!build({
                .content = &catalog::vegetables,
                .origin = 2,
                .card = {.pop_scale = 0.8f},
                .show_first_item = false,
                .tests = {{SceneId::game_memory, 9},
                          {SceneId::game_pasang, 7},
                          {SceneId::game_eja},
                          {SceneId::menguji, 1},
                          {SceneId::game_puzzle_suara},
                          {SceneId::game_puzzle_gambar}},
            }))
            return false;
        engine::sound().play(voice(index_objek), false, 1.0f);
        return true;
    }
};

engine::Ptr<engine::Scene> create_belajar_sayur() { return belajar_sayur::createScene(); }

}  // namespace flashcards
