// Comparing: a balance scale with up to ten things on each pan, set with a plus and a minus
// button per pan; the sign between them follows every change. Comparing says the left count,
// the relation and the right count, tips the beam towards the heavier pan, and four seconds
// later empties the scale for a new kind of thing.
#include <array>
#include <chrono>
#include <string>

#include "engine/audio.hpp"
#include "engine/label.hpp"
#include "engine/random.hpp"
#include "engine/sprite.hpp"
#include "engine/stage.hpp"
#include "lessons/lessons.hpp"
#include "shell/ads.hpp"
#include "shell/buttons.hpp"
#include "shell/scene.hpp"

namespace lessons {

using namespace engine;
using namespace std::chrono_literals;

namespace {

// Bounds the count in change and sizes both kSlots and each pan's objects, so a higher limit needs
// more slots as well.
constexpr int kMost = 10;
// The pile on a pan, from the bottom row up: four, three, two, one.
constexpr std::array<Vec2, kMost> kSlots{{{68, 72},
                                          {133, 72},
                                          {198, 72},
                                          {264, 72},
                                          {103, 121},
                                          {168, 121},
                                          {232, 121},
                                          {136, 170},
                                          {201, 170},
                                          {168, 221}}};
// Added to a slot's x for the right pan: the first slot is at 68 on the left and at 951 on the
// right.
constexpr float kRightPan = 883;

struct Relation {
    const char* sign;
    const char* voice;
    float beam;  // degrees, clockwise: the right pan down
};

// Gives sign, voice and beam from one comparison, so the three cannot disagree. For 3 against 5 it
// gives the "kurang" sign, the "lebih_kecil" voice and a beam of 10, right pan down.
Relation relation(int left, int right) {
    if (left == right) return {"perbandingan/sama.png", "sfx/voice/mtk/sama_dengan.mp3", 0};
    if (left < right)
        return {"perbandingan/kurang.png", "sfx/voice/mtk/perbandingan/lebih_kecil.mp3", 10};
    return {"perbandingan/lebih.png", "sfx/voice/mtk/perbandingan/lebih_besar.mp3", -10};
}

std::string count_voice(int n) { return "sfx/voice/angka/" + std::to_string(n) + ".mp3"; }

}  // namespace

// Has two phases. While setting, change alters one Pan's count and redraws its pile and the sign.
// Comparing hides the buttons and runs func_hasil, whose timed steps read the same two counts
// until reset shows the buttons again. The button handlers hold pointers to left_ and right_, so
// both must stay in place as members.
class perbandingan : public Layer {
public:
    static Ptr<Scene> createScene() {
        return shell::make_layer_scene<perbandingan>("perbandingan");
    }

    bool init() {
        const Rect v = visible_area();
        auto bg = Sprite::create("penjumlahan/main/bg.png");
        bg->set_position(v.centre());
        add(bg);
        Layer* content = add(Layer::create());
        content->add(shell::back_button([this] {
            stop_all_actions();
            leave();
        }));
        auto body = Sprite::create("perbandingan/timbangan/badan.png");
        body->place({v.centre().x, v.top() - 80}, anchor::top);
        // Parent of the disc, labels, piles and buttons, so turning it in tip carries them all
        // along.
        body_ = content->add(body);

        auto disc = Sprite::create("perbandingan/timbangan/lingkaran.png");
        disc->set_position(607, 353);
        Sprite* d = body_->add(disc);
        auto sign = Sprite::create("perbandingan/lebih.png");
        sign->set_position(d->content_size().centre());
        sign_ = d->add(sign);

        for (Pan* p : {&left_, &right_}) {
            const bool right = p == &right_;
            auto label = Label::create(right ? "2" : "1", "font/angka_font.ttf", 72);
            label->set_text_color({230, 40, 40, 255});
            label->set_position(right ? 1047 : 167, 311);
            p->label = body_->add(label);
            auto minus =
                shell::make_button("perbandingan/b_kurangi.png", [this, p] { change(*p, -1); });
            minus->set_position(right ? 937 : 51, -30);
            p->minus = body_->add(minus);
            auto plus =
                shell::make_button("perbandingan/b_tambah.png", [this, p] { change(*p, +1); });
            plus->set_position(right ? 1167 : 280, -30);
            p->plus = body_->add(plus);
        }
        // The "lebih" sign chosen above fits 2 against 1. init does not work the sign out, so
        // other starting counts need another starting picture.
        left_.count = 2;
        right_.count = 1;
        kind_ = random_int(0, 3);
        for (int i = 0; i < kMost; ++i)
            for (Pan* p : {&left_, &right_}) {
                // Uses kind_, so the kind has to be drawn before this loop.
                auto o = Sprite::create(object_picture());
                o->set_position(kSlots[i] + Vec2{p == &right_ ? kRightPan : 0, 0});
                o->set_visible(false);
                p->objects[i] = body_->add(o);
            }
        // Replaces the text the labels were created with by the real counts. It needs all ten
        // objects of a pan, hence its place after the loop.
        for (Pan* p : {&right_, &left_}) show_pile(*p);

        auto compare = shell::make_button("perbandingan/b_hitung.png", [this] {
            body_->set_rotation(0);
            // With no buttons in view the counts cannot be changed while the comparison is being
            // spoken; reset shows them again.
            for (Button* b : buttons()) b->set_visible(false);
            func_hasil();
        });
        compare->set_position(body_->width() / 2, 200);
        compare_ = body_->add(compare);

        shell::start_ad_ticker(this);
        shell::on_any_key_released(this, [this] { leave(); });
        return true;
    }

