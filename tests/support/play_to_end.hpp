// Games played to their end through touches, as a child plays them: the right answer read off
// the screen and the trace (the name said, the sum logged, the piece's own box), a wrong one on
// the way where the game answers it with its own show, and the result or end panel at the end.
// The scene tests that play a game and the layout check both use these, so the way to a win is
// written once. A way calls `look` at each state worth seeing: the wrong answer's show, a right
// answer's, a level up, the end.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "action_games/match_board.hpp"
#include "app/app.hpp"
#include "catalog/flashcards.hpp"
#include "catalog/quiz_games.hpp"
#include "catalog/tracing.hpp"
#include "engine/button.hpp"
#include "engine/files.hpp"
#include "engine/image.hpp"
#include "engine/inspect.hpp"
#include "engine/label.hpp"
#include "engine/random.hpp"
#include "engine/sprite.hpp"
#include "engine/stage.hpp"
#include "engine/store.hpp"
#include "lessons/belajar_menulis.hpp"
#include "shell/globals.hpp"
#include "support/app_fixture.hpp"

namespace test::play {

using Look = std::function<void(const std::string& state)>;
using Trace = std::vector<TraceLine>;

inline void wait(double seconds) {
    const int frames = static_cast<int>(seconds * 60 + 0.5);
    for (int i = 0; i < frames; ++i) engine::stage().step(1.0 / 60);
}
inline void tap(engine::Vec2 at) {
    engine::stage().touch_began(0, at);
    wait(1.0 / 60);
    engine::stage().touch_ended(0, at);
    wait(1.0 / 60);
}
inline void drag(engine::Vec2 from, engine::Vec2 to, int steps = 6) {
    engine::stage().touch_began(0, from);
    wait(1.0 / 60);
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        engine::stage().touch_moved(0, from + (to - from) * t);
        wait(1.0 / 60);
    }
    engine::stage().touch_ended(0, to);
    wait(1.0 / 60);
}
// Opens a scene as after a hub visit with the pack installed.
inline void open_scene(shell::SceneId id) {
    app::prepare_direct_open();
    auto scene = app::create_scene(id);
    ASSERT_TRUE(scene) << "no scene for id " << static_cast<int>(id);
    engine::stage().end();
    engine::stage().run(scene);
}

// Every shown picture whose path starts with `prefix`, in drawing order.
inline std::vector<engine::ShownNode> shown_with(std::string_view prefix) {
    std::vector<engine::ShownNode> out;
    for (const auto& s : engine::shown_nodes()) {
        auto d = s.node->describe();
        if (d.kind == std::string_view("picture") && d.what.starts_with(prefix)) out.push_back(s);
    }
    return out;
}
inline bool shows(std::string_view what) {
    auto shown = engine::shown_nodes();
    return engine::find_shown(shown, what) != nullptr;
}
inline bool tap_shown(std::string_view what) {
    auto shown = engine::shown_nodes();
    const engine::ShownNode* hit = engine::find_shown(shown, what);
    if (!hit) return false;
    tap(hit->box.centre());
    return true;
}
// Each of the two, then the seconds given the screen to settle.
inline void open_scene(shell::SceneId id, double settle) {
    open_scene(id);
    wait(settle);
}
inline bool tap_shown(std::string_view what, double settle) {
    bool hit = tap_shown(what);
    wait(settle);
    return hit;
}
// Waits, a second at a time, until `what` shows; false if it has not after `seconds`.
inline bool wait_until_shown(std::string_view what, double seconds) {
    for (double t = 0; t < seconds && !shows(what); t += 1) wait(1);
    return shows(what);
}
// The last traced text of `kind` that starts with `prefix`, without the prefix; empty if none.
inline std::string last_traced(const Trace& lines, std::string_view kind, std::string_view prefix) {
    for (auto it = lines.rbegin(); it != lines.rend(); ++it)
        if (it->kind == kind && it->text.starts_with(prefix)) return it->text.substr(prefix.size());
    return {};
}
// The picture of the first child sprite of `node` other than `skip`: a card's, a box's content.
inline std::string content_of(const engine::Node* node, const engine::Node* skip = nullptr) {
    for (const auto& c : node->children())
        if (c.get() != skip && dynamic_cast<const engine::Sprite*>(c.get()))
            return std::string(c->describe().what);
    return {};
}
inline std::string text_of(const engine::Node* node) {
    for (const auto& c : node->children())
        if (auto* l = dynamic_cast<const engine::Label*>(c.get())) return l->text();
    return {};
}
// "12" of "buah/belajar/objek/12.png" or "sfx/voice/buah/12.mp3".
inline std::string item_of(const std::string& path) {
    const auto slash = path.rfind('/'), dot = path.rfind('.');
    return path.substr(slash + 1, dot - slash - 1);
}

