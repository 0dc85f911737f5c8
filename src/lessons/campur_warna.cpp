// Colour mixing: three bottles of red, green and blue on each side of a glass tube. A bottle
// picked on each side flies to the tube and names its colour; when both are there they tip,
// their inks drop in, the liquid takes the mixed colour with a sparkle and a chime, and a
// few seconds later the bottles come back.
#include <array>
#include <chrono>
#include <string>

#include "catalog/colour_mix.hpp"
#include "engine/audio.hpp"
#include "engine/log.hpp"
#include "engine/sprite.hpp"
#include "engine/stage.hpp"
#include "lessons/lessons.hpp"
#include "shell/ads.hpp"
#include "shell/buttons.hpp"
#include "shell/effects.hpp"
#include "shell/scene.hpp"

namespace lessons {

using namespace engine;
using namespace std::chrono_literals;

// Works as a chain in which each stage is started by the end of an action: pick flies a bottle in,
// cek_status_campur waits for both sides, mix colours the liquid and setel_ulang restores the
// start. The two Side members carry the state between stages, and the handlers hold pointers to
// them, so they must stay where they are in the layer.
class campur_warna : public Layer {
public:
    static Ptr<Scene> createScene() {
        return shell::make_layer_scene<campur_warna>("campur_warna");
    }

    bool init() {
        const Rect v = visible_area();
        auto bg = Sprite::create("campur_warna/bg.png");
        bg->set_position(v.centre());
        add(bg);
        content_ = add(Layer::create());
        content_->add(shell::back_button([this] { leave(); }));

        auto tube = Sprite::create("campur_warna/tabung.png");
        tube_ = content_->add(tube);
        // The tube is already in place as tube_ here, because tube_home reads its height.
        tube_->set_position(tube_home());
        auto liquid = Sprite::create("campur_warna/isi_tabung.png");
        liquid->set_position(tube_->content_size().centre());
        liquid_ = tube_->add(liquid);
        liquid_->set_color({255, 255, 255, 255});
        // A second copy of the tube picture, added after the liquid so that the liquid lies
        // between the two.
        auto glass = Sprite::create("campur_warna/tabung.png");
        glass->set_position(tube_->content_size().centre());
        tube_->add(glass);

        for (Side* s : {&left_, &right_}) {
            auto ink = Sprite::create("campur_warna/tinta_0.png");
            ink->set_position(tube_->position());
            ink->set_visible(false);
            s->ink = content_->add(ink);
        }
        // Bottle i hangs (height + 20) * i below the first. Both sides use the same step, so the
        // rows line up when the pictures are equally tall.
        for (int i = 0; i < 3; ++i)
            for (Side* s : {&left_, &right_}) {
                const bool right = s == &right_;
                const std::string picture =
                    "campur_warna/b_" + std::to_string(i) + (right ? "_kanan.png" : "_kiri.png");
                auto b = shell::make_button(picture, [this, s, i] { pick(*s, i); });
                const float y = v.top() - 140 - (b->height() + 20) * i;
                if (right)
                    b->place({v.right() - 50, y}, anchor::top_right);
                else
                    b->place({v.left() + 50, y}, anchor::top_left);
                s->bottles[i] = content_->add(b);
                // Read back from the bottle, since pick compares its position with this value for
                // exact equality.
                s->homes[i] = b->position();
            }
        if (tube_->position().y - tube_->height() / 2 <= v.top() * 0.2f)
            log("banner_bawah tidak perlu di tampilkan");

        shell::start_ad_ticker(this);
        shell::on_any_key_released(this, [this] { leave(); });
        return true;
    }

    // Pours when a bottle stands at each pour point.
    void cek_status_campur() {
        log("cek_status_campur");
        // The test is exact equality, so it depends on move_to ending on the very point that
        // pour_point gives, with the tube not having moved in between.
        for (Side* s : {&left_, &right_})
            for (int i = 0; i < 3; ++i)
                if (s->bottles[i]->position() == pour_point(*s)) {
                    s->ready = true;
                    s->at_point = i;
                }
        if (!left_.ready || !right_.ready) return;
        log("sssss");
        for (Side* s : {&left_, &right_}) {
            // Cleared before pouring, so the next round again has to wait for two arrivals.
            s->ready = false;
            Button* b = s->bottles[s->at_point];
            b->stop_all_actions();
            const Vec2 home = s->homes[s->at_point];
            // The tip takes 0.2 s and the hold 1 s, so the bottle jumps home at 1.2 s. By then
            // mix, due at 1 s, has hidden it, and the jump is not seen. Changing either time can
            // bring the jump into view.
            b->run(sequence(rotate_to(s == &left_ ? 5 : -5, 0.2s), delay(1s), engine::place(home),
                            call([b] { b->set_rotation(0); })));
            const float dx = s == &left_ ? -30 : 30;
            s->ink->set_picture("campur_warna/tinta_" + std::to_string(s->choice) + ".png");
            // The drop starts 40 above the tube's top edge, 30 to its own bottle's side, and falls
            // to the tube's centre.
            s->ink->set_position(tube_->position() + Vec2{dx, tube_->height() / 2 + 40});
            s->ink->set_visible(true);
            // Only the left drop calls mix, so the colour, chime and hop happen once. Both drops
            // fall for 1 s, so the right one lands at the same time.
            if (s == &left_)
                s->ink->run(sequence(move_to(tube_->position(), 1s), call([this] { mix(); })));
            else
                s->ink->run(move_to(tube_->position(), 1s));
        }
    }

