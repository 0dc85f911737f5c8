// The parents' tab's set-up document: which files to fetch into the writable folder and where
// the promotion buttons sit and lead. It comes from the maker's server, so it is checked before
// anything in it is used: an object of bounded size and depth, web addresses only, and storage
// paths that stay inside the writable folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

struct ShopDocument {
    static constexpr size_t max_bytes = size_t{64} * 1024;
    static constexpr int max_depth = 8;
    static constexpr int max_entries = 20;  // of files and of buttons; the rest are ignored

    struct File {
        std::string address;  // http or https
        std::string path;     // relative to the writable folder, never climbing out of it
    };
    struct Link {
        int x = -1, y = -1;
        std::string address;  // empty when the document's was not a web address
    };

    int version = -1;
    std::vector<File> files;
    std::vector<Link> buttons;
};

struct ShopDocumentReading {
    std::optional<ShopDocument> document;  // empty when the text is not a valid document
    std::string error;                     // why not
    size_t offset = 0;                     // where in the text, for a syntax error
};

ShopDocumentReading read_shop_document(std::string_view text);

// An address the app may fetch or open: http or https, with a host, no blanks or controls.
bool is_web_address(std::string_view address);
// A relative path with no ".." component, no backslash and no control character.
bool stays_inside(std::string_view path);

// Where the document is asked for: the shop server of the build settings unless changed.
std::string shop_document_address();
void set_shop_server(std::string server);

}  // namespace shell
