// The tour's walk: from a cold start, by touches alone, into every item of the five menu pages
// and every entry of the pickers they open, and out of each again, once by its back button and
// once by the back key; then every scene class no menu item opens, directly. The tests that
// walk the whole app (the tour, the layout check) share it and look at what they need.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/app.hpp"
#include "kit/picker.hpp"
#include "shell/menu_items.hpp"
#include "support/app_fixture.hpp"
#include "support/leaving.hpp"
#include "support/screen_shapes.hpp"

namespace test {

using shell::SceneId;
using varezozu::Globals;

const char* const tiles[] = {"hp/b_mengenal/", "hp/b_belajar/", "hp/b_mengaji/", "hp/b_bermain/",
                             "hp/b_lagu_anak/"};
const char* const category_names[] = {"Mengenal", "Belajar", "Mengaji", "Bermain", "Lagu"};

// Every download flag a menu item may ask for, high enough for any item.
constexpr int flag_count = 64;

// The capsule scene is left by a touch once the character shows; keys do nothing there.
inline bool keys_do_nothing(std::string_view scene) { return scene == "open_gacha"; }

class TourWalk : public AppTest, public ::testing::WithParamInterface<ScreenSize> {
protected:
    // Called where the walk stands still on a state worth looking at: a scene just opened,
    // a menu page, a picker page. A test that looks closer may play on from there, as long
    // as the scene stays the same.
    virtual void at_state(const std::string& scene, const std::string& state) {
        (void)scene;
        (void)state;
    }

    // The walk itself, from the cold start; what it saw is kept in the members below.
    void walk();

    // The store of a child who has the pack, every download and the Mengaji category.
    void downloaded_everything() {
        engine::Store& s = engine::store();
        for (int i = 0; i < flag_count; ++i) {
            s.set_bool("selesai_di_unduh_tag_" + std::to_string(i), true);
            s.set_bool("selesai_di_unduh_tag_lagu_" + std::to_string(i), true);
        }
        s.set_int("menu_mengaji_aktif", 1);
        s.set_string("nama_user", "Budi");
    }

    // Waits until the named scene runs and its transition is over, up to `seconds`.
    bool wait_for(std::string_view name, double seconds) {
        for (int f = 0; f < seconds * 60; ++f) {
            if (scene_name() == name && settled()) return true;
            wait(1.0 / 60);
        }
        return scene_name() == name;
    }
    bool settled() {
        // Input is off until a transition ends: two quiet frames are enough to tell.
        return !engine::stage().changing();
    }

    // From wherever the tour stands (the hub or a menu page) to the menu page of `category`.
    void to_menu(int category) {
        if (scene_name() == "hp" && Globals::menu_dipilih == category) return;
        if (scene_name() == "hp") {
            tap("hp/b_home.png");
            ASSERT_TRUE(wait_for("varezozu", 5)) << "the home button left " << scene_name();
        }
        ASSERT_EQ(scene_name(), "varezozu");
        wait(2.5);  // the category buttons pop in
        note_out_of_reach("varezozu");
        at_state("varezozu", "menu");
        tap("varezozu/m_" + std::to_string(category) + ".png");
        ASSERT_TRUE(wait_for("hp", 5)) << category_names[category];
        wait(1.5);
        note_out_of_reach(std::string("hp ") + category_names[category]);
        at_state("hp", std::string(category_names[category]) + " page 1");
    }

    // Whole on screen: a tile of the next page peeps in at the edge, clipped by its page view.
    bool wholly_shown(std::string_view picture) {
        auto shown = engine::shown_nodes();
        const engine::ShownNode* s = engine::find_shown(shown, picture);
        engine::Rect v = engine::visible_area();
        return s && s->box.left() >= v.left() && s->box.right() <= v.right();
    }

