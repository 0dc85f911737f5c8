// Fruit: 27 cards, the template as it stands.
#include "flashcards/flashcard_scene.hpp"
#include "flashcards/topics.hpp"
#include "shell/scene.hpp"

namespace flashcards {

using shell::SceneId;

// Supplies the fruit topic's settings to the shared card scene: no method of FlashcardScene is
// overridden here, so the class adds only its content and choices.
class belajar_buah : public FlashcardScene {
public:
    static engine::Ptr<engine::Scene> createScene() {
        return shell::make_layer_scene<belajar_buah>("belajar_buah");
    }

    bool init() {
        // Designated initialisers must follow the order in which the fields are declared; those
        // left out, such as `strip` and `stops`, keep their defaults.
        return build({
            .content = &catalog::fruit,
            .origin = 1,
            .card = {.pop_scale = 0.75f},
            .tests = {{SceneId::game_memory, 4},
                      {SceneId::game_pasang, 4},
                      {SceneId::game_eja},
                      {SceneId::menguji, 0},
                      {SceneId::game_puzzle_suara},
                      {SceneId::game_puzzle_gambar}},
        });
    }
};

engine::Ptr<engine::Scene> create_belajar_buah() { return belajar_buah::createScene(); }

}  // namespace flashcards
