/*
 * Wraps tinyxml2 behind untyped pointers, so that the header need not include it. Each element
 * shares ownership of the parsed tree and so may outlive its document object.
 */
#include "kit/xml.hpp"

#include <tinyxml2.h>

#include "engine/files.hpp"
#include "engine/log.hpp"

namespace kit {

namespace {
const tinyxml2::XMLElement* element(const void* node) {
    return static_cast<const tinyxml2::XMLElement*>(node);
}
}  // namespace

XmlElement XmlElement::child(std::string_view name) const {
    XmlElement out;
    if (!exists()) return out;
    out.document_ = document_;
    // The copy supplies the terminating null that a string_view may lack.
    out.node_ = element(node_)->FirstChildElement(std::string(name).c_str());
    return out;
}

std::string XmlElement::attribute(std::string_view name) const {
    if (!exists()) return {};
    const char* value = element(node_)->Attribute(std::string(name).c_str());
    // A missing attribute comes back as null, which must not reach std::string's constructor.
    return value ? value : "";
}

XmlDocument XmlDocument::open(std::string_view path) {
    auto text = engine::files().read(path);
    XmlDocument doc = text ? parse(*text) : XmlDocument{};
    engine::log(doc.ok() ? "xml_succes_opened" : "xml_failed_opened");
    return doc;
}

XmlDocument XmlDocument::parse(std::string_view text) {
    auto doc = std::make_shared<tinyxml2::XMLDocument>();
    XmlDocument out;
    out.ok_ = doc->Parse(text.data(), text.size()) == tinyxml2::XML_SUCCESS;
    if (out.ok_) out.document_ = doc;
    return out;
}

XmlElement XmlDocument::root() const {
    XmlElement out;
    if (!ok_) return out;
    out.document_ = document_;
    // The cast must name the type that parse() stored, since void keeps no record of it.
    out.node_ = static_cast<const tinyxml2::XMLDocument*>(document_.get())->RootElement();
    return out;
}

}  // namespace kit
