/*
 * Holds the table of fonts that go into the pack and makes simple files. Each Font ties its path
 * in the pack to a source file on this machine and to a credit tag. fonts builds the table on
 * first use for a project root and font looks up one entry in it. copy and text_file return Makes
 * that write their outputs only when run, and xml_escaped prepares text for XML.
 */
#include "packer/kit/fonts.hpp"

#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "packer/kit/hash.hpp"

namespace pack {

namespace {

// The same package directory serves for the file and for the tag after "npm:". credits.cpp appends
// that tag to node_modules again to find package.json, so it must stay a real directory there.
Font npm_font(const char* path, const char* package, const char* file, const char* face) {
    auto dir = std::string("@expo-google-fonts/") + package;
    return {path, {places().node_modules() / dir / file, "npm:" + dir}, face};
}

std::vector<Font> table() {
    return {
        npm_font("font/fredoka.ttf", "fredoka", "600SemiBold/Fredoka_600SemiBold.ttf",
                 "Fredoka SemiBold: the app's round display face"),
        {"font/jnd.ttf",
         {"/usr/share/fonts/truetype/andika/Andika-Bold.ttf", "deb:fonts-sil-andika"},
         "Andika Bold: letters a child learns to read, transliteration"},
        npm_font("font/scb.ttf", "lilita-one", "400Regular/LilitaOne_400Regular.ttf",
                 "Lilita One: chunky labels, prices, timers"),
        npm_font("font/ravo.otf", "baloo-2", "800ExtraBold/Baloo2_800ExtraBold.ttf",
                 "Baloo 2 ExtraBold: outlined game scores"),
        npm_font("font/notif.ttf", "nunito", "700Bold/Nunito_700Bold.ttf",
                 "Nunito Bold: notices and counters"),
        npm_font("font/consola.ttf", "scheherazade-new", "700Bold/ScheherazadeNew_700Bold.ttf",
                 "Scheherazade New Bold: Arabic of prayers with Latin beside it"),
        npm_font("font/angka_font.ttf", "fredoka", "700Bold/Fredoka_700Bold.ttf",
                 "Fredoka Bold: big numerals"),
        npm_font("font/arab.ttf", "scheherazade-new", "400Regular/ScheherazadeNew_400Regular.ttf",
                 "Scheherazade New: Quranic text with all its marks"),
    };
}

}  // namespace

// The span points into the static map. Adding another root does not move existing entries of a
// std::map, and a filled table is not changed again, so spans handed out earlier stay valid.
std::span<const Font> fonts() {
    // One table for each project root: the tests run several throw-away projects in turn.
    static std::mutex mutex;
    static std::map<fs::path, std::vector<Font>> by_root;
    // Covers both lookup and filling, so two threads cannot build the same table at once.
    std::lock_guard lock(mutex);
    auto& all = by_root[places().node_modules()];
    if (all.empty()) all = table();
    return all;
}

// The path must match exactly, as in "font/notif.ttf"; the reference stays valid for the same
// reason as the span.
const Font& font(const std::string& path) {
    for (auto& f : fonts())
        if (f.path == path) return f;
    throw Error("unknown font " + path);
}

Make copy(Source source) {
    // Taken before `source` is moved into the result, for the closure to use later.
    auto file = source.file;
    return {{std::move(source)}, "copy", [file](Work& w) {
                for (auto& path : w.todo())
                    std::filesystem::copy_file(file, w.output(path),
                                               std::filesystem::copy_options::overwrite_existing);
            }};
}

}  // namespace pack

namespace pack {
// There is no source file, so the text itself goes into the parameters, and a changed text changes
// them. They are built before `text` is moved into the closure.
Make text_file(std::string text) {
    std::string params = "text|" + text;
    return {{}, std::move(params), [text = std::move(text)](Work& w) {
                for (auto& path : w.todo()) write_file(w.output(path), text);
            }};
}

// Works in one pass over the bytes, so the ampersands it writes are not escaped again, though text
// that is already escaped would be. Bytes of multi-byte UTF-8 characters match no case and pass
// through. Apostrophes pass too, so attributes holding the result need double quotes.
std::string xml_escaped(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            default:
                out += c;
        }
    }
    return out;
}
}  // namespace pack
