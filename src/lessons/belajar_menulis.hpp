// Tracing: one glyph at a time as a large outline, traced stroke by stroke in a fixed order.
// Red ink shows only inside the stroke that is due; each stroke carries hidden checkpoints to
// pass in order, and a finger lifted too early wipes the stroke under way. When the glyph is
// done its strokes turn red, it celebrates, its name is said and it is offered again. Tabs and
// a scrolling list beside it pick capitals, small letters or digits.
#pragma once

#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "catalog/tracing.hpp"
#include "engine/audio.hpp"
#include "engine/clipping.hpp"
#include "engine/log.hpp"
#include "engine/random.hpp"
#include "engine/scroll_view.hpp"
#include "engine/sprite.hpp"
#include "engine/stage.hpp"
#include "kit/ink.hpp"
#include "lessons/tracing.hpp"
#include "shell/ads.hpp"
#include "shell/buttons.hpp"
#include "shell/scene.hpp"

namespace lessons {

namespace tracing_scene {

using namespace engine;
using namespace std::chrono_literals;

constexpr std::array<int, 3> kFirstGlyph{0, 26, 52};
constexpr std::array<int, 3> kTabItems{26, 26, 10};
constexpr Color kRed{255, 0, 0, 255};
inline std::string n(int i) { return std::to_string(i); }

class belajar_menulis : public Layer {
public:
    static Ptr<Scene> createScene() {
        return shell::make_layer_scene<belajar_menulis>("belajar_menulis");
    }

    bool init() {
        const Rect v = visible_area();
        auto bg = Sprite::create("hp/bg.png");
        bg->set_position(v.centre());
        add(bg)->run(sequence(delay(0.5s), call([] {
                                  sound().stop_all();
                                  sound().play("sfx/voice/tarik_garis.mp3");
                              })));
        back_ = add(shell::back_button([this] { leave(); }));
        auto panel = Sprite::create("menulis/menu/bar.png");
        panel->place({v.left() + v.size.width / 2, v.top() - 110}, anchor::top);
        panel_ = add(panel);
        glyph_layer_ = add(Layer::create());

        const float tab_x[] = {115, 308, 500};
        for (int t = 0; t < 3; ++t) {
            auto tab =
                shell::make_button("menulis/menu/" + n(t) + ".png", [this, t] { pick_tab(t); });
            tab->set_position(tab_x[t], 646);
            tabs_[t] = panel_->add(tab, -1);
        }
        build_lists();
        show_tabs();
        create_menulis();

        shell::on_any_key_released(this, [this] { leave(); });
        shell::start_ad_ticker(back_);
        // A touch silences the name or the instruction. A finger landing counts as much as one
        // moving: a still tap takes a stroke of one checkpoint (the dots of i and j).
        on_touches({.began = claim_all([this](const Touch& t) {
                        sound().stop_all();
                        moved(t.location);
                    }),
                    .moved = [this](const Touch& t) { moved(t.location); },
                    .ended = [this](const Touch&) { lifted(); }});
        music().stop();
        music().play("sfx/game.mp3", true);
        music().set_volume(0.3f);
        return true;
    }

    // Builds the current glyph afresh: its outline, a guide, clip and ink per stroke, and the
    // hidden checkpoint dots. They all stand on one node, so that the celebration moves the
    // child's letter with its outline.
    void create_menulis() {
        tracing_ = std::make_unique<Tracing>(glyph_);
        for (Button* t : tabs_) t->set_visible(true);
        show_tabs();
        glyph_layer_->remove_all_children();
        guides_.clear();
        inks_.clear();

        auto outline = Sprite::create("menulis/" + n(glyph_) + ".png");
        auto letter = Node::create();
        letter->set_content_size(outline->content_size());
        letter->place(outline_home(), anchor::centre);
        letter_ = glyph_layer_->add(letter);
        const Vec2 centre = outline->content_size().centre();
        outline->set_position(centre);
        outline_ = letter_->add(outline, 99);
        const auto& glyph = catalog::tracing_glyphs()[glyph_];
        for (size_t k = 0; k < glyph.strokes.size(); ++k) {
            auto guide = Sprite::create("menulis/" + n(glyph_) + "_isi_" + n(int(k)) + ".png");
            guide->set_position(centre);
            guide->set_visible(k == 0);
            guides_.push_back(letter_->add(guide, 0));
            auto clip = ClippingNode::create(guide);
            clip->set_alpha_threshold(0);
            Node* c = letter_->add(clip);
            inks_.push_back(c->add(kit::Ink::create()));
        }
        const auto& points = catalog::tracing_checkpoints(glyph_).points;
        for (size_t c = 0; c < points.size(); ++c) {
            auto dot = Sprite::create("menulis/cir.png");
            dot->set_position(points[c].x, points[c].y);
            dot->tag = static_cast<int>(c);
            dot->set_visible(false);
            outline_->add(dot);
        }
    }

    [[nodiscard]] int glyph() const { return glyph_; }
    [[nodiscard]] const Tracing& tracing() const { return *tracing_; }
    [[nodiscard]] size_t ink_dots(int stroke) const { return inks_[stroke]->dots(); }
    [[nodiscard]] Node* outline() const { return outline_; }

private:
    [[nodiscard]] Vec2 outline_home() const {
        return panel_->position() - Vec2{0, panel_->height() / 2};
    }

