/*
 * Reads up to count items from a material's XML file, in index order, and passes over those
 * without a name or picture.
 */
#include "quiz_games/matching_items.hpp"

#include "engine/log.hpp"
#include "kit/xml.hpp"

namespace quiz_games {

std::vector<MatchingItem> read_matching_items(std::string_view folder, int count) {
    const auto doc = kit::XmlDocument::open(std::string(folder) + "/belajar/objek/data_gp.xml");
    const kit::XmlElement root = doc.root();
    std::vector<MatchingItem> items;
    for (int i = 0; i < count; ++i) {
        const kit::XmlElement item = root.child("objek_" + std::to_string(i));
        MatchingItem m{item.attribute("nama"), item.attribute("lok_gambar")};
        if (m.name.empty() || m.picture.empty()) {
            // When the document itself is not ok this stays quiet, which spares a log line for
            // each index.
            if (doc.ok()) engine::log("objek_%i tidak ada", i);
            continue;
        }
        engine::log("name_soal %s", m.name.c_str());
        engine::log("lokasi_soal %s", m.picture.c_str());
        items.push_back(std::move(m));
    }
    return items;
}

}  // namespace quiz_games
