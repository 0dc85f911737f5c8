// Fruit shopping: an order names one fruit, by its picture on the top bar and its spoken
// name, and the child taps every button in the basket that shows it, hearing the count; each
// completed order scores 10 and is cheered while a new one is dealt. After about four minutes
// the time-over panel shows the score and two to five stars.
#pragma once

#include "engine/node.hpp"

namespace belanja_buah {

engine::Ptr<engine::Scene> createScene();

}  // namespace belanja_buah
