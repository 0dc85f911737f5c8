// XML property lists, as sprite sheets and particle descriptions are stored. A small tree of
// dictionaries, strings, numbers and booleans, written in a fixed key order.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>

namespace pack {

struct Plist;
using PlistDict = std::map<std::string, Plist>;

struct Plist {
    std::variant<std::string, double, int, bool, std::shared_ptr<PlistDict>> value;

    Plist() : value(std::make_shared<PlistDict>()) {}
    Plist(std::string s) : value(std::move(s)) {}
    Plist(const char* s) : value(std::string(s)) {}
    Plist(double d) : value(d) {}
    Plist(int i) : value(i) {}
    Plist(bool b) : value(b) {}

    // Dictionary access; turns this into a dictionary when it was not one.
    Plist& operator[](const std::string& key);
    std::string document() const;  // the whole file, with header
};

}  // namespace pack
