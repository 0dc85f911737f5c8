// The list of the names of God: each row shows the name's number, its Arabic and its meaning
// set as words, long ones on two lines.
#pragma once

namespace pack::names {

// A row is 720 x 104, 110 apart.
inline constexpr int row_width = 720, row_height = 104;

}  // namespace pack::names
