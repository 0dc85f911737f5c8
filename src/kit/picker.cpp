#include "kit/picker.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "engine/audio.hpp"
#include "engine/log.hpp"
#include "engine/stage.hpp"
#include "kit/screen_shape.hpp"
#include "shell/buttons.hpp"

namespace kit {

using namespace engine;
using namespace std::chrono_literals;

const std::array<Vec2, 4> picker_row_slots = {Vec2{155, 211}, Vec2{451, 211}, Vec2{748, 211},
                                              Vec2{1044, 211}};

namespace {
constexpr std::uint8_t can_move = 255, at_end = 100;
constexpr float arrow_margin = 50;  // from the page view's edge to the arrow's centre
constexpr float arrow_gap = 20;     // from the view's bottom to an arrow under it
}  // namespace

bool PickerPage::build(PickerValues values) {
    values_ = std::move(values);
    // A picker stands in silence: effects the menu page left playing end here.
    music().stop_all_effects();

    const Rect v = visible_area();
    auto bg = Sprite::create(values_.background);
    bg->set_position(v.centre());
    add(bg);
    add(shell::back_button([] { shell::go_to(shell::SceneId::hp, Transition::fade(0.5s)); }, 20),
        999);

    build_panel();
    build_items();
    view_->jump_to_page(0);
    build_arrows();
    set_arrows_for(0);

    shell::on_any_key_released(this,
                               [] { shell::go_to(shell::SceneId::hp, Transition::fade(0.5s)); });
    if (values_.settle_on_move) {
        on_touches({.began = [](const Touch&) { return true; },
                    .moved =
                        [this](const Touch&) {
                            for (Button* b : items_) b->set_scale(1);
                        },
                    .swallow = false});
    }
    return true;
}

void PickerPage::build_panel() {
    const Rect v = visible_area();
    const bool grid = values_.layout == PickerLayout::grid;
    auto panel = Sprite::create(values_.panel);
    // The grid hangs from the top edge; on a screen taller than 16:9 (4:3) it keeps its 16:9
    // distance from the bottom edge, which also takes its corner from under the back button.
    const float drop = std::max(0.0f, height_beyond_sixteen_nine());
    if (grid)
        panel->place({v.left() + v.size.width / 2, v.top() - 90 - drop}, anchor::top);
    else
        panel->set_position(v.centre());
    panel_ = add(panel);

    auto title = Sprite::create(values_.title);
    if (grid) {
        title->set_position(panel_->position() + Vec2{0, 15});
        add(title);
    } else {
        const float pw = panel_->width();
        title->set_position(pw / 2, v.top() + 200);
        panel_->add(title)->run(move_to({pw / 2, 520}, 1s, Ease::back_out));
    }

    auto view = PageView::create(panel_->content_size());
    view->place(panel_->position(), grid ? anchor::top : anchor::centre);
    view->on_page_turned([this](size_t page) {
        log("%zi", page);
        set_arrows_for(static_cast<int>(page));
    });
    view_ = add(view);
}

void PickerPage::build_items() {
    const int per_page = static_cast<int>(values_.slots.size());
    const bool pop = values_.layout == PickerLayout::row;
    for (int i = 0; i < values_.item_count; ++i) {
        char art[256];
        std::snprintf(art, sizeof art, values_.item_art, i + values_.first_art_number);
        auto b = shell::make_button(art, [this, i] { pick(i); });
        if (pop) {
            // One after another in entry order, across pages.
            b->set_scale(0);
            b->run(sequence(delay(Seconds(0.5 + 0.1 * i)), scale_to(1, 1s, Ease::back_out)));
        }
        if (i % per_page == 0) {
            pages_.push_back(0);
            view_->add_page();
        }
        const int slot = pages_.back()++;
        b->set_position(values_.slots[slot]);
        items_.push_back(view_->page(pages_.size() - 1)->add(b));
    }
}

void PickerPage::build_arrows() {
    const Rect v = visible_area();
    const Vec2 at = view_->position();
    const float vw = view_->width();
    const bool grid = values_.layout == PickerLayout::grid;
    auto left = shell::make_button("iqro/b_kiri.png", [this] { turn(-1); });
    auto right = shell::make_button("iqro/b_kanan.png", [this] { turn(+1); });
    const float lw = left->width(), rw = right->width();
    // Beside the view's middle: the grid's view hangs from its top edge.
    float y = grid ? at.y - view_->height() / 2 : at.y;
    float lx = at.x - vw / 2 - lw / 2 - arrow_margin;
    float rx = at.x + vw / 2 + rw / 2 + arrow_margin;
    // A screen too narrow for them beside the view (4:3) would cut them off: there they stand
    // under the view's two bottom corners, within reach.
    if (lx - lw / 2 < v.left() || rx + rw / 2 > v.right()) {
        const float bottom = grid ? at.y - view_->height() : at.y - view_->height() / 2;
        lx = at.x - vw / 2 + lw / 2;
        rx = at.x + vw / 2 - rw / 2;
        y = bottom - arrow_gap - std::max(left->height(), right->height()) / 2;
    }
    // They dim at the ends: their pictures fade with them.
    left->set_cascade_opacity(true);
    right->set_cascade_opacity(true);
    left->set_position(lx, y);
    left_ = add(left);
    right->set_position(rx, y);
    right_ = add(right);
}

// The arrows move from the page actually shown; the tracker only counts taps within range.
void PickerPage::turn(int delta) {
    if (values_.layout == PickerLayout::row) shell::play_click();
    const int current = static_cast<int>(view_->current_page());
    const int to = current + delta;
    if (to >= 0 && to < page_count()) view_->scroll_to_page(static_cast<size_t>(to), 0.5f);
    tracker_ = std::clamp(tracker_ + delta, 0, std::max(0, page_count() - 1));
    cek_v_b();
}

void PickerPage::cek_v_b() { set_arrows_for(tracker_); }

void PickerPage::set_arrows_for(int page) {
    left_->set_opacity(can_move);
    right_->set_opacity(can_move);
    if (page <= 0) {
        left_->set_opacity(at_end);
        right_->set_opacity(can_move);
    }
    // A single page ends here too: left bright, right dim.
    if (page >= page_count() - 1) {
        left_->set_opacity(can_move);
        right_->set_opacity(at_end);
    }
}

void PickerPage::pick(int entry) {
    if (values_.selection) *values_.selection = entry;
    if (values_.tap_log) log(values_.tap_log, entry);
    if (values_.target) shell::go_to(values_.target(entry), Transition::cross_fade(0.5s));
}

}  // namespace kit
