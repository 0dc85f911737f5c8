// The recognition topics, each a flashcard scene with its own values.
#pragma once

#include "engine/node.hpp"

namespace flashcards {

// Lets a caller open a recognition topic knowing only the engine's scene type, not the topic's
// class or the flashcard headers. Each function takes no arguments, so a topic's values are chosen
// behind it, and hands back the scene in an owning pointer.
engine::Ptr<engine::Scene> create_belajar_buah();
engine::Ptr<engine::Scene> create_belajar_sayur();
engine::Ptr<engine::Scene> create_belajar_hewan();
engine::Ptr<engine::Scene> create_belajar_benda();
engine::Ptr<engine::Scene> create_belajar_transportasi();
engine::Ptr<engine::Scene> create_belajar_angka();
engine::Ptr<engine::Scene> create_belajar_dinosaurus();
engine::Ptr<engine::Scene> create_belajar_warna();
engine::Ptr<engine::Scene> create_belajar_bentuk();
engine::Ptr<engine::Scene> create_belajar_tata_surya();
engine::Ptr<engine::Scene> create_belajar_huruf();
engine::Ptr<engine::Scene> create_belajar_keluarga();
engine::Ptr<engine::Scene> create_belajar_elektronik();
engine::Ptr<engine::Scene> create_belajar_profesi();
engine::Ptr<engine::Scene> create_belajar_rambu();
engine::Ptr<engine::Scene> create_belajar_tubuh();

}  // namespace flashcards
