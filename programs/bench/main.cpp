// lirasena-bench: measures the app as a child would meet it, scene class by scene class, on the
// virtual 60 Hz clock with a real (offscreen, software) GL context, and prints the table:
// opening a scene up to its first drawn frame, updating and batching a frame, a whole frame
// with drawing, the program's first frame beside a bare window's, and resident memory at the
// hub and across three tours of every scene.
#include <SDL.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>  // defines __GLIBC__ where the C library is glibc
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/app.hpp"
#include "engine/canvas.hpp"
#include "engine/files.hpp"
#include "engine/heap.hpp"
#include "engine/http.hpp"
#include "engine/log.hpp"
#include "engine/platform.hpp"
#include "engine/random.hpp"
#include "engine/stage.hpp"
#include "engine/store.hpp"
#include "engine/window.hpp"

namespace fs = std::filesystem;
using namespace engine;
using Clock = std::chrono::steady_clock;

namespace {

constexpr double frame = 1.0 / 60;
constexpr int width = 1280, height = 720;
// Two seconds of each scene after its first frame; a smoke run takes a few.
int frames_measured = 120;
int idle_frames = 60;
int missing_lines = 0;

double ms_since(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// Resident memory in megabytes, as the kernel counts it.
double resident_mb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024;
    return 0;
}

// The heap's own count, where the C library keeps one: what is in use and what it holds free;
// and the pictures' blocks kept beside it for reuse.
std::string heap_figures() {
    char text[160];
    KeptBlocks blocks = kept_blocks();
    std::size_t beside = blocks.mapped_bytes >> 20, kept = blocks.bytes >> 20;
#if defined(__GLIBC__)
    struct mallinfo2 m = mallinfo2();
    std::snprintf(text, sizeof text,
                  " (heap: %zu MB in use, %zu MB held free; beside it %zu MB, %zu MB of them kept)",
                  (m.uordblks + m.hblkhd) >> 20, m.fordblks >> 20, beside, kept);
#else
    std::snprintf(text, sizeof text, " (beside the heap %zu MB, %zu MB of them kept)", beside,
                  kept);
#endif
    return text;
}

// Waits until the GL driver has really drawn what it was given.
void finish_gl() {
    using Finish = void (*)();
    static auto finish = reinterpret_cast<Finish>(SDL_GL_GetProcAddress("glFinish"));
    if (finish) finish();
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

fs::path resources() { return fs::canonical("/proc/self/exe").parent_path().parent_path() / "res"; }

// As the desktop program sets up, with a store of its own in a fresh folder.
void set_up(const fs::path& data) {
    fs::create_directories(data);
    open_shared_store(data / "lirasena.db");
    files().set_writable_path(data / "files");
    files().add_search_path(resources());
    seed_random(1);
    Http::set_loopback_only(true);
    set_platform({});
    stage().set_screen_size(width, height);
}

std::unique_ptr<Window> open_window() {
    std::string error;
    auto window = Window::open({.width = width, .height = height, .offscreen = true}, &error);
    if (!window) std::fprintf(stderr, "lirasena-bench: %s\n", error.c_str());
    return window;
}

struct SceneFigures {
    std::string_view name;
    double open_ms = 0;
    double update_mean = 0, update_max = 0;  // stepping and batching, no drawing
    double frame_mean = 0, frame_max = 0;    // stepping and drawing, as the desktop loop does
    int still_drawn = 0;      // of the frames after those, how many changed and were drawn
    double idle_percent = 0;  // CPU time a second at 60 frames a second, as the desktop loop
};

// CPU time of the whole process, the GL driver's threads included.
double cpu_seconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// What a second of the running scene costs, left alone: sixty frames stepped and shown as the
// desktop loop shows them (only what changed is drawn), in percent of one core.
double idle_percent(Window& window) {
    finish_gl();
    double c0 = cpu_seconds();
    for (int i = 0; i < idle_frames; ++i) {
        stage().step(frame);
        window.present();
    }
    finish_gl();
    return 100 * (cpu_seconds() - c0) / (idle_frames * frame);
}

// Frames the desktop loop would draw, out of this many once the scene has run a while.
int still_frames = 60;

SceneFigures measure(const app::SceneClass& c, Window& window) {
    SceneFigures f{.name = c.name};
    auto t0 = Clock::now();
    app::prepare_direct_open();
    auto scene = c.create();
    stage().end();
    if (scene) stage().run(scene);
    stage().step(frame);
    window.present(Window::Redraw::always);
    finish_gl();
    f.open_ms = ms_since(t0);
    double update_sum = 0, frame_sum = 0;
    for (int i = 0; i < frames_measured; ++i) {
        auto s0 = Clock::now();
        stage().step(frame);
        double s = ms_since(s0);
        auto b0 = Clock::now();
        Canvas canvas(stage().visible_area());
        stage().draw(canvas);
        double u = s + ms_since(b0);
        auto d0 = Clock::now();
        window.present(Window::Redraw::always);
        finish_gl();
        // A frame as the loop runs it: one step, then the draw, which batches for itself.
        double whole = s + ms_since(d0);
        update_sum += u;
        frame_sum += whole;
        f.update_max = std::max(f.update_max, u);
        f.frame_max = std::max(f.frame_max, whole);
    }
    for (int i = 0; i < still_frames; ++i) {
        stage().step(frame);
        f.still_drawn += window.present() ? 1 : 0;
    }
    f.idle_percent = idle_percent(window);
    f.update_mean = update_sum / frames_measured;
    f.frame_mean = frame_sum / frames_measured;
    return f;
}

// Child modes for the first frame: the time from the process's start to its first shown
// frame is measured by the parent, up to the byte the child writes once it has drawn.
int first_frame_child(const std::string& mode, int fd) {
    if (mode == "bare") {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
        SDL_Window* w = SDL_CreateWindow("bare", 0, 0, width, height, SDL_WINDOW_OPENGL);
        if (!w) return 1;
        SDL_GLContext gl = SDL_GL_CreateContext(w);
        if (!gl) return 1;
        using Clear = void (*)(unsigned);
        auto clear = reinterpret_cast<Clear>(SDL_GL_GetProcAddress("glClear"));
        clear(0x4000);  // the colour buffer
        SDL_GL_SwapWindow(w);
        finish_gl();
    } else {
        fs::path data =
            fs::temp_directory_path() / ("lirasena-bench-first-" + std::to_string(getpid()));
        set_up(data);
        auto window = open_window();
        if (!window || !app::boot()) return 1;
        stage().step(frame);
        window->present(Window::Redraw::always);
        finish_gl();
        char done = 1;
        bool written = write(fd, &done, 1) == 1;
        stage().end();
        std::error_code ec;
        fs::remove_all(data, ec);
        return written ? 0 : 1;
    }
    char done = 1;
    return write(fd, &done, 1) == 1 ? 0 : 1;
}

double first_frame_ms(const char* self, const char* mode) {
    int pipe_fds[2];
    if (pipe(pipe_fds) != 0) return 0;
    auto t0 = Clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        close(pipe_fds[0]);
        std::string fd = std::to_string(pipe_fds[1]);
        execl(self, self, "--first-frame", mode, fd.c_str(), nullptr);
        _exit(127);
    }
    close(pipe_fds[1]);
    char done = 0;
    bool ok = read(pipe_fds[0], &done, 1) == 1;
    double ms = ms_since(t0);
    close(pipe_fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return ok ? ms : 0;
}

// From the opening to the hub, drawing every frame, and some seconds there.
bool reach_hub(Window& window) {
    if (!app::boot()) return false;
    for (int i = 0; i < 60 * 40; ++i) {
        stage().step(frame);
        window.present(Window::Redraw::always);
        if (stage().scene() && stage().scene()->name == "varezozu" && i > 60 * 3) {
            // As the desktop loop shows it: only what changed is drawn.
            for (int k = 0; k < 60 * 3; ++k) {
                stage().step(frame);
                window.present();
            }
            finish_gl();
            return true;
        }
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    engine::settle_heap_for_pictures();  // as the app does
    // The app's own log stays out of the table; a missing resource is counted.
    set_trace_sink([](std::string_view kind, std::string_view text) {
        if (kind != "missing") return;
        ++missing_lines;
        std::fprintf(stderr, "missing\t%.*s\n", static_cast<int>(text.size()), text.data());
    });
    if (argc == 4 && std::string(argv[1]) == "--first-frame")
        return first_frame_child(argv[2], std::atoi(argv[3]));
    bool smoke = argc == 2 && std::string(argv[1]) == "--smoke";
    // The hub alone, for a profiler: what a stretch of it left alone costs, and its memory.
    double hub_seconds = 0;
    if (argc == 3 && std::string(argv[1]) == "--hub") hub_seconds = std::atof(argv[2]);
    if (argc > 1 && !smoke && hub_seconds <= 0) {
        std::puts(
            "usage: lirasena-bench [--smoke | --hub SECONDS]\n"
            "  prints the measured table for every scene class at 1280x720, offscreen GL;\n"
            "  --smoke measures a few frames of each, to show that it runs;\n"
            "  --hub measures only the hub, left alone for SECONDS");
        return std::string(argv[1]) == "--help" ? 0 : 2;
    }
    if (smoke) frames_measured = still_frames = idle_frames = 3;

    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    fs::path data = fs::temp_directory_path() / ("lirasena-bench-" + std::to_string(getpid()));
    set_up(data);
    app::StandInHost host(resources(), false);
    shell::set_host(&host);

    double before_gl = resident_mb();
    auto window = open_window();
    if (!window) return 1;
    window->present(Window::Redraw::always);
    finish_gl();
    double with_gl = resident_mb();
    if (!reach_hub(*window)) {
        std::fputs("lirasena-bench: the hub was never reached\n", stderr);
        return 1;
    }
    double at_hub = resident_mb();
    if (hub_seconds > 0) idle_frames = static_cast<int>(hub_seconds * 60);
    double hub_idle = idle_percent(*window);
    if (hub_seconds > 0) {
        std::printf(
            "the hub: idle cost %.1f %% of a core over %.0f s; resident %.0f MB at the hub, "
            "%.0f MB after%s\n",
            hub_idle, hub_seconds, at_hub, resident_mb(), heap_figures().c_str());
        stage().end();
        shell::set_host(nullptr);
        std::error_code ec;
        fs::remove_all(data, ec);
        return 0;
    }

    std::vector<SceneFigures> table;
    for (const app::SceneClass& c : app::scene_classes()) table.push_back(measure(c, *window));
    // Resident memory after each tour; a third shows whether the second's growth goes on.
    std::vector<std::pair<double, std::string>> tours;
    for (int tour = 0; tour < 3; ++tour) {
        if (tour > 0)
            for (const app::SceneClass& c : app::scene_classes()) measure(c, *window);
        tours.emplace_back(resident_mb(), heap_figures());
    }
    stage().end();

    std::printf("%-24s %9s %14s %14s %14s %14s %9s\n", "scene", "open ms", "update mean",
                "update max", "frame mean", "frame max", "idle %");
    std::vector<double> opens;
    const SceneFigures* busiest = &table.front();
    const SceneFigures* slowest_frame = &table.front();
    const SceneFigures* slowest_open = &table.front();
    for (const SceneFigures& f : table) {
        std::printf("%-24.*s %9.1f %14.3f %14.3f %14.2f %14.2f %9.1f\n",
                    static_cast<int>(f.name.size()), f.name.data(), f.open_ms, f.update_mean,
                    f.update_max, f.frame_mean, f.frame_max, f.idle_percent);
        opens.push_back(f.open_ms);
        if (f.update_mean > busiest->update_mean) busiest = &f;
        if (f.frame_max > slowest_frame->frame_max) slowest_frame = &f;
        if (f.open_ms > slowest_open->open_ms) slowest_open = &f;
    }

    std::vector<double> app_first, bare_first;
    for (int i = 0; i < (smoke ? 1 : 5); ++i) {
        app_first.push_back(first_frame_ms(argv[0], "app"));
        bare_first.push_back(first_frame_ms(argv[0], "bare"));
    }
    double app_ms = median(app_first), bare_ms = median(bare_first);

    auto name = [](const SceneFigures* f) { return std::string(f->name); };
    std::printf("\n%zu scene classes, %dx%d, offscreen software GL\n", table.size(), width, height);
    std::printf("opening to first drawn frame: median %.1f ms, slowest %.1f ms (%s)\n",
                median(opens), slowest_open->open_ms, name(slowest_open).c_str());
    std::printf("updating and batching a frame: busiest scene %.3f ms mean, %.3f ms max (%s)\n",
                busiest->update_mean, busiest->update_max, name(busiest).c_str());
    std::printf("a frame with drawing: slowest %.2f ms (%s)\n", slowest_frame->frame_max,
                name(slowest_frame).c_str());
    int still = 0;
    std::string moving;
    for (const SceneFigures& f : table) {
        if (f.still_drawn == 0)
            ++still;
        else
            moving += " " + std::string(f.name) + " " + std::to_string(f.still_drawn);
    }
    std::printf(
        "a still screen: %d scenes drew no frame of %d once running; frames drawn by the "
        "others:%s\n",
        still, still_frames, moving.c_str());
    std::vector<double> idles;
    const SceneFigures* costliest = &table.front();
    const SceneFigures* costliest_still = nullptr;
    for (const SceneFigures& f : table) {
        idles.push_back(f.idle_percent);
        if (f.idle_percent > costliest->idle_percent) costliest = &f;
        if (f.still_drawn == 0 &&
            (!costliest_still || f.idle_percent > costliest_still->idle_percent))
            costliest_still = &f;
    }
    std::printf(
        "idle cost (CPU time a second at 60 frames a second, %% of a core): the hub %.1f; "
        "median %.1f; the most %.1f (%s)",
        hub_idle, median(idles), costliest->idle_percent, name(costliest).c_str());
    if (costliest_still)
        std::printf("; of the still scenes the most %.1f (%s)", costliest_still->idle_percent,
                    name(costliest_still).c_str());
    std::printf("\n");
    std::printf("first frame: app %.1f ms, bare SDL window with GL %.1f ms, ratio %.2f\n", app_ms,
                bare_ms, bare_ms > 0 ? app_ms / bare_ms : 0);
    std::printf("resident: %.0f MB at the hub; %.0f MB before the window, the GL context %.0f MB\n",
                at_hub, before_gl, with_gl - before_gl);
    const char* ordinal[] = {"first", "second", "third"};
    for (std::size_t i = 0; i < tours.size(); ++i) {
        std::printf("resident after the %s tour %.0f MB", ordinal[i], tours[i].first);
        if (i > 0)
            std::printf(" (%+.1f %% on the first)",
                        100 * (tours[i].first - tours[0].first) / tours[0].first);
        std::printf("%s\n", tours[i].second.c_str());
    }
    std::printf("missing resources: %d\n", missing_lines);
    shell::set_host(nullptr);
    std::error_code ec;
    fs::remove_all(data, ec);
    return 0;
}
