// How every scene class is made: `createScene` builds the layer, runs its `init`, and puts it in
// a new scene named after the class (the name the script driver prints). A failed init makes
// no scene.
#pragma once

#include <string_view>

#include "engine/node.hpp"

namespace shell {

template <class L>
engine::Ptr<engine::Scene> make_layer_scene(std::string_view name) {
    auto layer = engine::make<L>();
    if (!layer->init()) return nullptr;
    auto scene = engine::Scene::create();
    scene->name = std::string(name);
    scene->add(layer);
    return scene;
}

}  // namespace shell
