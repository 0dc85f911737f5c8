// The songs' art and music: for each song its title card, its lyric lines (letters with a
// clear inside over a face that the sweeping highlight fills), its music from our own score,
// cut to the song's schedule, and its animated stage with every animation its schedule names.
// The end panel and the highlight are shared by all twelve.
//
// The stages are drawn on the 1610 x 1023 design area; what they animate stays between
// y = 170 and y = 720, inside the 20:9 band and below the lyric line at the top. The two that
// the scene scales down to the screen's width are drawn larger, so that they still cover it.
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "catalog/songs.hpp"
#include "packer/kit/animation.hpp"
#include "packer/kit/audio.hpp"
#include "packer/kit/drawing.hpp"
#include "packer/kit/hash.hpp"
#include "packer/kit/palette.hpp"
#include "packer/kit/picture.hpp"
#include "packer/kit/score.hpp"
#include "packer/kit/ui.hpp"
#include "packer/kit/word.hpp"

namespace {

using namespace pack;

// Key times are written in frames at this rate, many as plain numbers: 60 is the last frame of a
// two-second animation. Another rate would change the lengths that animation() works out but leave
// those numbers behind.
constexpr int kFps = 30;
// Wider than the 1610 stage: backdrop() centres it, so 345 units hang over on either side, (2300 -
// 1610) / 2. The height is the design area's own.
constexpr double kBackW = 2300, kBackH = 1023;
// The stages the scene scales to the screen's width shrink to 0.85 on a 5:4 screen; their
// backdrop, at this scale, still covers its whole height.
constexpr double kScaledBackdrop = 1.2;

// ---- The shared pieces.

Make end_title() {
    // The word's box runs from x = 110 to 450, exactly the gap between the two stars, so changing
    // a star's size or place means changing the box too.
    Drawing d(560, 170);
    d.icon("noto:star", {0, 30, 110, 110});
    d.icon("noto:star", {450, 30, 110, 110});
    WordStyle style{.font = "font/ravo.otf",
                    .size = 96,
                    .fill = palette::sunny,
                    .outline = palette::lagu.darker(0.35),
                    .outline_width = 8};
    d.text("Hore!", style, {110, 0, 340, 170});
    return d.make();
}

// The highlight: warm colour, soft at its leading (right) edge, wide enough to cover a whole
// line wherever the sweep has got to.
Make highlight() {
    return picture(
        2600, 160, {},
        [](cairo_t* cr) {
            cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 2600, 0);
            // Stops are fractions of the 2600 width. The colour stays opaque up to 0.985, about x
            // = 2561, and only the last 39 units fade to nothing; that is the soft edge. The
            // pattern can be destroyed after the fill because cairo's context holds its own
            // reference.
            cairo_pattern_add_color_stop_rgba(g, 0, 1.0, 0.42, 0.0, 1);
            cairo_pattern_add_color_stop_rgba(g, 0.9, 1.0, 0.6, 0.1, 1);
            cairo_pattern_add_color_stop_rgba(g, 0.985, 1.0, 0.85, 0.2, 1);
            cairo_pattern_add_color_stop_rgba(g, 1, 1.0, 0.85, 0.2, 0);
            cairo_rectangle(cr, 0, 0, 2600, 160);
            cairo_set_source(cr, g);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
        },
        "song highlight 2600x160 orange");
}

// The recipe calls this twice for every lyric line, once for the rim and once for the face. Only
// the ink differs, so that the two pictures share font, size and width limit and can lie exactly
// over one another.
WordStyle lyric_style(Ink ink) {
    return {.font = "font/fredoka.ttf",
            .size = 74,
            .fill = palette::white,
            .outline = palette::lagu.darker(0.45),
            .outline_width = 7,
            .max_width = 1500,
            .ink = ink};
}

// ---- Stages.

struct Stage {
    std::string dir;  // where its pictures go
    // A stage is built in a fixed order: backdrop and actors first, then the animations, which
    // read the actors' resting places, and settle() last, since it fills in tracks only for the
    // nodes and animations that exist by then.
    Scene scene;
    // Zero for a 1610 x 1023 stage. For a 1780 x 1130 one they are half the surplus: (1780 - 1610)
    // / 2 = 85 and (1130 - 1023) / 2 = 53.5, taken as 53.
    double dx = 0, dy = 0;  // the design area's corner inside a larger stage

    // Turns design coordinates into scene coordinates. actor() applies it to every position it is
    // given, but a point written straight into a position track does not pass through here.
    Point at(double x, double y) const { return {x + dx, y + dy}; }

    // Centred on the scene itself rather than placed with at(), so the picture spreads evenly past
    // all edges whatever dx and dy are.
    void backdrop(const std::string& name, Make make, double scale = 1) {
        auto s =
            sprite(name, dir + name + ".png", std::move(make), {scene.width / 2, scene.height / 2});
        s.scale = {scale, scale};
        scene.nodes.push_back(s);
    }
    // An icon, our own SVG or another recipe's picture (`make` empty) as an actor.
    SceneNode& actor(const std::string& name, std::optional<Make> make, Point pos,
                     const std::string& picture = {}) {
        // The caller gets a reference into the vector, which the next push_back may move. Set
        // whatever the node needs (scale, opacity, children) before adding another actor, as the
        // stages below do.
        scene.nodes.push_back(sprite(name, picture.empty() ? dir + name + ".png" : picture,
                                     std::move(make), at(pos.x, pos.y)));
        return scene.nodes.back();
    }
    SceneNode& icon(const std::string& name, const std::string& icon, Point pos, int side) {
        return actor(name, icon_picture(icon, side, side), pos);
    }
    // Searches the top-level nodes alone, so children such as the train's riders are not found
    // here. A misspelt name throws while the stage is being built.
    const SceneNode& node(const std::string& name) const {
        for (auto& n : scene.nodes)
            if (n.name == name) return n;
        throw Error("the stage has no " + name);
    }
    // In scene coordinates, with dx and dy already added; a key made from it must not add them
    // again.
    Point rest(const std::string& name) const { return node(name).pos; }

