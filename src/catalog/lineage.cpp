#include "catalog/lineage.hpp"

namespace catalog {

// Relations as the Quran and the common books of the prophets' stories taught in Indonesia
// give them; where those differ in the steps between, a card says "keturunan" (descendant).
const std::array<LineageCard, 22> lineage_cards{{
    {"Nabi Adam", "manusia pertama", "Nabi Adam",
     "Nabi Adam adalah manusia pertama dan nabi yang pertama."},
    {"Nabi Adam", "keturunan", "Nabi Idris",
     "Nabi Idris adalah keturunan Nabi Adam, dari putranya yang bernama Syits."},
    {"Nabi Idris", "keturunan", "Nabi Nuh", "Nabi Nuh adalah keturunan Nabi Idris."},
    {"Nabi Nuh", "putra", "Sam",
     "Sam adalah putra Nabi Nuh. Dari keturunan Sam lahir banyak nabi."},
    {"Nabi Nuh", "keturunan", "Nabi Hud",
     "Nabi Hud adalah keturunan Nabi Nuh. Ia diutus kepada kaum 'Ad."},
    {"Nabi Nuh", "keturunan", "Nabi Shaleh",
     "Nabi Shaleh adalah keturunan Nabi Nuh. Ia diutus kepada kaum Tsamud."},
    {"Nabi Nuh", "keturunan", "Nabi Ibrahim",
     "Nabi Ibrahim adalah keturunan Nabi Nuh, dari putranya Sam."},
    {"Nabi Ibrahim", "keponakan", "Nabi Luth", "Nabi Luth adalah keponakan Nabi Ibrahim."},
    {"Nabi Ibrahim", "putra", "Nabi Ismail",
     "Nabi Ismail adalah putra Nabi Ibrahim dan Siti Hajar."},
    {"Nabi Ibrahim", "putra", "Nabi Ishaq", "Nabi Ishaq adalah putra Nabi Ibrahim dan Siti Sarah."},
    {"Nabi Ishaq", "putra", "Nabi Ya'qub", "Nabi Ya'qub adalah putra Nabi Ishaq."},
    {"Nabi Ya'qub", "putra", "Nabi Yusuf", "Nabi Yusuf adalah putra Nabi Ya'qub."},
    {"Nabi Ishaq", "keturunan", "Nabi Ayyub", "Nabi Ayyub adalah keturunan Nabi Ishaq."},
    {"Nabi Ayyub", "putra", "Nabi Dzulkifli", "Nabi Dzulkifli adalah putra Nabi Ayyub."},
    {"Nabi Ibrahim", "keturunan", "Nabi Syu'aib",
     "Nabi Syu'aib adalah keturunan Nabi Ibrahim. Ia diutus kepada penduduk Madyan."},
    {"Nabi Ya'qub", "keturunan", "Nabi Musa & Nabi Harun",
     "Nabi Musa dan Nabi Harun adalah kakak beradik, keturunan Nabi Ya'qub."},
    {"Nabi Harun", "keturunan", "Nabi Ilyas", "Nabi Ilyas adalah keturunan Nabi Harun."},
    {"Nabi Ilyas", "penerus", "Nabi Ilyasa'", "Nabi Ilyasa' meneruskan dakwah Nabi Ilyas."},
    {"Nabi Daud", "putra", "Nabi Sulaiman",
     "Nabi Sulaiman adalah putra Nabi Daud. Keduanya keturunan Nabi Ya'qub."},
    {"Nabi Ya'qub", "keturunan", "Nabi Yunus",
     "Nabi Yunus adalah keturunan Nabi Ya'qub, dari Bani Israil."},
    {"Nabi Zakariya", "putra", "Nabi Yahya",
     "Nabi Yahya adalah putra Nabi Zakariya. Nabi Zakariya juga mengasuh Maryam, ibu Nabi Isa."},
    {"Nabi Ismail", "keturunan", "Nabi Muhammad",
     "Nabi Muhammad adalah keturunan Nabi Ismail, putra Nabi Ibrahim."},
}};

}  // namespace catalog
