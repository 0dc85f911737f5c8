// The ninety-nine names of God, one card at a time (the name in Arabic, how it is read, what it
// means, and its voice), with autoplay every three seconds; the grid button swaps the card for
// a scrolling list of all the names, where a tap on a row shows and says that name.
#include <chrono>
#include <string>
#include <vector>

#include "catalog/asmaul_husna.hpp"
#include "engine/audio.hpp"
#include "engine/input.hpp"
#include "engine/label.hpp"
#include "engine/scroll_view.hpp"
#include "engine/sprite.hpp"
#include "engine/stage.hpp"
#include "islamic/cards.hpp"
#include "kit/card_frame.hpp"
#include "shell/ads.hpp"
#include "shell/buttons.hpp"
#include "shell/navigation.hpp"
#include "shell/scene.hpp"

namespace {

using namespace engine;
using namespace std::chrono_literals;
using shell::SceneId;

// Shows two views over one shared index_: the card, and a list that stays hidden until the grid
// button brings it up. init() lays out the controls, then the list, and fills the card through
// func_objek(), the one place that brings index_ into range, plays the voice and changes the
// card's three pictures. The turn buttons, the autoplay timer, a tap on the Arabic name and a tap
// on a row all end there, and at most change index_ first. Pictures, voices and the entries of
// catalog::names_of_god are matched by index alone, so they must keep the same order.
const std::string ui = "multi_tombol/ui_mengenal/";
constexpr float kRowStep = 110;

// Files count from 0 while the list prints numbers from 1: numbered("arab", 4) gives
// "asmaul_husna/arab/4.png", the name shown as number 5.
std::string numbered(const char* folder, int i) {
    return std::string("asmaul_husna/") + folder + "/" + std::to_string(i) + ".png";
}

class asmaul_husna : public engine::Layer {
public:
    bool init() {
        const Rect v = visible_area();
        auto bg = Sprite::create("hp/bg.png");
        bg->set_position(v.centre());
        add(bg);
        Node* controls = add(Node::create());

        auto back = controls->add(shell::make_button("multi_tombol/b_back.png", [this] {
            shell::play_click();
            leave();
        }));
        back->set_position(v.right() - back->width() / 2 - 10, v.top() - back->height() / 2 - 10);
        grid_ = controls->add(shell::make_button(ui + "b_petak_1.png", [this] { toggle_list(); }));
        grid_->set_position(v.centre().x + grid_->width() / 2 + 10,
                            v.top() - grid_->height() / 2 - 10);
        auto_ = controls->add(shell::make_button(ui + "b_otomatis.png", [this] { toggle_auto(); }));
        auto_->set_position(v.centre().x - auto_->width() / 2 - 10,
                            v.top() - auto_->height() / 2 - 10);

        frame_ = controls->add(Sprite::create(ui + "bar_belajar.png"));
        frame_->set_position(v.centre().x, v.centre().y - 10);
        const float fw = frame_->width(), fh = frame_->height();
        prev_ = frame_->add(shell::make_button(ui + "b_prev.png", [this] { step(-1); }));
        prev_->set_position(-prev_->width() / 2 - 20, fh / 2);
        next_ = frame_->add(shell::make_button(ui + "b_next.png", [this] { step(1); }));
        // Measured with the width of prev_, which must therefore exist first; with two pictures of
        // equal width the gap to the frame is 20 on both sides.
        next_->set_position(fw + prev_->width() / 2 + 20, fh / 2);
        arabic_ = frame_->add(Button::create(numbered("arab", 0)));
        arabic_->on_click([this] {
            sound().stop_all();
            func_objek();
        });
        arabic_->set_position(fw / 2, 331);
        latin_ = frame_->add(Sprite::create(numbered("latin", 0)));
        latin_->set_position(fw / 2, 166);
        meaning_ = frame_->add(Sprite::create(numbered("arti_indo", 0)));
        meaning_->set_position(fw / 2, 74);

        // Needs frame_ in place, since the list takes its size and position from it. func_objek()
        // comes later because it writes to the card's nodes, and with autoplay_ still false it
        // shows index 0 rather than moving on.
        build_list(controls);
        shell::on_any_key_released(this, [this] { leave(); });
        func_objek();
        shell::start_ad_ticker(this);
        return true;
    }

private:
    void build_list(Node* controls) {
        const float fw = frame_->width(), fh = frame_->height();
        const int count = static_cast<int>(catalog::names_of_god.size());
        auto list = ScrollView::create({fw, fh - 50});
        list->set_bounce(true);
        list->set_clipping(true);
        list->set_swallow_touches(false);
        // The list is 50 shorter than the frame and sits 10 above its centre, which leaves 35 of
        // the frame free below it and 15 above.
        list->place(frame_->position() + Vec2{0, 10}, anchor::centre);
        // One step of 110 for each row plus 10 of margin at both ends. With 99 names the height is
        // 10910: row 0 hangs from 10900, row 98 from 120, and its step ends at 10. A change to
        // kRowStep moves the rows and the height together.
        list->content()->set_content_size({fw, kRowStep * static_cast<float>(count) + 20});
        list_ = controls->add(list);
        Node* inner = list_->content();
        for (int i = 0; i < count; ++i) {
            auto row = shell::make_button(
                "asmaul_husna/style_1/bar_panjang_" + std::to_string(i % 2) + ".png",
                [this, i] { pick(i); }, 0);
            row->place(
                {inner->width() / 2, inner->height() - 10 - kRowStep * static_cast<float>(i)},
                anchor::top);
            const float h = row->height();
            auto number = Label::create(std::to_string(i + 1), "font/angka_font.ttf", 50);
            number->set_text_color({255, 0, 0, 255});
            number->set_position(50, h / 2);
            row->add(number);
            auto name = Sprite::create(numbered("arab", i));
            name->set_scale(0.4f);
            name->set_position(203, h / 2);
            // The meaning is set as words in the row's room right of the name: its picture,
            // drawn for the card, would have to shrink below a readable size to fit.
            auto meaning = Label::create(catalog::names_of_god[static_cast<size_t>(i)].meaning,
                                         "font/jnd.ttf", 30);
            meaning->set_text_color({74, 52, 38, 255});
            meaning->set_outline(2, Color::white());
            meaning->set_line_height(34);
            // Two lines at the line height of 34 take 68 and so fit the box's 74; a third would
            // not.
            meaning->set_box({420, 74});
            meaning->shrink_to_fit(23);
            meaning->set_position(500, h / 2);
            // Rows are added in index order, so rows_[i] is the row whose button calls pick(i).
            // The pointers only refer to nodes that the row holds.
            rows_.push_back({row->add(name), row->add(meaning)});
            inner->add(row);
        }
        list_->jump_to_percent_vertical(0);
        list_->set_visible(false);
    }