    // Takes seconds and stores frames: 4 becomes 120. As with actor(), the reference lasts only
    // until the next call, so finish one animation's tracks before starting another.
    Animation& animation(const std::string& name, double seconds) {
        scene.animations.push_back({name, seconds * kFps, {}});
        return scene.animations.back();
    }
    // Every animation says where each actor stands, how large, turned and seen it is, so that
    // switching animations never leaves an actor as another animation left it.
    void settle() {
        // Every animation is paired with every top-level node. In bangun_pagi, for example, anim_0
        // never mentions the numbers, so each of them gets a scale track holding its resting 0 and
        // stays unseen there.
        for (auto& a : scene.animations)
            for (auto& n : scene.nodes) {
                // Finds out whether the stage has already given this node this property. Such a
                // track is left untouched; only the gaps are filled with the node's resting value.
                auto has = [&](const char* p) {
                    for (auto& t : a.tracks)
                        if (t.node == n.name && t.property == p) return true;
                    return false;
                };
                if (!has("position")) a.track(n.name, "position").key(0, n.pos);
                if (!has("scale")) a.track(n.name, "scale").key(0, n.scale);
                if (!has("rotation")) a.track(n.name, "rotation").key(0, n.rotation);
                if (!has("opacity")) a.track(n.name, "opacity").key(0, n.opacity);
                // Tracks hold numbers, so visibility is written as 1 or 0.
                if (!has("visible")) a.track(n.name, "visible").key(0, n.visible ? 1 : 0);
            }
    }
};

double frames(const Animation& a) { return a.length; }

// Up and down about the actor's rest place, `laps` times over the animation; `flip` starts
// it downwards, so that neighbours move apart.
void bob(Animation& a, const Stage& st, const std::string& n, double dy, int laps,
         bool flip = false) {
    // The resting place is read from the node, so the actor's place must be final before this is
    // called. Stage y grows upwards: a positive dy rises first.
    Point r = st.rest(n);
    if (flip) dy = -dy;
    double lap = frames(a) / laps;
    auto& t = a.track(n, "position");
    // The easing named on a key shapes the move from that key to the next one, which is why the
    // last key of a track needs none.
    t.key(0, r, "sine_in_out");
    // Only the peaks are keyed, at a quarter and three quarters of each lap. With 120 frames and
    // two laps the keys fall at 0, 15, 45, 75, 105 and 120. The first and last are both the
    // resting place, so a repeat joins up without a jump.
    for (int i = 0; i < laps; ++i) {
        t.key(i * lap + lap * 0.25, Point{r.x, r.y + dy}, "sine_in_out");
        t.key(i * lap + lap * 0.75, Point{r.x, r.y - dy}, "sine_in_out");
    }
    t.key(frames(a), r);
}

void sway(Animation& a, const std::string& n, double degrees, int laps) {
    // Same timing as bob(), but the angles are measured from 0 and not from the node's resting
    // rotation. Negative degrees begin the swing the other way, which sets two neighbours against
    // each other.
    double lap = frames(a) / laps;
    auto& t = a.track(n, "rotation");
    t.key(0, 0, "sine_in_out");
    for (int i = 0; i < laps; ++i) {
        t.key(i * lap + lap * 0.25, degrees, "sine_in_out");
        t.key(i * lap + lap * 0.75, -degrees, "sine_in_out");
    }
    t.key(frames(a), 0);
}

void pulse(Animation& a, const std::string& n, double from, double to, int laps, double start = 0) {
    // The laps share what is left after start. With 60 frames, two laps and no start, the peaks
    // fall at 15 and 45 and the size is back at its first value at 30 and 60.
    double lap = (frames(a) - start) / laps;
    auto& t = a.track(n, "scale");
    t.key(0, from);
    // Holds the first size until the laps begin. With start at 0 this key would fall on the same
    // frame as the one before it, so it is left out.
    if (start > 0) t.key(start, from, "sine_in_out");
    for (int i = 0; i < laps; ++i) {
        t.key(start + i * lap + lap * 0.5, to, "sine_in_out");
        // Each lap ends on the size the next one starts from. After the last lap nothing follows,
        // so that key carries no easing.
        t.key(start + (i + 1) * lap, from, i + 1 < laps ? "sine_in_out" : "");
    }
}

void spin(Animation& a, const std::string& n, double turns) {
    // Whole turns end at the angle they began with, so a loop runs on smoothly. Negative turns go
    // the other way, and fractions are allowed: 1.5 ends at 540 degrees.
    a.track(n, "rotation").key(0, 0).key(frames(a), 360 * turns);
}

// From one place to another over the whole animation (a loop starts it over).
void travel(Animation& a, const std::string& n, Point from, Point to) {
    // Both points go into the track unchanged, in scene coordinates. For an endless passage,
    // choose them far enough out that the whole picture is off the stage at either end.
    a.track(n, "position").key(0, from).key(frames(a), to);
}

// One key at frame 0 holds for the whole animation, and it keeps settle() from writing the node's
// resting visibility instead.
void shown(Animation& a, const std::string& n, bool on) { a.track(n, "visible").key(0, on); }

// The extra layers are placed in the picture's own 2300 x 1023 space, with y growing downwards,
// unlike the stage. To turn a backdrop x into a stage x, subtract 345; to turn a y, subtract it
// from 1023.
Make back(const std::string& svg, const std::vector<Layer>& more = {}) {
    std::vector<Layer> layers{svg_layer(svg, {0, 0, kBackW, kBackH})};
    for (auto& l : more) layers.push_back(l);
    return picture(int(kBackW), int(kBackH), layers);
}

Make balloon(Rgb face) {
    // The three colours named must match those in the SVG. The last one is mapped to the balloon's
    // own colour, so whatever is drawn in it melts into the body.
    Layer l = svg_layer("games/quiz/balloon.svg", {0, 0, 180, 280});
    l.recolour = {{"#f0547a", face}, {"#c7385c", face.darker(0.25)}, {"#fff8e7", face}};
    return picture(180, 280, {l});
}

// The outline grows with the letters, at 7% of their size: 10.5 for the 150 numbers, 8.4 for a 120
// shout.
Make word_picture(const std::string& text, Rgb colour, double size) {
    return word(text, {.font = "font/ravo.otf",
                       .size = size,
                       .fill = colour,
                       .outline = palette::white,
                       .outline_width = size * 0.07});
}

// ---- The twelve stages.

