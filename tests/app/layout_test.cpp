// The layout check: the tour's walk at a 4:3, a 16:9 and a 20:9 screen, and at each state it
// stands on, its scroll views at both ends (and inside each scene: play after the how-to, and
// each game played to its end) the layout rules are read off the screen. Any finding not in the
// short list of known ones fails it, naming scene, state, size and node.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/action.hpp"
#include "engine/page_view.hpp"
#include "engine/random.hpp"
#include "support/layout_rules.hpp"
#include "support/longest_words.hpp"
#include "support/tour.hpp"
#include "support/variants.hpp"
#include "support/ways_to_end.hpp"

namespace {

// Findings still open, each as "scene | state | size | finding" without the boxes. A finding
// here that the check no longer sees fails it too, so the list stays true. None is open now.
const std::set<std::string> known_findings = {};

std::string without_boxes(const std::string& f) {
    std::string out;
    for (size_t i = 0; i < f.size(); ++i) {
        if (f[i] == ' ' && i + 1 < f.size() && f[i + 1] == '[') {
            i = f.find(']', i);
            if (i == std::string::npos) break;
            continue;
        }
        out += f[i];
    }
    return out;
}

// Inner states that lie behind one touch: in `scene`, the picture tapped, and the state's name.
struct Behind {
    std::string_view scene, tap, state;
};
const Behind behind[] = {
    {"varezozu", "varezozu/b_ganti.png", "character chooser"},
    {"belajar_rambu", "rambu/bk_1.png", "signs 2"},
    {"belajar_rambu", "rambu/bk_2.png", "signs 3"},
    {"belajar_rambu", "rambu/bk_3.png", "signs 4"},
    {"belajar_rambu", "rambu/bk_4.png", "lights"},
    {"belajar_tubuh", "multi_tombol/ui_mengenal/b_petak_1.png", "body diagram"},
    {"belajar_tubuh_inggris", "multi_tombol/ui_mengenal/b_petak_1.png", "body diagram"},
};

class Layout : public test::TourWalk {
protected:
    void at_state(const std::string& scene, const std::string& state) override {
        look(scene, state);
        scroll_both_ends(scene, state);
    }

    // Inside each scene class, opened directly as after a hub visit: its scroll views at both
    // ends, and play a little later, after a how-to or a notice is closed as a child would.
    void play_inside(const app::SceneClass& c) {
        const std::string scene(c.name);
        open(c.id);
        if (HasFatalFailure()) return;
        wait(3);
        if (scene_name() != scene) return;
        look(scene, "opened");
        scroll_both_ends(scene, "opened");
        engine::Rect box;
        bool closed = false;
        for (int dialogs = 0; dialogs < 3 && test::shown_button(test::is_close, &box); ++dialogs) {
            tap(box.centre());
            wait(1);
            closed = true;
        }
        wait(closed ? 3 : 5);
        if (scene_name() != scene) return;
        look(scene, "playing");
        scroll_both_ends(scene, "playing");
        step_through(scene, "playing");
        for (const Behind& b : behind) {
            if (b.scene != scene || !shows(b.tap)) continue;
            tap(b.tap);
            wait(3);
            if (scene_name() != scene) return;
            const std::string state(b.state);
            look(scene, state);
            scroll_both_ends(scene, state);
            step_through(scene, state);
        }
        // Much later, where a timed game shows its result or its end.
        {
            wait(120);
            if (scene_name() != scene) return;
            look(scene, "two minutes on");
            scroll_both_ends(scene, "two minutes on");
            if (scene_name() != scene) return;
        }
        // Deeper, as a child goes: the first button that is not a way out (a level, a card,
        // an answer), twice.
        for (int depth = 1; depth <= 2; ++depth) {
            if (!tap_first_choice()) return;
            wait(3);
            if (scene_name() != scene) return;
            const std::string state = "choice " + std::to_string(depth);
            look(scene, state);
            scroll_both_ends(scene, state);
        }
    }

