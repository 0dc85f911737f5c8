// The splash: the app's title animation while the launch is counted, the app version checked
// against the host and the asset pack asked for; then the home hub.
#pragma once

#include "engine/node.hpp"

namespace splash {
engine::Ptr<engine::Scene> createScene();
// The white backdrop of the last splash (nothing else reads it).
extern engine::Node* layer_bg_splash;
}  // namespace splash
