/*
 * Runs a viewer of cards turned by buttons, by autoplay or by a strip of tiles. These routes
 * change index_objek and meet in func_objek, which wraps the index, swaps the picture, restarts
 * its pop and replaces the voice. build lays out the frame first, because the picture, the turn
 * buttons and the strip are placed from it. The free functions supply the frame, turn buttons,
 * touch handling and autoplay button apart from the class.
 */
#include "kit/card_frame.hpp"

#include <algorithm>
#include <chrono>

#include "engine/audio.hpp"
#include "engine/input.hpp"
#include "engine/stage.hpp"
#include "shell/ads.hpp"
#include "shell/buttons.hpp"

namespace kit {

using namespace engine;
using namespace std::chrono_literals;

namespace {
constexpr const char* ui = "multi_tombol/ui_mengenal/";
// Marks the pop so that func_objek can end it alone, leaving the sway on the same picture running.
constexpr int kPopTag = 4120;
constexpr float kTurnMargin = 10;  // from a moved-in turn button to the screen's edge
std::string ui_picture(const char* name) { return std::string(ui) + name; }

// The picture's slow sway for the life of the scene.
ActionPtr wobble() { return forever(sequence(rotate_to(2, 2s), rotate_to(-0.8f, 2s))); }
}  // namespace

// The click is played here, so the turn callback must not play it again. The first button copies
// the callback and the second takes it over, which fixes their order.
Turns add_turns(Node* frame, float gap, std::function<void(int)> turn) {
    auto previous = shell::make_button(ui_picture("b_prev.png"), [turn] {
        shell::play_click();
        turn(-1);
    });
    auto next = shell::make_button(ui_picture("b_next.png"), [turn = std::move(turn)] {
        shell::play_click();
        turn(+1);
    });
    const float pw = previous->width(), fw = frame->width(), fh = frame->height();
    // Positions are in the frame's own space. A button 100 wide with a gap of 20 is centred at
    // -70, so its near edge lies 20 outside the frame. The right one is placed by the left one's
    // width, which suits pictures of equal width.
    previous->set_position(-pw / 2 - gap, fh / 2);
    next->set_position(fw + pw / 2 + gap, fh / 2);
    return {frame->add(previous), frame->add(next)};
}

Sprite* add_card_frame(Node* parent, float lift) {
    const Rect v = visible_area();
    auto frame = Sprite::create(ui_picture("bar_belajar.png"));
    frame->set_position(v.left() + v.size.width / 2, v.bottom() + v.size.height / 2 + lift);
    return parent->add(frame);
}

// Wraps to the far end rather than by remainder, which suits steps of one: with 10 cards, -1 gives
// 9 and 10 gives 0. An empty list must be ruled out beforehand, as func_objek does.
int wrap_card(int index, int count) {
    if (index < 0) return count - 1;
    if (index >= count) return 0;
    return index;
}

// The touch start is written through a reference kept by the listener, so the variable must live
// as long as the scene listens; CardScene passes its own member.
void listen_as_card_viewer(Layer* scene, Vec2& began, std::function<void()> leave,
                           std::function<void(Vec2)> ended) {
    shell::start_ad_ticker(scene);
    shell::on_any_key_released(scene, std::move(leave));
    scene->on_touches({
        .began = claim_all([&began](const Touch& t) { began = t.location; }),
        .ended = [ended = std::move(ended)](const Touch& t) { ended(t.location); },
    });
}

// Turning autoplay off also shows every node in the list again, so a caller that wants some left
// hidden must leave them out.
void show_autoplay(Button* autoplay, bool on, std::initializer_list<Node*> hidden_while_on) {
    for (Node* n : hidden_while_on) n->set_visible(!on);
    autoplay->set_picture(ui_picture(on ? "b_otomatis_1.png" : "b_otomatis.png"));
}

bool CardScene::build(CardValues values) {
    values_ = std::move(values);
    index_objek = 0;
    mode_otomatis = false;

    const Rect v = visible_area();
    auto bg = Sprite::create(values_.background);
    bg->set_position(v.centre());
    add(bg);
    add(shell::back_button([this] { leave(); }));

    frame_ = add_card_frame(this, values_.frame_lift);
    // The frame is made transparent rather than left out, as the picture and the strip are still
    // placed from it.
    if (!values_.frame_drawn) frame_->set_opacity(0);
    const float fw = frame_->width(), fh = frame_->height();
    build_picture(fw, fh);
    add_to_card(frame_);
    build_turns(fw);

    auto autoplay = shell::make_button(ui_picture("b_otomatis.png"), [this] { toggle_autoplay(); });
    // The button's top edge sits 10 below the top of the visible area. Placed beside the centre,
    // it leaves 20 between itself and the strip's toggle.
    const float ay = v.top() - autoplay->height() / 2 - 10;
    if (values_.autoplay_beside_centre)
        autoplay->place({v.left() + v.size.width / 2 + 10, ay}, anchor::left);
    else
        autoplay->set_position(v.left() + v.size.width / 2, ay);
    autoplay_ = add(autoplay);

    if (has_strip()) {
        auto toggle = shell::make_button(ui_picture("b_petak_1.png"), [this] { toggle_strip(); });
        toggle->place({v.left() + v.size.width / 2 - 10, ay}, anchor::right);
        strip_toggle_ = add(toggle);
        std::vector<std::string> tiles;
        tiles.reserve(static_cast<size_t>(card_count()));
        for (int i = 0; i < card_count(); ++i) tiles.push_back(tile_picture(i));
        strip_.build(this, frame_->position(), v.right(), tiles, values_.strip_layout);
    }

    // The voice-only start skips func_objek, so the first card has no pop, no on_shown call and no
    // hop in the strip. The other start needs the strip built already, since it may hop a tile.
    if (values_.first_card_voice_only) {
        voice_path_ = voice(0);
        sound().play(voice_path_, false, 1.0f);
    } else {
        func_objek();
    }

    listen_as_card_viewer(
        this, touch_began_, [this] { leave(); }, [this](Vec2 at) { touch_ended(at); });
    return true;
}

void CardScene::build_picture(float fw, float fh) {
    // A zero position means "not set" and gives the frame's centre raised by 25, so the frame's
    // exact corner cannot be asked for.
    const Vec2 at = values_.picture_at == Vec2{} ? Vec2{fw / 2, fh / 2 + 25} : values_.picture_at;
    if (values_.picture == CardPicture::button) {
        auto b = shell::make_button(picture(0), [this] { tap_picture(); });
        b->set_position(at);
        b->set_scale(values_.picture_scale);
        picture_button_ = frame_->add(b);
        picture_button_->run(wobble());
    } else if (values_.picture == CardPicture::sprite) {
        auto s = Sprite::create();
        s->set_position(at);
        s->set_scale(values_.picture_scale);
        picture_sprite_ = frame_->add(s);
        show_sprite(picture_sprite_, 0);
        picture_sprite_->run(wobble());
    }
}

void CardScene::build_turns(float fw) {
    if (values_.turns == TurnButtons::on_frame) {
        // add_turns plays the click itself, so it gets turn; the buttons made in the other branch
        // use click_turn.
        auto turns = add_turns(frame_, values_.turn_gap, [this](int delta) { turn(delta); });
        previous_ = turns.previous;
        next_ = turns.next;
    } else {
        auto previous = shell::make_button(ui_picture("b_prev.png"), [this] { click_turn(-1); });
        auto next = shell::make_button(ui_picture("b_next.png"), [this] { click_turn(+1); });
        const float pw = previous->width(), gap = values_.turn_gap;
        const Rect v = visible_area();
        // These buttons follow the frame sideways but keep to the middle of the screen in height,
        // whatever the frame's lift.
        const float fx = frame_->position().x, y = v.bottom() + v.size.height / 2;
        previous->set_position(fx - fw / 2 - pw / 2 - gap, y);
        next->set_position(fx + fw / 2 + next->width() / 2 + gap, y);
        previous_ = add(previous);
        next_ = add(next);
    }
    // A screen narrower than the frame and its turns (4:3) would cut them off: both move in,
    // as far as that takes, and stay symmetric.
    const Rect v = visible_area();
    // The buttons may hang on the frame or on the layer, so their edges are compared in world
    // space.
    const float left =
        previous_->parent()->to_world_space(previous_->position()).x - previous_->width() / 2;
    const float right = next_->parent()->to_world_space(next_->position()).x + next_->width() / 2;
    // The larger overrun moves both buttons. If the left one sticks out by 30 and the right one by
    // 10, both move 40, leaving the left one 10 inside the edge.
    const float cut = std::max(v.left() - left, right - v.right());
    if (cut > 0) {
        const float over = cut + kTurnMargin;
        previous_->set_position(previous_->position().x + over, previous_->position().y);
        next_->set_position(next_->position().x - over, next_->position().y);
    }
}

// ---- Showing a card

void CardScene::func_objek() {
    // Callers may leave the index one step outside the list; it is wrapped here before anything
    // reads it.
    const int n = card_count();
    if (n <= 0) return;
    index_objek = wrap_card(index_objek, n);

    Node* pic = nullptr;
    if (picture_button_) {
        picture_button_->set_picture(picture(index_objek));
        pic = picture_button_;
    } else if (picture_sprite_) {
        show_sprite(picture_sprite_, index_objek);
        pic = picture_sprite_;
    }
    if (pic && values_.pop) {
        // A pop still under way from the card before gives way to this one.
        pic->stop_actions_by_tag(kPopTag);
        pic->set_scale(0.3f);
        Action* pop = pic->run(
            scale_to(card_scale(index_objek), Seconds(pop_seconds(index_objek)), Ease::back_out));
        pop->tag = kPopTag;
    }
    on_shown(index_objek);
    if (has_strip() && index_objek < strip_.size()) strip_.hop(index_objek);

    // The old voice stops even when the new card has none; voice_path_ then keeps the last path
    // played.
    sound().stop_all();
    const std::string v = voice(index_objek);
    if (v.empty()) return;
    voice_path_ = v;
    sound().play(voice_path_, false, 1.0f);
}

void CardScene::click_turn(int delta) {
    shell::play_click();
    turn(delta);
}

void CardScene::turn(int delta) {
    index_objek += delta;
    func_objek();
}

// An accepted tap leaves the index alone, so the same card pops and speaks again. func_objek stops
// all sound, which also cuts off anything on_picture_tap starts.
void CardScene::tap_picture() {
    switch (values_.tap) {
        case CardTap::always:
            break;
        case CardTap::unless_autoplay:
            if (mode_otomatis) return;
            break;
        case CardTap::stop_audio_first:
            sound().stop_all();
            break;
    }
    on_picture_tap();
    func_objek();
}

// ---- Autoplay and the strip

void CardScene::toggle_autoplay() {
    if (!mode_otomatis) {
        mode_otomatis = true;
        show_autoplay(autoplay_, true, {previous_, next_});
        // The current card is shown at once and the index moves only after the wait. Past the last
        // card it equals the count until the next func_objek wraps it to 0.
        run(forever(sequence(call([this] { func_objek(); }),
                             delay(Seconds(values_.autoplay_seconds)),
                             call([this] { ++index_objek; }))));
        return;
    }
    // While the strip is open the turn buttons stay hidden, which is also why they are not handed
    // to show_autoplay below.
    if (!strip_open()) {
        previous_->set_visible(true);
        next_->set_visible(true);
    }
    // The autoplay runs on the layer with the ad ticker: both end here, for the rest of the visit.
    stop_all_actions();
    mode_otomatis = false;
    show_autoplay(autoplay_, false);
}

void CardScene::toggle_strip() {
    if (!has_strip()) return;
    const bool open = !strip_.open();
    strip_toggle_->set_picture(ui_picture(open ? "b_petak_0.png" : "b_petak_1.png"));
    strip_.set_open(open);
    frame_->set_visible(!open);
    previous_->set_visible(!open);
    next_->set_visible(!open);
}

void CardScene::touch_ended(Vec2 at) {
    // A tile opens only on a touch that did not move at all.
    if (has_strip() && !mode_otomatis && touch_began_ == at && strip_.view()->shown()) {
        // If several tiles lie under the point, each is shown in turn and the last one remains,
        // with its voice.
        for (int i : strip_.tiles_at(at)) {
            index_objek = i;
            func_objek();
        }
        return;
    }
    // A sprite picture answers a touch that ended where it began, on the picture as shown.
    if (picture_sprite_ && frame_->shown() && touch_began_ == at) {
        // The picture's box is in the frame's space, so the touch is converted to it first. A
        // button picture has its own callback and is not handled here.
        const Rect box = picture_sprite_->bounding_box();
        if (box.contains(frame_->to_node_space(at))) tap_picture();
    }
}

// ---- Leaving

void CardScene::leave() {
    // The hook runs first, while the scene is still in place and before the ad gate is asked.
    before_leave();
    shell::leave_through_ad_gate(this, values_.back, Transition::fade(0.5s));
}

}  // namespace kit
