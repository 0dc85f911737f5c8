/*
 * Builds a tree of values and prints it as an XML property list. operator[] grows the tree, and
 * document() walks it recursively between a fixed header and footer. Copies of a dictionary value
 * share its entries through the shared_ptr, so a key set through one shows in the other.
 */
#include "packer/kit/plist.hpp"

#include <cstdio>

#include "packer/kit/fonts.hpp"

namespace pack {

namespace {

void write(const Plist& p, std::string& out, int depth) {
    std::string pad(depth, '\t');
    if (auto* s = std::get_if<std::string>(&p.value)) {
        out += pad + "<string>" + xml_escaped(*s) + "</string>\n";
    } else if (auto* d = std::get_if<double>(&p.value)) {
        char buf[64];
        // Six significant digits, without trailing zeros: 1.2 stays "1.2", and 1.0 becomes "1" but
        // is still tagged as real.
        std::snprintf(buf, sizeof buf, "%.6g", *d);
        out += pad + "<real>" + buf + "</real>\n";
    } else if (auto* i = std::get_if<int>(&p.value)) {
        out += pad + "<integer>" + std::to_string(*i) + "</integer>\n";
    } else if (auto* b = std::get_if<bool>(&p.value)) {
        out += pad + (*b ? "<true/>\n" : "<false/>\n");
    } else {
        auto& dict = *std::get<std::shared_ptr<PlistDict>>(p.value);
        out += pad + "<dict>\n";
        // The map is sorted by key, so the order of assignment does not change the text.
        for (auto& [key, value] : dict) {
            out += pad + "\t<key>" + xml_escaped(key) + "</key>\n";
            write(value, out, depth + 1);
        }
        out += pad + "</dict>\n";
    }
}

}  // namespace

// A missing key is created as an empty dictionary, even by a mere lookup, which lets doc["a"]["b"]
// = 1 build both levels. A string, number or boolean held here before is lost.
Plist& Plist::operator[](const std::string& key) {
    if (!std::holds_alternative<std::shared_ptr<PlistDict>>(value))
        value = std::make_shared<PlistDict>();
    return (*std::get<std::shared_ptr<PlistDict>>(value))[key];
}

std::string Plist::document() const {
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n";
    write(*this, out, 0);
    return out + "</plist>\n";
}

}  // namespace pack
