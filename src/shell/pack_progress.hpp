// While the asset pack is missing, the hub and the menu page show a download bar on every entry
// that needs it, follow the host's progress, probe the internet every 5 s (nudging the host
// until progress shows) and explain in a notice why an entry cannot open yet. Written once here;
// each scene adds one PackProgress node and says where its bars and notice sit.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/button.hpp"
#include "engine/http.hpp"
#include "engine/label.hpp"
#include "engine/loading_bar.hpp"
#include "engine/node.hpp"
#include "engine/sprite.hpp"

namespace shell {

class PackProgress : public engine::Node {
public:
    // The hub's small bars and the menu page's large ones.
    enum class Look { hub, menu };
    static engine::Ptr<PackProgress> create(Look look);
    explicit PackProgress(Look look) : look_(look) {}

    // A bar, its frame and its label at the centre of `entry`; `never` for entries that never
    // need the pack. All three are hidden when the pack is installed.
    void add_bar(engine::Node* entry, bool never);
    // The notice panel, hidden, in `parent` at `at`.
    void build_notice(engine::Node* parent, engine::Vec2 at);
    // With the pack missing: the probe now and every 5 s, and the per-frame poller.
    // `on_ready` runs once the host reports the pack ready (after the bars are hidden).
    void start(std::function<void()> on_ready);

    // The probe: a GET of the probe page; its answer reaches this node only while it lives.
    void cek_koneksi();
    void onHttnRequestCompleted(const engine::HttpResponse& response);
    // The notice's type from "pernah_melakukan_pad" and the online flag (0 to 3).
    [[nodiscard]] int notice_type() const;
    void show_notif_download(int type);
    // One step of the per-frame update.
    void poll();

    [[nodiscard]] bool online() const { return online_; }
    // Where the probe goes; tests point it at a loopback server.
    static void set_probe_url(std::string_view url);

    struct Bar {
        engine::LoadingBar* bar;
        engine::Sprite* frame;
        engine::Label* label;
    };
    [[nodiscard]] const std::vector<Bar>& bars() const { return bars_; }
    [[nodiscard]] engine::Sprite* notice() const { return panel_; }

private:
    void each_bar(const std::function<void(const Bar&)>& fn) const;

    Look look_;
    bool online_ = false;
    std::vector<Bar> bars_;
    engine::Sprite* panel_ = nullptr;
    engine::Label* title_ = nullptr;
    engine::Label* body_ = nullptr;
    std::function<void()> on_ready_;
};

}  // namespace shell
