// The application: the one table from scene class to scene, start-up as the host does it, and
// the stand-in host that the desktop and the script driver use in place of the phone's app.
#pragma once

#include <filesystem>
#include <span>
#include <string_view>

#include "engine/node.hpp"
#include "shell/host.hpp"
#include "shell/navigation.hpp"

namespace app {

struct SceneClass {
    std::string_view name;
    shell::SceneId id;
    engine::Ptr<engine::Scene> (*create)();
};

// Every scene class that exists, by name.
std::span<const SceneClass> scene_classes();
const SceneClass* find_scene_class(std::string_view name);
engine::Ptr<engine::Scene> create_scene(shell::SceneId id);

// What the delegate does once the app has launched: the design size, the frame rate, the
// scene table, the host's frame-loop messages; then the opening scene runs. False when the
// opening scene cannot be made.
bool boot();
// Sets up as after a hub visit with the pack installed, for opening a scene directly.
void prepare_direct_open();
// Where the parents' tab asks for its set-up document, from a program's setting: an http or
// https address, a trailing slash dropped. False, with nothing changed, for any other text.
bool use_shop_server(std::string_view address);
// The setting's name in the environment.
constexpr const char* shop_server_variable = "LIRASENA_SHOP_SERVER";
// Sets a navigation field by name; false for an unknown one.
bool set_field(std::string_view name, int value);

// The desktop's and the driver's host: answers the version, reports the resources as the
// pack installed with the app (so the first hub opens once, with everything), shows no ads
// and sends no analytics. With `trace`, every call it gets is
// traced as a "host" line.
class StandInHost : public shell::Host {
public:
    StandInHost(std::filesystem::path pack, bool trace) : pack_(std::move(pack)), trace_(trace) {}
    void call(const char* method, const char* signature, const char* text) override;

private:
    std::filesystem::path pack_;
    bool trace_;
};

// The version number the stand-in host reports.
constexpr double app_version = 401;

}  // namespace app
