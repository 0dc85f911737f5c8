// Settings, for a parent: background music and the "Mengaji" category on or off, the app's
// review page, the maker's other apps, the privacy policy, and the version. Both switches are
// kept in the store and take effect everywhere.
#pragma once

#include "engine/node.hpp"

namespace setting {
engine::Ptr<engine::Scene> createScene();
}