// ---- The picture quiz: the name is said, the named picture of three is tapped.

// Plays one question from its start; returns the box tapped. The answer's icon shows then.
inline engine::Rect picture_quiz_answer(const Trace& lines, const std::string& folder, bool right) {
    wait(3.2);
    const std::string n = item_of(last_traced(lines, "sound", "sfx/voice/" + folder + "/"));
    const std::string named = folder + "/belajar/objek/" + n + ".png";
    std::map<std::string, engine::Rect> pictures;
    for (const auto& s : shown_with(folder + "/belajar/objek/"))
        pictures[std::string(s.node->describe().what)] = s.box;
    EXPECT_EQ(pictures.size(), 3u) << "three pictures to choose from";
    std::string pick = named;
    if (!right)
        for (auto& [p, box] : pictures)
            if (p != named) pick = p;
    const engine::Rect box = pictures[pick];
    tap(box.centre());
    return box;
}

// ---- Spoken sums: the sum is said, the fish with its result is tapped.

// Waits through the beats and the fishes' swim, taps the fish with the result (or another) and
// returns the number that was right.
inline std::string spoken_sum_answer(const Trace& lines, bool right) {
    wait(16.1);
    const int r = std::stoi(last_traced(lines, "log", "jwb_benar_is "));
    std::vector<std::string> xs;
    for (const auto& l : lines)
        if (l.kind == "log" && l.text.starts_with("x ")) xs.push_back(l.text.substr(2));
    EXPECT_GE(xs.size(), 3u);
    if (xs.size() < 3) return {};
    const size_t first = xs.size() - 3;
    tap_shown("game/mtk/0/number/" + xs[first + size_t(right ? r : (r + 1) % 3)] + ".png");
    return xs[first + size_t(r)];
}

// ---- Number comparison: one of three words for the two piles.

inline constexpr const char* comparison_words[] = {"kurang", "lebih", "sama"};
// Taps the right word for the piles shown (or another); returns the right one's index.
inline int comparison_answer(const Trace& lines, bool right) {
    wait(1.2);  // the words can be tapped while their bubbles still rise
    const int answer = std::stoi(last_traced(lines, "log", "jawaban benar : "));
    tap_shown("perbandingan/" + std::string(comparison_words[right ? answer : (answer + 1) % 3]) +
              ".png");
    return answer;
}

// ---- Memory cards.

struct MemoryCard {
    engine::Vec2 at;
    std::string picture;
};
// The face-down cards on screen with what each hides.
inline std::vector<MemoryCard> memory_closed_cards() {
    std::vector<MemoryCard> out;
    for (const char* art : {"game/memory/card_close.png", "game/memory/card_close_2.png"})
        for (const auto& s : engine::shown_nodes())
            if (s.node->describe().what == std::string_view(art))
                out.push_back({s.box.centre(), content_of(s.node->parent(), s.node)});
    return out;
}
// The face-down cards by the picture each pair hides.
inline std::map<std::string, std::vector<engine::Vec2>> memory_pairs() {
    std::map<std::string, std::vector<engine::Vec2>> by_picture;
    for (const MemoryCard& c : memory_closed_cards()) by_picture[c.picture].push_back(c.at);
    return by_picture;
}
// Turns every pair of the deal shown, one pair after the other.
inline void memory_turn_pairs() {
    for (auto& [picture, at] : memory_pairs())
        if (at.size() == 2) {
            tap(at[0]);
            tap(at[1]);
        }
}

// ---- Name matching: each name plate dragged onto its fruit.

