// lirasena: the app in a desktop window. The mouse is a finger, Escape is the back key.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/app.hpp"
#include "app/delegate.hpp"
#include "engine/audio.hpp"
#include "engine/files.hpp"
#include "engine/heap.hpp"
#include "engine/log.hpp"
#include "engine/pacing.hpp"
#include "engine/platform.hpp"
#include "engine/random.hpp"
#include "engine/stage.hpp"
#include "engine/store.hpp"
#include "engine/window.hpp"

namespace fs = std::filesystem;
using namespace engine;

namespace {

// Starts the app in a window and runs its frame loop. Options and the environment settle the data
// folder, the shop server and the window size first, and the pack's presence is checked before a
// window is opened. The store, file paths, random seed, sound, host and platform calls are all in
// place before the delegate launches, because the launch has to leave a first scene on the stage.
// The loop then pumps events, steps the stage by the time passed and presents, until the window,
// the stage or the app says it is over.
const char* usage =
    "usage: lirasena [options]\n"
    "  --size WxH     window size in pixels (default 1280x720)\n"
    "  --fullscreen   fill the screen\n"
    "  --data DIR     where the child's progress, drawings and recordings are kept\n"
    "                 (default: $XDG_DATA_HOME/lirasena, else ~/.local/share/lirasena)\n"
    "  --shop URL     the server that the shop's parents' tab reads its set-up document\n"
    "                 from, at URL/folder_iklan/set.php (default: $LIRASENA_SHOP_SERVER,\n"
    "                 else the build's setting)\n"
    "  --help         this text\n";

fs::path default_data() {
    // A variable that is set but empty counts as unset, so the search goes on to HOME and at last
    // to the temporary folder.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return fs::path(xdg) / "lirasena";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share/lirasena";
    return fs::temp_directory_path() / "lirasena";
}

// The pack: beside the build's bin/ folder, else where the install put it.
fs::path find_resources() {
    fs::path bin = fs::canonical("/proc/self/exe").parent_path();
    std::error_code ec;
    // Joining with / keeps an absolute installed path as it is and hangs a relative one on bin;
    // normalising then folds the dots, so /opt/x/bin with ../share/res becomes /opt/x/share/res.
    for (fs::path candidate : {bin.parent_path() / "res", bin / LIRASENA_INSTALLED_RES}) {
        candidate = candidate.lexically_normal();
        if (fs::is_directory(candidate, ec) && !fs::is_empty(candidate, ec)) return candidate;
    }
    // With no pack found the build's path is still returned, so that main, which repeats the
    // check, has a folder to name in its message.
    return bin.parent_path() / "res";
}

}  // namespace

