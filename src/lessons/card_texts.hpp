// The texts of a vocabulary lesson's cards, from its data file: card i is the root's child
// "ke_i", its texts that element's attributes. The file is read once for the whole lesson; a
// card, an attribute or a file that is missing or broken leaves those texts empty.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kit/xml.hpp"

namespace lessons {

// texts[i][k]: attribute k of card i, for `count` cards.
std::vector<std::vector<std::string>> card_texts(const kit::XmlDocument& doc, size_t count,
                                                 const std::vector<std::string_view>& attributes);

}  // namespace lessons