struct Placed {
    engine::Vec2 at;
    std::string what;  // a plate's name, a box's picture
};
inline std::vector<Placed> matching_plates() {
    std::vector<Placed> out;
    for (const auto& s : shown_with("game/game_pasang/kotak_jawaban.png"))
        out.push_back({s.box.centre(), text_of(s.node)});
    return out;
}
inline std::vector<Placed> matching_boxes() {
    std::vector<Placed> out;
    for (const auto& s : shown_with("game/game_pasang/kotak_soal.png"))
        out.push_back({s.box.centre(), content_of(s.node)});
    return out;
}
// The fruit's picture by its name, as the flashcards number them.
inline std::string fruit_picture(const std::string& name) {
    const auto& names = catalog::fruit.names;
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return "buah/belajar/objek/" + std::to_string(i) + ".png";
    return "?";
}
// Drops every plate shown on its own fruit.
inline void matching_place_all() {
    std::map<std::string, engine::Vec2> box_of;
    for (const Placed& b : matching_boxes()) box_of[b.what] = b.at;
    for (const Placed& p : matching_plates())
        if (box_of.count(fruit_picture(p.what))) drag(p.at, box_of[fruit_picture(p.what)], 2);
}

// ---- Spell the word: the letters of the word in the box tapped in order.

// The word asked, read from the picture in the box.
inline const catalog::SpellingWord* spelling_asked() {
    auto box = shown_with("game/game_eja/box.png");
    if (box.size() != 1) return nullptr;
    const std::string picture = content_of(box[0].node);
    for (const auto& w : catalog::spelling_words)
        if (picture == std::string(w.folder) + "/belajar/objek/" + std::to_string(w.item) + ".png")
            return &w;
    return nullptr;
}
inline std::string spelling_letter(char c) {
    return std::string("game/game_eja/huruf_kecil/") + c + ".png";
}
// Where each letter of `word` lies in the tray now, a pair for each shown tile.
inline std::vector<std::pair<char, engine::Vec2>> spelling_tray(const std::string& word) {
    std::vector<std::pair<char, engine::Vec2>> tray;
    for (char c : std::set<char>(word.begin(), word.end()))
        for (const auto& s : shown_with(spelling_letter(c))) tray.push_back({c, s.box.centre()});
    return tray;
}
// Taps the word's letters in order; returns the taps made.
inline int spelling_tap_word(const std::string& word) {
    auto tray = spelling_tray(word);
    int taps = 0;
    for (char c : word)
        for (auto& [t, at] : tray)
            if (t == c) {
                tap(at);
                t = 0;  // used
                ++taps;
                break;
            }
    return taps;
}

// ---- The picture puzzles: each piece dragged onto its own box.

// The listening puzzle: a touch on a speaker says its item; it is dropped on the box whose
// picture is that item (or on another first, `with_wrong`). Returns the wrong drops made.
inline int listening_puzzle_solve(const Trace& lines, const std::string& folder, bool with_wrong) {
    int wrong = 0;
    for (int piece = 0; piece < 3; ++piece) {
        auto speakers = shown_with("game/game_puzzle_suara/b_voice.png");
        auto boxes = shown_with("game/game_puzzle_suara/kotak_soal.png");
        if (boxes.empty()) return wrong;
        // The speakers still below the boxes are the ones not placed yet.
        std::vector<engine::ShownNode> loose;
        for (auto& s : speakers)
            if (s.box.centre().y < boxes[0].box.bottom()) loose.push_back(s);
        EXPECT_EQ(loose.size(), size_t(3 - piece));
        if (loose.empty()) return wrong;
        const engine::Vec2 at = loose[0].box.centre();
        engine::stage().touch_began(0, at);
        wait(1.0 / 60);
        const std::string item = item_of(last_traced(lines, "sound", ""));
        engine::stage().touch_ended(0, at);
        wait(1.1);
        const engine::ShownNode* own = nullptr;
        const engine::ShownNode* other = nullptr;
        for (auto& b : boxes) {
            bool mine = false;
            for (auto& p : shown_with(folder))
                if (b.box.contains(p.box.centre()) &&
                    item_of(std::string(p.node->describe().what)) == item)
                    mine = true;
            (mine ? own : other) = &b;
        }
        EXPECT_TRUE(own) << "no box shows item " << item;
        if (!own) return wrong;
        if (with_wrong && other) {
            drag(at, other->box.centre());
            wait(1.1);
            ++wrong;
        }
        drag(at, own->box.centre());
        wait(1.1);
    }
    return wrong;
}
// The shadow puzzle: the piece is the rightmost coloured picture, its shadow the black one of
// the same picture. Returns the wrong drops made.
inline int shadow_puzzle_solve(const std::string& folder, bool with_wrong) {
    int wrong = 0;
    for (int n = 0; n < 3; ++n) {
        auto shown = shown_with(folder);
        if (shown.empty()) return wrong;
        auto piece = *std::max_element(shown.begin(), shown.end(), [](auto& a, auto& b) {
            return a.box.centre().x < b.box.centre().x;
        });
        const std::string_view want = piece.node->describe().what;
        const engine::ShownNode* own = nullptr;
        const engine::ShownNode* other = nullptr;
        for (auto& s : shown) {
            if (s.node == piece.node || s.node->color() != engine::Color::black()) continue;
            (s.node->describe().what == want ? own : other) = &s;
        }
        EXPECT_TRUE(own);
        if (!own) return wrong;
        if (with_wrong && other) {
            drag(piece.box.centre(), other->box.centre());
            wait(1.1);
            ++wrong;
        }
        drag(piece.box.centre(), own->box.centre());
        wait(0.2);
    }
    return wrong;
}

