// The parents' tab of the shop: a panel of promotion buttons whose art, places and links come
// from a set-up document on the maker's server and are downloaded when the tab opens. Three
// right sums in a row show that an adult is there before the panel appears. It always returns
// to the shop.
#pragma once

#include "engine/node.hpp"

namespace sc_toko {
engine::Ptr<engine::Scene> createScene();
}
