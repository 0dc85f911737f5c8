/*
 * Shows the result of an answer and draws the random numbers for questions. One icon sprite, built
 * at scale zero, serves right and wrong answers alike: each sets the picture, plays a voice and
 * hands over to pop, which animates the icon and then calls the continuation. A build method must
 * therefore run before any answer is shown. The two draws are independent of the icon and return
 * distinct numbers by drawing again whenever a value repeats.
 */
#include "kit/answers.hpp"

#include <algorithm>
#include <string>

#include "engine/audio.hpp"
#include "engine/random.hpp"
#include "engine/stage.hpp"

namespace kit {

using namespace engine;

void AnswerIcon::build(Node* parent, Vec2 at, AnswerArt art) {
    art_ = std::move(art);
    auto icon = Sprite::create(art_.folder + "0.png");
    icon->set_position(at);
    icon->set_scale(0);
    icon_ = parent->add(icon, 40);
}

// The cap under the board is applied first and the floor last, so the floor wins. With the board's
// foot at 300 and an icon 200 high, highest is 190 and a wish of 250 becomes 190; if lowest is
// 220, the icon stays at 220.
void AnswerIcon::build_under(Node* parent, Vec2 at, const Node* board, AnswerArt art) {
    build(parent, at, std::move(art));
    const float half = icon_->height() / 2;
    const float highest = board->bounding_box().bottom() - 10 - half;
    // Never past the foot of the screen, though it then meets the board's rim.
    const float lowest = parent->to_node_space(visible_area().origin).y + half;
    icon_->set_position(at.x, std::max(std::min(at.y, highest), lowest));
}

void AnswerIcon::right(std::function<void()> next, double stay, double lead) {
    // One draw picks both files, so the icon and the voice belong together.
    int k = random_int(0, 4);
    icon_->set_picture(art_.folder + std::to_string(k) + ".png");
    sound().play("sfx/win_" + std::to_string(k) + ".mp3", false, 1.0f);
    pop(std::move(next), stay, lead);
}

void AnswerIcon::wrong(std::function<void()> next, double stay, double lead) {
    icon_->set_picture(art_.folder + art_.wrong);
    sound().play("sfx/lose_0.mp3", false, 1.0f);
    pop(std::move(next), stay, lead);
}

void AnswerIcon::pop(std::function<void()> next, double stay, double lead) {
    // Ending a pop still under way also drops its pending call, so an earlier next does not fire
    // as well. With the default times next comes 3.5 seconds after the answer: 0.5 growing and 3
    // staying.
    icon_->stop_all_actions();
    icon_->set_scale(0);
    icon_->run(sequence(delay(Seconds(lead)), scale_to(1, Seconds(0.5), Ease::back_out),
                        delay(Seconds(stay)), scale_to(0, Seconds(0)),
                        call([next = std::move(next)] {
                            if (next) next();
                        })));
}

std::vector<int> distinct_draw(int count, int max) {
    if (count <= 0) return {};
    // With fewer values than places the loop below could never end, so count 4 with max 2 draws
    // from 0..3.
    max = std::max(max, count - 1);
    std::vector<int> values(static_cast<size_t>(count));
    values[0] = random_int(0, max);
    for (bool repeat = true; repeat;) {
        repeat = false;
        for (int i = 1; i < count && !repeat; ++i) {
            values[i] = random_int(0, max);
            for (int j = 0; j < i; ++j)
                if (values[j] == values[i]) repeat = true;  // draw again from the second on
        }
    }
    return values;
}

// Places before j already differ, while later ones keep their draw until the scan reaches them.
// From 2, 0, 2, 1 the third place clashes and is redrawn.
std::vector<int> scan_shuffle(int count) {
    if (count <= 0) return {};
    std::vector<int> order(static_cast<size_t>(count));
    for (int& p : order) p = random_int(0, count - 1);
    for (int j = 1; j < count;) {
        bool repeat = false;
        for (int k = 0; k < j && !repeat; ++k) repeat = order[j] == order[k];
        if (repeat) {
            order[j] = random_int(0, count - 1);
            j = 1;
        } else {
            ++j;
        }
    }
    return order;
}

}  // namespace kit
