// lirasena-drive: the real app on a virtual 60 Hz clock, with no display, sound device or
// network, played from a script on standard input. Every line it prints is tab-separated and
// starts with the virtual time and a kind. See docs/drive.md.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "app/app.hpp"
#include "engine/files.hpp"
#include "engine/http.hpp"
#include "engine/inspect.hpp"
#include "engine/log.hpp"
#include "engine/platform.hpp"
#include "engine/random.hpp"
#include "engine/renderer.hpp"
#include "engine/stage.hpp"
#include "engine/store.hpp"
#include "engine/window.hpp"

namespace fs = std::filesystem;
using namespace engine;

namespace {

// Plays a script against the app, one command to a line, and prints what happens as records.
// Virtual time moves when the driver steps the stage by whole frames of 1/60 s, so a script's pace
// does not depend on the machine. main sets up the store, files, seeds, trace sink and host before
// the script runs, and the sink and the commands print through the same function, so their records
// come out in the order they happened. A bad command ends the run with status 2 and its line
// number.
constexpr double frame = 1.0 / 60;

// Keeps a record on one line and its tabs meaningful: a field holding a, a tab and b comes out as
// a\tb, four characters.
std::string escape(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else
            out += c;
    }
    return out;
}

// One line: the time, the kind, then each field with its tabs and line breaks escaped.
void print(std::string_view kind, std::span<const std::string_view> fields) {
    std::string line;
    char time[32];
    std::snprintf(time, sizeof time, "%.2f", stage().time());
    line.append(time).append("\t").append(kind);
    for (std::string_view f : fields) line.append("\t").append(escape(f));
    std::puts(line.c_str());
}

// Lets callers write the fields in braces. The span looks into the braces' own array, which lives
// until the call is over.
void print(std::string_view kind, std::initializer_list<std::string_view> fields) {
    print(kind, std::span<const std::string_view>(fields.begin(), fields.size()));
}

// One decimal, with a bare .0 dropped: 12.04 gives 12 and 12.5 stays. A small negative such as
// -0.04 is first printed as -0.0, cut to -0 and then turned into 0, so that output does not differ
// by a meaningless sign.
std::string number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    std::string s = buf;
    if (s.size() > 2 && s.ends_with(".0")) s.resize(s.size() - 2);
    if (s == "-0") s = "0";
    return s;
}

// Carries out the script's commands. The window may be null, with --no-gl or when opening it
// failed; stepping and touching work without it, and a screenshot is refused.
class Driver {
public:
    Driver(std::unique_ptr<Window> window) : window_(std::move(window)) {}

    // A frame that a saved picture or a capture waits for is drawn, as the app would.
    void step(int frames) {
        for (int i = 0; i < frames; ++i) {
            stage().step(frame);
            if (window_ && readback_pending()) draw();
        }
    }

    // Draws the frame when something waits for it: a picture to paint, a capture.
    void draw() {
        if (window_) window_->present();
    }

    // Output is flushed first so that the records leading up to the error are out before the
    // message. As this does not return, callers may use what they have just checked without an
    // else.
    [[noreturn]] void fail(int line, const std::string& message) {
        std::fflush(stdout);
        std::fprintf(stderr, "lirasena-drive: line %d: %s\n", line, message.c_str());
        std::exit(2);
    }

    // Any word but down and move lifts the finger, so callers must pass one of the three. The
    // frame stepped afterwards lets the app see this event before the next one arrives.
    void touch(const std::string& what, Vec2 at) {
        if (what == "down")
            stage().touch_began(0, at);
        else if (what == "move")
            stage().touch_moved(0, at);
        else
            stage().touch_ended(0, at);
        step(1);
    }

    void tree() {
        // The position printed is the centre of the box, so a script can give it straight back to
        // tap.
        for (const ShownNode& s : shown_nodes()) {
            auto d = s.node->describe();
            Vec2 c = s.box.centre();
            print(d.kind, {d.what, number(c.x), number(c.y), number(s.box.size.width),
                           number(s.box.size.height)});
        }
    }

