// A recited text walked through one entry at a time: a panel with the entry's title and its
// scrolling text, a box with its picture, and previous, next, autoplay and replay buttons under
// the box; some guides also let the child choose between the Arabic, its reading and its
// meaning. The call to prayer, the prayer guide and the ablution guide are built on it; each
// says what an entry shows, which clips it plays and what follows the end of a clip.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/button.hpp"
#include "engine/label.hpp"
#include "engine/node.hpp"
#include "engine/scroll_view.hpp"
#include "engine/sprite.hpp"

namespace kit {

// The three texts of every entry, in the order the guide asked for them.
struct StepTexts {
    std::vector<std::string> arab, latin, arti;
};

// Reads `file` once and takes, for each name, the root's first child element of that name and
// its "arab", "latin" and "arti" attributes. A missing file, element or attribute gives empty
// texts. Logs "xml_succes_opened" or "xml_failed_opened" for each entry, and with `log_arabic`
// the entry's Arabic text after a success.
StepTexts load_step_texts(std::string_view file, std::span<const std::string> names,
                          bool log_arabic);

enum class TextMode { arab = 0, latin = 1, arti = 2 };

class StepGuide {
public:
    struct Options {
        bool text_choice = false;
        // One label for every mode (set by the guide), or one label a mode (Arabic, reading,
        // meaning) of which only the chosen one shows.
        bool label_per_mode = false;
        std::string arabic_font = "font/arab.ttf";
        float arabic_size = 60;
        std::string latin_font = "font/jnd.ttf";
        float latin_size = 40;
    };
    struct Hooks {
        std::function<int()> count;
        // Title, picture and text(s) of entry `index`.
        std::function<void(int index)> show;
        // The clip of entry `index` in audio phase `phase`.
        std::function<std::string(int index, int phase)> clip;
        // A clip reached its end; the guide decides what follows.
        std::function<void()> finished;
        // The child chose a text; the guide decides whether the clip restarts.
        std::function<void()> mode_changed;
        // The back button and every released key, after actions and audio have stopped.
        std::function<void()> back;
    };

    // Builds the frame into `layer` (which keeps the ad ticker) under a content node of its own.
    void build(engine::Node* layer, Options options, Hooks hooks);

    // Shows the current entry: clamps the index, sets the buttons, fits the text and plays the
    // entry's first clip.
    void func_objek();
    // Plays the clip of the current entry and phase; its end calls `finished`.
    void play_audiozz();
    // What the guides' `finished` does: after the first clip, the entry's second one (phase 1)
    // where it has one; otherwise, with autoplay on, entry `next_entry` is shown, or the first
    // one past the last.
    void clip_ended(bool second_clip, int next_entry);
    void next();
    void previous();
    void toggle_autoplay();
    void choose(TextMode mode);
    // Stops the layer's actions and all audio, then hands over to the guide's own way back.
    void leave();
    // Fits the scroll view to the visible text label and shows its top.
    void fit_text();
    // Sets the title as large as fits on one line.
    void fit_title();

    int index = 0;
    int phase = 0;
    bool autoplay = false;
    TextMode mode = TextMode::arab;
    int audio_id = -1;

    engine::Node* content = nullptr;
    engine::Button* back_button = nullptr;
    engine::Sprite* bar = nullptr;
    engine::Sprite* box = nullptr;
    engine::Button* auto_button = nullptr;
    engine::Button* next_button = nullptr;
    engine::Button* prev_button = nullptr;
    engine::Button* replay_button = nullptr;
    engine::Button* mode_buttons[3] = {};
    engine::Label* title = nullptr;
    engine::ScrollView* view = nullptr;
    // labels[0] is the Arabic label; with one label a mode, [1] the reading and [2] the meaning.
    std::vector<engine::Label*> labels;
    engine::Sprite* picture = nullptr;

private:
    [[nodiscard]] engine::Label* shown_label() const;
    void set_moving_buttons(bool shown);

    engine::Node* layer_ = nullptr;
    Options options_;
    Hooks hooks_;
};

}  // namespace kit