Stage bangun_pagi() {
    Stage st{"lagu_anak/file_anim/bangun_pagi/", {1610, 1023, kFps}};
    // The morning sky without its own sun, glow and gleam: the one with a face shines in it
    // instead, below the lyric line.
    Layer sky = svg_layer("look/bg_mengenal.svg", {0, 0, kBackW, kBackH});
    sky.hide = {"sun"};
    // back() makes its own sky layer with no way to hide a part of it, so this backdrop is put
    // together by hand. The house at x = 475 to 735 here stands at 130 to 390 on the stage.
    st.backdrop("bg", picture(int(kBackW), int(kBackH),
                              {sky, icon_layer("noto:house-with-garden", {475, 430, 260, 260}),
                               icon_layer("noto:deciduous-tree", {1545, 470, 280, 280})}));
    st.icon("sun", "noto:sun-with-face", {1300, 640}, 200);
    st.icon("clock", "noto:alarm-clock", {480, 300}, 190);
    st.icon("child", "noto:child", {805, 330}, 300);
    st.icon("brush", "noto:toothbrush", {1120, 300}, 170);
    const Rgb colours[] = {palette::mengenal, palette::belajar, palette::mengaji, palette::bermain};
    for (int i = 0; i < 4; ++i) {
        auto& n =
            st.actor("n" + std::to_string(i), word_picture(std::to_string(i + 1), colours[i], 150),
                     {530.0 + 183 * i, 600});
        // At rest the numbers have no size. Only anim_1 makes them grow; everywhere else settle()
        // keeps them at 0.
        n.scale = {0, 0};
    }
    auto& a0 = st.animation("anim_0", 4);
    bob(a0, st, "sun", 20, 1);
    sway(a0, "child", 4, 2);
    sway(a0, "clock", 10, 8);
    bob(a0, st, "brush", 12, 2);
    auto& a1 = st.animation("anim_1", 2);
    bob(a1, st, "child", 50, 2);
    pulse(a1, "sun", 1, 1.12, 2);
    for (int i = 0; i < 4; ++i) {
        auto n = "n" + std::to_string(i);
        // The numbers pop up 12 frames apart, each growing for 8: the first from 2 to 10, the
        // fourth from 38 to 46. They then stay full size to the last frame, 60. The back_out
        // easing carries each a little past its size before it settles.
        a1.track(n, "scale")
            .key(0, 0)
            .key(2 + i * 12, 0, "back_out")
            .key(10 + i * 12, 1)
            .key(60, 1);
    }
    st.settle();
    return st;
}

Stage abc() {
    Stage st{"lagu_anak/file_anim/abc/", {1610, 1023, kFps}};
    st.backdrop("bg",
                back("look/bg_belajar.svg", {icon_layer("noto:school", {150, 400, 360, 360})}));
    st.icon("boy", "noto:boy", {560, 260}, 240);
    st.icon("girl", "noto:girl", {1100, 260}, 240);
    st.icon("books", "noto:books", {1380, 300}, 190);
    st.icon("pencil", "noto:pencil", {240, 250}, 160);
    auto& a0 = st.animation("anim_0", 4);
    sway(a0, "boy", 5, 2);
    sway(a0, "girl", -5, 2);
    sway(a0, "pencil", 12, 2);
    auto& a1 = st.animation("anim_1", 2);
    bob(a1, st, "boy", 40, 2);
    // Flipped, so the girl goes down while the boy goes up.
    bob(a1, st, "girl", 40, 2, true);
    pulse(a1, "books", 1, 1.15, 2);
    sway(a1, "pencil", 20, 2);
    st.settle();
    return st;
}

// The letters that spell out over the ABC stage, one after another, then a little dance.
Scene abc_letters(Pack&) {
    // This scene is built without a Stage: its positions are plain scene coordinates, and with a
    // single animation there is no other state to come back from, so settle() is not needed.
    Scene sc{900, 200, kFps};
    // Seven letters, matching the seven colours and the loop's count. A longer row also needs a
    // wider scene: the last letter is already centred at 70 + 126 * 6 = 826 of 900.
    const char* glyphs = "ABCDEFG";
    const Rgb colours[] = {palette::costume::red,    palette::costume::orange,
                           palette::costume::yellow, palette::costume::green,
                           palette::costume::blue,   palette::costume::purple,
                           palette::costume::pink};
    Animation a{"anim_0", 16.0 * kFps, {}};
    for (int i = 0; i < 7; ++i) {
        std::string n = "l" + std::to_string(i);
        auto s =
            sprite(n, "lagu_anak/file_anim/abc/letter_" + std::to_string(i) + ".png",
                   word_picture(std::string(1, glyphs[i]), colours[i], 150), {70.0 + 126 * i, 100});
        sc.nodes.push_back(s);
        // One letter a second: A starts to grow at frame 15, G at 195, and G is full size at 207,
        // well before the dance begins at 300.
        double t = 15 + 30 * i;
        a.track(n, "scale").key(0, 0).key(t, 0, "back_out").key(t + 12, 1);
        // The hop runs along the row as a wave, each letter 8 frames after the one before. G is
        // the last to land, at 320 + 48 = 368, and the row then stands still until frame 480.
        a.track(n, "position")
            .key(0, Point{70.0 + 126 * i, 100})
            .key(300 + 8 * i, Point{70.0 + 126 * i, 100}, "quad_out")
            .key(310 + 8 * i, Point{70.0 + 126 * i, 150}, "quad_in")
            .key(320 + 8 * i, Point{70.0 + 126 * i, 100});
    }
    sc.animations.push_back(a);
    return sc;
}

Stage naik_becak() {
    Stage st{"lagu_anak/file_anim/naik_becak/", {1610, 1023, kFps}};
    st.backdrop("bg", back("games/quiz/bg_road.svg",
                           {icon_layer("noto:house", {330, 430, 260, 260}),
                            icon_layer("noto:convenience-store", {1650, 420, 280, 280})}));
    st.icon("cloud", "noto:cloud", {400, 680}, 180);
    st.icon("tree", "noto:deciduous-tree", {1200, 470}, 260);
    st.actor("becak", svg_picture("shell/becak.svg", 460, 400), {805, 320});
    auto& a0 = st.animation("anim_0", 4);
    bob(a0, st, "becak", 6, 4);
    // A slow drift of 120 to the right, built from the resting place so that moving the cloud
    // keeps the drift.
    travel(a0, "cloud", st.rest("cloud"), {st.rest("cloud").x + 120, st.rest("cloud").y});
    auto& a1 = st.animation("anim_1", 8);
    // The becak is 460 wide, so at -260 and 1870 it is wholly outside the 1610 stage. The tree and
    // the cloud go the opposite way, which makes the ride look faster.
    travel(a1, "becak", {-260, 320}, {1870, 320});
    travel(a1, "tree", {1900, 470}, {-300, 470});
    travel(a1, "cloud", {1700, 680}, {-100, 680});
    st.settle();
    return st;
}