    // Each game played to its end through touches, as a child wins it: the states on the way
    // (a wrong answer's show, a right one's, a level done) and the result or end panel.
    void play_to_ends() {
        for (const test::play::WayToEnd& way : test::play::ways_to_end) {
            SCOPED_TRACE(way.scene);
            const std::string scene(way.scene);
            way.play(lines, [&](const std::string& state) {
                EXPECT_EQ(scene_name(), scene) << "on the way to the end, at " << state;
                if (scene_name() != scene) return;
                look(scene, "to the end: " + state);
                scroll_both_ends(scene, "to the end: " + state);
            });
            if (HasFatalFailure()) return;
            EXPECT_TRUE(scene_name() == scene && shows(way.end))
                << scene << " never reached its end; it shows:\n"
                << test::screen_listing();
        }
    }

    // Through every entry of a scene that has a next button (a topic's cards, the prayers,
    // the hadiths), so that its longest word and text are seen: a hundred steps go past the
    // largest table, the 94 animals.
    void step_through(const std::string& scene, const std::string& state) {
        engine::Rect box;
        auto is_next = [](std::string_view base) { return base.starts_with("b_next"); };
        for (int k = 2; k <= 100 && test::shown_button(is_next, &box); ++k) {
            tap(box.centre());
            wait(0.6);
            if (scene_name() != scene) return;
            look(scene, state + ", entry " + std::to_string(k));
        }
    }

    // Each scene that draws its words at random, under one seed after another until it shows
    // its table's longest entry, looked at there.
    void longest_words() {
        for (const test::LongestWord& w : test::longest_words(lines)) {
            bool shown = false;
            for (std::uint32_t seed = 1; seed <= 400 && !shown; ++seed) {
                engine::seed_random(seed);
                w.ask();
                open(w.scene);
                if (HasFatalFailure()) return;
                wait(1);
                shown = scene_name() == w.name && w.showing();
            }
            EXPECT_TRUE(shown) << w.name << " never showed \"" << w.longest << "\"";
            if (!shown) continue;
            wait(2);
            look(w.name, "longest: " + w.longest);
            engine::Rect box;
            for (int dialogs = 0; dialogs < 3 && test::shown_button(test::is_close, &box);
                 ++dialogs) {
                tap(box.centre());
                wait(1);
            }
            if (scene_name() == w.name) look(w.name, "longest, playing: " + w.longest);
        }
    }

    // The hub and each menu page while the pack is still to come and there is no connection:
    // every tile carries its notice.
    void offline() {
        host.report_pack = false;
        for (int page = -1; page < shell::category_count; ++page) {
            app::prepare_direct_open();
            engine::store().set_bool("assets_tersedia", false);
            if (page >= 0) varezozu::Globals::menu_dipilih = page;
            auto scene =
                app::create_scene(page < 0 ? shell::SceneId::varezozu : shell::SceneId::hp);
            ASSERT_TRUE(scene);
            engine::stage().end();
            engine::stage().run(scene);
            wait(5);
            look(scene_name(), page < 0 ? "offline" : "offline, page " + std::to_string(page));
        }
        host.report_pack = true;
    }

    bool tap_first_choice() {
        for (const engine::ShownNode& s : engine::shown_nodes()) {
            auto d = s.node->describe();
            if (d.kind != "picture") continue;
            auto* b = dynamic_cast<const engine::Button*>(s.node->parent());
            if (!b || !b->enabled() || !b->hears(s.box.centre())) continue;
            std::string_view base = test::base_name(b->picture());
            if (test::is_way_out(base) || test::is_close(base) || base.starts_with("b_next") ||
                base.starts_with("b_prev"))
                continue;
            tap(s.box.centre());
            return true;
        }
        return false;
    }

    // Each variant a scene takes from its globals, opened and played as its class is.
    void variants() {
        const std::vector<test::Variant> all = test::variants();
        std::printf("layout: %zu variants opened\n", all.size());
        for (const test::Variant& v : all) {
            SCOPED_TRACE(v.line());
            const app::SceneClass* c = app::find_scene_class(v.scene);
            ASSERT_TRUE(c) << "no scene class " << v.scene;
            varezozu::reset_globals();
            ASSERT_TRUE(v.apply()) << "not a field in " << v.fields;
            variant_ = v.fields;
            play_inside(*c);
            variant_.clear();
            if (HasFatalFailure()) return;
        }
        for (const app::SceneClass& c : app::scene_classes()) {
            SCOPED_TRACE(std::string("spelling in ") + std::string(c.name));
            spell_through(c);
            if (HasFatalFailure()) return;
        }
    }

