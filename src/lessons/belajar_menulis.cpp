/*
 * Supplies the factory function through which the tracing scene is created.
 */
#include "lessons/belajar_menulis.hpp"

#include "lessons/lessons.hpp"

namespace lessons {

engine::Ptr<engine::Scene> create_belajar_menulis() { return belajar_menulis::createScene(); }

}  // namespace lessons
