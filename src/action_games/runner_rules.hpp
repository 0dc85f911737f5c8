// The runner's collisions, as numbers: the lion's front, rear and bottom edges about its
// centre, the hit on the ground as the enemy runs into the lion, and the hit in the air when
// a jump comes down on the enemy. The enemy is placed by its top-left corner.
#pragma once

#include "engine/geometry.hpp"

namespace action_games {

struct LionEdges {
    float front, rear, bottom;
};

// The lion reaches 122 beyond its content's half width on each side and 92 below its centre.
LionEdges lion_edges(engine::Vec2 centre, float width);

// Whether the enemy's front, moving left from `before` to `after` in one frame, reached the
// lion's front on the ground: its last 20 units before the lion, or anything it passed over in
// a long frame.
bool ground_hit(float lion_front, float enemy_before, float enemy_after);

// Whether a lion in the air, over the enemy whose top-left is `enemy`, comes down on it. Near
// the enemy's front a bottom above enemy top - 120 clears it; further in, above top - 56.
bool air_hit(const LionEdges& lion, engine::Vec2 enemy, float ground_bottom);

}  // namespace action_games
