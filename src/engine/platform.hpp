// What the device does for the app besides drawing: a short notice in a message box, a web
// address opened in the browser, and ending the app. The program in charge (the desktop
// window, the script driver, the host library) says how; every call is also traced.
#pragma once

#include <functional>
#include <string_view>

namespace engine {

struct Platform {
    std::function<void(std::string_view title, std::string_view text)> message_box;
    std::function<void(std::string_view url)> open_url;
    std::function<void()> end_app;
};

void set_platform(Platform platform);

// A notice with one button; traced as "message" with the title and the text.
void show_message(std::string_view title, std::string_view text);
// Only http and https addresses are opened; anything else is logged and dropped.
void open_url(std::string_view url);
// The app ends after the current frame: the running scene is left and the program closes.
void end_app();
[[nodiscard]] bool app_ended();

}  // namespace engine
