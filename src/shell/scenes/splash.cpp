/*
 * Counts the launch, settles whether the asset pack still fits the app version, and asks the host
 * about the pack while the title animation loops. A timer set early in init leads to the hub, and
 * Globals::in_splash is true from init until that timer fires.
 */
#include "shell/scenes/splash.hpp"

#include <chrono>

#include "engine/animation.hpp"
#include "engine/stage.hpp"
#include "engine/store.hpp"
#include "shell/globals.hpp"
#include "shell/host.hpp"
#include "shell/navigation.hpp"
#include "shell/scene.hpp"

namespace splash {

engine::Node* layer_bg_splash = nullptr;

namespace {

using namespace std::chrono_literals;
using namespace engine;

class Layer : public engine::Layer {
public:
    ~Layer() override {
        // Cleared only if it still points to this layer's backdrop; a newer splash may have set
        // its own by the time this one is destroyed.
        if (layer_bg_splash == white_) layer_bg_splash = nullptr;
    }

    bool init() {
        Store& store = engine::store();
        Globals::local_data_splash = &store;
        store.set_int("totals_app_dibuka", store.get_int("totals_app_dibuka") + 1);
        Globals::in_splash = true;

        auto white = ColorLayer::create(Color::white());
        white_ = white.get();
        layer_bg_splash = white_;
        add(white);
        auto title = load_animation("splash_paud/splash.csb");
        title->place(visible_area().centre(), anchor::centre);
        white->add(title);
        title->timeline()->play("loading", true);

        // The length is fixed here, before a version change below can clear the pack.
        auto wait = store.get_bool("assets_tersedia") ? 3s : 5s;
        run(sequence(delay(wait), call([this] { next_scene(); })));

        cek_versi_app();
        // The host answers inside that call; a late or absent answer leaves 0 and changes nothing.
        if (store.get_int("versi_app_tersimpan") < Globals::versi_aplikasi) {
            store.set_int("versi_app_tersimpan", Globals::versi_aplikasi);
            store.set_bool("assets_tersedia", false);
        }
        // Comes after the version test, so the flag is already settled when the pack is asked
        // about.
        callcek_assetspack();
        return true;
    }

private:
    void next_scene() {
        Globals::in_splash = false;
        shell::go_to(shell::SceneId::varezozu, Transition::fade_down(0.5s));
    }

    Node* white_ = nullptr;
};

}  // namespace

Ptr<Scene> createScene() { return shell::make_layer_scene<Layer>("splash"); }

}  // namespace splash
