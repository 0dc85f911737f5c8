/*
 * Builds the table at full size with empty strings first, then fills in what the document holds,
 * so callers can index any card and attribute even when the document failed to load.
 */
#include "lessons/card_texts.hpp"

namespace lessons {

std::vector<std::vector<std::string>> card_texts(const kit::XmlDocument& doc, size_t count,
                                                 const std::vector<std::string_view>& attributes) {
    std::vector<std::vector<std::string>> out(count, std::vector<std::string>(attributes.size()));
    if (!doc.ok()) return out;
    for (size_t i = 0; i < count; ++i) {
        const kit::XmlElement card = doc.root().child("ke_" + std::to_string(i));
        for (size_t k = 0; k < attributes.size(); ++k) out[i][k] = card.attribute(attributes[k]);
    }
    return out;
}

}  // namespace lessons