    // The voiced comparison, and the empty scale with a new kind four seconds after it.
    void func_hasil() {
        stop_all_actions();
        // The left count comes at once, the relation at 2 s, the right count at 4 s, the tip at 6
        // s and the reset at 10 s. The steps belong to the layer, so its stop_all_actions cancels
        // the rest together.
        run(sequence(call([this] { say_pan(left_); }), delay(2s), call([this] { say_relation(); }),
                     delay(2s), call([this] { say_pan(right_); }), delay(2s),
                     call([this] { tip(); }), delay(4s), call([this] { reset(); })));
    }

private:
    struct Pan {
        int count = 0;
        Label* label = nullptr;
        Button *minus = nullptr, *plus = nullptr;
        std::array<Sprite*, kMost> objects{};
    };

    [[nodiscard]] std::string object_picture() const {
        return "perbandingan/objek/" + std::to_string(kind_) + ".png";
    }
    // Collected afresh on each call, so it may only be used once init has set all five pointers.
    [[nodiscard]] std::array<Button*, 5> buttons() const {
        return {compare_, left_.minus, left_.plus, right_.minus, right_.plus};
    }

    void show_pile(Pan& p) {
        p.label->set_text(std::to_string(p.count));
        // Slots fill from the bottom row: a count of 5 shows the four below and the first of the
        // second row.
        for (int i = 0; i < kMost; ++i) p.objects[i]->set_visible(i < p.count);
    }

    // No click, no voice: the pile and the sign follow at once.
    void change(Pan& p, int delta) {
        p.count += delta;
        if (delta < 0) {
            p.plus->set_visible(true);
            // The clamp also covers a press on minus at 0, which is possible after reset, where
            // every button is visible: -1 becomes 0 and minus is hidden.
            if (p.count <= 0) {
                p.count = 0;
                p.minus->set_visible(false);
            }
        } else {
            p.minus->set_visible(true);
            if (p.count >= kMost) {
                p.count = kMost;
                p.plus->set_visible(false);
            }
        }
        show_pile(p);
        sign_->set_picture(relation(left_.count, right_.count).sign);
    }

    static void pop(Node* n) {
        n->set_scale(0);
        n->run(scale_to(1, 1s, Ease::back_out));
    }

    void say_pan(Pan& p) {
        // Pops all ten, the unused ones too; those stay invisible, as only the scale changes.
        for (Sprite* o : p.objects) pop(o);
        pop(p.label);
        sound().play(count_voice(p.count));
    }

    void say_relation() {
        const Relation r = relation(left_.count, right_.count);
        sign_->set_picture(r.sign);
        sound().play(r.voice);
        pop(sign_);
    }

    void tip() {
        // Starts from level, so the beam swings the full 10 degrees, or not at all when the counts
        // are equal.
        body_->set_rotation(0);
        body_->run(rotate_to(relation(left_.count, right_.count).beam, 1s, Ease::bounce_out));
    }

    void reset() {
        body_->set_rotation(0);
        for (Button* b : buttons()) b->set_visible(true);
        // Drawn before the loop, because object_picture reads it and both pans must get the same
        // kind.
        kind_ = random_int(0, 3);
        for (Pan* p : {&right_, &left_}) {
            p->count = 0;
            for (Sprite* o : p->objects) o->set_picture(object_picture());
            show_pile(*p);
        }
    }

    void leave() { shell::leave_through_ad_gate(this, shell::SceneId::hp, Transition::fade(0.5s)); }

    Sprite* body_ = nullptr;
    Sprite* sign_ = nullptr;
    Button* compare_ = nullptr;
    Pan left_, right_;
    int kind_ = 0;
};

Ptr<Scene> create_perbandingan() { return perbandingan::createScene(); }

}  // namespace lessons