// A room: a wall with a floor below, drawn as a backdrop for the indoor songs.
Make room(Rgb wall, std::vector<Layer> things) {
    // The painter copies the wall colour because it may run long after this call has returned. Its
    // floor starts at y = 800 counted from the top, so on the stage it reaches up to 223. The text
    // given last carries the wall colour, so rooms with different walls are described differently.
    return picture(
        int(kBackW), int(kBackH), std::move(things),
        [wall](cairo_t* cr) {
            set_colour(cr, wall);
            cairo_paint(cr);
            set_colour(cr, {214, 170, 120});
            cairo_rectangle(cr, 0, 800, kBackW, 223);
            cairo_fill(cr);
        },
        "room wall " + describe(wall) + " floor tan from 800");
}

Stage cicak() {
    Stage st{"lagu_anak/file_anim/cicak/", {1610, 1023, kFps}};
    st.backdrop("bg",
                room({250, 232, 196}, {icon_layer("noto:window", {1500, 400, 320, 320}),
                                       icon_layer("noto:framed-picture", {420, 430, 240, 240}),
                                       icon_layer("noto:potted-plant", {1100, 700, 190, 190})}));
    auto& lizard = st.icon("lizard", "noto:lizard", {520, 330}, 240);
    lizard.rotation = -30;
    auto& mosquito = st.icon("mosquito", "noto:mosquito", {1050, 560}, 120);
    // Hidden at rest, so settle() keeps it out of anim_0 and anim_1; the two animations that need
    // it switch it on with shown().
    mosquito.visible = false;
    auto& hap = st.actor("hap", word_picture("HAP!", palette::bermain, 120), {1050, 660});
    hap.scale = {0, 0};
    auto& a0 = st.animation("anim_0", 2);
    sway(a0, "lizard", 4, 1);
    auto& a1 = st.animation("anim_1", 7);
    // The crawl takes all 210 frames and ends at (780, 430). The next two animations start the
    // lizard from that same point, so the three must be changed together.
    a1.track("lizard", "position").key(0, Point{420, 250}, "sine_in_out").key(210, Point{780, 430});
    auto& a2 = st.animation("anim_2", 2);
    a2.track("lizard", "position").key(0, Point{780, 430});
    shown(a2, "mosquito", true);
    // The flight ends where it began, so it can repeat for as long as the lizard waits.
    a2.track("mosquito", "position")
        .key(0, Point{1080, 560}, "sine_in_out")
        .key(15, Point{1010, 610}, "sine_in_out")
        .key(30, Point{1120, 590}, "sine_in_out")
        .key(45, Point{1040, 520}, "sine_in_out")
        .key(60, Point{1080, 560});
    auto& a3 = st.animation("anim_3", 2);
    // The lizard draws back a little, then leaps, arriving at frame 12. The mosquito shrinks away
    // from 12 to 14 and the shout starts to grow at 12, so these times belong together.
    a3.track("lizard", "position").key(0, Point{780, 430}, "back_in").key(12, Point{960, 520});
    shown(a3, "mosquito", true);
    a3.track("mosquito", "scale").key(0, 1).key(12, 1).key(14, 0);
    // Full size by 22, held to 50 and gone at 60, so the shout is not cut off when the animation
    // ends.
    a3.track("hap", "scale").key(0, 0).key(12, 0, "back_out").key(22, 1).key(50, 1).key(60, 0);
    st.settle();
    return st;
}

Stage naik_kereta() {
    Stage st{"lagu_anak/file_anim/naik_kereta/", {1610, 1023, kFps}};
    st.backdrop("bg", back("games/quiz/bg_rails.svg",
                           {icon_layer("noto:mountain", {300, 360, 420, 420}),
                            icon_layer("noto:mountain", {1500, 380, 380, 380})}));
    st.icon("tree0", "noto:deciduous-tree", {250, 470}, 220);
    st.icon("tree1", "noto:evergreen-tree", {1380, 470}, 220);
    auto& train = st.actor("train", svg_picture("games/quiz/train.svg", 760, 380), {805, 330});
    const char* riders[] = {"noto:girl", "noto:boy", "noto:old-woman"};
    // The riders are children, placed in the train's own picture space (x = 317, 492 and 667 of
    // 760), and move with it when only the train is animated. They are added before the next
    // icon() call, which could leave the train reference dangling.
    for (int i = 0; i < 3; ++i)
        train.children.push_back(sprite("rider" + std::to_string(i),
                                        st.dir + "rider" + std::to_string(i) + ".png",
                                        icon_picture(riders[i], 96, 96), {317.0 + 175 * i, 192}));
    for (int i = 0; i < 3; ++i) {
        auto& s = st.icon("smoke" + std::to_string(i), "noto:cloud", {490, 500}, 110);
        s.opacity = 0;
    }
    auto smoke = [&](Animation& a) {
        for (int i = 0; i < 3; ++i) {
            std::string n = "smoke" + std::to_string(i);
            // The puffs leave at frames 1, 21 and 41 and take 40 frames each, so the last is gone
            // at 81 of 90. Starting at 1 instead of 0 keeps the first puff's two opening keys on
            // separate frames.
            double t = 1 + i * 20;
            a.track(n, "position")
                .key(0, Point{490, 500})
                .key(t, Point{490, 500})
                .key(t + 40, Point{600, 690});
            // Opacity runs from 0 to 255. Each puff is strongest as it leaves the chimney and has
            // faded out by the time it is highest and largest.
            a.track(n, "opacity").key(0, 0).key(t, 230).key(t + 40, 0);
            a.track(n, "scale").key(0, 0.5).key(t, 0.5).key(t + 40, 1.4);
        }
    };
    auto& a0 = st.animation("anim_0", 3);
    smoke(a0);
    auto& a1 = st.animation("anim_1", 3);
    smoke(a1);
    bob(a1, st, "train", 5, 6);
    // The trees pass from left to right because the engine, with its chimney at the left, leads
    // that way. Both cover 2200 in the same time, so they stay 900 apart.
    travel(a1, "tree0", {-300, 470}, {1900, 470});
    travel(a1, "tree1", {-1200, 470}, {1000, 470});
    st.settle();
    return st;
}