// ---- The prayer quiz: the icon of the prayer being recited.

inline std::string recited_prayer_icon(const Trace& lines) {
    const std::string voice = last_traced(lines, "sound", "sfx/voice/doa_doa/arb/");
    return voice.empty() ? "" : "doa_doa/icon/" + item_of(voice) + ".png";
}

// ---- The fruit shop: every fruit in the basket that the order shows.

// The fruit the order bar shows.
inline std::string shopping_target() {
    const auto bar = shown_with("game/belanja_buah/bar_icon.png");
    for (const auto& f : shown_with("buah/belajar/objek/"))
        if (!bar.empty() && bar[0].box.contains(f.box.centre()))
            return std::string(f.node->describe().what);
    return {};
}
// Taps every fruit in the basket that the order asks for; returns how many.
inline int shopping_pick_all() {
    const std::string wanted = shopping_target();
    const auto basket = shown_with("game/belanja_buah/keranjang.png");
    int picked = 0;
    for (const auto& f : shown_with(wanted))
        if (!wanted.empty() && !basket.empty() && basket[0].box.contains(f.box.centre())) {
            tap(f.box.centre());
            ++picked;
        }
    return picked;
}

// ---- The ice-cream shop: what the customer's bubble asks for, step by step.

inline const std::string ice_cream_dir = "game/game_eskrim/";
// What the bubble asks for now: its one picture among the order's pictures.
inline std::string ice_cream_wanted() {
    const auto bubbles = shown_with(ice_cream_dir + "alas_dialog.png");
    for (const auto& s : shown_with(ice_cream_dir)) {
        const std::string p(s.node->describe().what);
        const std::string name = p.substr(ice_cream_dir.size());
        if (!name.starts_with("s_") && !name.starts_with("btl_") && !name.starts_with("buah_"))
            continue;
        for (const auto& b : bubbles)
            if (b.box.contains(s.box.centre())) return p;
    }
    return {};
}
// Serves the customer at the counter: the flavour's scoop, then each topping the bubble shows.
// With `mistake`, the other scoop first. False when the bubble asks for no flavour.
inline bool ice_cream_serve(bool mistake) {
    wait(1.2);
    std::string order = ice_cream_wanted();
    if (!order.starts_with(ice_cream_dir + "s_")) return false;
    const char flavour = order[order.size() - 5];
    if (mistake) {
        tap_shown(ice_cream_dir + "centong_" + (flavour == '0' ? '1' : '0') + ".png", 1);
    }
    tap_shown(ice_cream_dir + "centong_" + flavour + ".png", 1.6);
    for (int step = 0; step < 3; ++step) {
        order = ice_cream_wanted();
        if (order.empty() || order.starts_with(ice_cream_dir + "s_")) break;
        tap_shown(order, order.find("buah_") != std::string::npos ? 1.5 : 5);
    }
    return true;
}

// ---- The piano: the lit key of a lesson, and a white key's place.

