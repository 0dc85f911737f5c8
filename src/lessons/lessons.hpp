// The lesson scenes and their pickers, as the app's scene table makes them.
#pragma once

#include "engine/node.hpp"

namespace lessons {

// None of these takes an argument. The page from create_menu_membaca is given
// Globals::select_menu_membaca for its selection, and the lesson from create_membaca copies that
// value in its init, so the choice has to be set before the lesson scene is made.
engine::Ptr<engine::Scene> create_menu_membaca();
engine::Ptr<engine::Scene> create_membaca();
engine::Ptr<engine::Scene> create_pancasila();
engine::Ptr<engine::Scene> create_berhitung();
engine::Ptr<engine::Scene> create_belajar_penjumlahan();
engine::Ptr<engine::Scene> create_perbandingan();
engine::Ptr<engine::Scene> create_campur_warna();
engine::Ptr<engine::Scene> create_belajar_menulis();
engine::Ptr<engine::Scene> create_menu_bahasa_arab();
engine::Ptr<engine::Scene> create_belajar_b_arab();
engine::Ptr<engine::Scene> create_menu_bahasa_inggris();
engine::Ptr<engine::Scene> create_belajar_b_inggris();
engine::Ptr<engine::Scene> create_belajar_tubuh_inggris();
engine::Ptr<engine::Scene> create_belajar_kosa_kata();

}  // namespace lessons
