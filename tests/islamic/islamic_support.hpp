// What the tests of the Quran and practice scenes share: the fixture, and the texts shown.
#pragma once

#include <string>
#include <vector>

#include "engine/inspect.hpp"
#include "engine/label.hpp"
#include "support/app_fixture.hpp"

namespace test {

class IslamicTest : public AppTest {
protected:
    // The sounds started since the last call.
    std::vector<std::string> new_sounds() {
        std::vector<std::string> out;
        for (; seen_ < lines.size(); ++seen_)
            if (lines[seen_].kind == "sound") out.push_back(lines[seen_].text);
        return out;
    }
    // Waits until `n` more sounds have started (or `limit` seconds passed) and returns them.
    std::vector<std::string> next_sounds(size_t n, double limit = 600) {
        std::vector<std::string> out;
        for (double t = 0; t < limit && out.size() < n; t += 0.1) {
            wait(0.1);
            for (auto& s : new_sounds()) out.push_back(s);
        }
        return out;
    }
    // Every shown text node's text.
    static std::vector<std::string> shown_texts() {
        std::vector<std::string> out;
        for (auto& s : engine::shown_nodes())
            if (auto d = s.node->describe(); d.kind == "text") out.emplace_back(d.what);
        return out;
    }

private:
    size_t seen_ = 0;
};

}  // namespace test
