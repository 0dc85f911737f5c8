#include "engine/animation_file.hpp"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <map>

#include "engine/files.hpp"
#include "engine/log.hpp"

namespace engine::animation_file {
namespace {

constexpr std::string_view version = "1";

// The words of a line up to a comment.
std::vector<std::string_view> split(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t') {
            ++i;
            continue;
        }
        if (line[i] == '#') break;
        size_t stop = std::min(line.find_first_of(" \t", i), line.size());
        words.push_back(line.substr(i, stop - i));
        i = stop;
    }
    return words;
}

struct EaseName {
    std::string_view name;
    Ease::Kind kind;
};
constexpr EaseName eases[] = {
    {"linear", Ease::linear},
    {"in", Ease::in},
    {"out", Ease::out},
    {"in_out", Ease::in_out},
    {"sine_in", Ease::sine_in},
    {"sine_out", Ease::sine_out},
    {"sine_in_out", Ease::sine_in_out},
    {"quad_in", Ease::quad_in},
    {"quad_out", Ease::quad_out},
    {"quad_in_out", Ease::quad_in_out},
    {"cubic_in", Ease::cubic_in},
    {"cubic_out", Ease::cubic_out},
    {"cubic_in_out", Ease::cubic_in_out},
    {"back_in", Ease::back_in},
    {"back_out", Ease::back_out},
    {"back_in_out", Ease::back_in_out},
    {"bounce_in", Ease::bounce_in},
    {"bounce_out", Ease::bounce_out},
    {"bounce_in_out", Ease::bounce_in_out},
    {"circle_in", Ease::circle_in},
    {"circle_out", Ease::circle_out},
    {"circle_in_out", Ease::circle_in_out},
    {"elastic_out", Ease::elastic_out},
};

struct PropertyName {
    std::string_view name;
    Property property;
};
constexpr PropertyName properties[] = {
    {"position", Property::position}, {"scale", Property::scale},
    {"rotation", Property::rotation}, {"opacity", Property::opacity},
    {"visible", Property::visible},   {"picture", Property::picture},
};

bool number(std::string_view text, float& out) {
    if (text.empty()) return false;
    std::string copy(text);
    char* end = nullptr;
    errno = 0;
    float value = std::strtof(copy.c_str(), &end);
    if (errno == ERANGE || *end != '\0' || end == copy.c_str() || !std::isfinite(value))
        return false;
    out = value;
    return true;
}

bool pair(std::string_view text, float& a, float& b) {
    size_t comma = text.find(',');
    return comma != std::string_view::npos && number(text.substr(0, comma), a) &&
           number(text.substr(comma + 1), b);
}

// One number for both, or two.
bool one_or_pair(std::string_view text, float& a, float& b) {
    if (text.find(',') != std::string_view::npos) return pair(text, a, b);
    if (!number(text, a)) return false;
    b = a;
    return true;
}

bool truth(std::string_view text, bool& out) {
    if (text == "1" || text == "true") return out = true, true;
    if (text == "0" || text == "false") return out = false, true;
    return false;
}

bool valid_name(std::string_view name) {
    if (name.empty()) return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.')
            return false;
    return true;
}

class Parser {
public:
    std::optional<Document> run(std::string_view text, std::string* error);

private:
    enum class Part { header, nodes, animations };
    enum class Opened { node, animation, track };
    struct Open {
        size_t indent;
        Opened kind;
        int index;
    };

    bool line(const std::vector<std::string_view>& words);
    bool header(const std::vector<std::string_view>& words);
    bool node(const std::vector<std::string_view>& words, int parent);
    bool field(NodeSpec& n, std::string_view word);
    bool animation(const std::vector<std::string_view>& words);
    bool track(const std::vector<std::string_view>& words, Animation& a);
    bool key(std::string_view word, const Track& t, const Animation& a, Key& k);
    bool time(std::string_view text, double& frames) const;
    bool fail(std::string what) {
        error_ = std::move(what);
        return false;
    }

    Document doc_;
    std::map<std::string, int, std::less<>> names_;
    std::vector<Open> open_;
    Part part_ = Part::header;
    size_t indent_ = 0;  // of the line being read
    std::string error_;
};