inline constexpr int piano_white_keys = 8;
inline const engine::Sprite* piano_white_sprite(int i) {
    auto shown = engine::shown_nodes();
    auto* n = engine::find_shown(shown, "asset_piano/all/piano/" + std::to_string(i) + ".png");
    return n ? static_cast<const engine::Sprite*>(n->node) : nullptr;
}
// White key i, low on the key where no black key covers it.
inline engine::Vec2 piano_white_key(int i) {
    auto shown = engine::shown_nodes();
    auto* n = engine::find_shown(shown, "asset_piano/all/piano/" + std::to_string(i) + ".png");
    EXPECT_TRUE(n);
    return n ? engine::Vec2{n->box.centre().x, n->box.bottom() + 40} : engine::Vec2{};
}
// Twenty kept melodies, slots 0 to 19: the recorder's memory is full.
inline void piano_memory_full() {
    engine::store().set_int("total_data_direcord", 20);
    engine::store().set_int("last_recordss", 20);
    for (int i = 0; i < 20; ++i) engine::store().set_bool("ada_rec_" + std::to_string(i), true);
}
// The key a lesson lights for its next note, or -1.
inline int piano_lit_key() {
    for (int i = 0; i < piano_white_keys; ++i)
        if (piano_white_sprite(i) && piano_white_sprite(i)->opacity() == 100) return i;
    return -1;
}

// ---- The gallery: a saved picture of one colour, as a drawing or colouring leaves it.

inline void save_gallery_picture(const std::string& name, engine::Color c) {
    std::filesystem::create_directories(engine::files().writable_path());
    engine::Image image(320, 180);
    for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 320; ++x) image.set_pixel(x, y, c);
    ASSERT_TRUE(image.save_png(engine::files().writable_path() / name));
}

// ---- Tracing: a finger along a stroke's middle line, read from the glyph's own strokes.

// A finger down at stroke k's start, along its middle line in short steps, and up; with
// `share` below 1 it lifts that part of the way along.
inline void trace_stroke(const lessons::belajar_menulis& scene, int g, int k, float share = 1) {
    const auto line = catalog::stroke_line(catalog::tracing_glyphs()[g].strokes[size_t(k)]);
    auto world = [&](catalog::TracePoint p) { return scene.outline()->to_world_space({p.x, p.y}); };
    float total = 0;
    for (size_t i = 1; i < line.size(); ++i)
        total += std::hypot(line[i].x - line[i - 1].x, line[i].y - line[i - 1].y);
    engine::stage().touch_began(0, world(line.front()));
    engine::stage().touch_moved(0, world(line.front()));
    float walked = 0;
    for (size_t i = 1; i < line.size() && walked < total * share; ++i) {
        const catalog::TracePoint a = line[i - 1], b = line[i];
        const float seg = std::hypot(b.x - a.x, b.y - a.y);
        const int steps = std::max(1, static_cast<int>(seg / 12));
        for (int s = 1; s <= steps; ++s) {
            const float t = float(s) / float(steps);
            engine::stage().touch_moved(0, world({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}));
        }
        walked += seg;
    }
    engine::stage().touch_ended(0, world(line.back()));
    wait(1.0 / 60);
}

// ---- Match three: the board read off the fruit on screen into the game's own rules.

inline constexpr const char* match_kinds[] = {
    "", "a_buah/2.png", "a_buah/11.png", "a_buah/24.png", "a_buah/23.png", "a_buah/17.png"};
struct MatchScreen {
    action_games::MatchBoard board{8, 3};
    engine::Vec2 origin;  // the bottom-left corner of cell (0, 0), scene points
    [[nodiscard]] engine::Vec2 centre(action_games::Cell c) const {
        return origin + engine::Vec2{130.0f * c.x + 58, 130.0f * c.y + 58};
    }
};
// The board as the fruit on screen show it.
inline MatchScreen match_read_board() {
    MatchScreen s;
    auto fruit = shown_with("a_buah/");
    EXPECT_EQ(fruit.size(), 24u);
    float left = 1e9f, bottom = 1e9f;
    for (const auto& f : fruit) {
        left = std::min(left, f.box.left());
        bottom = std::min(bottom, f.box.bottom());
    }
    s.origin = {left, bottom};
    for (const auto& f : fruit) {
        const action_games::Cell c{static_cast<int>(std::lround((f.box.left() - left) / 130)),
                                   static_cast<int>(std::lround((f.box.bottom() - bottom) / 130))};
        int kind = 0;
        for (int k = 1; k <= 5; ++k)
            if (f.node->describe().what == match_kinds[k]) kind = k;
        s.board.set(c, kind);
    }
    return s;
}

}  // namespace test::play
