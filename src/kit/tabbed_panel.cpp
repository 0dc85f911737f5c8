#include "kit/tabbed_panel.hpp"

#include <algorithm>

#include "engine/stage.hpp"

namespace kit {

using namespace engine;

void fit_tabbed_panel(Node* panel, const Node* tab, NarrowFit narrow, float side) {
    constexpr float edge = 10;
    // The back and game buttons hang 138 below the top; the panel keeps a gap under them.
    constexpr float top_row = 146;
    const Rect v = visible_area();
    const float w = panel->width(), h = panel->height();
    const float tabs_out = -tab->bounding_box().left();  // beyond the panel's left edge
    const float reach = w / 2 + tabs_out;                // from the panel's centre
    const float room_top = v.top() - top_row, room_bottom = v.bottom() + edge;
    float k = std::min(1.0f, (room_top - room_bottom) / h);
    float x = v.centre().x;
    if (narrow == NarrowFit::stay_centred) {
        if (const float room = v.size.width / 2 - side; reach > room) k = std::min(k, room / reach);
    } else if (v.centre().x - reach < v.left() + side) {
        k = std::min(k, (v.size.width - 2 * side) / (w + tabs_out));
        x = v.left() + side + reach * k;
    }
    const float y = std::max(room_bottom + h * k / 2, std::min(v.centre().y, room_top - h * k / 2));
    panel->set_scale(k);
    panel->set_position(x, y);
}

}  // namespace kit
