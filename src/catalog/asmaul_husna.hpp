// The ninety-nine names of God: each in Arabic, fully vowelled, how it is read, and what it
// means in our own Indonesian words.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace catalog {

struct NameOfGod {
    std::string_view arabic, reading, meaning;
};

extern const std::span<const NameOfGod> names_of_god;

}  // namespace catalog
