#include "shell/host.hpp"

#include <atomic>
#include <cmath>
#include <string>

#include "engine/platform.hpp"
#include "engine/store.hpp"
#include "shell/globals.hpp"

namespace shell {
namespace {

std::atomic<Host*> current{nullptr};
// Set by the ready callback outside the splash; the notice opens on the next frame.
std::atomic<bool> ready_notice_waiting{false};

}  // namespace

void forward(const char* method, const char* signature, const char* text = nullptr) {
    if (Host* h = current.load()) h->call(method, signature, text);
}

void set_host(Host* host) { current = host; }

void on_assetspackready(std::string_view folder) {
    // The path is ours before the flag goes up, so a poller that sees the flag finds it.
    engine::store().set_string("pathfile", std::string(folder));
    splash::Globals::assetspack_ready = true;
    if (!splash::Globals::in_splash) ready_notice_waiting = true;
}

void on_getpersenda(double percent) {
    splash::Globals::persendownload = percent;
    splash::Globals::can_set_persen = true;
}

void on_assetspackintransfer() { splash::Globals::assetspack_in_transfer = true; }

void on_getversiapp(double version) {
    // Truncated toward zero; a value past the int's range is clamped rather than undefined.
    double t = std::trunc(version);
    if (!(t == t)) t = 0;  // not a number
    t = std::fmax(-2147483648.0, std::fmin(2147483647.0, t));
    splash::Globals::versi_aplikasi = static_cast<int>(t);
}

void report_installed_pack(std::string_view folder) {
    engine::store().set_string("pathfile", std::string(folder));
    engine::store().set_bool("assets_tersedia", true);
}

void deliver_host_messages() {
    if (ready_notice_waiting.exchange(false))
        engine::show_message(
            "Selesai Memuat Data",
            "memuat data selesai\nsekarang kamu bisa membuka semua fitur\npada aplikasi ini");
}

}  // namespace shell

using shell::forward;

extern "C" {
void show_adsBannerBottom() { forward("show_ads_bannerBottom", "()V"); }
void hide_adsBanner() { forward("hide_bannerAds", "()V"); }
void show_ad_inter() { forward("show_interAds", "()V"); }
void callcek_assetspack() { forward("initPadOnDemand", "()V"); }
void cek_versi_app() { forward("call_getversiapp", "()V"); }
void log_FB_mengenal(const char* event) {
    forward("log_FB_mengenal", "(Ljava/lang/String;)V", event);
}
void log_FB_belajar(const char* event) {
    forward("log_FB_belajar", "(Ljava/lang/String;)V", event);
}
void log_FB_mengaji(const char* event) {
    forward("log_FB_mengaji", "(Ljava/lang/String;)V", event);
}
void log_FB_bermain(const char* event) {
    forward("log_FB_bermain", "(Ljava/lang/String;)V", event);
}
void log_FB_lagu(const char* event) { forward("log_FB_lagu", "(Ljava/lang/String;)V", event); }
void log_FB_ui(const char* event) { forward("log_FB_ui", "(Ljava/lang/String;)V", event); }
}
