// Playing the real app in a test: a fresh store in a temporary folder, the pack's resources,
// a host that records what it is asked, the trace kept as lines, and touches by picture name,
// on the 60 Hz virtual clock.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/app.hpp"
#include "engine/audio.hpp"
#include "engine/files.hpp"
#include "engine/http.hpp"
#include "engine/inspect.hpp"
#include "engine/log.hpp"
#include "engine/platform.hpp"
#include "engine/random.hpp"
#include "engine/stage.hpp"
#include "engine/store.hpp"
#include "shell/globals.hpp"

namespace test {

struct TraceLine {
    std::string kind, text;
};

// Records every host call; answers the version as the stand-in host does and reports the pack
// ready through its callback, as a phone's host does, unless told otherwise.
class RecordingHost : public shell::Host {
public:
    void call(const char* method, const char*, const char* text) override {
        calls.push_back(text ? std::string(method) + " " + text : std::string(method));
        std::string m = method;
        if (m == "call_getversiapp" && answer_version) shell::on_getversiapp(version);
        if (m == "initPadOnDemand" && report_pack) shell::on_assetspackready(pack);
    }
    std::vector<std::string> calls;
    bool answer_version = true, report_pack = true;
    double version = app::app_version;
    std::string pack = LIRASENA_RES;
};

class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ =
            std::filesystem::temp_directory_path() /
            ("lirasena-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        engine::stage().end();
        engine::open_shared_store(folder_ / "store.db");
        engine::files().set_writable_path(folder_ / "files");
        static bool added = false;
        if (!added) engine::files().add_search_path(LIRASENA_RES);
        added = true;
        engine::Http::set_loopback_only(true);  // no test reaches past this machine
        varezozu::reset_globals();
        engine::seed_random(std::mt19937::default_seed);  // every test draws as if alone
        host = RecordingHost{};
        lines.clear();
        shell::set_host(&host);
        engine::set_platform({});
        engine::set_trace_sink([this](std::string_view kind, std::string_view text) {
            lines.push_back({std::string(kind), std::string(text)});
        });
        engine::stage().set_screen_size(1280, 720);
        engine::sound().stop_all();
        engine::music().stop();
    }
    void TearDown() override {
        engine::stage().end();
        shell::set_host(nullptr);
        engine::set_trace_sink(nullptr);
        std::filesystem::remove_all(folder_);
    }

    // Opens a scene as the driver's `open` does: after a hub visit, with the pack installed.
    void open(shell::SceneId id) {
        app::prepare_direct_open();
        auto scene = app::create_scene(id);
        ASSERT_TRUE(scene) << "no scene for id " << static_cast<int>(id);
        engine::stage().end();
        engine::stage().run(scene);
    }
    void wait(double seconds) {
        int frames = static_cast<int>(seconds * 60 + 0.5);
        for (int i = 0; i < frames; ++i) engine::stage().step(1.0 / 60);
    }
    bool shows(std::string_view picture) {
        auto shown = engine::shown_nodes();
        return engine::find_shown(shown, picture) != nullptr;
    }
    // Presses and lifts on the centre of the topmost shown node with that picture or text.
    void tap(std::string_view picture) {
        auto shown = engine::shown_nodes();
        const engine::ShownNode* hit = engine::find_shown(shown, picture);
        ASSERT_TRUE(hit) << "not shown: " << picture;
        tap(hit->box.centre());
    }
    void tap(engine::Vec2 at) {
        engine::stage().touch_began(0, at);
        wait(1.0 / 60);
        engine::stage().touch_ended(0, at);
        wait(1.0 / 60);
    }
    void back_key() {
        engine::stage().key_pressed(engine::Key::back);
        engine::stage().key_released(engine::Key::back);
        wait(1.0 / 60);
    }
    std::string scene_name() const {
        return engine::stage().scene() ? engine::stage().scene()->name : "";
    }
    // Every traced text of one kind ("sound", "host" is in `host.calls`, "missing", "log").
    std::vector<std::string> traced(std::string_view kind) const {
        std::vector<std::string> out;
        for (auto& l : lines)
            if (l.kind == kind) out.push_back(l.text);
        return out;
    }
    bool traced(std::string_view kind, std::string_view text) const {
        for (auto& l : lines)
            if (l.kind == kind && l.text == text) return true;
        return false;
    }

    RecordingHost host;
    std::vector<TraceLine> lines;

private:
    std::filesystem::path folder_;
    static inline int counter_ = 0;
};

}  // namespace test
