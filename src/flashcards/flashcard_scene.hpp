// The flashcard scene every "Mengenal" topic is: a card with the item's picture and its name
// drawn as a picture, its spoken name, previous and next, autoplay that pages on its own, a
// strip of thumbnails, a spelling show, a button that opens a random test game on the topic,
// and back to the menu page. A topic class says only how it differs: its values, and what it
// adds by overriding the few hooks below.
#pragma once

#include <string>
#include <vector>

#include "catalog/flashcards.hpp"
#include "engine/button.hpp"
#include "engine/label.hpp"
#include "engine/node.hpp"
#include "engine/sprite.hpp"
#include "kit/spelling.hpp"
#include "kit/strip.hpp"
#include "kit/test_games.hpp"

namespace flashcards {

struct TopicValues {
    const catalog::FlashcardTopic* content = nullptr;
    int origin = 0;  // the test origin code, `dari_mana`
    const char* background = "hp/bg.png";
    float frame_lift = 5;         // the card frame's centre above the visible centre
    float picture_lift = 25;      // the picture's centre above the frame's
    float picture_scale = 0.75f;  // the card's picture at initialisation
    float pop_scale = 0.75f;      // what each shown item pops to
    int strip_step = 5;
    kit::StripLayout strip{};
    double autoplay_seconds = 2;
    bool show_first_item = true;
    bool stop_audio_before_name = false;
    bool stop_audio_on_turn = true;  // previous and next
    bool stop_audio_on_leave = true;
    bool stop_audio_on_game = false;
    // Each item places the picture again and restarts its wobble; otherwise the wobble started
    // at building runs for the scene's life and pops overlap it.
    bool rewobble_on_show = true;
    // A tile counts only at a height within the card frame's band.
    bool band_test = true;
    // Without it the topic is picture and voice only: no spell button, no spelling overlay,
    // and the autoplay and strip buttons pair up on the centre line.
    bool spelling = true;
    std::vector<kit::TestGame> tests;  // what the game button draws from; empty: no game button
};

class FlashcardScene : public engine::Layer {
public:
    // The state the topics share, under the names their descriptions use.
    int kategori = 0;
    int index_objek = 0;
    bool mode_otomatis = false;

    // Shows item `index_objek` (wrapped into range first).
    void func_objek();

protected:
    bool build(TopicValues values);

    // Hooks a topic may override; the defaults follow the topic's folder word and tables.
    [[nodiscard]] virtual int item_count() const;
    [[nodiscard]] virtual std::string picture(int i) const;
    [[nodiscard]] virtual std::string name_picture(int i) const;
    [[nodiscard]] virtual std::string voice(int i) const;
    [[nodiscard]] virtual std::string display_name(int i) const;
    [[nodiscard]] virtual std::string key_name(int i) const;
    // Extras on the card, built right after the frame and before the picture.
    virtual void add_to_card() {}
    // Runs when an item is shown, after its name picture and before its spoken name.
    virtual void on_shown() {}

    // Plays the item's spoken name (after stopping the audio where the topic says so).
    void say_name();
    // Leaves for the menu page through the ad gate.
    void leave();

    [[nodiscard]] const TopicValues& values() const { return values_; }
    [[nodiscard]] const std::string& folder() const { return folder_; }

    engine::Layer* content_layer_ = nullptr;
    engine::Layer* ui_layer_ = nullptr;
    engine::Sprite* frame_ = nullptr;
    engine::Button* picture_ = nullptr;
    engine::Sprite* name_picture_ = nullptr;
    engine::Label* name_text_ = nullptr;  // never shown: spelling reads the current name here
    engine::Button* previous_ = nullptr;
    engine::Button* next_ = nullptr;
    engine::Button* game_ = nullptr;
    engine::Button* autoplay_ = nullptr;
    engine::Button* strip_button_ = nullptr;
    engine::Button* spell_ = nullptr;
    kit::Strip strip_;
    kit::SpellingShow spelling_;

private:
    void build_top_bar();
    void turn(int delta);
    void toggle_autoplay();
    void toggle_strip();
    void spell();
    void tile_test(engine::Vec2 q);
    void open_game();

    TopicValues values_;
    std::string folder_;
    engine::Vec2 touch_began_, touch_ended_;
};

}  // namespace flashcards
