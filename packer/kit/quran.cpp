/*
 * Loads surahs from the package's JSON files on demand and keeps them parsed in a cache shared by
 * the whole process. A request is checked for range, looked up under a lock, and on a miss parsed
 * by read, which passes each translation through without_footnotes and leaves the Arabic alone.
 * The source entry is built from the same path helper, without opening the file.
 */
#include "packer/kit/quran.hpp"

#include <rapidjson/document.h>

#include <array>
#include <cctype>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

namespace pack {

namespace {

fs::path surah_file(int number) {
    return places().node_modules() / "quran-json" / "dist" / "chapters" / "id" /
           (std::to_string(number) + ".json");
}

// A missing or non-string field gives an empty string, not an Error; only a file without a verses
// array is refused.
std::string text_of(const rapidjson::Value& v, const char* key) {
    auto it = v.FindMember(key);
    if (it == v.MemberEnd() || !it->value.IsString()) return {};
    return {it->value.GetString(), it->value.GetStringLength()};
}

Surah read(int number) {
    std::ifstream in(surah_file(number), std::ios::binary);
    if (!in) throw Error("quran-json: no file for surah " + std::to_string(number));
    std::stringstream buffer;
    buffer << in.rdbuf();
    rapidjson::Document doc;
    doc.Parse(buffer.str().c_str());
    if (doc.HasParseError() || !doc.IsObject() || !doc.HasMember("verses") ||
        !doc["verses"].IsArray())
        throw Error("quran-json: surah " + std::to_string(number) + " does not parse");
    Surah s;
    s.number = number;
    s.name = text_of(doc, "transliteration");
    s.arabic_name = text_of(doc, "name");
    s.translation = text_of(doc, "translation");
    for (const auto& v : doc["verses"].GetArray())
        s.verses.push_back({text_of(v, "text"), without_footnotes(text_of(v, "translation"))});
    return s;
}

}  // namespace

const Surah& surah(int number) {
    if (number < 1 || number > kSurahCount) throw Error("no surah " + std::to_string(number));
    static std::mutex mutex;
    static std::map<std::pair<fs::path, int>, Surah> cache;
    // The lock is held through the parse, so threads asking for the same surah read it once. Map
    // entries never move and none is erased, so returned references stay valid after unlocking.
    // When read throws, nothing is stored and the next call tries again.
    std::lock_guard lock(mutex);
    // The folder is part of the key, so a changed package location does not return texts from the
    // earlier one.
    auto key = std::make_pair(places().node_modules(), number);
    auto it = cache.find(key);
    if (it == cache.end()) it = cache.emplace(key, read(number)).first;
    return it->second;
}

Source surah_source(int number) { return {surah_file(number), "npm:quran-json"}; }

std::string without_footnotes(std::string_view text) {
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        size_t j = i;
        while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
        if (j == i) {
            out += text[i++];
            continue;
        }
        // "(2)" fails on the parenthesis before it and "1000 tahun" on the space after it, so both
        // are kept.
        const bool marker = j < text.size() && text[j] == ')' && (i == 0 || text[i - 1] != '(');
        if (!marker) {
            out.append(text.substr(i, j - i));  // a number of the text, "(12)" whole
            i = j;
            continue;
        }
        i = j + 1;
        const bool word_follows =
            i < text.size() && std::isalnum(static_cast<unsigned char>(text[i]));
        // At most one of these two repairs applies. In "menginfakkan6) sebagian" neither does: the
        // output ends in a letter and a space follows, so dropping "6)" is enough.
        if (!out.empty() && out.back() == ' ' && !word_follows)
            out.pop_back();                                                 // "Ibrahim 45) itu"
        if (!out.empty() && out.back() != ' ' && word_follows) out += ' ';  // "sedekah.107)Allah"
    }
    return out;
}

}  // namespace pack