Stage tekotek() {
    Stage st{"lagu_anak/file_anim/tekotek/", {1610, 1023, kFps}};
    st.backdrop("bg", back("look/bg_mengenal.svg",
                           {icon_layer("noto:house-with-garden", {1700, 380, 360, 360})}));
    st.icon("nest", "noto:nest-with-eggs", {900, 250}, 260);
    st.icon("hen", "fluent-emoji-flat:chicken", {450, 330}, 280);
    for (int i = 0; i < 3; ++i) {
        auto& e = st.actor("egg" + std::to_string(i), icon_picture("noto:egg", 110, 110),
                           {780.0 + 120 * i, 240});
        e.visible = false;
    }
    // The last two nodes are now egg1 and egg2. They are pointed at the first egg's picture and
    // lose their own recipe, so the file is made once. This counts back from the end of the list
    // and must come before any other actor is added.
    st.scene.nodes[st.scene.nodes.size() - 2].picture = st.dir + "egg0.png";
    st.scene.nodes[st.scene.nodes.size() - 2].make.reset();
    st.scene.nodes[st.scene.nodes.size() - 1].picture = st.dir + "egg0.png";
    st.scene.nodes[st.scene.nodes.size() - 1].make.reset();
    for (int i = 0; i < 3; ++i) {
        // The chicks share one file too, here through the arguments: only the first brings a
        // recipe, and the others just name the picture.
        auto& c = st.actor(
            "chick" + std::to_string(i),
            i == 0 ? std::optional<Make>(icon_picture("noto:baby-chick", 120, 120)) : std::nullopt,
            {780.0 + 120 * i, 230}, st.dir + "chick0.png");
        c.visible = false;
    }
    // Never shown. It is here so that hatch.png gets made, because anim_4 puts that picture on the
    // eggs.
    st.actor("hatch", icon_picture("noto:hatching-chick", 120, 120), {0, 0}).visible = false;
    const std::string hatch = st.dir + "hatch.png", egg = st.dir + "egg0.png";
    auto& a0 = st.animation("anim_0", 2);
    bob(a0, st, "hen", 10, 2);
    auto& a1 = st.animation("anim_1", 4);
    a1.track("hen", "position")
        .key(0, Point{300, 330}, "sine_in_out")
        .key(60, Point{620, 330}, "sine_in_out")
        .key(120, Point{300, 330});
    sway(a1, "hen", 6, 4);
    auto& a2 = st.animation("anim_2", 2);
    // A single key places the hen at the nest's x for the whole animation, replacing her resting
    // place at 450.
    a2.track("hen", "position").key(0, Point{900, 330});
    bob(a2, st, "nest", 4, 2);
    pulse(a2, "hen", 1, 1.05, 2);
    auto eggs = [&](Animation& a, bool shake) {
        for (int i = 0; i < 3; ++i) {
            std::string n = "egg" + std::to_string(i);
            shown(a, n, true);
            if (shake) sway(a, n, 14, 6);
        }
    };
    auto& a3 = st.animation("anim_3", 2);
    a3.track("hen", "position").key(0, Point{400, 330});
    shown(a3, "nest", false);
    eggs(a3, true);
    auto& a4 = st.animation("anim_4", 3);
    a4.track("hen", "position").key(0, Point{400, 330});
    shown(a4, "nest", false);
    eggs(a4, true);
    // The eggs hatch one after another, at frames 20, 40 and 60 of 90. Each starts from the egg
    // picture again, so replaying the animation also closes the shells.
    for (int i = 0; i < 3; ++i)
        a4.track("egg" + std::to_string(i), "picture")
            .key_picture(0, egg)
            .key_picture(20 + 20 * i, hatch);
    auto chicks = [&](Animation& a, bool follow) {
        for (int i = 0; i < 3; ++i) {
            std::string n = "chick" + std::to_string(i);
            shown(a, n, true);
            // Without follow the chicks hop on the spot in turn: the first leaves at frame 8 and
            // lands at 28, the third at 20 and 40. With follow they walk across the stage in a
            // line, 130 apart.
            if (!follow) {
                Point r{780.0 + 120 * i, 230};
                a.track(n, "position")
                    .key(0, r)
                    .key(8 + 6 * i, r, "quad_out")
                    .key(18 + 6 * i, Point{r.x, r.y + 70}, "quad_in")
                    .key(28 + 6 * i, r)
                    .key(60, r);
            } else {
                // The first chick starts 240 behind the hen of anim_6 and ends 330 behind her, as
                // she covers 1700 in the time that it covers 1610.
                a.track(n, "position")
                    .key(0, Point{-140.0 - 130 * i, 230})
                    .key(frames(a), Point{1470.0 - 130 * i, 230});
            }
        }
    };
    auto& a5 = st.animation("anim_5", 2);
    a5.track("hen", "position").key(0, Point{400, 330});
    shown(a5, "nest", false);
    chicks(a5, false);
    auto& a6 = st.animation("anim_6", 6);
    shown(a6, "nest", false);
    a6.track("hen", "position").key(0, Point{100, 330}).key(frames(a6), Point{1800, 330});
    chicks(a6, true);
    st.settle();
    return st;
}

