/*
 * Turns property list XML into a tree of plain values and reads numbers out of text. Parsing goes
 * down the elements recursively, and the first error abandons the whole list, so a caller never
 * gets half a tree. The lookups are lenient instead: a missing or unfitting entry yields a
 * fallback or an empty text. One strict number reader serves elements, text values and number
 * lists alike.
 */
#include "engine/plist.hpp"

#include <tinyxml2.h>

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace engine {
namespace {

// Deep nesting means a damaged or hostile file, not a sheet.
constexpr int max_depth = 64;

// The copy supplies the terminating zero that strtod needs and a view may lack. The whole text
// must be one finite number: " 12 " passes, while "12px", "inf" and blank text do not.
std::optional<double> read_number(std::string_view text) {
    std::string copy(text);
    const char* begin = copy.c_str();
    while (std::isspace(static_cast<unsigned char>(*begin))) ++begin;
    if (*begin == '\0') return std::nullopt;
    char* end = nullptr;
    errno = 0;
    double value = std::strtod(begin, &end);
    if (errno == ERANGE || end == begin || !std::isfinite(value)) return std::nullopt;
    while (std::isspace(static_cast<unsigned char>(*end))) ++end;
    if (*end != '\0') return std::nullopt;
    return value;
}

// On failure `out` may be partly filled, so it must be discarded. Depth grows by one per array or
// dictionary, which bounds the recursion.
bool read_value(const tinyxml2::XMLElement* e, PlistValue& out, int depth, std::string& error) {
    if (depth > max_depth) {
        error = "nested too deeply";
        return false;
    }
    const char* tag = e->Name();
    // An element without text counts as empty: fine for a string, but an error for a number.
    const char* body = e->GetText() ? e->GetText() : "";
    if (std::strcmp(tag, "string") == 0 || std::strcmp(tag, "date") == 0 ||
        std::strcmp(tag, "data") == 0) {
        out.kind = PlistValue::Kind::text;
        out.text = body;
        return true;
    }
    if (std::strcmp(tag, "real") == 0 || std::strcmp(tag, "integer") == 0) {
        auto n = read_number(body);
        if (!n) {
            error = std::string("not a number: ") + body;
            return false;
        }
        out.kind = PlistValue::Kind::number;
        out.number = *n;
        return true;
    }
    if (std::strcmp(tag, "true") == 0 || std::strcmp(tag, "false") == 0) {
        out.kind = PlistValue::Kind::boolean;
        out.flag = tag[0] == 't';
        return true;
    }
    if (std::strcmp(tag, "array") == 0) {
        out.kind = PlistValue::Kind::array;
        for (auto* c = e->FirstChildElement(); c; c = c->NextSiblingElement()) {
            PlistValue item;
            if (!read_value(c, item, depth + 1, error)) return false;
            out.items.push_back(std::move(item));
        }
        return true;
    }
    if (std::strcmp(tag, "dict") == 0) {
        out.kind = PlistValue::Kind::dict;
        for (auto* c = e->FirstChildElement(); c; c = c->NextSiblingElement()) {
            if (std::strcmp(c->Name(), "key") != 0) {
                error = std::string("a value without a key: <") + c->Name() + ">";
                return false;
            }
            // Keys and values are siblings in XML, so each round takes two elements. Setting `c`
            // to the value lets the loop's own step land on the next key.
            auto* value = c->NextSiblingElement();
            if (!value) {
                error = "a key without a value";
                return false;
            }
            PlistValue item;
            if (!read_value(value, item, depth + 1, error)) return false;
            out.entries.push_back({c->GetText() ? c->GetText() : "", std::move(item)});
            c = value;
        }
        return true;
    }
    error = std::string("unknown element <") + tag + ">";
    return false;
}

}  // namespace

const PlistValue* PlistValue::get(std::string_view key) const {
    // Entries are searched in file order, so the first of two equal keys wins.
    for (auto& [k, v] : entries)
        if (k == key) return &v;
    return nullptr;
}

std::optional<double> PlistValue::as_number() const {
    switch (kind) {
        case Kind::number:
            return number;
        case Kind::boolean:
            return flag ? 1.0 : 0.0;
        case Kind::text:
            return read_number(text);
        default:
            return std::nullopt;
    }
}

double PlistValue::number_at(std::string_view key, double fallback) const {
    const PlistValue* v = get(key);
    auto n = v ? v->as_number() : std::nullopt;
    // An entry that is present but does not read as a number gives the fallback, just as a missing
    // one does.
    return n ? *n : fallback;
}

std::string PlistValue::text_at(std::string_view key) const {
    const PlistValue* v = get(key);
    // Numbers are not turned into text; they give an empty string.
    return v && v->kind == Kind::text ? v->text : std::string();
}

std::optional<PlistValue> parse_plist(std::string_view xml, std::string* error) {
    std::string why;
    tinyxml2::XMLDocument doc;
    if (doc.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
        why = doc.ErrorStr() ? doc.ErrorStr() : "not XML";
    } else if (auto* top = doc.FirstChildElement("plist"); !top) {
        why = "no <plist> element";
    } else if (auto* root = top->FirstChildElement(); !root) {
        why = "an empty list";
    } else {
        PlistValue value;
        if (read_value(root, value, 0, why)) return value;
    }
    // Written only on failure; after a success the caller's string is left as it was.
    if (error) *error = why;
    return std::nullopt;
}

std::optional<std::vector<float>> parse_number_list(std::string_view text, size_t count) {
    std::vector<float> numbers;
    size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (c == '{' || c == '}' || c == ',' || std::isspace(static_cast<unsigned char>(c))) {
            ++i;
            continue;
        }
        // A number runs up to the next brace or comma, not to a space: "1 , 2" gives two numbers,
        // while "1 2" is read as one piece and refused.
        size_t end = text.find_first_of("{},", i);
        if (end == std::string_view::npos) end = text.size();
        auto n = read_number(text.substr(i, end - i));
        if (!n) return std::nullopt;
        numbers.push_back(static_cast<float>(*n));
        i = end;
    }
    if (numbers.size() != count) return std::nullopt;
    return numbers;
}

}  // namespace engine
