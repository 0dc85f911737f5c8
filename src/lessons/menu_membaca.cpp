// The reading picker: six categories, from lone syllables to words with "ng" and "ny".
#include "kit/picker.hpp"
#include "lessons/lessons.hpp"
#include "shell/globals.hpp"
#include "shell/scene.hpp"

namespace lessons {

class menu_membaca : public kit::PickerPage {
public:
    static engine::Ptr<engine::Scene> createScene() {
        return shell::make_layer_scene<menu_membaca>("menu_membaca");
    }
    bool init() {
        return build({.item_count = 6,
                      .title = "membaca/stage/t_menu.png",
                      .item_art = "membaca/stage/%i.png",
                      .selection = &varezozu::Globals::select_menu_membaca,
                      .target = [](int) { return shell::SceneId::membaca; }});
    }
};

engine::Ptr<engine::Scene> create_menu_membaca() { return menu_membaca::createScene(); }

}  // namespace lessons
