// The picker page: a panel of picture buttons, four in a row (or nine in a three-by-three grid)
// to a page, swiped or turned with two arrows. A tap stores the entry's index in a selection
// field and cross-fades to the scene that reads it; back and any released key return to the
// menu page. A picker counts no advertising time.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/button.hpp"
#include "engine/node.hpp"
#include "engine/page_view.hpp"
#include "engine/sprite.hpp"
#include "shell/navigation.hpp"

namespace kit {

enum class PickerLayout {
    row,   // panel centred, the title drops in, entries pop up, arrows click
    grid,  // panel hanging below the top edge, everything at rest, silent arrows
};

// The four places of a row page that most pickers use.
extern const std::array<engine::Vec2, 4> picker_row_slots;

struct PickerValues {
    int item_count = 0;
    const char* background = "hp/bg.png";
    const char* panel = "bahasa_arab/stage/bar.png";
    const char* title = "";
    const char* item_art = "";                               // a pattern with %i
    int first_art_number = 0;                                // the number entry 0's art carries
    std::span<const engine::Vec2> slots = picker_row_slots;  // its size is the entries a page
    PickerLayout layout = PickerLayout::row;
    int* selection = nullptr;       // written on a tap, before the target is made
    const char* tap_log = nullptr;  // a log line with %i, where the picker writes one
    std::function<shell::SceneId(int entry)> target;
    bool settle_on_move = false;  // a moving finger sets every entry back to full size
};

class PickerPage : public engine::Layer {
public:
    // The arrows' opacities from the page tracker.
    void cek_v_b();

    [[nodiscard]] int page_count() const { return static_cast<int>(pages_.size()); }
    [[nodiscard]] int page_tracker() const { return tracker_; }
    [[nodiscard]] engine::PageView* view() const { return view_; }
    [[nodiscard]] engine::Button* left_arrow() const { return left_; }
    [[nodiscard]] engine::Button* right_arrow() const { return right_; }
    [[nodiscard]] engine::Button* item(int i) const { return items_[i]; }
    // How many entries page p holds.
    [[nodiscard]] int items_on_page(int p) const { return pages_[p]; }

protected:
    bool build(PickerValues values);

private:
    void build_panel();
    void build_items();
    void build_arrows();
    void turn(int delta);
    void pick(int entry);
    // Left dim on the first page, right dim on the last: 255 can move on, 100 is the end.
    void set_arrows_for(int page);

    PickerValues values_;
    engine::Sprite* panel_ = nullptr;
    engine::PageView* view_ = nullptr;
    engine::Button *left_ = nullptr, *right_ = nullptr;
    std::vector<engine::Button*> items_;
    std::vector<int> pages_;
    int tracker_ = 0;
};

}  // namespace kit