std::optional<Document> Parser::run(std::string_view text, std::string* error) {
    NodeSpec root;
    root.name = "root";
    doc_.nodes.push_back(root);
    names_["root"] = 0;
    bool seen_magic = false;
    size_t number = 0;
    for (size_t at = 0; at < text.size();) {
        size_t end = std::min(text.find('\n', at), text.size());
        std::string_view raw = text.substr(at, end - at);
        at = end + 1;
        ++number;
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        auto words = split(raw);
        if (words.empty()) continue;
        indent_ = raw.find_first_not_of(' ');
        bool ok;
        if (raw[indent_] == '\t') {
            ok = fail("a tab; indent with spaces");
        } else if (!seen_magic) {
            seen_magic = true;
            ok = indent_ == 0 && words.size() == 3 && words[0] == "lirasena" &&
                 words[1] == "animation";
            if (!ok) error_ = "not an animation file";
            if (ok && words[2] != version) ok = fail("a version of the format not known here");
        } else {
            ok = line(words);
        }
        if (!ok) {
            if (error) *error = "line " + std::to_string(number) + ": " + error_;
            return std::nullopt;
        }
    }
    if (!seen_magic) {
        if (error) *error = "an empty file";
        return std::nullopt;
    }
    return std::move(doc_);
}

bool Parser::line(const std::vector<std::string_view>& words) {
    while (!open_.empty() && open_.back().indent >= indent_) open_.pop_back();
    if (open_.empty()) {
        if (words[0] == "size" || words[0] == "fps") return header(words);
        if (words[0] == "node" || words[0] == "sprite") return node(words, 0);
        if (words[0] == "animation") return animation(words);
        return fail("unknown line '" + std::string(words[0]) + "'");
    }
    const Open& up = open_.back();
    if (up.kind == Opened::node) {
        if (words[0] != "node" && words[0] != "sprite") return fail("only nodes go inside a node");
        return node(words, up.index);
    }
    if (up.kind == Opened::animation) return track(words, doc_.animations[up.index]);
    return fail("nothing goes inside a track");
}

bool Parser::header(const std::vector<std::string_view>& words) {
    if (part_ != Part::header) return fail("'" + std::string(words[0]) + "' after the nodes");
    if (words[0] == "size") {
        if (words.size() != 3 || !number(words[1], doc_.size.width) ||
            !number(words[2], doc_.size.height) || doc_.size.width < 0 || doc_.size.height < 0)
            return fail("size wants a width and a height");
        doc_.nodes[0].size = doc_.size;
        return true;
    }
    float fps = 0;
    if (words.size() != 2 || !number(words[1], fps) || fps <= 0)
        return fail("fps wants a rate above zero");
    doc_.fps = fps;
    return true;
}

bool Parser::node(const std::vector<std::string_view>& words, int parent) {
    if (part_ == Part::animations) return fail("a node after the animations");
    part_ = Part::nodes;
    NodeSpec n;
    n.sprite = words[0] == "sprite";
    n.parent = parent;
    size_t first_field = n.sprite ? 3 : 2;
    if (words.size() < first_field)
        return fail(n.sprite ? "a sprite wants a name and a picture" : "a node wants a name");
    n.name = std::string(words[1]);
    if (!valid_name(n.name)) return fail("a name of letters, digits, '_', '-' and '.'");
    if (names_.count(n.name)) return fail("a second node named " + n.name);
    if (n.sprite) n.picture = std::string(words[2]);
    for (size_t i = first_field; i < words.size(); ++i)
        if (!field(n, words[i])) return false;
    int index = static_cast<int>(doc_.nodes.size());
    names_[n.name] = index;
    doc_.nodes.push_back(std::move(n));
    open_.push_back({indent_, Opened::node, index});
    return true;
}

bool Parser::field(NodeSpec& n, std::string_view word) {
    size_t eq = word.find('=');
    std::string_view name = word.substr(0, eq), value;
    if (eq != std::string_view::npos) value = word.substr(eq + 1);
    float f = 0, g = 0;
    bool ok = false;
    if (name == "pos") {
        ok = pair(value, n.position.x, n.position.y);
    } else if (name == "anchor") {
        ok = n.anchor_given = pair(value, n.anchor.x, n.anchor.y);
    } else if (name == "scale") {
        ok = one_or_pair(value, n.scale_x, n.scale_y);
    } else if (name == "rotation") {
        ok = number(value, n.rotation);
    } else if (name == "opacity") {
        ok = number(value, f) && f >= 0 && f <= 255;
        n.opacity = static_cast<std::uint8_t>(std::lround(f));
    } else if (name == "visible") {
        ok = truth(value, n.visible);
    } else if (name == "z") {
        ok = number(value, f) && f == std::floor(f) && std::fabs(f) < 1e6f;
        n.z = static_cast<int>(f);
    } else if (name == "size") {
        ok = pair(value, f, g) && f >= 0 && g >= 0;
        n.size = Size{f, g};
    } else {
        return fail("unknown field '" + std::string(name) + "'");
    }
    return ok || fail("a bad value in '" + std::string(word) + "'");
}

bool Parser::time(std::string_view text, double& frames) const {
    bool seconds = !text.empty() && text.back() == 's';
    if (seconds) text.remove_suffix(1);
    float value = 0;
    if (!number(text, value) || value < 0) return false;
    frames = seconds ? value * doc_.fps : value;
    return true;
}