    // In a scene with a spelling button, each entry's name spelled: the whole word stands on
    // the dimmed screen as the show starts, at the size it keeps for every step; the show is
    // let run to its end before the next entry.
    void spell_through(const app::SceneClass& c) {
        const std::string scene(c.name);
        auto is_spell = [](std::string_view base) { return base.starts_with("b_eja"); };
        auto is_next = [](std::string_view base) { return base.starts_with("b_next"); };
        engine::Rect box;
        open(c.id);
        if (HasFatalFailure()) return;
        wait(3);
        std::set<std::string> spelled;
        for (int k = 1; k <= 100 && scene_name() == scene; ++k) {
            if (!test::shown_button(is_spell, &box)) return;
            const size_t from = lines.size();
            tap(box.centre());
            wait(0.5);
            // The show logs each step's prefix as it starts; the last is the whole word.
            int letters = 0;
            std::string word;
            for (size_t i = from; i < lines.size(); ++i)
                if (lines[i].kind == "log" && lines[i].text.starts_with("ary_p_e") &&
                    !lines[i].text.starts_with("ary_p_ee")) {
                    ++letters;
                    word = lines[i].text.substr(lines[i].text.find(" : ") + 3);
                }
            if (letters == 0 || !spelled.insert(word).second) return;
            look(scene, "spelling \"" + word + "\"");
            wait(2.0 * letters + 7);
            if (scene_name() != scene || !test::shown_button(is_next, &box)) return;
            tap(box.centre());
            wait(0.6);
        }
    }

    void look(const std::string& shown_scene, const std::string& state) {
        const std::string scene =
            variant_.empty() ? shown_scene : shown_scene + " (" + variant_ + ")";
        if (!looked_.insert(scene + " | " + state).second) return;
        ++states_;
        nodes_ += test::layout_detail::seen_nodes().size();
        test::LayoutRules rules;
        rules.check_text_size = GetParam().width == 1280 && GetParam().height == 720;
        for (const std::string& f : test::layout_findings(rules))
            findings_.insert(scene + " | " + state + " | " + size_name() + " | " + f);
    }

    // Each scroll view at its two ends, and each page view at its first and last page.
    void scroll_both_ends(const std::string& scene, const std::string& state) {
        std::vector<engine::ScrollView*> views;
        collect(engine::stage().scene(), views);
        int k = 0;
        for (engine::ScrollView* v : views) {
            const std::string which = state + ", scroll " + std::to_string(++k);
            const engine::Vec2 was = v->content()->position();
            const bool across = v->direction() == engine::ScrollView::Direction::horizontal;
            for (float percent : {0.f, 100.f}) {
                if (across)
                    v->jump_to_percent_horizontal(percent);
                else
                    v->jump_to_percent_vertical(percent);
                wait(0.1);
                look(scene, which + (percent == 0 ? " start" : " end"));
            }
            v->content()->set_position(was);
        }
        // A picker that turns page by page, at its first and its last page.
        std::vector<engine::PageView*> pickers;
        collect_pickers(engine::stage().scene(), pickers);
        for (engine::PageView* p : pickers) {
            if (p->page_count() < 2) continue;
            const std::string which = state + ", picker " + std::to_string(++k);
            const size_t was = p->current_page();
            for (size_t page : {size_t{0}, p->page_count() - 1}) {
                p->jump_to_page(page);
                wait(0.1);
                look(scene, which + (page == 0 ? " first page" : " last page"));
            }
            p->jump_to_page(was);
            wait(0.1);
        }
    }
    void collect_pickers(engine::Node* n, std::vector<engine::PageView*>& out) {
        if (!n || !n->shown()) return;
        if (auto* p = dynamic_cast<engine::PageView*>(n)) out.push_back(p);
        for (const auto& kid : n->children()) collect_pickers(kid.get(), out);
    }
    void collect(engine::Node* n, std::vector<engine::ScrollView*>& out) {
        if (!n || !n->shown()) return;
        if (auto* v = dynamic_cast<engine::ScrollView*>(n);
            v && !dynamic_cast<engine::PageView*>(n))
            out.push_back(v);
        for (const auto& kid : n->children()) collect(kid.get(), out);
    }