Stage balonku() {
    // Actors are still placed in design coordinates; the corner (85, 53) is added for them. The
    // tracks here take their positions from bob(), which reads places that already include it.
    Stage st{"lagu_anak/file_anim/balonku/", {1780, 1130, kFps}, 85, 53};
    // The sky's own sun would stand beside the stage's one: it takes the sky's colour there.
    // The backdrop is drawn large enough to cover a 4:3 screen at the scene's smallest scale.
    Layer sky = svg_layer("games/quiz/bg_sky.svg", {0, 0, kBackW, kBackH});
    sky.recolour = {{"#ffe680", {130, 206, 255}}, {"#ffd23f", {130, 206, 255}}};
    st.backdrop(
        "bg",
        picture(int(kBackW), int(kBackH), {sky, icon_layer("noto:sun", {1640, 230, 180, 180})}),
        kScaledBackdrop);
    const Rgb faces[] = {palette::costume::red, palette::costume::yellow, palette::costume::green,
                         palette::costume::blue, palette::costume::purple};
    // The balloons stand 120 apart, every second one 50 higher. The index also picks the colour,
    // so b2, the one that bursts, is the green one.
    for (int i = 0; i < 5; ++i)
        st.actor("b" + std::to_string(i), balloon(faces[i]),
                 {565.0 + 120 * i, 500.0 + (i % 2) * 50});
    // Under the balloons' strings and above y = 170, so that a 20:9 screen shows the chin.
    st.icon("child", "noto:child", {805, 285}, 220);
    auto& dor = st.actor("dor", icon_picture("noto:collision", 220, 220), {805, 560});
    dor.scale = {0, 0};
    auto& word = st.actor("dor_word", word_picture("DOR!", palette::costume::red, 120), {805, 690});
    word.scale = {0, 0};
    auto& a0 = st.animation("anim_0", 4);
    // Odd balloons start downwards, so neighbours never rise together.
    for (int i = 0; i < 5; ++i) bob(a0, st, "b" + std::to_string(i), 18, 2, i % 2);
    auto& a1 = st.animation("anim_1", 4);
    for (int i = 0; i < 5; ++i) {
        bob(a1, st, "b" + std::to_string(i), 26, 2, i % 2);
        sway(a1, "b" + std::to_string(i), 8, 2);
    }
    sway(a1, "child", 4, 2);
    auto& a2 = st.animation("anim_2", 2);
    // The balloon swells to 1.35 by frame 14 and is gone one frame later. The burst starts to grow
    // at 14 and the word at 15, so no gap shows between them; both are gone at 60.
    a2.track("b2", "scale").key(0, 1, "sine_in").key(14, 1.35).key(15, 0);
    a2.track("dor", "scale").key(0, 0).key(14, 0, "back_out").key(22, 1.2).key(50, 1.2).key(60, 0);
    a2.track("dor_word", "scale").key(0, 0).key(15, 0, "back_out").key(24, 1).key(52, 1).key(60, 0);
    auto& a3 = st.animation("anim_3", 4);
    for (int i = 0; i < 5; ++i)
        if (i != 2) bob(a3, st, "b" + std::to_string(i), 18, 2, i % 2);
    shown(a3, "b2", false);
    sway(a3, "child", 3, 2);
    st.settle();
    return st;
}

Stage burung_kakak_tua() {
    Stage st{"lagu_anak/file_anim/burung_kakak_tua/", {1610, 1023, kFps}};
    st.backdrop("bg",
                room({214, 236, 250}, {icon_layer("noto:potted-plant", {1500, 700, 190, 190}),
                                       icon_layer("noto:framed-picture", {1450, 380, 220, 220})}));
    st.icon("window", "noto:window", {560, 470}, 340);
    st.icon("parrot", "noto:parrot", {560, 650}, 170);
    st.icon("grandma", "noto:old-woman", {1060, 300}, 300);
    auto& notes = st.icon("notes", "noto:musical-notes", {1000, 560}, 120);
    notes.opacity = 0;
    auto& a0 = st.animation("anim_0", 2);
    sway(a0, "parrot", 4, 1);
    auto& a1 = st.animation("anim_1", 2);
    bob(a1, st, "parrot", 14, 2);
    sway(a1, "parrot", 12, 2);
    auto& a2 = st.animation("anim_2", 3);
    // The parrot flies from the window up to 700, then down beside the grandmother at (880, 470).
    // anim_3 holds it there, so the two places must stay equal.
    a2.track("parrot", "position")
        .key(0, Point{560, 650}, "sine_in_out")
        .key(40, Point{820, 700}, "sine_in_out")
        .key(90, Point{880, 470});
    // Uses the same frames as the flight: it tilts most at the top, at 40, and is level again on
    // landing at 90.
    a2.track("parrot", "rotation").key(0, 0).key(40, -15).key(90, 0);
    auto& a3 = st.animation("anim_3", 2);
    a3.track("parrot", "position").key(0, Point{880, 470});
    sway(a3, "parrot", 8, 2);
    sway(a3, "grandma", 4, 1);
    // The notes fade in by frame 15 and out by 60 while they rise 140, so they have vanished
    // before the animation starts over.
    a3.track("notes", "opacity").key(0, 0).key(15, 255).key(60, 0);
    a3.track("notes", "position").key(0, Point{960, 560}).key(60, Point{1000, 700});
    st.settle();
    return st;
}

Stage dua_mata_saya() {
    Stage st{"lagu_anak/file_anim/dua_mata_saya/", {1610, 1023, kFps}};
    st.backdrop("bg", back("look/bg_belajar.svg"));
    st.icon("face", "noto:smiling-face-with-smiling-eyes", {805, 420}, 380);
    st.icon("eyes", "noto:eyes", {380, 590}, 170);
    st.icon("nose", "noto:nose", {1230, 590}, 170);
    st.icon("ear", "noto:ear", {380, 300}, 170);
    st.icon("mouth", "noto:mouth", {1230, 300}, 170);
    auto& a0 = st.animation("anim_0", 4);
    sway(a0, "face", 5, 2);
    for (const char* n : {"eyes", "nose", "ear", "mouth"}) bob(a0, st, n, 10, 2);
    auto& a1 = st.animation("anim_1", 2);
    pulse(a1, "eyes", 1, 1.3, 2);
    pulse(a1, "ear", 1, 1.3, 2);
    sway(a1, "face", 8, 2);
    auto& a2 = st.animation("anim_2", 2);
    pulse(a2, "nose", 1, 1.3, 2);
    pulse(a2, "mouth", 1, 1.3, 2);
    pulse(a2, "face", 1, 1.06, 2);
    st.settle();
    return st;
}

