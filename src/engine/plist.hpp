// Property lists (the XML kind) as plain values: sprite sheets and particle descriptions come
// in this form. Only what those files use is kept: dictionaries, arrays, text, numbers, truth.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct PlistEntry;

struct PlistValue {
    enum class Kind { text, number, boolean, array, dict };
    Kind kind = Kind::text;
    std::string text;
    double number = 0;
    bool flag = false;
    std::vector<PlistValue> items;    // array
    std::vector<PlistEntry> entries;  // dict, in file order

    [[nodiscard]] bool is_dict() const { return kind == Kind::dict; }
    // The entry of a dictionary, or null.
    [[nodiscard]] const PlistValue* get(std::string_view key) const;
    // A number, a truth (1 or 0) or a text that reads wholly as a number; else nothing.
    [[nodiscard]] std::optional<double> as_number() const;
    [[nodiscard]] double number_at(std::string_view key, double fallback) const;
    [[nodiscard]] std::string text_at(std::string_view key) const;
};

// A dictionary's key and its value. Apart from the value, so that the value's own type is
// whole where it is held: a pair of a type still being declared is not.
struct PlistEntry {
    std::string key;
    PlistValue value;
};

// The root value of a property list; nothing (with the reason in `error`) when the text is
// not a whole, well-formed list.
std::optional<PlistValue> parse_plist(std::string_view xml, std::string* error = nullptr);

// Numbers in a text such as "{{1,2},{3,4}}", in order; nothing unless there are exactly
// `count` and nothing but braces, commas and spaces between them.
std::optional<std::vector<float>> parse_number_list(std::string_view text, size_t count);

}  // namespace engine
