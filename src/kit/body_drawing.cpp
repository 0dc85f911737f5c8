/*
 * Draws the body diagram and filters it by group. One number, the part's place in the whole list,
 * links the catalogue's hotspot, the two stored arrays and the number given to the tap callback.
 * build fills those arrays, so it must run before show_group uses them.
 */
#include "kit/body_drawing.hpp"

#include <string>

#include "shell/buttons.hpp"

namespace kit {

using namespace engine;

void BodyDrawing::build(Node* panel, const std::function<void(int part)>& tapped, Labels labels) {
    const char* label_kind = labels == Labels::english ? "b_en_" : "b_";
    auto child = Sprite::create("anggota_tubuh/char.png");
    child->set_position(panel->content_size().centre());
    Sprite* body = panel->add(child);
    for (int part = 0; part < parts; ++part) {
        const auto& group = catalog::body_groups[catalog::body_group_of(part)];
        const auto& spot = catalog::body_hotspots[part];
        // A part's pointer ("p_") or label ("b_", "b_en_") picture in its group's folder.
        auto picture = [&](const char* kind) {
            // Files are numbered within their group: part 7 in a group whose first is 5 uses
            // number 2.
            return "anggota_tubuh/" + std::string(group.folder) + "/" + kind +
                   std::to_string(part - group.first) + ".png";
        };
        auto pointer = Sprite::create(picture("p_"));
        pointer->set_position(spot.pointer.x, spot.pointer.y);
        // Pointers and labels are children of the child picture, so the hotspots are measured in
        // its coordinates and move with it.
        pointers_[part] = body->add(pointer);
        auto label = shell::make_button(picture(label_kind), [tapped, part] { tapped(part); });
        label->set_position(spot.label.x, spot.label.y);
        labels_[part] = body->add(label);
    }
}

void BodyDrawing::show_group(int group) {
    for (int part = 0; part < parts; ++part) {
        const bool shown = group < 0 || catalog::body_group_of(part) == group;
        pointers_[part]->set_visible(shown);
        labels_[part]->set_visible(shown);
    }
}

}  // namespace kit
