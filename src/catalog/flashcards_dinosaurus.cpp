#include "catalog/flashcards.hpp"

namespace catalog {

namespace {

// Not spelled: the names stand only in the name pictures and the voices.
constexpr std::string_view dinosaur_names[] = {
    "tyrannosaurus", "brachiosaurus", "stegosaurus", "pteranodon",   "plesiosaurus",
    "compsognathus", "diplodocus",    "triceratops", "velociraptor", "parasaurolophus",
    "dimetrodon",    "ankylosaurus",  "spinosaurus", "iguanodon",    "pachycephalosaurus",
    "carnotaurus",   "dilophosaurus",
};

}  // namespace

const FlashcardTopic dinosaurs{"dinosaurus", dinosaur_names, {17, 0, 0, 0}};

}  // namespace catalog