    std::string size_name() const {
        return std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height);
    }

    std::string variant_;  // the fields of the variant being played, if any
    std::set<std::string> looked_, findings_;
    int states_ = 0;
    size_t nodes_ = 0;
};

TEST_P(Layout, EveryStateFitsTheScreen) {
    walk();
    if (HasFatalFailure()) return;
    for (const app::SceneClass& c : app::scene_classes()) {
        SCOPED_TRACE(c.name);
        play_inside(c);
        if (HasFatalFailure()) return;
    }
    variants();
    if (HasFatalFailure()) return;
    offline();
    if (HasFatalFailure()) return;
    longest_words();
    play_to_ends();
    if (HasFatalFailure()) return;
    std::printf("layout: %d scene states, %zu shown nodes looked at\n", states_, nodes_);
    int fresh = 0;
    for (const std::string& f : findings_) {
        if (known_findings.count(without_boxes(f))) continue;
        ++fresh;
        ADD_FAILURE() << f;
    }
    std::set<std::string> seen;
    for (const std::string& f : findings_) seen.insert(without_boxes(f));
    for (const std::string& f : findings_)
        if (known_findings.count(without_boxes(f))) std::printf("known: %s\n", f.c_str());
    const std::string here = " | " + size_name() + " | ";
    for (const std::string& k : known_findings)
        if (k.find(here) != std::string::npos && !seen.count(k))
            ADD_FAILURE() << "no longer found, take it off the known list: " << k;
    EXPECT_EQ(fresh, 0) << fresh << " layout findings";
}

// Each rule on a small scene broken on purpose, beside the same scene laid out soundly.
class LayoutRules : public test::AppTest {
protected:
    // A back button in the top-right corner, a plate with its words and a list that scrolls:
    // sound at 1280x720, unless `breaking` moves something.
    std::vector<std::string> findings_of(const std::function<void(engine::Node&)>& breaking,
                                         bool text_size = true) {
        using namespace engine;
        auto scene = Scene::create();
        Rect v = visible_area();
        auto back = scene->add(Button::create("multi_tombol/b_back.png"));
        back->name = "back";
        back->place(v.top_right(10), anchor::top_right);
        auto plate = scene->add(Sprite::create("game/ui/bar_coin.png"));
        plate->name = "plate";
        plate->set_position(v.centre());
        auto words = plate->add(Label::create("120", "font/fredoka.ttf", 40));
        words->name = "words";
        words->set_position(plate->content_size().centre());
        auto list = scene->add(ScrollView::create({300, 300}));
        list->name = "list";
        list->set_position(v.left() + 20, v.bottom() + 20);
        list->content()->set_content_size({300, 600});
        auto last = list->content()->add(Button::create("multi_tombol/b_back.png"));
        last->name = "last";
        last->place({150, 10}, anchor::bottom);
        breaking(*scene);
        stage().end();
        stage().run(scene);
        wait(0.1);
        test::LayoutRules rules;
        rules.check_text_size = text_size;
        return test::layout_findings(rules);
    }
    static engine::Node& named(engine::Node& scene, std::string_view name) {
        if (scene.name == name) return scene;
        for (const auto& kid : scene.children())
            if (engine::Node* found = &named(*kid, name); found->name == name) return *found;
        return scene;
    }
};

TEST_F(LayoutRules, SoundLayoutHasNoFindings) {
    auto found = findings_of([](engine::Node&) {});
    EXPECT_TRUE(found.empty()) << found.front();
}