    // All six bottles back, the tube in its place and its liquid white.
    void setel_ulang() {
        for (Side* s : {&left_, &right_})
            for (Button* b : s->bottles) b->set_visible(true);
        // Set outright and not moved back by a distance, so the hop in mix leaves no offset
        // behind.
        tube_->set_position(tube_home());
        liquid_->set_color({255, 255, 255, 255});
    }

    [[nodiscard]] Color liquid() const { return liquid_->color(); }

private:
    // One side's bottles with their resting places under the same index. choice is set by pick and
    // selects ink and colour; at_point is the bottle found at the pour point and has meaning only
    // while ready is true.
    struct Side {
        std::array<Button*, 3> bottles{};
        std::array<Vec2, 3> homes{};
        Sprite* ink = nullptr;
        int choice = 0;
        bool ready = false;
        int at_point = 0;
    };

    [[nodiscard]] Vec2 tube_home() const {
        const Rect v = visible_area();
        return {v.centre().x, v.bottom() + 200 + tube_->height() / 2};
    }
    // The side is told by address, so s must be left_ or right_ itself; a copy would count as
    // right. The point follows the tube's present position: 250 to the side and 120 above its top
    // edge.
    [[nodiscard]] Vec2 pour_point(const Side& s) const {
        const float dx = &s == &left_ ? -250 : 250;
        return tube_->position() + Vec2{dx, tube_->height() / 2 + 120};
    }

    void pick(Side& s, int i) {
        Button* chosen = s.bottles[i];
        // A bottle on its way, or waiting at the tube, does not answer.
        if (!(chosen->position() == s.homes[i])) return;
        sound().stop_all();
        sound().play("sfx/voice/warna/" + std::to_string(catalog::bottle_voices[i]) + ".mp3");
        s.choice = i;
        // Sends the whole side home and hides it. The chosen bottle alone is shown again below, so
        // its neighbours stay out of sight until setel_ulang.
        for (int k = 0; k < 3; ++k) {
            Button* b = s.bottles[k];
            b->set_visible(false);
            b->stop_all_actions();
            b->run(move_to(s.homes[k], 0.3s));
            b->set_rotation(0);
        }
        chosen->set_visible(true);
        chosen->run(sequence(move_to(pour_point(s), 1s, Ease::circle_out), delay(0.2s),
                             call([this] { cek_status_campur(); })));
    }

    void mix() {
        left_.ink->set_visible(false);
        right_.ink->set_visible(false);
        // The left choice is the row and the right one the column, so colour_mix needs an entry
        // for both orders of a pair.
        const catalog::Rgb8 c = catalog::colour_mix[left_.choice][right_.choice];
        liquid_->set_color({c.r, c.g, c.b, 255});
        sound().play("sfx/cring.mp3");
        shell::sun_burst(content_, tube_->position() + Vec2{0, 100});
        // Hides all six, the two pouring bottles included, until setel_ulang shows them again.
        for (Side* s : {&left_, &right_})
            for (Button* b : s->bottles) b->set_visible(false);
        tube_->stop_all_actions();
        // Waits 0.5 s, rises 60 in 0.3 s, falls back in 1 s and rests 4 s, so the reset comes 5.8
        // s after the mix. The two moves cancel each other out.
        tube_->run(sequence(delay(0.5s), move_by({0, 60}, 0.3s, Ease::circle_in),
                            move_by({0, -60}, 1s, Ease::bounce_out), delay(4s),
                            call([this] { setel_ulang(); })));
    }

    void leave() { shell::leave_through_ad_gate(this, shell::SceneId::hp, Transition::fade(0.5s)); }

    Layer* content_ = nullptr;
    Sprite* tube_ = nullptr;
    Sprite* liquid_ = nullptr;
    Side left_, right_;
};

Ptr<Scene> create_campur_warna() { return campur_warna::createScene(); }

}  // namespace lessons