    // Turns the menu page until the tile shows, then taps it.
    void tap_tile(int category, int item) {
        std::string tile = tiles[category] + std::to_string(item) + ".png";
        for (int turns = 0; turns < 20 && !wholly_shown(tile); ++turns) {
            int page = Globals::last_page_list_v[static_cast<size_t>(category)];
            tap(item / 3 > page ? "hp/b_next.png" : "hp/b_prev.png");
            wait(1.5);
            at_state("hp", std::string(category_names[category]) + " page " +
                               std::to_string(Globals::last_page_list_v[size_t(category)] + 1));
        }
        ASSERT_TRUE(wholly_shown(tile)) << tile;
        tap(tile);
    }

    // The scene `name` is left by its back button, then (opened again by `reopen`) by the back
    // key, and each time the tour stands where `home` says. A scene that shows no back button
    // (a song until its end) is noted, and must still go by the key.
    void leave_both_ways(const std::string& name, const std::string& home,
                         const std::function<void()>& reopen) {
        bool still_there = false;
        for (Way way : {Way::button, Way::key}) {
            if (way == Way::key && !still_there) {
                reopen();
                if (HasFatalFailure()) return;
                ASSERT_TRUE(wait_for(name, 6)) << "reopening " << name << " gave " << scene_name();
            }
            if (!still_there) wait(3);
            if (way == Way::button) look_at_opened(name);
            Left left = leave(way);
            if (left == Left::no_button) {
                without_button_.insert(name);
                still_there = true;
                continue;
            }
            ASSERT_EQ(left, Left::yes)
                << name << " cannot be left by its " << way_name(way) << "; it shows:\n"
                << screen_listing() << recent_lines();
            ASSERT_TRUE(wait_for(home, 6))
                << "leaving " << name << " by its " << way_name(way) << " gave " << scene_name();
            still_there = false;
            wait(1.5);
        }
    }

    // Every entry of a picker page, by the arrows and taps, each left both ways.
    void tour_picker(const std::string& picker, int category, int item) {
        auto* page = find_layer<kit::PickerPage>();
        if (!page) return;
        pickers_.insert(picker);
        wait(1.5);  // the entries pop in
        at_state(picker, "page 1");
        int entry = 0;
        for (int p = 0; p < page_count(); ++p) {
            for (int k = 0; k < items_on(p); ++k, ++entry) {
                auto tap_entry = [&, p, entry] {
                    auto* pg = find_layer<kit::PickerPage>();
                    ASSERT_TRUE(pg) << picker << " is no longer a picker";
                    for (int turns = 0; turns < 20 && pg->page_tracker() < p; ++turns) {
                        tap_node(pg->right_arrow());
                        wait(1.5);
                        at_state(picker, "page " + std::to_string(pg->page_tracker() + 1));
                    }
                    ASSERT_EQ(pg->page_tracker(), p) << picker << " never turned to page " << p;
                    tap_node(pg->item(entry));
                };
                size_t traced_before = lines.size();
                tap_entry();
                if (HasFatalFailure()) return;
                wait(2);
                std::string leaf = scene_name();
                if (leaf == picker && asked_for_absent_scene(traced_before)) {
                    not_reached_.push_back(picker + " entry " + std::to_string(entry));
                    continue;
                }
                ASSERT_NE(leaf, picker) << picker << " entry " << entry << " opened nothing";
                reached_.insert(leaf);
                ++entries_;
                leave_both_ways(leaf, picker, [&] { tap_entry(); });
                if (HasFatalFailure()) return;
                page = find_layer<kit::PickerPage>();
                ASSERT_TRUE(page);
            }
        }
        (void)category;
        (void)item;
    }
    // A scene just opened, before it is left by its button: its reach and its layout.
    void look_at_opened(const std::string& name) {
        note_out_of_reach(name);
        at_state(name, "opened");
    }
    // The buttons of the scene that are out of reach, noted once for each scene; and any text
    // it shows in a word's key form, with '_' where a reader expects a space.
    void note_out_of_reach(const std::string& scene) {
        const std::string where = scene + ": ";
        for (const std::string& picture : out_of_reach()) out_of_reach_.insert(where + picture);
        for (const engine::ShownNode& s : engine::shown_nodes()) {
            auto d = s.node->describe();
            if (d.kind == std::string_view("text") && d.what.find('_') != std::string_view::npos)
                key_forms_.insert(where + std::string(d.what));
        }
    }