// A dialog over the screen that takes every touch leaves the buttons under it out of play: a
// picture drawn over it there (a figure cheering on the dimmed game) is not reported as
// covering them; over a dimmed layer that lets the touches through, it is.
TEST_F(LayoutRules, AButtonUnderADialogThatTakesTheTouchesIsOutOfPlay) {
    for (bool takes : {true, false}) {
        SCOPED_TRACE(takes ? "taking the touches" : "letting them through");
        auto found = findings_of([&](engine::Node& s) {
            const engine::Rect v = engine::visible_area();
            auto layer = s.add(engine::Layer::create());
            auto dialog = layer->add(engine::ColorLayer::create({0, 0, 0, 100}));
            if (takes) dialog->swallow_touches();
            auto cover = layer->add(engine::Sprite::create("game/ui/bar_coin.png"));
            cover->place({v.right() - 5, named(s, "back").position().y - 64},
                         engine::anchor::right);
        });
        const bool covered = std::any_of(found.begin(), found.end(), [](const std::string& f) {
            return f.find("is covered by") != std::string::npos;
        });
        EXPECT_EQ(covered, !takes);
    }
}

TEST_F(LayoutRules, EachBrokenRuleIsNamed) {
    using engine::Node;
    struct Case {
        const char* broken;
        std::function<void(Node&)> breaking;
        const char* finding;
    };
    const engine::Rect v = engine::visible_area();
    const Case cases[] = {
        {"a button half off the top",
         [&](Node& s) { named(s, "back").set_position(v.right() - 10, v.top() + 60); },
         "button multi_tombol/b_back.png runs past the visible area"},
        {"words past the screen",
         [&](Node& s) { named(s, "plate").set_position(v.left(), v.centre().y); },
         "text \"120\" runs past the visible area"},
        {"words off their plate",
         [](Node& s) {
             Node& plate = named(s, "plate");
             named(s, "words").set_position(plate.width(), plate.height() / 2);
         },
         "text \"120\" runs past its plate picture game/ui/bar_coin.png"},
        {"words too long for their box",
         [](Node& s) {
             auto& words = dynamic_cast<engine::Label&>(named(s, "words"));
             words.set_box({100, 40});
             words.set_text("Selamat pagi semua");
         },
         "text \"Selamat pagi semua\" does not fit its box"},
        {"small words",
         [](Node& s) {
             dynamic_cast<engine::Label&>(named(s, "words")).set_font("font/fredoka.ttf", 20);
         },
         "text \"120\" is drawn at 16 px"},
        {"a list item below what scrolls", [](Node& s) { named(s, "last").set_position(150, -40); },
         "button multi_tombol/b_back.png lies beyond what its scroll view brings in"},
        {"two buttons on one another",
         [&](Node& s) {
             auto other = s.add(engine::Button::create("multi_tombol/b_back.png"));
             other->place(v.top_right(40), engine::anchor::top_right);
         },
         "button multi_tombol/b_back.png and button multi_tombol/b_back.png overlap"},
        {"a button under a picture",
         [&](Node& s) {
             auto cover = s.add(engine::Sprite::create("game/ui/bar_coin.png"));
             cover->place({v.right() - 5, named(s, "back").position().y - 64},
                          engine::anchor::right);
         },
         "button multi_tombol/b_back.png is covered by picture game/ui/bar_coin.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.broken);
        auto found = findings_of(c.breaking);
        bool named_it = false;
        for (const std::string& f : found) named_it = named_it || f.starts_with(c.finding);
        EXPECT_TRUE(named_it) << "found " << found.size()
                              << (found.empty() ? "" : ": " + found.front());
    }
}

TEST_F(LayoutRules, ACarrierHalfOffTheEdgeIsNamedOnceItHasComeIn) {
    const std::string boat = "menguji/jenis/perahu.png";
    for (bool moving : {false, true}) {
        SCOPED_TRACE(moving ? "on its way in" : "at rest");
        auto found = findings_of([&](engine::Node& s) {
            const engine::Rect v = engine::visible_area();
            auto carrier = s.add(engine::Sprite::create(boat));
            carrier->place({v.right() + 50, v.centre().y}, engine::anchor::right);
            if (moving) carrier->run(engine::move_to(v.centre(), std::chrono::seconds(3)));
        });
        bool named = false;
        for (const std::string& f : found)
            named = named || f.starts_with("picture " + boat + " runs past the visible area");
        EXPECT_EQ(named, !moving) << "found " << found.size();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, Layout, ::testing::ValuesIn(test::screen_sizes), test::size_name);

}  // namespace