    void monkey(double seconds, std::mt19937& random) {
        Rect v = stage().visible_area();
        std::uniform_real_distribution<float> x(v.left(), v.right()), y(v.bottom(), v.top());
        std::uniform_int_distribution<int> pick(0, 99);
        // The length is counted in frames, and an action once begun is finished, so the run may go
        // past it: half a second is 30 frames, and a rest begun at frame 29 ends at 44.
        int frames = static_cast<int>(std::lround(seconds * 60));
        for (int f = 0; f < frames;) {
            int what = pick(random);
            // Braces fix the order in which x and y are drawn, which parentheses would not; the
            // same seed depends on that to give the same points.
            Vec2 p{x(random), y(random)};
            // The thresholds cut 0 to 99 into shares: 60 in 100 are taps, 20 drags, 10 two-finger
            // touches, 3 the back key and 7 a rest of a quarter of a second. Each branch must add
            // to f exactly the frames it stepped.
            if (what < 60) {  // a tap
                stage().touch_began(0, p);
                step(1);
                stage().touch_ended(0, p);
                step(1);
                f += 2;
            } else if (what < 80) {  // a drag
                stage().touch_began(0, p);
                Vec2 to{x(random), y(random)};
                for (int k = 1; k <= 8; ++k) {
                    // The float divisor matters, as k / 8 in whole numbers would stay 0 until the
                    // last move. Eight moves and the lift make the 9 frames counted below.
                    stage().touch_moved(0, p + (to - p) * (k / 8.f));
                    step(1);
                }
                stage().touch_ended(0, to);
                step(1);
                f += 9;
            } else if (what < 90) {  // a second finger while the first rests
                Vec2 q{x(random), y(random)};
                stage().touch_began(0, p);
                stage().touch_began(1, q);
                step(2);
                stage().touch_ended(1, q);
                stage().touch_ended(0, p);
                step(1);
                f += 3;
            } else if (what < 93) {  // the back key
                stage().key_pressed(Key::back);
                stage().key_released(Key::back);
                step(1);
                ++f;
            } else {
                step(15);
                f += 15;
            }
            // The back key can make the app quit, and the rest of the run would then poke at an
            // empty stage. boot is tried just when there is no scene, and the line is printed if
            // it succeeds.
            if (!stage().scene() && app::boot())
                print("log", {"monkey: the app had quit; started again"});
        }
    }

    void run(std::istream& in, std::mt19937& random) {
        std::string text;
        int line = 0;
        while (std::getline(in, text)) {
            // Blank lines and comments are counted too, so the number in an error matches the
            // script as an editor shows it.
            ++line;
            std::istringstream words(text);
            std::string command;
            if (!(words >> command) || command[0] == '#') continue;
            if (command == "boot") {
                if (!app::boot()) fail(line, "the app has no scenes to start");
            } else if (command == "open") {
                std::string name;
                words >> name;
                const app::SceneClass* c = app::find_scene_class(name);
                if (!c) fail(line, "unknown class " + name);
                // The fields are set after this and before create, so that their values are in
                // place while the scene is being built.
                app::prepare_direct_open();
                std::string field;
                while (words >> field) {
                    auto eq = field.find('=');
                    if (eq == std::string::npos) fail(line, "expected FIELD=N, not " + field);
                    int value = 0;
                    try {
                        // stoi throws both for text without a number and for one too large for an
                        // int; either ends the run as a script error.
                        value = std::stoi(field.substr(eq + 1));
                    } catch (...) {
                        fail(line, "expected a whole number in " + field);
                    }
                    if (!app::set_field(field.substr(0, eq), value))
                        fail(line, "unknown field " + field.substr(0, eq));
                }
                auto scene = c->create();
                if (!scene) fail(line, "class " + name + " made no scene");
                // The old scene is ended once the new one exists. No frame is stepped here; the
                // next command that takes time shows the first one.
                stage().end();
                stage().run(scene);
            } else if (command == "wait") {
                double seconds = 0;
                if (!(words >> seconds) || seconds < 0) fail(line, "wait takes seconds");
                // Rounded to the nearest frame: 0.02 s is 1.2 frames and steps 1, while 0.005 s is
                // 0.3 and steps none.
                step(static_cast<int>(std::lround(seconds * 60)));
            } else if (command == "tap" || command == "down" || command == "move" ||
                       command == "up") {
                std::string first;
                words >> first;
                float px = 0, py = 0;
                std::istringstream maybe(first);
                // Coordinates need a first word that is a number to its end and a second number
                // after it. 640 360 passes; 12_a.png stops at the underscore, so it is looked up
                // as a picture's name.
                bool numeric =
                    static_cast<bool>(maybe >> px) && maybe.eof() && static_cast<bool>(words >> py);
                Vec2 at{px, py};
                if (!numeric) {
                    if (command != "tap") fail(line, command + " takes X Y");
                    // Held in a variable because hit points at one of its entries and is read
                    // after the search.
                    auto shown = shown_nodes();
                    const ShownNode* hit = find_shown(shown, first);
                    if (!hit) fail(line, "no shown node has the picture " + first);
                    at = hit->box.centre();
                }
                if (command == "tap") {
                    touch("down", at);
                    touch("up", at);
                } else {
                    touch(command, at);
                }
            } else if (command == "back") {
                stage().key_pressed(Key::back);
                stage().key_released(Key::back);
                step(1);
            } else if (command == "type") {
                std::string rest;
                std::getline(words, rest);
                // Just the one space that parts the command from its text is dropped; further
                // spaces are typed. The line break goes in as an input of its own, to finish the
                // entry.
                if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
                stage().text_input(rest);
                stage().text_input("\n");
                step(1);
            } else if (command == "set") {
                std::string key, value;
                words >> key;
                std::getline(words, value);
                if (!value.empty() && value[0] == ' ') value.erase(0, 1);
                if (key.empty()) fail(line, "set takes KEY VALUE");
                // The value's look decides its stored type: true is a bool, 12 an int, and 12a a
                // string because strtol stops at the a. An empty value would also leave end at the
                // terminator, so it is tested for and kept as a string.
                if (value == "true" || value == "false") {
                    store().set_bool(key, value == "true");
                } else {
                    char* end = nullptr;
                    long n = std::strtol(value.c_str(), &end, 10);
                    if (!value.empty() && *end == '\0')
                        store().set_int(key, static_cast<int>(n));
                    else
                        store().set_string(key, value);
                }
            } else if (command == "get") {
                std::string key;
                words >> key;
                // A key that is not in the store prints as 0, the same as one holding 0.
                auto raw = store().get_raw(key);
                print("value", {key, raw ? *raw : "0"});
            } else if (command == "tree") {
                tree();
            } else if (command == "shot") {
                std::string file;
                words >> file;
                if (!window_) fail(line, "no GL here: cannot take a screenshot");
                // Stepping draws just when a readback is pending, so the window may still hold an
                // older frame until this.
                draw();
                if (!window_->capture().save_png(file)) fail(line, "cannot write " + file);
            } else if (command == "monkey") {
                double seconds = 0;
                if (!(words >> seconds)) fail(line, "monkey takes seconds");
                // The generator is passed by reference, so a second monkey command goes on with
                // the sequence and does not repeat the first.
                monkey(seconds, random);
            } else if (command == "scenes") {
                for (const app::SceneClass& c : app::scene_classes()) print("class", {c.name});
            } else {
                fail(line, "unknown command " + command);
            }
            // Output to a pipe is held back in a buffer, so without this a program that waits for
            // each command's answer could wait forever.
            std::fflush(stdout);
        }
    }

private:
    std::unique_ptr<Window> window_;
};

}  // namespace

