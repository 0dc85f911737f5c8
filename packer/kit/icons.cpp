/*
 * Turns a name such as "noto:cat" into a standalone SVG, taken from the icon set's JSON file under
 * node_modules. The name is split and its set checked, the set's document is loaded or reused, and
 * the icon is looked up through any aliases into a Shape. That Shape is a copy, so colouring it
 * leaves the shared document as it was.
 */
#include "packer/kit/icons.hpp"

#include <rapidjson/document.h>
#include <array>
#include <map>
#include <memory>
#include <mutex>

#include "packer/kit/hash.hpp"

namespace pack {

namespace {

// A set must be listed here to be accepted, and its name then becomes part of a package path.
constexpr std::array<const char*, 5> kSets{"noto", "fluent-emoji-flat", "twemoji", "emojione",
                                           "game-icons"};

struct IconSet {
    rapidjson::Document doc;
};

std::pair<std::string, std::string> split(const std::string& name) {
    auto colon = name.find(':');
    if (colon == std::string::npos) throw Error("icon name without a set: " + name);
    auto set = name.substr(0, colon);
    bool known = false;
    for (auto s : kSets) known |= set == s;
    if (!known) throw Error("unknown icon set in " + name);
    return {set, name.substr(colon + 1)};
}

// Each set is parsed once, on first use, and shared by all threads.
const IconSet& load_set(const std::string& set) {
    // The lock is held through the parse, so a second thread waits instead of parsing again.
    // Entries are never erased, which keeps the returned reference good after the lock is
    // released.
    static std::mutex mutex;
    static std::map<std::string, std::unique_ptr<IconSet>> sets;
    std::lock_guard lock(mutex);
    auto& slot = sets[set];
    // A load that throws leaves the slot null, so the next call tries again.
    if (!slot) {
        // The "x" only completes the name for split; no such icon is looked up.
        auto file = icon_source(set + ":x").file;
        auto text = read_file(file);
        auto loaded = std::make_unique<IconSet>();
        loaded->doc.Parse(text.c_str());
        if (loaded->doc.HasParseError() || !loaded->doc.HasMember("icons"))
            throw Error("unreadable icon set " + file.string());
        slot = std::move(loaded);
    }
    return *slot;
}

struct Shape {
    std::string body;
    double left = 0, top = 0, width = 16, height = 16;
    bool hflip = false, vflip = false;
    int rotate = 0;
};

// Called once per step of an alias chain, so turns add up and flips toggle: an hFlip on both alias
// and icon cancels out.
void take(const rapidjson::Value& v, Shape& s) {
    auto num = [&](const char* key, double& out) {
        if (v.HasMember(key) && v[key].IsNumber()) out = v[key].GetDouble();
    };
    num("left", s.left);
    num("top", s.top);
    num("width", s.width);
    num("height", s.height);
    if (v.HasMember("hFlip") && v["hFlip"].IsBool()) s.hflip ^= v["hFlip"].GetBool();
    if (v.HasMember("vFlip") && v["vFlip"].IsBool()) s.vflip ^= v["vFlip"].GetBool();
    if (v.HasMember("rotate") && v["rotate"].IsInt()) s.rotate += v["rotate"].GetInt();
}

Shape find(const rapidjson::Document& doc, const std::string& icon, const std::string& full) {
    Shape s;
    double w = 16, h = 16;
    if (doc.HasMember("width")) w = doc["width"].GetDouble();
    if (doc.HasMember("height")) h = doc["height"].GetDouble();
    s.width = w;
    s.height = h;
    std::string name = icon;
    const auto& icons = doc["icons"];
    // An alias names its parent and may add its own flips and size.
    for (int depth = 0; depth < 8; ++depth) {
        // A real icon ends the search, and its body must be a string. Eight rounds allow seven
        // aliases before the icon; a chain that loops runs out and throws.
        if (icons.HasMember(name.c_str())) {
            const auto& v = icons[name.c_str()];
            take(v, s);
            s.body = v["body"].GetString();
            return s;
        }
        if (!doc.HasMember("aliases") || !doc["aliases"].HasMember(name.c_str())) break;
        const auto& alias = doc["aliases"][name.c_str()];
        take(alias, s);
        name = alias["parent"].GetString();
    }
    throw Error("unknown icon " + full);
}

// Searching resumes after the inserted text, so a replacement that contains `from` is not replaced
// again. `from` must not be empty, or the loop would not end.
void replace_all(std::string& s, const std::string& from, const std::string& to) {
    for (size_t at = 0; (at = s.find(from, at)) != std::string::npos; at += to.size())
        s.replace(at, from.size(), to);
}

}  // namespace

Source icon_source(const std::string& name) {
    auto set = split(name).first;
    auto package = "@iconify-json/" + set;
    return {places().node_modules() / package / "icons.json", "npm:" + package};
}

std::string icon_svg(const std::string& name, Rgb colour) {
    auto [set, icon] = split(name);
    auto shape = find(load_set(set).doc, icon, name);
    // Room for "#", six hex digits and the terminator.
    char fill[8];
    std::snprintf(fill, sizeof fill, "#%02x%02x%02x", colour.r, colour.g, colour.b);
    replace_all(shape.body, "currentColor", fill);
    std::string transform;
    double cx = shape.left + shape.width / 2, cy = shape.top + shape.height / 2;
    // SVG applies the list from right to left: the centre moves to the origin, then come flip,
    // turn and the move back. Four quarter turns need no transform, and five count as one, 90
    // degrees.
    if (shape.hflip || shape.vflip || shape.rotate % 4) {
        auto c = std::to_string(cx) + " " + std::to_string(cy);
        transform = "translate(" + c + ") rotate(" + std::to_string(90 * (shape.rotate % 4)) +
                    ") scale(" + (shape.hflip ? "-1" : "1") + " " + (shape.vflip ? "-1" : "1") +
                    ") translate(" + std::to_string(-cx) + " " + std::to_string(-cy) + ")";
    }
    auto num = [](double v) { return std::to_string(v); };
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
           "width=\"" +
           num(shape.width) + "\" height=\"" + num(shape.height) + "\" viewBox=\"" +
           num(shape.left) + " " + num(shape.top) + " " + num(shape.width) + " " +
           num(shape.height) + "\">" +
           (transform.empty() ? shape.body
                              : "<g transform=\"" + transform + "\">" + shape.body + "</g>") +
           "</svg>";
}

}  // namespace pack