Stage naik_delman() {
    Stage st{"lagu_anak/file_anim/naik_delman/", {1610, 1023, kFps}};
    st.backdrop("bg", back("games/quiz/bg_road.svg",
                           {icon_layer("noto:house-with-garden", {1650, 400, 320, 320})}));
    st.icon("tree", "noto:palm-tree", {1300, 480}, 280);
    st.icon("horse", "noto:horse", {470, 320}, 300);
    // The cart is ours: a wooden seat under a canopy, its shaft reaching to the horse, and
    // the driver sitting behind the cart's side.
    auto& cart = st.actor("cart",
                          picture(
                              380, 270, {},
                              [](cairo_t* cr) {
                                  set_colour(cr, {120, 70, 36});
                                  cairo_rectangle(cr, 0, 165, 80, 12);
                                  // The posts run from y = 40 to 130, a little into the canopy
                                  // above and the seat below. Drawn first, their ends are covered
                                  // by both.
                                  cairo_rectangle(cr, 84, 40, 14, 90);
                                  cairo_rectangle(cr, 326, 40, 14, 90);
                                  cairo_fill(cr);
                                  set_colour(cr, {176, 102, 52});
                                  rounded_rect(cr, {60, 125, 300, 80}, 18);
                                  cairo_fill(cr);
                                  set_colour(cr, palette::costume::red);
                                  rounded_rect(cr, {40, 0, 340, 48}, 24);
                                  cairo_fill(cr);
                              },
                              "delman cart 380x270"),
                          {800, 335});
    auto driver =
        sprite("driver", st.dir + "driver.png", icon_picture("noto:man", 120, 120), {230, 160});
    // Puts the driver behind the cart's own picture, so that its side hides his lower part.
    driver.z = -1;
    cart.children.push_back(driver);
    // Kept apart from the cart so that it can turn without turning the cart.
    st.actor("wheel", svg_picture("games/quiz/wheel.svg", 150, 150), {830, 230});
    auto& a0 = st.animation("anim_0", 2);
    sway(a0, "horse", 3, 1);
    auto& a1 = st.animation("anim_1", 2);
    spin(a1, "wheel", -1);
    bob(a1, st, "horse", 14, 4);
    bob(a1, st, "cart", 5, 4);
    // The horse stands left of the cart, so the ride heads left and the tree passes to the right.
    travel(a1, "tree", {-300, 480}, {1900, 480});
    st.settle();
    return st;
}

const char* const kPelangiSkies[] = {"games/quiz/bg_sky.svg", "look/bg_belajar.svg",
                                     "look/bg_mengenal.svg", "look/bg_lagu.svg"};

// Sky 0 must be named sky.png, because that is the file the actor called sky gets by default. The
// others have a number and are packed by the recipe itself.
std::string pelangi_sky(int i) {
    return "lagu_anak/file_anim/pelangi/" +
           (i == 0 ? std::string("sky") : "sky_" + std::to_string(i)) + ".png";
}

Stage pelangi() {
    Stage st{"lagu_anak/file_anim/pelangi/", {1610, 1023, kFps}};
    // Four plain skies, one sun each and no rainbow but the song's own.
    st.actor("sky", back(kPelangiSkies[0]), {805, 511.5});
    st.actor("rainbow",
             picture(
                 760, 400, {},
                 [](cairo_t* cr) {
                     const Rgb bands[] = {{229, 57, 53}, {251, 140, 0},  {253, 216, 53},
                                          {67, 176, 71}, {30, 136, 229}, {57, 73, 171},
                                          {142, 36, 170}};
                     cairo_set_line_width(cr, 40);
                     // The radii go from 360 to 120 in steps of 40, the line's own width, so the
                     // bands touch without a gap. The outermost reaches 380 from the centre at x =
                     // 380, which just fills the 760 width.
                     for (int i = 0; i < 7; ++i) {
                         set_colour(cr, bands[i]);
                         // With y growing downwards, the angles from pi to two pi go over the top
                         // and give the upper half of the ring.
                         cairo_arc(cr, 380, 390, 360 - 40 * i, M_PI, 2 * M_PI);
                         cairo_stroke(cr);
                     }
                 },
                 "rainbow seven bands 760x400"),
             {805, 420});
    st.icon("cloud0", "noto:cloud", {450, 330}, 200);
    st.icon("cloud1", "noto:cloud", {1160, 330}, 200);
    st.icon("sparkle", "noto:sparkles", {805, 640}, 150);
    st.scene.nodes.back().opacity = 0;
    auto& a0 = st.animation("anim_0", 4);
    pulse(a0, "rainbow", 1, 1.04, 2);
    bob(a0, st, "cloud0", 10, 2);
    bob(a0, st, "cloud1", 10, 2, true);
    auto& a1 = st.animation("anim_1", 6);
    a1.track("sky", "picture").key_picture(0, pelangi_sky(0)).key_picture(90, pelangi_sky(1));
    pulse(a1, "rainbow", 1, 1.08, 3);
    travel(a1, "cloud0", {450, 330}, {250, 330});
    travel(a1, "cloud1", {1160, 330}, {1360, 330});
    auto& a2 = st.animation("anim_2", 6);
    // Four skies in 180 frames, one every 45. The last is sky 0, the one the stage rests on.
    a2.track("sky", "picture")
        .key_picture(0, pelangi_sky(2))
        .key_picture(45, pelangi_sky(3))
        .key_picture(90, pelangi_sky(1))
        .key_picture(135, pelangi_sky(0));
    a2.track("sparkle", "opacity").key(0, 0).key(20, 255).key(60, 60).key(100, 255).key(180, 0);
    spin(a2, "sparkle", 1);
    pulse(a2, "rainbow", 1, 1.1, 3);
    st.settle();
    return st;
}

Stage topi_bundar() {
    Stage st{"lagu_anak/file_anim/topi_bundar/", {1780, 1130, kFps}, 85, 53};
    st.backdrop(
        "bg",
        back("look/bg_mengenal.svg", {icon_layer("noto:deciduous-tree", {300, 400, 340, 340}),
                                      icon_layer("noto:tulip", {1700, 700, 140, 140})}),
        kScaledBackdrop);
    st.icon("child", "noto:child", {805, 330}, 320);
    st.icon("hat", "noto:womans-hat", {805, 520}, 200);
    auto& wind = st.icon("wind", "noto:wind-face", {350, 620}, 200);
    wind.opacity = 0;
    auto& a0 = st.animation("anim_0", 4);
    sway(a0, "child", 4, 2);
    a0.track("hat", "position").key(0, Point{805, 520});
    auto& a1 = st.animation("anim_1", 2);
    bob(a1, st, "hat", 16, 2);
    sway(a1, "hat", 10, 2);
    auto& a2 = st.animation("anim_2", 3);
    // The wind is invisible at rest and blows only here: in by frame 10, out between 60 and 90.
    a2.track("wind", "opacity").key(0, 0).key(10, 255).key(60, 255).key(90, 0);
    // These keys are written straight into the track, so they add the corner themselves: (805,
    // 520) becomes (890, 573), the hat's resting place.
    a2.track("hat", "position")
        .key(0, Point{805 + st.dx, 520 + st.dy}, "sine_out")
        .key(45, Point{1150 + st.dx, 700 + st.dy}, "sine_in_out")
        .key(90, Point{1350 + st.dx, 560 + st.dy});
    spin(a2, "hat", 1.5);
    auto& a3 = st.animation("anim_3", 4);
    // Starts where anim_2 left the hat and brings it back to the head; the two ends must be
    // changed together.
    a3.track("hat", "position")
        .key(0, Point{1350 + st.dx, 560 + st.dy}, "sine_in_out")
        .key(60, Point{1050 + st.dx, 700 + st.dy}, "bounce_out")
        .key(120, Point{805 + st.dx, 520 + st.dy});
    spin(a3, "hat", -1);
    sway(a3, "child", 6, 2);
    st.settle();
    return st;
}