    void build_lists() {
        const Rect v = visible_area();
        auto frame = Sprite::create("menulis/menu/bar_scrol.png");
        frame->place(v.top_left(0) + Vec2{5, -10}, anchor::top_left);
        Sprite* f = list_frame_ = add(frame);
        for (int t = 0; t < 3; ++t) {
            auto view = ScrollView::create({200, 630}, ScrollView::Direction::vertical);
            view->set_bounce(true);
            view->set_clipping(true);
            view->set_swallow_touches(false);
            const float inner = t < 2 ? 3500 : 1350;
            view->content()->set_content_size({200, inner});
            view->place({f->width() / 2, f->height() - 35}, anchor::top);
            view->set_visible(false);
            lists_[t] = f->add(view);
            float h = 0;
            for (int i = 0; i < kTabItems[t]; ++i) {
                auto item = shell::make_button("menulis/menu/bar_mini.png",
                                               [this, t, i] { pick(kFirstGlyph[t] + i); });
                if (i == 0) h = item->height();
                item->image()->set_opacity(0);
                item->place({100, inner - (10 + h) * i}, anchor::top);
                auto label = Sprite::create("menulis/menu/btn/" + n(t) + "/" + n(i) + ".png");
                label->set_position(item->content_size().centre());
                item->add(label);
                view->content()->add(item);
            }
        }
    }

    // The selected tab's picture is its bright one, and only its list shows.
    void show_tabs() {
        list_frame_->set_visible(true);
        for (int t = 0; t < 3; ++t) {
            tabs_[t]->set_picture("menulis/menu/" + n(t) + (t == tab_ ? "b.png" : ".png"));
            lists_[t]->set_visible(t == tab_);
        }
    }

    void pick_tab(int t) {
        tab_ = t;
        show_tabs();
        pick(kFirstGlyph[t]);
    }

    void pick(int glyph) {
        glyph_ = glyph;
        create_menulis();
    }

    void moved(Vec2 p) {
        Tracing& tr = *tracing_;
        kit::Ink* ink = inks_[tr.current_stroke()];
        ink->dot(ink->to_node_space(p), 40, kRed);
        const Vec2 q = outline_->to_node_space(p);
        auto covers = [this, q](int c) {
            Node* dot = outline_->child_by_tag(c);
            return dot && dot->bounding_box().contains(q);
        };
        for (const Tracing::Event& e : tr.touch(covers)) {
            switch (e.kind) {
                case Tracing::Event::Kind::hit:
                    log("cir_penanda %i di sentuh", e.value);
                    // The stroke the checkpoint belongs to takes the big dot.
                    inks_[stroke_of(e.value)]->dot(ink->to_node_space(p), 60, kRed);
                    break;
                case Tracing::Event::Kind::stroke_done:
                    if (e.value + 1 < static_cast<int>(guides_.size()))
                        guides_[e.value + 1]->set_visible(true);
                    full_color_isi_huruf(tr.strokes_done() - 1);
                    break;
                case Tracing::Event::Kind::glyph_done:
                    finish();
                    break;
            }
        }
    }

    [[nodiscard]] int stroke_of(int checkpoint) const {
        const auto& ends = catalog::tracing_checkpoints(glyph_).stroke_ends;
        int k = 0;
        while (k + 1 < static_cast<int>(ends.size()) && checkpoint > ends[k]) ++k;
        return k;
    }

    void lifted() {
        if (tracing_->lift()) inks_[tracing_->current_stroke()]->clear();
    }

    // The stroke just closed turns red.
    void full_color_isi_huruf(int stroke) {
        guides_[stroke]->set_color(kRed);
        if (!tracing_->finished()) log("berikutnya");
    }

    void finish() {
        log("selesai");
        // The lists go for the end of the glyph, and their frame with them.
        list_frame_->set_visible(false);
        for (ScrollView* l : lists_) l->set_visible(false);
        for (Button* t : tabs_) t->set_visible(false);
        run(sequence(delay(2s), call([this] { finals_resolusi(); })));
    }

    // The celebration of the child's letter, ink and all, the spoken name, and the same glyph
    // again 4 s later.
    void finals_resolusi() {
        letter_->stop_all_actions();
        switch (random_int(0, 2)) {
            case 0:
                letter_->run(sequence(rotate_by(1000, 3s), rotate_to(0, 0.5s)));
                break;
            case 1:
                letter_->run(sequence(move_by({0, 80}, 0.3s, Ease::circle_in),
                                      move_to(outline_home(), 1s, Ease::bounce_out)));
                break;
            default:
                letter_->set_scale(0.3f);
                letter_->run(scale_to(1, 1s, Ease::back_out));
        }
        sound().stop_all();
        if (tab_ == 2)
            sound().play("sfx/voice/angka/" + n(glyph_ - 52) + ".mp3");
        else
            sound().play("sfx/voice/huruf/" + std::string(catalog::tracing_letter_name(glyph_)) +
                         ".mp3");
        stop_all_actions();
        run(sequence(delay(4s), call([this] { create_menulis(); })));
    }

    void leave() {
        sound().stop_all();
        shell::leave_through_ad_gate(back_, shell::SceneId::hp, Transition::fade(0.5s));
    }

    Button* back_ = nullptr;
    Sprite* panel_ = nullptr;
    Layer* glyph_layer_ = nullptr;
    std::array<Button*, 3> tabs_{};
    std::array<ScrollView*, 3> lists_{};
    Sprite* list_frame_ = nullptr;
    Node* letter_ = nullptr;  // the outline, the guides and their ink
    Sprite* outline_ = nullptr;
    std::vector<Sprite*> guides_;
    std::vector<kit::Ink*> inks_;
    std::unique_ptr<Tracing> tracing_;
    int tab_ = 0;
    int glyph_ = 0;
};

}  // namespace tracing_scene

using tracing_scene::belajar_menulis;

}  // namespace lessons
