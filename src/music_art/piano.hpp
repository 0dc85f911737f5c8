// The toy piano that the piano lesson and free play both show: eight white keys and five black
// ones, ten instruments, four rhythms, a little note that flies up from each side whenever a
// key sounds, a picker for the piano's skin and the room behind it (kept across visits), and
// the playback overlay where a song or a recording plays itself on a second keyboard. The drum
// pads on the overlay are the drum kit's too.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/label.hpp"
#include "engine/loading_bar.hpp"
#include "engine/node.hpp"
#include "engine/sprite.hpp"
#include "music_art/played_note.hpp"

namespace music_art {

// The key a note code names: white keys 1-8 from the left, black keys 9-13.
inline constexpr int white_keys = 8, black_keys = 5;
inline bool is_white_note(int note) { return note >= 1 && note <= white_keys; }

// "sfx/nada/%i/%i.mp3": the sound of a note on an instrument folder (1-10).
std::string note_sound(int instrument_folder, int note);

// Eight drum pads on a transparent bar, and a ninth button that sounds nothing (its pad has no
// drum). Pads sound when a finger lands on them, several fingers at once.
engine::Sprite* add_drum_bar(engine::Node* parent, engine::Vec2 top_centre, float scale);

class Piano {
public:
    // What the scene adds to a key: the lesson filters white keys in learn mode, free play
    // records every key.
    struct Hooks {
        std::function<void(int key)> white_press;   // key 0-7; the plain press when empty
        std::function<void(int note)> after_black;  // note code 9-13, after it sounded
        std::function<bool()> keep_key_looks;       // true: lifting a finger leaves the opacities
    };
    using FlyPoints = std::array<engine::Vec2, 8>;

    // Builds the background, the main panel, the skin picker and the playback overlay into
    // `layer`, and the layer's touch listener for the white keys.
    void build(engine::Node* layer, const FlyPoints& fly, Hooks hooks);

    // Sound, log line and note fly of white key i with the instrument in force.
    void plain_white_press(int key);
    void fly();

    void show_skin_picker();
    void close_skin_picker();
    void show_overlay();
    void close_overlay();
    // The overlay's keys all unlit, and the key of one note code lit (to opacity `lit`).
    void unlight_overlay();
    void light_overlay(int note, std::uint8_t lit);
    void set_progress(float percent);
    // Stops what plays: every sound, and every action on the scene's layer, where the scene
    // runs its playback.
    void stop_playback();
    // The notes as one sentence of sounds and pauses, each key lit (to `lit`) as it sounds,
    // so that no pause loses the time left over in its last frame and a long melody keeps its
    // pace to the end. Its end is where the last note sounded.
    engine::ActionPtr playback(std::vector<PlayedNote> notes, std::uint8_t lit);

    [[nodiscard]] int instrument() const { return instrument_; }
    [[nodiscard]] engine::Node* main_panel() const { return main_; }
    [[nodiscard]] engine::Node* skin_picker() const { return skins_; }
    [[nodiscard]] engine::Node* overlay() const { return overlay_; }
    [[nodiscard]] engine::Sprite* white_key(int i) const { return white_[i]; }
    [[nodiscard]] engine::Node* skin_button() const { return skin_button_; }
    [[nodiscard]] engine::Node* back_button() const { return back_; }
    void on_back(std::function<void()> fn) { on_back_ = std::move(fn); }
    void on_reload(std::function<void()> fn) { on_reload_ = std::move(fn); }
    void on_close(std::function<void()> fn) { on_close_ = std::move(fn); }

    // A black colour layer over everything, hidden, for the scene's own overlays.
    engine::Node* add_overlay_layer(std::uint8_t opacity = 200);

private:
    void build_main(const engine::Rect& v);
    void build_skin_picker(const engine::Rect& v);
    void build_overlay(const engine::Rect& v);
    void touch_white(engine::Vec2 at, bool moving);
    void press_white(int key);
    void choose_instrument(int j);

    engine::Node* layer_ = nullptr;
    engine::Sprite* background_ = nullptr;
    engine::Node* main_ = nullptr;
    engine::Node* skins_ = nullptr;
    engine::Node* overlay_ = nullptr;
    engine::Sprite* skin_ = nullptr;
    engine::Node* skin_button_ = nullptr;
    engine::Node* back_ = nullptr;
    engine::Node* reload_ = nullptr;
    engine::Node* close_ = nullptr;
    engine::LoadingBar* progress_ = nullptr;
    std::array<engine::Sprite*, white_keys> white_{};
    std::array<engine::Sprite*, black_keys> black_{};
    std::array<engine::Sprite*, white_keys + black_keys> overlay_keys_{};
    std::array<engine::Node*, 10> instruments_{};
    std::array<engine::Sprite*, 8> notes_{};
    std::array<bool, white_keys> key_up_{};
    FlyPoints fly_{};
    Hooks hooks_;
    std::function<void()> on_back_, on_reload_, on_close_;
    int instrument_ = 0;
    int rotor_ = 0;
};

}  // namespace music_art