bool Parser::animation(const std::vector<std::string_view>& words) {
    part_ = Part::animations;
    Animation a;
    if (words.size() != 3) return fail("an animation wants a name and a length");
    a.name = std::string(words[1]);
    if (!valid_name(a.name)) return fail("a name of letters, digits, '_', '-' and '.'");
    if (doc_.animation(a.name)) return fail("a second animation named " + a.name);
    if (!time(words[2], a.length) || a.length <= 0) return fail("a length above zero");
    doc_.animations.push_back(std::move(a));
    open_.push_back({indent_, Opened::animation, static_cast<int>(doc_.animations.size()) - 1});
    return true;
}

bool Parser::track(const std::vector<std::string_view>& words, Animation& a) {
    if (words.size() < 3) return fail("a track wants a node, a property and keys");
    auto named = names_.find(words[0]);
    if (named == names_.end()) return fail("no node named " + std::string(words[0]));
    const PropertyName* p = nullptr;
    for (auto& candidate : properties)
        if (candidate.name == words[1]) p = &candidate;
    if (!p) return fail("unknown property '" + std::string(words[1]) + "'");
    if (p->property == Property::picture && !doc_.nodes[named->second].sprite)
        return fail("a picture track on a node that is not a sprite");
    Track* t = nullptr;  // a track goes on where the same node and property appeared before
    for (auto& existing : a.tracks)
        if (existing.node == named->second && existing.property == p->property) t = &existing;
    if (!t) t = &a.tracks.emplace_back(Track{named->second, p->property, {}});
    for (size_t i = 2; i < words.size(); ++i) {
        Key k;
        if (!key(words[i], *t, a, k)) return false;
        t->keys.push_back(std::move(k));
    }
    open_.push_back({indent_, Opened::track, 0});
    return true;
}

bool Parser::key(std::string_view word, const Track& t, const Animation& a, Key& k) {
    size_t eq = word.find('=');
    if (eq == std::string_view::npos)
        return fail("a key is TIME=VALUE: '" + std::string(word) + "'");
    std::string_view value = word.substr(eq + 1);
    if (size_t tilde = value.rfind('~'); tilde != std::string_view::npos) {
        std::string_view ease = value.substr(tilde + 1);
        value = value.substr(0, tilde);
        const EaseName* found = nullptr;
        for (auto& e : eases)
            if (e.name == ease) found = &e;
        if (ease == "step")
            k.hold = true;
        else if (found)
            k.ease = Ease(found->kind);
        else
            return fail("unknown ease '" + std::string(ease) + "'");
    }
    if (!time(word.substr(0, eq), k.frame))
        return fail("a bad time in '" + std::string(word) + "'");
    if (k.frame > a.length + 1e-6) return fail("a key after the animation's end");
    if (!t.keys.empty() && k.frame <= t.keys.back().frame) return fail("keys out of order");
    bool ok = false;
    switch (t.property) {
        case Property::position:
            ok = pair(value, k.a, k.b);
            break;
        case Property::scale:
            ok = one_or_pair(value, k.a, k.b);
            break;
        case Property::rotation:
            ok = number(value, k.a);
            break;
        case Property::opacity:
            ok = number(value, k.a) && k.a >= 0 && k.a <= 255;
            break;
        case Property::visible: {
            bool on = false;
            ok = truth(value, on);
            k.a = on ? 1 : 0;
            k.hold = true;
            break;
        }
        case Property::picture:
            ok = !value.empty();
            k.picture = std::string(value);
            k.hold = true;
            break;
    }
    return ok || fail("a bad value in '" + std::string(word) + "'");
}

}  // namespace

const Animation* Document::animation(std::string_view name) const {
    for (auto& a : animations)
        if (a.name == name) return &a;
    return nullptr;
}

std::optional<Document> parse(std::string_view text, std::string* error) {
    return Parser().run(text, error);
}

std::shared_ptr<const Document> load(std::string_view path) {
    static std::map<std::string, std::weak_ptr<const Document>, std::less<>> cache;
    if (auto it = cache.find(path); it != cache.end())
        if (auto alive = it->second.lock()) return alive;
    auto text = files().read(path);
    if (!text) {
        log_missing(path);
        return nullptr;
    }
    std::string error;
    auto doc = parse(*text, &error);
    if (!doc) {
        log("damaged animation %.*s: %s", static_cast<int>(path.size()), path.data(),
            error.c_str());
        return nullptr;
    }
    auto shared = std::make_shared<const Document>(std::move(*doc));
    cache[std::string(path)] = shared;
    return shared;
}

}  // namespace engine::animation_file
