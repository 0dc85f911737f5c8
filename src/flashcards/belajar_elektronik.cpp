// Household appliances: 24 cards. In the game button's corner stands a button that says the
// appliance again; it appears only once autoplay has been switched off, and no test game is
// opened from here. Like the objects, each item pops over the one wobble of the first build.
#include "engine/audio.hpp"
#include "engine/stage.hpp"
#include "flashcards/flashcard_scene.hpp"
#include "flashcards/topics.hpp"
#include "shell/buttons.hpp"
#include "shell/scene.hpp"

namespace flashcards {

class belajar_elektronik : public FlashcardScene {
public:
    static engine::Ptr<engine::Scene> createScene() {
        return shell::make_layer_scene<belajar_elektronik>("belajar_elektronik");
    }

    bool init() {
        // Packed at 240 like the objects, and shown as they are: popped to 300 on the card, at 144
        // in the strip.
        const bool built = build({
            .content = &catalog::appliances,
            .card = {.picture_offset = {0, 35},
                     .picture_scale = 1.0f,
                     .pop_scale = 1.25f,
                     .refresh_picture = false,
                     .name_under = true},
            .strip = {.first_x = 10, .picture_scale = 0.6f},
        });
        if (built) add_sound_button();
        return built;
    }

private:
    void add_sound_button() {
        const engine::Rect v = engine::visible_area();
        auto button = shell::make_button("multi_tombol/ui_mengenal/b_sound.png", [this] {
            engine::sound().stop_all();
            func_objek();
        });
        button->set_position(v.left() + button->width() / 2 + 10,
                             v.bottom() + v.size.height - button->height() / 2 - 10);
        button->set_visible(false);
        sound_ = ui_layer_->add(button);
    }

    void toggle_autoplay() override {
        const bool turning_on = !mode_otomatis;
        FlashcardScene::toggle_autoplay();
        sound_->set_visible(!turning_on);
    }

    engine::Button* sound_ = nullptr;
};

engine::Ptr<engine::Scene> create_belajar_elektronik() { return belajar_elektronik::createScene(); }

}  // namespace flashcards
