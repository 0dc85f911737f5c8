/*
 * Holds one set of device callbacks and an ended flag for the whole process, and traces requests
 * before passing them on. A callback left unset is skipped, so the trace works without a device.
 */
#include "engine/platform.hpp"

#include <string>

#include "engine/log.hpp"

namespace engine {
namespace {
Platform current;
bool ended = false;
}  // namespace

void set_platform(Platform platform) {
    current = std::move(platform);
    ended = false;
}

void show_message(std::string_view title, std::string_view text) {
    trace("message", std::string(title) + '\t' + std::string(text));
    if (current.message_box) current.message_box(title, text);
}

void open_url(std::string_view url) {
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        log("not opened, not a web address: %.*s", static_cast<int>(url.size()), url.data());
        return;
    }
    trace("url", url);
    if (current.open_url) current.open_url(url);
}

void end_app() {
    // Set before the callback runs, so code called from it already sees the app as ended.
    ended = true;
    trace("log", "app ended");
    if (current.end_app) current.end_app();
}

bool app_ended() { return ended; }

}  // namespace engine
