// The bridge to the host app, which owns ads, analytics, the asset pack and the version.
// Outgoing: free functions with unmangled names that forward to static methods of the host's
// activity class (looked up by name and signature; a missing one does nothing). Incoming: the
// host's four callbacks, which may arrive on a thread of the host's own.
#pragma once

#include <string_view>

namespace shell {

// Whoever runs the app installs one: the JNI layer, the desktop's stand-in, the driver's.
class Host {
public:
    virtual ~Host() = default;
    // Calls the static void method `method` with the JNI signature `signature`; `text` is the
    // one string argument of the loggers (null for the others).
    virtual void call(const char* method, const char* signature, const char* text) = 0;
};

// Null: every outgoing call does nothing, and no callback comes.
void set_host(Host* host);

// The host's callbacks, safe from any thread.
void on_assetspackready(std::string_view folder);
void on_getpersenda(double percent);
void on_assetspackintransfer();
void on_getversiapp(double version);
// For a host whose pack comes with the app itself (the desktop): the pack is stored as
// installed, as a hub stores it on noticing the pack ready, so that no scene waits for it and
// the first hub is not built a second time.
void report_installed_pack(std::string_view folder);

// Runs, on the frame loop, what a callback could not do on the host's thread (the notice).
void deliver_host_messages();

}  // namespace shell

extern "C" {
void show_adsBannerBottom();
void hide_adsBanner();
void show_ad_inter();
void callcek_assetspack();
void cek_versi_app();
void log_FB_mengenal(const char* event);
void log_FB_belajar(const char* event);
void log_FB_mengaji(const char* event);
void log_FB_bermain(const char* event);
void log_FB_lagu(const char* event);
void log_FB_ui(const char* event);
}