    int page_count() { return find_layer<kit::PickerPage>()->page_count(); }
    int items_on(int p) { return find_layer<kit::PickerPage>()->items_on_page(p); }

    // Taps a picker's entry or arrow (a button: what shows is its picture) once it shows:
    // entries may still be popping in.
    void tap_node(const engine::Node* node) {
        ASSERT_TRUE(node);
        for (int tries = 0; tries < 30; ++tries, wait(0.1))
            for (const engine::ShownNode& s : engine::shown_nodes())
                for (const engine::Node* n = s.node; n; n = n->parent())
                    if (n == node) return tap(s.box.centre());
        FAIL() << "not shown: a picker entry or arrow";
    }

    // Whether navigation was asked, since trace line `from`, for a scene not in the table yet.
    bool asked_for_absent_scene(size_t from) const {
        for (size_t i = from; i < lines.size(); ++i)
            if (lines[i].kind == "log" && lines[i].text.ends_with("is not there yet")) return true;
        return false;
    }

    // The last lines traced, for a failure's message.
    std::string recent_lines() {
        std::string out = "last traced:\n";
        size_t from = lines.size() > 12 ? lines.size() - 12 : 0;
        for (size_t i = from; i < lines.size(); ++i)
            out += "  " + lines[i].kind + " " + lines[i].text + "\n";
        return out;
    }

    std::set<std::string> reached_, pickers_, without_button_, out_of_reach_, key_forms_;
    std::vector<std::string> direct_;  // scene classes opened directly
    int items_ = 0, opened_ = 0;
    std::vector<std::string> not_reached_;  // picker entries whose scene is not there yet
    int entries_ = 0;
};

inline void TourWalk::walk() {
    engine::stage().set_screen_size(GetParam().width, GetParam().height);
    downloaded_everything();
    ASSERT_TRUE(app::boot());
    ASSERT_TRUE(wait_for("varezozu", 40)) << "the cold start stopped at " << scene_name();

    std::vector<std::string>& not_reached = not_reached_;
    for (int category = 0; category < shell::category_count; ++category) {
        auto menu = shell::menu_items(category);
        for (int item = 0; item < static_cast<int>(menu.size()); ++item) {
            ++items_;
            std::string label = std::string(category_names[category]) + " item " +
                                std::to_string(item) + " (" + menu[item].event + ")";
            if (!app::create_scene(menu[item].scene)) {
                not_reached.push_back(label);
                continue;
            }
            SCOPED_TRACE(label);
            to_menu(category);
            if (HasFatalFailure()) return;
            tap_tile(category, item);
            if (HasFatalFailure()) return;
            wait(1.2);
            ASSERT_NE(scene_name(), "hp") << "the tile opened nothing";
            std::string name = scene_name();
            ASSERT_TRUE(wait_for(name, 6));
            reached_.insert(name);
            ++opened_;
            if (find_layer<kit::PickerPage>()) {
                tour_picker(name, category, item);
                if (HasFatalFailure()) return;
            }
            leave_both_ways(name, "hp", [&] { tap_tile(category, item); });
            if (HasFatalFailure()) return;
        }
    }

    // What no menu item opens (the shop, the settings, the parents' tab and whatever else the
    // table holds) is opened directly, and must be left both ways as well.
    for (const app::SceneClass& c : app::scene_classes()) {
        if (traced("scene", c.name)) continue;
        std::string name(c.name);
        direct_.push_back(name);
        SCOPED_TRACE("opened directly: " + name);
        for (Way way : {Way::button, Way::key}) {
            if (way == Way::key && keys_do_nothing(name)) continue;
            open(c.id);
            wait(3);
            // One that cannot work here (the parents' tab with no network) leaves by itself.
            if (scene_name() != name) continue;
            if (way == Way::button) look_at_opened(name);
            Left left = leave(way);
            if (left == Left::no_button) {
                without_button_.insert(name);
                left = leave(Way::key);
            }
            ASSERT_EQ(left, Left::yes)
                << name << " cannot be left by its " << way_name(way) << "; it shows:\n"
                << screen_listing();
        }
    }
}

}  // namespace test
