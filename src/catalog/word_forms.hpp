// A word has two forms: the key form names its voice and picture files, with '_' between the
// words ("sesudah_belajar"), and the display form is what a person reads, with spaces.
#pragma once

#include <string>
#include <string_view>

namespace catalog {

inline std::string display_form(std::string_view key) {
    std::string shown(key);
    for (char& c : shown)
        if (c == '_') c = ' ';
    return shown;
}

}  // namespace catalog
