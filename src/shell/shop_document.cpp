/*
 * Turns the text of a set-up document into a checked ShopDocument, or into a refusal with a
 * reason. The text is parsed twice: first through a handler that only measures nesting, then into
 * a tree from which numbered keys are read one by one. The two address and path checks decide what
 * is kept on the way. The server address is separate state of this file, shared by its setter and
 * the function that builds the request address.
 */
#include "shell/shop_document.hpp"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "shell/settings.hpp"

namespace shell {
namespace {

std::string server = settings::shop_server;

// Counts how deep arrays and objects nest and stops the reader past the limit, before any
// tree is built from the text.
struct DepthCheck : rapidjson::BaseReaderHandler<rapidjson::UTF8<>, DepthCheck> {
    int depth = 0;
    bool too_deep = false;
    bool Default() { return true; }
    bool open() {
        // The count rises before the comparison, so with a limit of 8 the eighth level passes and
        // the ninth returns false, which makes the reader stop.
        too_deep = ++depth > ShopDocument::max_depth;
        return !too_deep;
    }
    bool StartObject() { return open(); }
    bool StartArray() { return open(); }
    bool EndObject(rapidjson::SizeType) { return --depth, true; }
    bool EndArray(rapidjson::SizeType) { return --depth, true; }
};

// Iterative parsing keeps the reader's state on its own heap stack, so deep nesting cannot exhaust
// the call stack.
constexpr unsigned parse_flags = rapidjson::kParseIterativeFlag;

// Gives -1 for a missing or non-integer value; used as a count, that makes the loop run zero
// times. The root must already be known to be an object.
int read_int(const rapidjson::Value& root, const std::string& key) {
    auto found = root.FindMember(key.c_str());
    if (found == root.MemberEnd() || !found->value.IsInt()) return -1;
    return found->value.GetInt();
}

std::string read_text(const rapidjson::Value& root, const std::string& key) {
    auto found = root.FindMember(key.c_str());
    if (found == root.MemberEnd() || !found->value.IsString()) return {};
    return {found->value.GetString(), found->value.GetStringLength()};
}

ShopDocumentReading refuse(std::string why, size_t offset = 0) {
    return {.document = std::nullopt, .error = std::move(why), .offset = offset};
}

}  // namespace

bool is_web_address(std::string_view address) {
    std::string lower;
    for (char c : address.substr(0, 8))
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    size_t host = lower.starts_with("http://") ? 7 : lower.starts_with("https://") ? 8 : 0;
    if (host == 0 || address.size() <= host || address.size() > 2048) return false;
    if (address[host] == '/') return false;
    return std::none_of(address.begin(), address.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f || c == '"' || c == '\\' || c == '`';
    });
}

bool stays_inside(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    for (char c : path)
        if (c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    size_t start = 0;
    // Compares whole components, so "a/../b" is refused at its second one but "a..b" passes. With
    // no slash left, find gives npos and min cuts it to the size, which ends the loop.
    while (start <= path.size()) {
        size_t end = std::min(path.find('/', start), path.size());
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return path.back() != '/';
}

ShopDocumentReading read_shop_document(std::string_view text) {
    if (text.size() > ShopDocument::max_bytes)
        return refuse("larger than " + std::to_string(ShopDocument::max_bytes) + " bytes");
    std::string copy(text);  // the reader wants the text to end in a zero
    {
        DepthCheck check;
        rapidjson::Reader reader;
        rapidjson::StringStream in(copy.c_str());
        rapidjson::ParseResult ok = reader.Parse<parse_flags>(in, check);
        // Tested before the general error, since stopping the reader also counts as a parse error
        // and would hide the real reason.
        if (check.too_deep)
            return refuse("nested deeper than " + std::to_string(ShopDocument::max_depth),
                          ok.Offset());
        if (!ok) return refuse(rapidjson::GetParseError_En(ok.Code()), ok.Offset());
    }
    rapidjson::Document json;
    json.Parse<parse_flags>(copy.c_str());
    if (json.HasParseError())
        return refuse(rapidjson::GetParseError_En(json.GetParseError()), json.GetErrorOffset());
    if (!json.IsObject()) return refuse("the document is not an object");

    ShopDocument doc;
    doc.version = read_int(json, "versi");
    int files = std::min(read_int(json, "total_download_asst"), ShopDocument::max_entries);
    for (int i = 0; i < files; ++i) {
        ShopDocument::File f{read_text(json, "ld_asst_" + std::to_string(i)),
                             read_text(json, "lok_asst_" + std::to_string(i))};
        // One bad file refuses the whole document; a missing key reads as empty text and fails
        // here too.
        if (!is_web_address(f.address))
            return refuse("file " + std::to_string(i) + " is not fetched over http or https");
        if (!stays_inside(f.path))
            return refuse("file " + std::to_string(i) + " would lie outside the writable folder");
        doc.files.push_back(std::move(f));
    }
    int buttons = std::min(read_int(json, "total_btn"), ShopDocument::max_entries);
    for (int i = 0; i < buttons; ++i) {
        std::string n = std::to_string(i);
        ShopDocument::Link link{read_int(json, "pos_x_btn_" + n), read_int(json, "pos_y_btn_" + n),
                                read_text(json, "link_btn_" + n)};
        // A bad link only loses its address; the button stays, so later buttons keep their index.
        if (!is_web_address(link.address)) link.address.clear();
        doc.buttons.push_back(std::move(link));
    }
    return {.document = std::move(doc), .error = {}, .offset = 0};
}

std::string shop_document_address() { return server + "/folder_iklan/set.php"; }

void set_shop_server(std::string address) { server = std::move(address); }

}  // namespace shell