    void func_objek() {
        // While autoplay is on, the call itself moves to the next name, so the timer passes no
        // step. A tap on the Arabic name then also goes on to the next one, where it otherwise
        // repeats the current one.
        if (autoplay_) ++index_;
        const int count = static_cast<int>(catalog::names_of_god.size());
        // Callers may leave index_ one step outside the list. With 99 names, 99 becomes 0 and -1
        // becomes 98, and this has to happen before the index goes into a file name.
        index_ = index_ >= count ? 0 : index_ < 0 ? count - 1 : index_;
        sound().stop_all();
        voice_ = "sfx/voice/asmaul_husna/" + std::to_string(index_) + ".mp3";
        sound().play(voice_, false, 1.0f);
        arabic_->set_picture(numbered("arab", index_));
        latin_->set_picture(numbered("latin", index_));
        meaning_->set_picture(numbered("arti_indo", index_));
        pop(arabic_, 1.0f);
        pop(latin_, 0.9f);
        pop(meaning_, 0.9f);
    }

    // Starts again from nothing on each call; the stop keeps a growth still running from an
    // earlier card from working against the new one when cards change within half a second.
    static void pop(Node* n, float to) {
        n->set_scale(0);
        n->stop_all_actions();
        n->run(scale_to(to, 0.5s, Ease::back_out));
    }

    void step(int by) {
        sound().stop_all();
        index_ += by;
        func_objek();
    }

    void toggle_auto() {
        autoplay_ = !autoplay_;
        auto_->stop_all_actions();
        auto_->set_rotation(0);
        // Either way the layer's actions stop, the ad ticker with them, for the visit.
        stop_all_actions();
        kit::show_autoplay(auto_, autoplay_, {prev_, next_, grid_});
        if (autoplay_) {
            auto_->run(forever(sequence(scale_to(0.9f, 1s), scale_to(1, 1s))));
            // The delay stands before the call, so the current name stays for three seconds before
            // the first change. Since func_objek() stops all sound, a voice longer than that is
            // cut off by the next one.
            run(forever(sequence(delay(3s), call([this] { func_objek(); }))));
        } else {
            // The pulse may have been stopped anywhere between 0.9 and 1, so the size is put back
            // by hand.
            auto_->set_scale(1);
        }
    }

    void toggle_list() {
        list_shown_ = !list_shown_;
        grid_->set_picture(ui + (list_shown_ ? "b_petak_0.png" : "b_petak_1.png"));
        list_->set_visible(list_shown_);
        // The frame is not in this list because it serves as the background of both views. The
        // card's nodes are hidden but still updated by pick(), so closing the list shows the name
        // tapped last.
        for (Node* n : std::initializer_list<Node*>{auto_, arabic_, latin_, meaning_, prev_, next_})
            n->set_visible(!list_shown_);
    }

    void pick(int i) {
        index_ = i;
        for (Node* s : std::initializer_list<Node*>{rows_[static_cast<size_t>(i)].name,
                                                    rows_[static_cast<size_t>(i)].meaning}) {
            const Vec2 at = s->position();
            // The resting height is worked out from the row and not read from the node. A second
            // tap in the middle of a hop would otherwise take the raised height as the new rest,
            // and the words would creep upward.
            const float rest = s->parent()->height() / 2;
            s->stop_all_actions();
            s->run(sequence(move_to({at.x, rest + 30}, 0.3s, Ease::circle_in),
                            move_to({at.x, rest}, 1s, Ease::bounce_out)));
        }
        func_objek();
    }

    // The back button and a released key both leave this way; only the button plays a click first.
    void leave() { shell::leave_through_ad_gate(this, SceneId::hp, Transition::fade(0.5s)); }

    struct Row {
        Sprite* name;
        Label* meaning;
    };

    int index_ = 0;
    bool autoplay_ = false;
    bool list_shown_ = false;
    std::string voice_;
    Sprite* frame_ = nullptr;
    Button* grid_ = nullptr;
    Button* auto_ = nullptr;
    Button* prev_ = nullptr;
    Button* next_ = nullptr;
    Button* arabic_ = nullptr;
    Sprite* latin_ = nullptr;
    Sprite* meaning_ = nullptr;
    ScrollView* list_ = nullptr;
    std::vector<Row> rows_;
};

}  // namespace

namespace islamic {
Ptr<Scene> create_asmaul_husna() { return shell::make_layer_scene<asmaul_husna>("asmaul_husna"); }
}  // namespace islamic