int main(int argc, char** argv) {
    engine::settle_heap_for_pictures();
    Window::Options options;
    fs::path data = default_data();
    std::string shop;
    // Read before the options, so that a later --shop replaces it.
    if (const char* s = std::getenv(app::shop_server_variable); s && *s) shop = s;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            std::fputs(usage, stdout);
            return 0;
        }
        if (a == "--size" && i + 1 < argc) {
            // Both numbers must be read: 800x600 gives 2 and passes, while 800 alone gives 1 and
            // is refused, as is a side under 64.
            if (std::sscanf(argv[++i], "%dx%d", &options.width, &options.height) != 2 ||
                options.width < 64 || options.height < 64) {
                std::fputs("lirasena: --size takes WIDTHxHEIGHT, for example 1280x720\n", stderr);
                return 2;
            }
        } else if (a == "--fullscreen") {
            options.fullscreen = true;
        } else if (a == "--data" && i + 1 < argc) {
            data = argv[++i];
        } else if (a == "--shop" && i + 1 < argc) {
            shop = argv[++i];
        } else {
            std::fprintf(stderr, "lirasena: unknown option %s (try --help)\n", a.c_str());
            return 2;
        }
    }

    // Checked once the options are done, so just the address that won is judged; an empty one
    // leaves the build's setting alone.
    if (!shop.empty() && !app::use_shop_server(shop)) {
        std::fprintf(stderr, "lirasena: the shop's address must begin http:// or https://: %s\n",
                     shop.c_str());
        return 2;
    }

    fs::path resources = find_resources();
    std::error_code ec;
    if (!fs::is_directory(resources, ec) || fs::is_empty(resources, ec)) {
        std::fprintf(stderr, "lirasena: no pictures or sounds in %s: build them with ./run\n",
                     resources.c_str());
        return 1;
    }
    fs::create_directories(data, ec);
    // A folder that already exists is no error here.
    if (ec) {
        std::fprintf(stderr, "lirasena: cannot write to %s: choose another folder with --data\n",
                     data.c_str());
        return 1;
    }

    app::Delegate& delegate = app::make_delegate();
    options.gl = app::Delegate::gl_context_attributes();
    // LIRASENA_TRACE=1 prints what the app does (scenes, sounds, host calls) to stderr.
    if (const char* t = std::getenv("LIRASENA_TRACE"); t && *t == '1')
        set_trace_sink([](std::string_view kind, std::string_view text) {
            std::fprintf(stderr, "%.2f\t%.*s\t%.*s\n", stage().time(),
                         static_cast<int>(kind.size()), kind.data(), static_cast<int>(text.size()),
                         text.data());
        });

    std::string error;
    auto window = Window::open(options, &error);
    if (!window) {
        std::fprintf(stderr, "lirasena: %s\n", error.c_str());
        return 1;
    }
    // The store lies beside the writable folder, never inside it.
    open_shared_store(data / "lirasena.db");
    files().set_writable_path(data / "files");
    files().add_search_path(resources);
    seed_random(
        static_cast<std::uint32_t>(SDL_GetTicks64() ^ static_cast<Uint64>(std::time(nullptr))));
    if (!sound().open_device()) std::fputs("lirasena: no sound device; playing silently\n", stderr);

    app::StandInHost host(resources, false);
    shell::set_host(&host);
    set_platform({
        .message_box =
            [](std::string_view title, std::string_view text) {
                // SDL wants zero-terminated text, which a string_view does not promise, hence the
                // copies.
                std::string t(title), m(text);
                SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, t.c_str(), m.c_str(), nullptr);
            },
        .open_url = [](std::string_view url) { SDL_OpenURL(std::string(url).c_str()); },
        .end_app = [] {},
    });
    delegate.launch_finished();
    if (!stage().scene()) {
        std::fputs("lirasena: the app has no first scene\n", stderr);
        return 1;
    }
    // At most one frame in each 1/60 s whatever the swap does: many displays (and software GL)
    // return from it at once. A still screen is not drawn again; a minimised one only pumps
    // its events, ten times a second.
    constexpr double frame_interval = 1.0 / 60;
    constexpr int minimised_slots = 6;
    FramePacer pacer(steady_clock(), frame_interval);
    // Both times start equal, so the first step advances the stage by 0 seconds and the start-up
    // time is not played as animation.
    double last = pacer.wait_for_frame(), now = last;
    while (window->pump() && stage().scene() && !app_ended()) {
        // The stage's paused flag is the record of what the delegate was last told, so it is
        // called when the two disagree and not on every frame.
        if (window->minimised() != stage().paused()) {
            if (window->minimised())
                delegate.entered_background();
            else
                delegate.entered_foreground();
        }
        // A long stall (a dragged window, a debugger) is one slow frame, not a jump in time.
        stage().step(std::min(0.1, now - last));
        last = now;
        if (!window->minimised()) window->present();
        // Six slots of 1/60 s make the 0.1 s between wake-ups of a minimised window, which is also
        // the longest step the stage is given above.
        now = pacer.wait_for_frame(window->minimised() ? minimised_slots : 1);
    }
    // The scene ends while the host is still set, and the host is unset before it goes out of
    // scope, since the shell holds its address and not a copy.
    stage().end();
    shell::set_host(nullptr);
    sound().close_device();
    return 0;
}
