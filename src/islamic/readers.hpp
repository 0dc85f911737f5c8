// The verse readers: the fifteen short surahs with a clip for each verse, and the whole Quran
// as text; each shows one surah as a scrolling list of verse cards.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/node.hpp"

namespace islamic {

struct VerseTexts {
    std::string arabic, latin, meaning;
};
struct VerseFile {
    std::string title;  // the Quran files' own; empty when there is none
    std::vector<VerseTexts> verses;
};

// A surah's data file, parsed once: its verses "ke_0", "ke_1", ... as far as they go, whatever
// its "total_ayat" says. A missing file, element or attribute gives empty texts.
VerseFile read_verse_file(std::string_view path, bool with_setting);

}  // namespace islamic

namespace juz_amma {
engine::Ptr<engine::Scene> createScene();
}
namespace quran {
engine::Ptr<engine::Scene> createScene();
}
