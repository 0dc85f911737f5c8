// Animals: 93 cards, and on the card a sound button for the fourteen animals that have a sound
// of their own. Every show cuts what is playing before the name; leaving lets it run on.
#include <algorithm>
#include <string>

#include "engine/audio.hpp"
#include "flashcards/flashcard_scene.hpp"
#include "flashcards/topics.hpp"
#include "shell/buttons.hpp"
#include "shell/scene.hpp"

namespace flashcards {

using shell::SceneId;

class belajar_hewan : public FlashcardScene {
public:
    static engine::Ptr<engine::Scene> createScene() {
        return shell::make_layer_scene<belajar_hewan>("belajar_hewan");
    }

    bool init() {
        return build({
            .content = &catalog::animals,
            .origin = 4,
            .background = "lagu_anak/bg/4.png",
            .card = {.picture_scale = 1.0f, .pop_scale = 0.7f},
            .strip = {.scroll_step = 3, .first_x = 30, .picture_scale = 0.3f},
            .band_test = false,
            .stops = {.before_name = true, .on_turn = false, .on_leave = false, .on_game = true},
            .tests = {{SceneId::game_memory, 6},
                      {SceneId::game_pasang, 6},
                      {SceneId::game_eja},
                      {SceneId::menguji, 3},
                      {SceneId::game_puzzle_suara},
                      {SceneId::game_puzzle_gambar}},
        });
    }

private:
    static bool has_sound(int i) {
        return std::ranges::find(catalog::animals_with_sound, i) !=
               catalog::animals_with_sound.end();
    }

    // At the frame's top-left corner, so it hides with the card while the strip is open.
    void add_to_card() override {
        auto button = shell::make_button("hewan/belajar/b_sound_hewan.png", [this] {
            engine::sound().stop_all();
            engine::sound().play("sfx/voice/hewan/suara/" + std::to_string(index_objek) + ".mp3",
                                 false, 1.0f);
        });
        button->place({25, frame_->height() - 20}, engine::anchor::top_left);
        button->set_visible(has_sound(index_objek));
        sound_ = frame_->add(button);
    }

    void on_shown() override { sound_->set_visible(has_sound(index_objek)); }

    engine::Button* sound_ = nullptr;
};

engine::Ptr<engine::Scene> create_belajar_hewan() { return belajar_hewan::createScene(); }

}  // namespace flashcards
