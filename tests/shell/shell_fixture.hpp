// Playing the hub and the menu page: stand-in pictures of plausible sizes (until the real art is
// in the pack, a tap needs something to land on), a probe that stays on this machine, a
// loopback server that answers the probe, and lookups of the nodes a test reads.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "engine/image.hpp"
#include "shell/pack_progress.hpp"
#include "support/app_fixture.hpp"
#include "support/loopback_server.hpp"

namespace test {

// Sizes worked out from the coordinates the scenes use (the chooser's four columns of 204,
// the notice's close button at x 652.5, the title at (281, 63) of its bar).
inline void write_stand_in_pictures(const std::filesystem::path& folder) {
    struct Picture {
        std::string name;
        int w, h;
    };
    std::vector<Picture> list = {
        {"varezozu/m_0.png", 193, 300},
        {"varezozu/m_1.png", 193, 300},
        {"varezozu/m_2.png", 193, 300},
        {"varezozu/m_3.png", 193, 300},
        {"varezozu/m_4.png", 193, 300},
        {"varezozu/b_setting.png", 100, 100},
        {"varezozu/b_ganti.png", 200, 80},
        {"varezozu/b_shop.png", 100, 100},
        {"varezozu/bar_coin.png", 250, 80},
        {"varezozu/bar_name.png", 312, 78},
        {"varezozu/bar_name_2.png", 156, 39},
        {"varezozu/char/0.png", 300, 500},
        {"varezozu/selection/bar.png", 1000, 800},
        {"varezozu/selection/notif/lock.png", 400, 300},
        {"hp/exit/t.png", 600, 300},
        {"hp/exit/0.png", 250, 100},
        {"hp/exit/2.png", 250, 100},
        {"hp/exit/b_kembali.png", 100, 100},
        {"notif/download/bar.png", 709, 400},
        {"notif/download/b_close.png", 80, 80},
        {"hp/bar.png", 562, 126},
        {"hp/b_home.png", 100, 100},
        {"hp/b_prev.png", 100, 150},
        {"hp/b_next.png", 100, 150},
        {"hp/cir.png", 20, 20},
        {"hp/cir_dis.png", 20, 20},
    };
    for (int i = 0; i < 30; ++i)
        list.push_back({"varezozu/selection/" + std::to_string(i) + ".png", 204, 220});
    for (const char* tiles : {"b_mengenal", "b_belajar", "b_mengaji", "b_bermain", "b_lagu_anak"})
        for (int i = 0; i < 30; ++i)
            list.push_back(
                {std::string("hp/") + tiles + "/" + std::to_string(i) + ".png", 380, 480});
    for (const Picture& p : list) {
        auto file = folder / p.name;
        if (std::filesystem::exists(file)) continue;
        std::filesystem::create_directories(file.parent_path());
        engine::Image image(p.w, p.h);
        ASSERT_TRUE(image.save_png(file)) << p.name;
    }
}

// Answers every request with 200 on 127.0.0.1, and counts them.
class ProbeServer {
public:
    [[nodiscard]] std::string url() const { return server_.url("/"); }
    std::atomic<int> requests = 0;

private:
    test::LoopbackServer server_{[this](int fd, const std::string&) {
        ++requests;
        test::LoopbackServer::send_all(fd, test::LoopbackServer::answer(200, "ok"));
    }};
};

// Nothing listens on port 1 of this machine: the probe fails at once, as offline.
inline constexpr const char* refused_probe = "http://127.0.0.1:1/";

class ShellTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        host = RecordingHost{};
        lines.clear();
        static const auto folder = [] {
            auto f = std::filesystem::temp_directory_path() /
                     ("lirasena-stand-ins-" + std::to_string(::getpid()));
            write_stand_in_pictures(f);
            engine::files().add_search_path(f);
            return f;
        }();
        (void)folder;
        shell::PackProgress::set_probe_url(refused_probe);
        engine::music().set_volume(1);
    }
    void TearDown() override {
        AppTest::TearDown();
        engine::http().cancel_all();
    }

    // A scene opened after a hub visit, with the pack or without it.
    void open_with_pack(shell::SceneId id, bool pack) {
        app::prepare_direct_open();
        engine::store().set_bool("assets_tersedia", pack);
        engine::stage().end();
        engine::stage().run(app::create_scene(id));
        wait(1.0 / 60);
    }
    // Steps frames (with real time for the network) until `done`, for at most `seconds` of it.
    bool wait_until(const std::function<bool()>& done, double seconds = 5) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            wait(1.0 / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    // Every node of type T in the running scene, in tree order.
    template <class T>
    std::vector<T*> all() {
        std::vector<T*> out;
        auto walk = [&](auto& self, engine::Node* n) -> void {
            if (auto* t = dynamic_cast<T*>(n)) out.push_back(t);
            for (auto& c : n->children()) self(self, c.get());
        };
        if (engine::stage().scene()) walk(walk, engine::stage().scene());
        return out;
    }
    // The shown texts, in drawing order.
    std::vector<std::string> texts() {
        std::vector<std::string> out;
        for (auto& s : engine::shown_nodes())
            if (s.node->describe().kind == "text") out.emplace_back(s.node->describe().what);
        return out;
    }
    int count_shown(std::string_view picture) {
        int n = 0;
        for (auto& s : engine::shown_nodes()) n += s.node->describe().what == picture;
        return n;
    }
    engine::Vec2 place_of(std::string_view picture) {
        auto shown = engine::shown_nodes();
        const engine::ShownNode* hit = engine::find_shown(shown, picture);
        return hit ? hit->box.centre() : engine::Vec2{-1, -1};
    }
    bool called(const std::string& call) const {
        return std::find(host.calls.begin(), host.calls.end(), call) != host.calls.end();
    }
};

}  // namespace test
