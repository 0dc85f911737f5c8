// Counting: a number from 1 to 10 beside as many things of one kind, counted aloud one by one,
// each popping as it is counted. Previous and next wrap, the number counts again, and autoplay
// moves on 2 s after the last count.
#include <chrono>
#include <string>
#include <vector>

#include "catalog/counting.hpp"
#include "engine/audio.hpp"
#include "engine/random.hpp"
#include "engine/sprite.hpp"
#include "engine/stage.hpp"
#include "kit/card_frame.hpp"
#include "lessons/lessons.hpp"
#include "shell/ads.hpp"
#include "shell/buttons.hpp"
#include "shell/scene.hpp"

namespace lessons {

using namespace engine;
using namespace std::chrono_literals;

// Runs one layer action sequence per number: func_objek lays out the things and queues a
// count_step for each. With autoplay on, the last count_step queues the next func_objek. The
// handlers change index_angka and leave its wrapping to func_objek. Stopping the layer's actions
// therefore cancels both the remaining counts and a pending advance.
class berhitung : public Layer {
public:
    static Ptr<Scene> createScene() { return shell::make_layer_scene<berhitung>("berhitung"); }

    // Can stand at -1 or 10 for a while, after a turn or an autoplay advance. func_objek brings it
    // back into 0 to 9 before anything is indexed with it.
    int index_angka = 0;  // the number shown is this + 1
    bool mode_otomatis = false;

    bool init() {
        const Rect v = visible_area();
        auto bg = Sprite::create("penjumlahan/main/bg.png");
        bg->set_position(v.centre());
        add(bg);
        add(shell::back_button([this] { leave(); }));

        panel_ = kit::add_card_frame(this, -10);
        const float pw = panel_->width(), ph = panel_->height();

        auto number = shell::make_button("angka/belajar/objek/1.png", [this] { func_objek(); });
        number->set_position(pw / 2 - 250, ph / 2 + 10);
        number->set_scale(0.8f);
        number_ = panel_->add(number);
        number_->run(swing());

        // Set before the loop because row_y reads it.
        grid_middle_ = ph / 2 + 5;
        for (int i = 0; i < kMaxCount; ++i) {
            auto object = Sprite::create();
            const int column = i % kColumns, row = i / kColumns;
            // Column and row come from i: thing 7 is in column 1 of row 2, so its x is pw / 2 +
            // 180. The x stays for good, while func_objek works out the height again for each
            // number.
            object->set_position(pw / 2 + 10 + 170 * column, row_y(row, kMaxCount));
            object->set_scale(0);
            // Pushed in counting order, so objects_[i] is the thing counted as i + 1.
            objects_.push_back(panel_->add(object));
            objects_.back()->run(swing());
        }

        auto turns = kit::add_turns(panel_, 20, [this](int delta) {
            index_angka += delta;
            func_objek();
        });
        previous_ = turns.previous;
        next_ = turns.next;

        auto replay = shell::make_button("multi_tombol/ui_mengenal/b_sound.png", [this] {
            sound().stop_all();
            func_objek();
        });
        replay->set_position(v.left() + replay->width() / 2 + 10,
                             v.top() - replay->height() / 2 - 10);
        replay->set_visible(false);
        replay_ = add(replay);

        auto autoplay = shell::make_button("multi_tombol/ui_mengenal/b_otomatis.png",
                                           [this] { toggle_autoplay(); });
        autoplay->set_position(v.centre().x, v.top() - autoplay->height() / 2 - 10);
        autoplay_ = add(autoplay);

        shell::on_any_key_released(this, [this] { leave(); });
        shell::start_ad_ticker(replay_);
        // Comes after the nodes are built, since it uses number_ and all ten entries of objects_.
        func_objek();
        return true;
    }

