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

// Who may tap the card's picture to show the item again.
enum class PictureTap { unless_autoplay, always, never };

// The pattern's pieces a topic may leave out. Without spelling but with the strip button, the
// autoplay and strip buttons pair up on the centre line.
struct Parts {
    bool name_picture = true;
    bool strip = true;
    bool strip_button = true;  // topics with view buttons put those in its place
    bool spelling = true;
    bool spell_key_prefixes = false;  // spelling steps through the key name, a space at a gap
};

// The card frame and what stands on it.
struct Card {
    float frame_lift = 5;                // the frame's centre above the visible centre
    engine::Vec2 picture_offset{0, 25};  // the picture's centre from the frame's
    float picture_scale = 0.75f;         // the picture at initialisation
    float pop_scale = 0.75f;             // what each shown item pops to
    float picture_zoom = 0;              // the picture's pressed zoom
    PictureTap picture_tap = PictureTap::unless_autoplay;
    // Each shown item puts the picture back in its place, restarts its wobble and shows it and
    // the name; otherwise the wobble of the first build runs on, pops overlap it, and
    // visibility is the topic's.
    bool refresh_picture = true;
    bool name_beside = false;  // the name right of the picture, drawn under it
    bool name_under = false;   // the name below the picture but drawn under it where they meet
};

// When all audio stops.
struct AudioStops {
    bool before_name = false;  // as an item is shown, before its spoken name
    bool on_turn = true;       // previous and next
    bool on_leave = true;
    bool on_game = false;
};

struct TopicValues {
    const catalog::FlashcardTopic* content = nullptr;
    int origin = 0;    // the test origin code, `dari_mana`
    int category = 0;  // `kategori`: which of the content's counts is n
    const char* background = "hp/bg.png";
    Parts parts{};
    Card card{};
    kit::StripLayout strip{};
    bool band_test = true;  // a tile counts only at a height within the card frame's band
    AudioStops stops{};
    double autoplay_seconds = 2;
    bool show_first_item = true;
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
    // The item the card shows now, which spelling spells.
    [[nodiscard]] int shown_item() const { return shown_; }

protected:
    bool build(TopicValues values);

    // Hooks a topic may override; the defaults follow the topic's folder word and tables.
    [[nodiscard]] virtual int item_count() const;
    [[nodiscard]] virtual std::string picture(int i) const;
    [[nodiscard]] virtual std::string name_picture(int i) const;
    [[nodiscard]] virtual std::string voice(int i) const;
    [[nodiscard]] virtual std::string display_name(int i) const;
    [[nodiscard]] virtual std::string key_name(int i) const;
    // Whether showing an item makes its strip tile hop.
    [[nodiscard]] virtual bool hops_tile() const { return true; }
    // Extras on the card, built right after the frame and before the picture.
    virtual void add_to_card() {}
    // Extras over the background and under the card's and buttons' layers, which spelling
    // hides while these stay.
    virtual void add_behind_layers() {}
    // The item that spelling spells, says and reveals: the card shown.
    [[nodiscard]] virtual int spelled_item() { return shown_; }
    // What a topic adds to showing an item, after the pattern's steps.
    virtual void on_shown() {}
    // Runs after the overlay is shown and before the first spelling step is scheduled.
    virtual void before_spelling() {}
    virtual void toggle_autoplay();
    // A tap on the card's picture when its rule lets it through: the item shown again.
    virtual void tap_picture() { func_objek(); }
    // The strip button, and a touch that ended at `q` (scene points): the pattern's one strip.
    virtual void toggle_strip();
    virtual void tile_test(engine::Vec2 q);
    // Whether a strip stands in place of the card now (then autoplay's end keeps the turns hidden).
    [[nodiscard]] virtual bool strip_shown() const { return values_.parts.strip && strip_.open(); }
    // Where the last touch began: a tile opens only when it ended there too.
    [[nodiscard]] engine::Vec2 touch_began() const { return touch_began_; }

    // The pattern's autoplay: show the item, wait `seconds`, step on; for ever.
    void start_autoplay(double seconds);
    // Autoplay off with the pattern's buttons shown again.
    void stop_autoplay();

    // Plays the item's spoken name.
    virtual void say_name();
    // Leaves for the menu page through the ad gate.
    void leave();
    // How wide a strip's scroll view is: the screen's visible width. Centred on the card, a
    // view wider than that puts the first and last tiles partly off a 4:3 screen, where no
    // scrolling brings them back.
    [[nodiscard]] static float strip_width();
    // Shows or hides the name picture with the band it stands on.
    void show_name(bool shown);

    [[nodiscard]] const TopicValues& values() const { return values_; }
    [[nodiscard]] const std::string& folder() const { return folder_; }

    engine::Layer* content_layer_ = nullptr;
    engine::Layer* ui_layer_ = nullptr;
    engine::Sprite* frame_ = nullptr;
    engine::Button* picture_ = nullptr;
    engine::Sprite* name_picture_ = nullptr;
    engine::Sprite* name_band_ = nullptr;  // under a name below the picture, else none
    engine::Button* previous_ = nullptr;
    engine::Button* next_ = nullptr;
    engine::Button* game_ = nullptr;
    engine::Button* autoplay_ = nullptr;
    engine::Button* strip_button_ = nullptr;
    engine::Button* spell_ = nullptr;
    kit::Strip strip_;
    kit::SpellingShow spelling_;

private:
    void build_card(float fw, float fh);
    void build_top_buttons();
    void turn(int delta);
    void spell();
    void open_game();

    TopicValues values_;
    std::string folder_;
    engine::Vec2 touch_began_;
    int shown_ = 0;
};

}  // namespace flashcards
