// The spelling show: over a dimmed screen the item's name grows letter by letter, each step
// with its letter's voice; then the word hops while the name is said, the picture is revealed
// with sparkles, and the card comes back.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/label.hpp"
#include "engine/node.hpp"
#include "engine/sprite.hpp"

namespace kit {

struct SpellingWord {
    std::string display;  // what is spelled, spaces included
    std::string key;      // character k picks the letter voice of step k ("_" at a space)
    std::string picture;  // revealed at the end
    std::string voice;    // the whole name, said at the hop
    // The steps follow the key name's characters ("pemadam k" from "pemadam_kebakaran"),
    // shown in display form; the whole display name stands on the overlay before the first.
    bool prefixes_from_key = false;
};

class SpellingShow {
public:
    static constexpr const char* letter_voice = "sfx/voice/huruf/%s.mp3";
    static constexpr double step_seconds = 2;

    // The overlay (hidden) goes on `scene_layer`, above what is there; the steps run as actions
    // of `scene_layer`, so stopping its actions ends the show.
    void build(engine::Node* scene_layer);
    // Starts unless a show is already on; `on_close` runs when the card should come back.
    bool start(const SpellingWord& word, std::function<void()> on_close);
    [[nodiscard]] bool showing() const { return overlay_ && overlay_->visible(); }
    [[nodiscard]] engine::Sprite* reveal() const { return reveal_; }
    [[nodiscard]] engine::Node* overlay() const { return overlay_; }
    // Keeps the big word in step with the card while no show runs.
    void set_word(const std::string& display);

    int posisi_eja = 0;
    std::vector<std::string> awalan_eja;

private:
    void func_eja();
    void finish();

    engine::Node* layer_ = nullptr;
    engine::Node* overlay_ = nullptr;
    engine::Label* big_word_ = nullptr;
    engine::Sprite* reveal_ = nullptr;
    SpellingWord word_;
    std::function<void()> on_close_;
};

}  // namespace kit
