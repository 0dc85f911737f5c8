#include "packer/kit/credits.hpp"

#include <rapidjson/document.h>
#include <cctype>
#include <fstream>
#include <sstream>

#include "packer/kit/hash.hpp"
#include "packer/kit/pack.hpp"

namespace pack {

namespace {

std::string json_text(const rapidjson::Value& v) {
    if (v.IsString()) return v.GetString();
    if (v.IsObject()) {
        for (auto key : {"name", "title", "spdx"})
            if (v.HasMember(key) && v[key].IsString()) return v[key].GetString();
    }
    return "";
}

std::string trim(const std::string& s) {
    auto b = s.find_first_not_of(" \t\r\n");
    auto e = s.find_last_not_of(" \t\r\n");
    // Text of nothing but whitespace leaves both positions at npos, so it has to be caught before
    // substr.
    return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}

// Without the trailing commas and colons that licence files leave.
std::string tidy(std::string s) {
    s = trim(s);
    while (!s.empty() && (s.back() == ',' || s.back() == ':')) s.pop_back();
    return s;
}

// Copyright lines at the head of a licence file, the way font packages state their authors.
std::string copyright_lines(const fs::path& file) {
    std::ifstream in(file);
    std::string line, out;
    while (std::getline(in, line)) {
        if (line.rfind("\xef\xbb\xbf", 0) == 0) line.erase(0, 3);  // a byte-order mark
        if (line.rfind("Copyright ", 0) == 0 && line.size() > 10 &&
            (std::isdigit(static_cast<unsigned char>(line[10])) || line[10] == '('))
            out += (out.empty() ? "" : "; ") + tidy(line);
    }
    return out;
}

// Later sources override earlier ones: package.json first, then info.json, then LICENSE_FONT. That
// order matters, because the font branch wraps the licence found so far as that of the package
// code.
std::string npm_entry(const std::string& name) {
    auto dir = places().node_modules() / name;
    rapidjson::Document pkg;
    pkg.Parse(read_file(dir / "package.json").c_str());
    if (pkg.HasParseError()) throw Error("unreadable package.json of " + name);
    std::string version = pkg.HasMember("version") ? json_text(pkg["version"]) : "?";
    std::string licence = pkg.HasMember("license") ? json_text(pkg["license"]) : "";
    std::string authors = pkg.HasMember("author") ? json_text(pkg["author"]) : "";
    std::string title = name;
    if (fs::exists(dir / "info.json")) {  // an icon set names the artwork's own authors
        rapidjson::Document info;
        info.Parse(read_file(dir / "info.json").c_str());
        // Unlike package.json, an info.json that does not parse is passed over, and the
        // package.json values stand.
        if (!info.HasParseError()) {
            if (info.HasMember("name")) title += " (" + json_text(info["name"]) + ")";
            if (info.HasMember("author")) authors = json_text(info["author"]);
            if (info.HasMember("license")) licence = json_text(info["license"]);
            if (info.HasMember("license") && info["license"].HasMember("url"))
                licence += ", " + json_text(info["license"]["url"]);
        }
    }
    if (fs::exists(dir / "LICENSE_FONT")) {  // a font package: the font's licence file
        authors = copyright_lines(dir / "LICENSE_FONT");
        auto text = read_file(dir / "LICENSE_FONT");
        if (text.find("SIL Open Font License, Version 1.1") != std::string::npos)
            licence = "SIL Open Font License 1.1 (the font); package code " + licence;
    }
    return "- **" + title + "** " + version + ", npm. Authors: " + authors +
           ". Licence: " + licence + ".\n";
}

std::string deb_entry(const std::string& name) {
    std::ifstream in("/usr/share/doc/" + name + "/copyright");
    if (!in) throw Error("no copyright file for the Debian package " + name);
    std::string line, upstream, copyright, licence;
    // The header paragraph, before any "Files:", speaks for the whole package.
    bool in_star = true;
    while (std::getline(in, line)) {
        if (line.rfind("Upstream-Name:", 0) == 0) upstream = trim(line.substr(14));
        if (line.rfind("Files:", 0) == 0) in_star = trim(line.substr(6)) == "*";
        if (in_star && copyright.empty() && line.rfind("Copyright:", 0) == 0)
            copyright = trim(line.substr(10));
        if (in_star && licence.empty() && line.rfind("License:", 0) == 0)
            licence = trim(line.substr(8));
    }
    if (licence.empty() || copyright.empty()) {
        // Not in the machine-readable form: take the text under its "Licence:" heading and
        // its first copyright lines.
        in.clear();
        in.seekg(0);
        bool heading = false;
        while (std::getline(in, line)) {
            auto t = trim(line);
            // Tested before the heading is recognised, so the heading line is not taken as the
            // licence; the next line with text is.
            if (licence.empty() && heading && !t.empty()) licence = t;
            if (t == "Licence:" || t == "License:") heading = true;
            // The length is checked before adding, so the last line taken may carry the text past
            // 200 characters.
            if (t.find("Copyright \xc2\xa9") != std::string::npos && copyright.size() < 200)
                copyright += (copyright.empty() ? "" : "; ") + t;
            if (copyright.empty() && t.rfind("Copyright Holders:", 0) == 0)
                copyright = trim(t.substr(18)) + " and others";
            // The GPL's own wording: "either version 3 of the License, or ... any later".
            if (auto at = t.find("either version "); licence.empty() && at != std::string::npos)
                licence = "GPL-" + t.substr(at + 15, 1) + "+";
        }
    }
    if (copyright.empty()) copyright = "see /usr/share/doc/" + name + "/copyright";
    return "- **" + name + "**" + (upstream.empty() ? "" : " (" + upstream + ")") +
           ", Debian. Authors: " + tidy(copyright) + ". Licence: " + tidy(licence) + ".\n";
}

}  // namespace

std::string credits_markdown(const std::set<std::string>& credits) {
    std::ostringstream s;
    s << "# Credits\n\nLirasena's pictures, sounds and fonts are made from these sources.\n\n";
    if (credits.count("own"))
        s << "- **Lirasena** drawings, scores, texts and recordings in `assets/`: our own work.\n";
    // A set iterates in sorted order, so the Debian entries come before the npm ones and the text
    // is the same for the same tags. Tags with neither prefix add nothing here.
    for (auto& c : credits) {
        if (c.rfind("npm:", 0) == 0)
            s << npm_entry(c.substr(4));
        else if (c.rfind("deb:", 0) == 0)
            s << deb_entry(c.substr(4));
    }
    s << "\nSpeech is synthesised (eSpeak NG, Festival) until real recordings replace it.\n";
    return s.str();
}

}  // namespace pack
