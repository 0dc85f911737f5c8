// Professions: 14 cards, each a person on the left and an information picture on the right that
// says what the profession does when tapped. No name picture and no test game; a one-row strip
// whose button says the current item again and ends the ad count for the rest of the visit.
// Every show, and every autoplay press, cuts what is playing; leaving lets it run on.
#include <string>

#include "engine/audio.hpp"
#include "flashcards/flashcard_scene.hpp"
#include "flashcards/topics.hpp"
#include "shell/buttons.hpp"
#include "shell/scene.hpp"

namespace flashcards {

using namespace std::chrono_literals;

class belajar_profesi : public FlashcardScene {
public:
    static engine::Ptr<engine::Scene> createScene() {
        return shell::make_layer_scene<belajar_profesi>("belajar_profesi");
    }

    bool init() {
        return build({
            .content = &catalog::professions,
            .parts = {.name_picture = false, .spell_key_prefixes = true},
            .card = {.picture_scale = 1.0f, .pop_scale = 1.0f, .refresh_picture = false},
            .strip = {.scroll_step = 20,
                      .tile = "warna/bar_mini.png",
                      .row_x = kit::even_row(40, 377),
                      .row_width = 377 * 14 + 40,
                      .picture_scale = 1.0f},
            .stops = {.before_name = true, .on_leave = false},
            .autoplay_seconds = 3.5,
        });
    }

private:
    [[nodiscard]] std::string picture(int i) const override {
        return "profesi/" + std::to_string(i) + ".png";
    }
    [[nodiscard]] static std::string info(int i) {
        return "profesi/info/" + std::to_string(i) + ".png";
    }

    void add_to_card() override {
        auto button = shell::make_button(
            info(0), [this] { introduce(); }, 0);
        info_ = frame_->add(button);
    }

    // The person left, the information right, both a little below the frame's middle.
    void on_shown() override {
        const float fw = frame_->width(), fh = frame_->height();
        picture_->set_position(fw / 4, fh / 2 + 10);
        info_->set_picture(info(index_objek));
        info_->set_position(3 * fw / 4 - 20, fh / 2 + 10);
    }

    void introduce() {
        if (mode_otomatis) return;
        info_->set_scale(0.3f);
        info_->run(engine::scale_to(1, 0.5s, engine::Ease::back_out));
        engine::sound().stop_all();
        engine::sound().play("sfx/voice/profesi/intro/" + std::to_string(index_objek) + ".mp3",
                             false, 1.0f);
    }

    void toggle_autoplay() override {
        engine::sound().stop_all();
        FlashcardScene::toggle_autoplay();
    }

    // Stops the scene's own actions, the ad ticker among them, and says the item again.
    void toggle_strip() override {
        stop_all_actions();
        engine::sound().stop_all();
        FlashcardScene::toggle_strip();
        func_objek();
    }

    engine::Button* info_ = nullptr;
};

engine::Ptr<engine::Scene> create_belajar_profesi() { return belajar_profesi::createScene(); }

}  // namespace flashcards
