/*
 * Turns a sheet's plist into frames that share one texture, and keeps them by name in a single
 * map. The adding step parses the text, finds and loads the texture, and builds the frames in a
 * local map. They are merged only after the last one has passed, so a damaged sheet leaves the
 * shared map as it was. Sprites look a name up here before they try it as a file, so a sheet has
 * to be added before a sprite asks for its frames.
 */
#include "engine/sheets.hpp"

#include <cmath>
#include <filesystem>
#include <optional>

#include "engine/files.hpp"
#include "engine/log.hpp"
#include "engine/plist.hpp"

namespace engine {

Sheets& sheets() {
    static Sheets instance;
    return instance;
}

namespace {

// Callers that treat the field as optional test for the key first: an absent field keeps its
// default, while an unreadable one fails the frame.
std::optional<Vec2> point_at(const PlistValue& d, std::string_view key) {
    auto n = parse_number_list(d.text_at(key), 2);
    if (!n) return std::nullopt;
    return Vec2{(*n)[0], (*n)[1]};
}

// The nested braces flatten to four numbers: "{{2,3},{40,50}}" gives origin (2, 3) and size 40 by
// 50.
std::optional<Rect> rect_at(const PlistValue& d, std::string_view key) {
    auto n = parse_number_list(d.text_at(key), 4);
    if (!n) return std::nullopt;
    return Rect{{(*n)[0], (*n)[1]}, {(*n)[2], (*n)[3]}};
}

// An absent key, or a value with no number form, counts as false.
bool truth_at(const PlistValue& d, std::string_view key) {
    const PlistValue* v = d.get(key);
    auto n = v ? v->as_number() : std::nullopt;
    return n && *n != 0;
}

// One frame in any of the layouts that sheets are written in: the region as a rectangle text
// ("frame" or "textureRect") or, in the oldest layout, as loose numbers.
std::optional<Frame> read_frame(const PlistValue& d) {
    // The texture stays empty here; Sheets::add fills it in once the region has been checked
    // against the texture's size.
    Frame f;
    Rect rect;
    Vec2 offset;
    Size original;
    if (d.get("frame") || d.get("textureRect")) {
        // When both keys are present "textureRect" wins, and the other fields are then read under
        // that layout's names alone.
        bool newest = d.get("textureRect") != nullptr;
        auto r = rect_at(d, newest ? "textureRect" : "frame");
        if (!r) return std::nullopt;
        rect = *r;
        f.rotated = truth_at(d, newest ? "textureRotated" : "rotated");
        if (d.get(newest ? "spriteOffset" : "offset")) {
            auto o = point_at(d, newest ? "spriteOffset" : "offset");
            if (!o) return std::nullopt;
            offset = *o;
        }
        if (d.get(newest ? "spriteSourceSize" : "sourceSize")) {
            auto s = point_at(d, newest ? "spriteSourceSize" : "sourceSize");
            if (!s) return std::nullopt;
            original = {s->x, s->y};
        }
    } else {
        // These four are required, so a lost one rejects the frame instead of reading as 0. The
        // offset and original size below may be absent.
        for (const char* key : {"x", "y", "width", "height"})
            if (!d.get(key) || !d.get(key)->as_number()) return std::nullopt;
        rect = {{static_cast<float>(d.number_at("x", 0)), static_cast<float>(d.number_at("y", 0))},
                {static_cast<float>(d.number_at("width", 0)),
                 static_cast<float>(d.number_at("height", 0))}};
        offset = {static_cast<float>(d.number_at("offsetX", 0)),
                  static_cast<float>(d.number_at("offsetY", 0))};
        original = {std::fabs(static_cast<float>(d.number_at("originalWidth", 0))),
                    std::fabs(static_cast<float>(d.number_at("originalHeight", 0)))};
    }
    // Only the lower limits can be tested here; add() checks the far edges, as it knows the
    // texture.
    if (rect.size.width <= 0 || rect.size.height <= 0 || rect.origin.x < 0 || rect.origin.y < 0)
        return std::nullopt;
    // The sheet gives a turned frame's size as it shows; in the texture it lies the other way.
    f.region = {rect.origin, f.rotated ? Size{rect.size.height, rect.size.width} : rect.size};
    f.offset = offset;
    // The fallback is the size as shown, not the region: a rotated frame of 30 by 80 has an 80 by
    // 30 region but an original of 30 by 80.
    f.original = original.width > 0 && original.height > 0 ? original : rect.size;
    return f;
}

std::string texture_path(std::string_view plist, const PlistValue& root) {
    std::string name;
    if (const PlistValue* meta = root.get("metadata"); meta && meta->is_dict()) {
        name = meta->text_at("textureFileName");
        if (name.empty()) name = meta->text_at("realTextureFileName");
    }
    std::filesystem::path folder = std::filesystem::path(plist).parent_path();
    if (name.empty())  // a sheet without the name: the picture beside it with the same stem
        return std::filesystem::path(plist).replace_extension(".png").generic_string();
    // The name is taken relative to the plist's folder: "ui/a.plist" naming "b.png" gives
    // "ui/b.png".
    return (folder / name).generic_string();
}

}  // namespace

bool Sheets::add(std::string_view plist) {
    std::string path(plist);
    auto text = files().read(plist);
    if (!text) {
        log_missing(plist);
        return false;
    }
    std::string error;
    auto root = parse_plist(*text, &error);
    // A failed parse and a sheet without frames both end up in the test below; the log line tells
    // them apart.
    const PlistValue* frames = root ? root->get("frames") : nullptr;
    if (!frames || !frames->is_dict()) {
        log("damaged sheet %s: %s", path.c_str(), root ? "no frames" : error.c_str());
        return false;
    }
    std::string picture = texture_path(plist, *root);
    Ptr<Texture> texture = Texture::load(picture);
    if (!texture) return false;  // logged by the load
    Size limit = texture->size();
    std::map<std::string, Frame, std::less<>> found;
    for (auto& [name, d] : frames->entries) {
        auto f = d.is_dict() ? read_frame(d) : std::nullopt;
        // A region may end exactly on the edge: x 100 with width 28 fits a texture 128 wide.
        if (f && (f->region.right() > limit.width || f->region.top() > limit.height)) f.reset();
        if (!f) {
            log("damaged sheet %s: frame %s", path.c_str(), name.c_str());
            return false;
        }
        f->texture = texture;
        found[name] = *f;
    }
    // A name that an earlier sheet also used now gives the newer frame.
    for (auto& [name, f] : found) frames_[name] = std::move(f);
    return true;
}

// The pointer leads into the map: adding further sheets leaves it valid, clear() does not. Sprite
// copies the frame for that reason.
const Frame* Sheets::frame(std::string_view name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : &it->second;
}

void Sheets::clear() { frames_.clear(); }

}  // namespace engine
