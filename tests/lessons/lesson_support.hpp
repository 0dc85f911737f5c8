// What the lesson tests share: the app fixture, the running scene's layer by its class, and the
// sounds played since a mark.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "support/app_fixture.hpp"

namespace test {

inline bool in_pack(const std::string& path) {
    return std::filesystem::is_regular_file(std::filesystem::path(LIRASENA_RES) / path);
}

class LessonTest : public AppTest {
protected:
    template <class L>
    L* layer() {
        auto* scene = engine::stage().scene();
        if (!scene || scene->children().empty()) return nullptr;
        return dynamic_cast<L*>(scene->children().front().get());
    }
    // The texts shown now, in drawing order.
    static std::vector<std::string> shown_texts() {
        std::vector<std::string> out;
        for (auto& s : engine::shown_nodes())
            if (s.node->describe().kind == "text") out.emplace_back(s.node->describe().what);
        return out;
    }
    // Sounds played from now on: `sounds_since(mark())`.
    size_t mark() const { return lines.size(); }
    std::vector<std::string> sounds_since(size_t from) const {
        std::vector<std::string> out;
        for (size_t i = from; i < lines.size(); ++i)
            if (lines[i].kind == "sound" && lines[i].text != "sfx/click.mp3")
                out.push_back(lines[i].text);
        return out;
    }
};

}  // namespace test
