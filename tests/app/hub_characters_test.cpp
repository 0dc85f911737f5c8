// The hub shows the character the child chose, each drawn at its own size and waving in its
// own way: every one of them, through its whole wave, at each screen shape, must leave the
// category tiles and the buttons free and pass the layout rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>

#include "engine/animation.hpp"
#include "support/layout_rules.hpp"
#include "support/tour.hpp"

namespace {

constexpr int character_count = 30;

class HubCharacters : public test::TourWalk {
protected:
    // The hub with character `i` chosen, its tiles popped in.
    void open_hub_with(int i) {
        engine::store().set_int("status_karakter_" + std::to_string(i), 1);
        engine::store().set_int("select_char", i);
        engine::store().set_bool("sudahpernahdibukazz", true);  // not the first launch's pick
        app::prepare_direct_open();
        auto scene = app::create_scene(shell::SceneId::varezozu);
        ASSERT_TRUE(scene);
        engine::stage().end();
        engine::stage().run(scene);
        wait(3);
    }

    // The character's frame: the hub's own child that holds the animated drawing.
    static const engine::Node* character_frame() {
        for (const auto& kid : engine::stage().scene()->children())
            for (const auto& n : kid->children())
                if (auto* s = dynamic_cast<const engine::Sprite*>(n.get());
                    s && s->picture().starts_with("varezozu/char/"))
                    return s;
        return nullptr;
    }

    static const engine::Timeline* character_wave(const engine::Node* frame) {
        for (const auto& kid : frame->children())
            if (auto* art = dynamic_cast<const engine::AnimatedNode*>(kid.get()))
                return art->timeline();
        return nullptr;
    }

    bool shows_character(int i) {
        const std::string folder = "char/" + std::to_string(i) + "/";
        for (const engine::ShownNode& n : engine::shown_nodes())
            if (n.node->describe().what.starts_with(folder)) return true;
        return false;
    }

    // Where the character's drawing is opaque over a button that can be touched: the share
    // of the button it hides, read from the drawing's own pixels (its pictures' boxes are
    // larger than what they draw).
    std::map<std::string, int> character_over_buttons(const engine::Node* frame) {
        using namespace test::layout_detail;
        std::map<std::string, int> out;
        const std::vector<Seen> seen = seen_nodes();
        for (const Seen& b : seen) {
            auto* button = dynamic_cast<const engine::Button*>(b.node);
            if (!button || !button->enabled() || b.opacity <= 0.01f) continue;
            const engine::Rect mine = meet(b.box, b.clip);
            std::vector<const Seen*> parts;
            for (const Seen& c : seen)
                if (descends(c.node, frame) && c.node != frame && c.opacity > 0.01f &&
                    c.box.intersects(mine))
                    parts.push_back(&c);
            if (parts.empty()) continue;
            // Over what of the button is drawn, not its whole box.
            int hidden = 0, all = 0;
            for (float x = mine.left() + step / 2; x < mine.right(); x += step)
                for (float y = mine.bottom() + step / 2; y < mine.top(); y += step) {
                    if (!opaque_at(b.node, button->picture(), {x, y})) continue;
                    ++all;
                    for (const Seen* c : parts)
                        if (auto* sprite = dynamic_cast<const engine::Sprite*>(c->node);
                            sprite && opaque_at(c->node, sprite->picture(), {x, y})) {
                            ++hidden;
                            break;
                        }
                }
            if (all > 0 && hidden > allowed_share * static_cast<float>(all))
                out[name_of(button)] = 100 * hidden / all;
        }
        return out;
    }

    static constexpr float step = 6;               // design points between samples
    static constexpr float allowed_share = 0.01f;  // a hand's edge on a tile's rim, at most
};

TEST_P(HubCharacters, NoneCoversATileOrAButton) {
    engine::stage().set_screen_size(GetParam().width, GetParam().height);
    downloaded_everything();
    const std::string size =
        std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height);
    std::set<std::string> findings;
    std::map<std::string, int> hidden;  // the most of each button a character hides, in %
    for (int i = 0; i < character_count; ++i) {
        open_hub_with(i);
        if (HasFatalFailure()) return;
        const engine::Node* frame = character_frame();
        ASSERT_TRUE(frame) << "no character frame on the hub";
        ASSERT_TRUE(shows_character(i)) << "the hub does not show character " << i;
        test::LayoutRules rules;
        rules.check_text_size = GetParam().width == 1280 && GetParam().height == 720;
        // The wave two frames apart, from where it is to the end of its next round.
        const engine::Timeline* wave = character_wave(frame);
        ASSERT_TRUE(wave && wave->is_playing()) << "character " << i << " does not wave";
        double last = wave->frame();
        int loops = 0;
        for (int frame_step = 0; frame_step < 20 * 60 && loops < 2; frame_step += 2) {
            for (const std::string& f : test::layout_findings(rules))
                findings.insert("character " + std::to_string(i) + " | " + size + " | " + f);
            for (const auto& [button, share] : character_over_buttons(frame)) {
                int& most = hidden["character " + std::to_string(i) + " | " + size +
                                   " | the character hides " + button];
                most = std::max(most, share);
            }
            wait(2.0 / 60);
            loops += wave->frame() < last;
            last = wave->frame();
        }
        EXPECT_EQ(loops, 2) << "character " << i << "'s wave never started again";
    }
    for (const std::string& f : findings) ADD_FAILURE() << f;
    for (const auto& [what, share] : hidden) ADD_FAILURE() << what << ", " << share << "% of it";
}

INSTANTIATE_TEST_SUITE_P(Screens, HubCharacters, ::testing::ValuesIn(test::screen_sizes),
                         test::size_name);

}  // namespace