    // Shows the current number with a newly drawn kind of thing and starts counting it.
    void func_objek() {
        // Drops the counts still queued for the previous number. Without this, pressing next in
        // mid-count would leave two sequences advancing step_ together.
        stop_all_actions();
        kind_ = random_int(0, static_cast<int>(catalog::counting_objects.size()) - 1);
        step_ = 0;
        // Wraps both ways, -1 to 9 and 10 to 0. It must come before the picture name and the loops
        // below, which rely on an index inside objects_.
        if (index_angka < 0) index_angka = kMaxCount - 1;
        if (index_angka >= kMaxCount) index_angka = 0;
        number_->set_picture("angka/belajar/objek/" + std::to_string(index_angka + 1) + ".png");
        const std::string picture =
            "angka/belajar/objek/obj_berhitung/" + std::to_string(kind_) + ".png";
        for (int i = 0; i < kMaxCount; ++i) {
            Sprite* o = objects_[i];
            o->set_picture(picture);
            // Only the height changes. Four things take two rows, so things 0 to 2 move to 55
            // above the middle and thing 3 to 55 below it.
            o->set_position({o->position().x, row_y(i / kColumns, index_angka + 1)});
            const bool used = i <= index_angka;
            o->set_scale(used ? 1 : 0);
            o->set_visible(used);
            // Ends a pop left over from the last count, which would go on changing the scale just
            // set.
            if (used) o->stop_all_actions();
        }
        std::vector<ActionPtr> steps;
        // One delay and one count per thing. For index_angka 2 the counts fall at 2, 4 and 6
        // seconds, and the things stand in full view until their turn comes.
        for (int i = 0; i <= index_angka; ++i) {
            steps.push_back(delay(2s));
            steps.push_back(call([this] { count_step(); }));
        }
        run(sequence(std::move(steps)));
    }

    [[nodiscard]] int kind() const { return kind_; }

private:
    static constexpr int kMaxCount = 10;
    static constexpr int kColumns = 3;
    static constexpr float kRowPitch = 110;
    // The rows in use stand about the card's middle, as the four rows of ten do: a short
    // count alone in the top row stood against the card's top edge over an empty card.
    [[nodiscard]] float row_y(int row, int count) const {
        const int rows = (count + kColumns - 1) / kColumns;
        return grid_middle_ + kRowPitch * ((rows - 1) / 2.0f - row);
    }

    static ActionPtr swing() { return forever(sequence(rotate_to(2, 2s), rotate_to(-0.8f, 2s))); }

    void count_step() {
        Sprite* o = objects_[step_];
        o->set_scale(0);
        o->run(scale_to(1, 1s, Ease::back_out));
        // Cuts off the previous number's voice, so two numbers are not heard at once.
        sound().stop_all();
        sound().play("sfx/voice/angka/" + std::to_string(step_ + 1) + ".mp3", false, 1.0f);
        // Taken before step_ moves on, as it asks about the thing just counted: for the number 3,
        // the call with step_ at 2 is the last.
        const bool last = step_ >= index_angka;
        ++step_;
        if (!last || !mode_otomatis) return;
        previous_->set_visible(false);
        next_->set_visible(false);
        // Advanced before the pause, so func_objek only has to wrap and show it.
        ++index_angka;
        run(sequence(delay(2s), call([this] { func_objek(); })));
    }

    void toggle_autoplay() {
        mode_otomatis = !mode_otomatis;
        kit::show_autoplay(autoplay_, mode_otomatis, {replay_, next_, previous_});
        // Switching on starts the current number again from its first thing. Switching off ends
        // the count where it stands and cancels a pending advance.
        if (mode_otomatis) return func_objek();
        stop_all_actions();
    }

    void leave() {
        shell::leave_through_ad_gate(replay_, shell::SceneId::hp, Transition::fade(0.5s));
    }

    Sprite* panel_ = nullptr;
    Button* number_ = nullptr;
    std::vector<Sprite*> objects_;
    Button *previous_ = nullptr, *next_ = nullptr, *replay_ = nullptr, *autoplay_ = nullptr;
    float grid_middle_ = 0;  // the things' rows stand about this height on the card
    // Index of the thing to count next, from 0; its spoken number is one higher.
    int step_ = 0;
    int kind_ = 0;
};

Ptr<Scene> create_berhitung() { return berhitung::createScene(); }

}  // namespace lessons
