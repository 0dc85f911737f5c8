// Reading: one entry of a category at a time as one to four syllable tiles on a panel. Each
// tile pops with its spoken syllable, then the row pops with the spoken word; the spell button
// spells it letter by letter, reading each syllable as it closes. Previous and next wrap, the
// replay button starts the entry again, and autoplay walks the category by itself.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/button.hpp"
#include "engine/node.hpp"
#include "engine/sprite.hpp"
#include "lessons/reading_steps.hpp"

namespace lessons {

class membaca : public engine::Layer {
public:
    static engine::Ptr<engine::Scene> createScene();
    bool init();

    int kategori = 0;
    int index_objek = 0;
    bool mode_otomatis = false;

    // Shows the current entry (wrapped first) and starts its presentation.
    void func_objek();
    // One step of the spell-out.
    void func_eja();

    [[nodiscard]] const std::vector<std::string>& parts() const { return parts_; }
    [[nodiscard]] engine::Button* tile(int k) const { return tiles_[k]; }
    [[nodiscard]] float tile_scale() const { return tile_scale_; }

private:
    void build_buttons();
    [[nodiscard]] int entry_count() const;
    void lay_out_tiles();
    void pop(int tile);
    void pop_all();
    void present_part();
    void finish_presentation();
    void start_spelling();
    void say(const std::string& voice);
    void toggle_autoplay();
    void leave(bool by_key);

    engine::Sprite* panel_ = nullptr;
    std::array<engine::Button*, 4> tiles_{};
    engine::Button *previous_ = nullptr, *next_ = nullptr, *replay_ = nullptr;
    engine::Button *autoplay_ = nullptr, *spell_ = nullptr, *back_ = nullptr;
    std::vector<std::string> parts_;
    float tile_scale_ = 1;
    int presentation_step_ = 0;
    std::vector<SpellStep> spelling_;
    size_t spell_step_ = 0;
    bool leaving_ = false;
};

}  // namespace lessons