// ---- The songs.

struct SongArt {
    // The key for catalog::find_song(): an entry the catalogue does not know stops the recipe.
    std::string_view class_name;
    std::string title;
    std::string icon;
    // Called when the recipe reaches the song, and also compared there to tell which stage needs
    // extra pictures.
    Stage (*stage)();
};

const SongArt kArt[] = {
    {"lagu_1234", "Bangun Pagi", "noto:sun-with-face", bangun_pagi},
    {"lagu_abc", "A B C", "noto:input-latin-uppercase", abc},
    {"lagu_becak", "Naik Becak", "noto:bell", naik_becak},
    {"lagu_cicak", "Cicak di Dinding", "noto:lizard", cicak},
    {"lagu_naik_kereta", "Naik Kereta", "noto:locomotive", naik_kereta},
    {"lagu_tekotek", "Tek Kotek", "noto:chicken", tekotek},
    {"lagu_balonku", "Balonku", "noto:balloon", balonku},
    {"lagu_burung_kakak_tua", "Burung Kakak Tua", "noto:parrot", burung_kakak_tua},
    {"lagu_dua_mata_saya", "Dua Mata Saya", "noto:eyes", dua_mata_saya},
    {"lagu_naik_delman", "Naik Delman", "noto:horse", naik_delman},
    {"lagu_pelangi", "Pelangi", "noto:rainbow", pelangi},
    {"lagu_topi_bundar", "Topi Bundar", "noto:womans-hat", topi_bundar},
};

// The title is drawn after the icons, and its box, from 270 to 870, starts just right of the
// song's icon.
Make info_card(const SongArt& art) {
    Drawing d(900, 320);
    d.tile({0, 0, 900, 299}, 60, palette::lagu);
    d.icon(art.icon, {40, 40, 220, 220});
    d.icon("noto:musical-notes", {770, 30, 100, 100});
    WordStyle style{.font = "font/ravo.otf",
                    .size = 92,
                    .fill = palette::white,
                    .outline = palette::lagu.darker(0.4),
                    .outline_width = 8};
    d.text(art.title, style, {270, 40, 600, 220});
    return d.make();
}

// The music must last as long as the schedule: the end panel comes when the last chord ends.
void check_length(const std::string& score_file, int end_second) {
    auto text = read_file(places().assets() / score_file);
    auto score = parse_score(text, score_file);
    // A hundredth of a second is allowed for rounding. Anything more stops the packing and names
    // both lengths, so a changed schedule cannot go out with the old music.
    if (std::abs(score.seconds - end_second) > 0.01)
        throw Error(score_file + " lasts " + std::to_string(score.seconds) + " s, the song " +
                    std::to_string(end_second) + " s");
}

}  // namespace

PACK_RECIPE(music_songs) {
    pack.add("lagu_anak/notif/bar.png", panel(700, 440, palette::cream));
    pack.add("lagu_anak/notif/t.png", end_title());
    pack.add("lagu_anak/notif/b_ulangi.png",
             round_button(own_symbol("look/symbol_replay.svg"), palette::lagu, 150));
    pack.add("lagu_anak/notif/b_pilih.png",
             round_button(icon_symbol("noto:musical-notes"), palette::mengaji, 150));
    // The same picture is packed under two paths.
    pack.add("penanda.png", highlight());
    pack.add("lagu_anak/penanda.png", highlight());
    animation(pack, std::string(catalog::abc_letters_file), abc_letters(pack));

    for (const SongArt& art : kArt) {
        const catalog::Song* song = catalog::find_song(art.class_name);
        if (!song) throw Error("no song " + std::string(art.class_name));
        std::string folder = "lagu_anak/" + std::string(song->folder) + "/";
        pack.add(folder + "info.png", info_card(art));
        // Line k gives two files, such as 0a.png for the rim and 0b.png for the face, numbered in
        // the order of the lyrics.
        for (size_t k = 0; k < song->lyrics.size(); ++k) {
            std::string text(song->lyrics[k]);
            pack.add(folder + "lirik/" + std::to_string(k) + "a.png",
                     word(text, lyric_style(Ink::rim)));
            pack.add(folder + "lirik/" + std::to_string(k) + "b.png",
                     word(text, lyric_style(Ink::face)));
        }
        // A line with no words: notes, while the music plays on alone.
        if (song->table)
            pack.add(folder + "lirik/kosongan.png",
                     picture(360, 110,
                             {icon_layer("noto:musical-note", {0, 5, 100, 100}),
                              icon_layer("noto:musical-notes", {130, 5, 100, 100}),
                              icon_layer("noto:musical-note", {260, 5, 100, 100})}));
        std::string score = "music_art/songs/" + std::string(song->folder) + ".score";
        Make music = tune(score, {.peak_db = -1.5, .fade_out = 1.0});
        // Wraps the tune's own work. The old function is copied into the capture before the new
        // one replaces it, so the wrapper calls the renderer and not itself. Score and end are
        // copied too, because the work may run after this round of the loop is over. The length is
        // checked first, so a wrong score is never rendered.
        music.run = [score, end = song->end_second(), render = music.run](Work& w) {
            check_length(score, end);
            render(w);
        };
        pack.add(folder + "full.mp3", std::move(music));
        Stage st = art.stage();
        animation(pack, "lagu_anak/file_anim/" + std::string(song->animation_file), st.scene);
        // These skies belong to no actor and appear only as names in picture tracks, so nothing
        // else would pack them. Counting starts at 1, since sky 0 comes with the stage.
        if (art.stage == pelangi)
            for (int i = 1; i < int(std::size(kPelangiSkies)); ++i)
                pack.add(pelangi_sky(i), back(kPelangiSkies[i]));
    }
}
