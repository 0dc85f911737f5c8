#include "packer/kit/quran.hpp"

#include <rapidjson/document.h>

#include <array>
#include <cctype>
#include <fstream>
#include <map>
#include <mutex>
#include <regex>
#include <sstream>

namespace pack {

namespace {

fs::path surah_file(int number) {
    return places().node_modules() / "quran-json" / "dist" / "chapters" / "id" /
           (std::to_string(number) + ".json");
}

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
        s.verses.push_back({text_of(v, "text"), without_footnotes(text_of(v, "translation")),
                            text_of(v, "transliteration")});
    return s;
}

}  // namespace

const Surah& surah(int number) {
    if (number < 1 || number > kSurahCount) throw Error("no surah " + std::to_string(number));
    static std::mutex mutex;
    static std::map<std::pair<fs::path, int>, Surah> cache;
    std::lock_guard lock(mutex);
    auto key = std::make_pair(places().node_modules(), number);
    auto it = cache.find(key);
    if (it == cache.end()) it = cache.emplace(key, read(number)).first;
    return it->second;
}

Source surah_source(int number) { return {surah_file(number), "npm:quran-json"}; }

std::string without_footnotes(std::string_view text) {
    // A marker is digits and a closing parenthesis straight after a letter or a mark.
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        size_t j = i;
        while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
        bool after_word =
            i > 0 && !std::isspace(static_cast<unsigned char>(text[i - 1])) && text[i - 1] != '(';
        if (j > i && j < text.size() && text[j] == ')' && after_word) {
            i = j + 1;
            continue;
        }
        out += text[i++];
    }
    return out;
}

std::string indonesian_reading(std::string_view text) {
    std::string s(text);
    auto replace_all = [&s](const std::string& from, const std::string& to) {
        for (size_t at = 0; (at = s.find(from, at)) != std::string::npos; at += to.size())
            s.replace(at, from.size(), to);
    };
    replace_all("AA", "'");
    // The article: "alrrahmani" -> "ar-rahmani", "bialghaybi" -> "bil-ghaybi", "waalqurani"
    // -> "wal-qurani". The package doubles a sun letter after it.
    static const std::regex article(
        R"(\b((?:[WwFfBbLlKk][ai])a|[Aa])l(?:(sh|th|dh|[tdrzsnl])\2|(?=[bcfghjkmqwy'])))");
    std::string out;
    auto begin = std::sregex_iterator(s.begin(), s.end(), article);
    size_t last = 0;
    for (auto it = begin; it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        out.append(s, last, static_cast<size_t>(m.position()) - last);
        std::string lead = m[1].str();
        if (lead.size() == 3) lead.pop_back();  // "waa" -> "wa": the article's a is merged
        std::string sun = m[2].str();
        out += lead;
        out += sun.empty() ? std::string("l") : sun;
        out += "-" + sun;
        last = static_cast<size_t>(m.position() + m.length());
    }
    out.append(s, last);
    s = out;
    for (auto [from, to] : {std::pair{"sh", "sy"},
                            {"th", "dz"},
                            {"dh", "dz"},
                            {"Sh", "Sy"},
                            {"Th", "Dz"},
                            {"Dh", "Dz"}})
        replace_all(from, to);
    replace_all("ee", "ii");
    replace_all("oo", "uu");
    replace_all("o", "u");
    replace_all("O", "U");
    // ay -> ai, aw -> au, before a consonant or the end of a word.
    std::string d;
    for (size_t i = 0; i < s.size(); ++i) {
        bool last_letter =
            i + 1 >= s.size() || std::string("aeiuyw").find(s[i + 1]) == std::string::npos;
        if (i > 0 && s[i - 1] == 'a' && (s[i] == 'y' || s[i] == 'w') && last_letter)
            d += s[i] == 'y' ? 'i' : 'u';
        else
            d += s[i];
    }
    if (!d.empty() && d[0] >= 'a' && d[0] <= 'z') d[0] = static_cast<char>(d[0] - 'a' + 'A');
    return d;
}

}  // namespace pack
