// Data files in XML: found through the search paths, read and parsed once, then asked for
// elements by name and for their attributes. Anything missing reads as empty, so a scene
// can tell a lacking item from a present one without handling errors of its own.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace kit {

class XmlDocument;

class XmlElement {
public:
    [[nodiscard]] bool exists() const { return node_ != nullptr; }
    // The first child element of that name; an empty element when there is none.
    [[nodiscard]] XmlElement child(std::string_view name) const;
    // The attribute's text, empty when the element or the attribute is missing.
    [[nodiscard]] std::string attribute(std::string_view name) const;

private:
    friend class XmlDocument;
    std::shared_ptr<const void> document_;  // keeps the parsed tree alive
    const void* node_ = nullptr;
};

class XmlDocument {
public:
    // Reads a resource and parses it; logs "xml_succes_opened" or "xml_failed_opened".
    static XmlDocument open(std::string_view path);
    static XmlDocument parse(std::string_view text);
    [[nodiscard]] bool ok() const { return ok_; }
    [[nodiscard]] XmlElement root() const;

private:
    std::shared_ptr<const void> document_;
    bool ok_ = false;
};

}  // namespace kit