int main(int argc, char** argv) {
    int width = 1280, height = 720;
    std::uint32_t seed = 1;
    fs::path data;
    bool gl = true;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--size" && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%dx%d", &width, &height) != 2 || width < 64 ||
                height < 64) {
                std::fprintf(stderr, "lirasena-drive: --size takes WIDTHxHEIGHT\n");
                return 2;
            }
        } else if (a == "--seed" && i + 1 < argc) {
            seed = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        } else if (a == "--data" && i + 1 < argc) {
            data = argv[++i];
        } else if (a == "--no-gl") {
            gl = false;
        } else if (a == "--help" || a == "-h") {
            std::puts(
                "usage: lirasena-drive [--size 1280x720] [--seed N] [--data DIR] [--no-gl] < "
                "script");
            return 0;
        } else {
            std::fprintf(stderr, "lirasena-drive: unknown option %s (try --help)\n", a.c_str());
            return 2;
        }
    }
    if (data.empty()) {
        // The process number keeps runs at the same moment out of each other's store; --data lets
        // a later run pick up what an earlier one saved.
        data = fs::temp_directory_path() / ("lirasena-drive-" + std::to_string(::getpid()));
    }
    fs::create_directories(data);
    open_shared_store(data / "lirasena.db");
    files().set_writable_path(data / "files");
    fs::path exe = fs::canonical("/proc/self/exe").parent_path();
    files().add_search_path(exe.parent_path() / "res");
    seed_random(seed);
    Http::set_loopback_only(true);
    // A script may point the parents' tab at a server of its own on this machine.
    if (const char* shop = std::getenv(app::shop_server_variable);
        shop && *shop && !app::use_shop_server(shop)) {
        std::fprintf(stderr, "lirasena-drive: %s must begin http:// or https://\n",
                     app::shop_server_variable);
        return 2;
    }
    // Separate from the generator seeded above, though from the same number, so that how often the
    // app draws a number does not shift the monkey's choices.
    std::mt19937 monkey_random(seed);
    // A traced text may hold several fields (a message's title and text, a host call and its
    // argument), separated by tabs.
    set_trace_sink([](std::string_view kind, std::string_view text) {
        std::vector<std::string_view> fields;
        // The text is split before print escapes the tabs away. Text without a tab gives one
        // field, even when empty, and a tab at the end gives an empty last field. The views point
        // into text and are printed before the sink returns.
        for (size_t at = 0;;) {
            size_t tab = text.find('\t', at);
            fields.push_back(text.substr(at, tab == std::string_view::npos ? tab : tab - at));
            if (tab == std::string_view::npos) break;
            at = tab + 1;
        }
        print(kind, fields);
    });
    app::StandInHost host(exe.parent_path() / "res", true);
    shell::set_host(&host);
    // A message box is printed and dismissed at once; the app's end ends the run.
    set_platform({});
    stage().set_screen_size(width, height);

    // Without GL (--no-gl) everything but screenshots works the same, and a leak check is not
    // misled by the GL driver's own allocations.
    std::string error = "GL is off";
    std::unique_ptr<Window> window;
    if (gl) window = Window::open({.width = width, .height = height, .offscreen = true}, &error);
    // A failed window is reported and the run goes on; a script that asks for a shot fails at that
    // line.
    if (!window && gl)
        std::fprintf(stderr, "lirasena-drive: %s; screenshots are off\n", error.c_str());
    Driver driver(std::move(window));
    driver.run(std::cin, monkey_random);
    // As the shell holds the host's address, the scene is ended first and the pointer cleared
    // before the host is destroyed.
    stage().end();
    shell::set_host(nullptr);
    return 0;
}
