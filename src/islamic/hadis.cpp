// The hadith lesson: a picker of the twenty-eight hadith, and a page for each with its Arabic,
// its reading, its meaning and its narrator, read aloud in Arabic; previous and next go round.
#include <chrono>
#include <string>

#include "catalog/hadith.hpp"
#include "engine/audio.hpp"
#include "engine/input.hpp"
#include "engine/sprite.hpp"
#include "engine/stage.hpp"
#include "islamic/pickers.hpp"
#include "kit/picker.hpp"
#include "shell/ads.hpp"
#include "shell/buttons.hpp"
#include "shell/globals.hpp"
#include "shell/navigation.hpp"
#include "shell/scene.hpp"

namespace {

using namespace engine;
using namespace std::chrono_literals;
using shell::SceneId;

// Lets the child pick a hadith and then reads it out on a page of its own. The two scenes share
// one global, select_menu_belajar_hadis: the picker is built with its address, and the page takes
// its starting index from it in init(). Whichever item is tapped, the target is the same scene, so
// that index alone decides what appears. On the page, opening, turning and tapping the Arabic text
// all end in func_objek(), which changes every picture and starts the voice.
class menu_hadis : public kit::PickerPage {
public:
    bool init() {
        return build({.item_count = static_cast<int>(catalog::hadith.size()),
                      .title = "hadis/belajar/stage/t_menu.png",
                      .item_art = "hadis/belajar/stage/%i.png",
                      .selection = &varezozu::Globals::select_menu_belajar_hadis,
                      .tap_log = "menu_hadis_%i_dipilih",
                      .target = [](int) { return SceneId::belajar_hadis; }});
    }
};

// The first argument may hold a folder within a folder: part("text/arab", 3) gives
// "hadis/belajar/text/arab/3.png".
std::string part(const char* what, int i) {
    return std::string("hadis/belajar/") + what + "/" + std::to_string(i) + ".png";
}

class belajar_hadis : public engine::Layer {
public:
    bool init() {
        // A copy, so turning the pages does not change the picker's global.
        page_ = varezozu::Globals::select_menu_belajar_hadis;
        const Rect v = visible_area();
        auto bg = Sprite::create("hp/bg.png");
        bg->set_position(v.centre());
        add(bg);
        auto back = add(shell::make_button("multi_tombol/b_back.png", [this] { leave(); }));
        back->place(v.top_right(10), anchor::top_right);
        name_ = add(Sprite::create(part("name", 0)));
        name_->place({v.centre().x, v.top() - 10}, anchor::top);

        auto frame = add(Sprite::create("hadis/belajar/bar_belajar.png"));
        frame->set_position(v.centre().x, v.centre().y + 10);
        // The pictures numbered 0 here only fill the places until func_objek() runs at the end of
        // init(). A tap on this one shows the same hadith again and repeats its voice, as page_
        // does not change.
        arabic_ = frame->add(shell::make_button(part("text/arab", 0), [this] { func_objek(); }));
        arabic_->set_position(456, 384);
        latin_ = frame->add(Sprite::create(part("text/latin", 0)));
        latin_->set_position(456, 262);
        meaning_ = frame->add(Sprite::create(part("text/arti", 0)));
        meaning_->set_position(456, 154);
        narrator_ = frame->add(Sprite::create(part("text/hr", 0)));
        narrator_->place({40, 76}, anchor::left);

        auto prev = shell::make_button("multi_tombol/ui_mengaji/b_prev.png", [this] { step(-1); });
        // A child's position counts from the frame's lower left corner, so a negative x lies
        // outside it. A button 80 wide gets its centre at -60 and its right edge at -20, which is
        // 20 clear of the frame.
        prev->set_position(-prev->width() / 2 - 20, frame->height() / 2);
        auto next = shell::make_button("multi_tombol/ui_mengaji/b_next.png", [this] { step(1); });
        next->set_position(frame->width() + prev->width() / 2 + 20, frame->height() / 2);
        frame->add(prev);
        frame->add(next);

        func_objek();
        shell::start_ad_ticker(this);
        shell::on_any_key_released(this, [this] { leave(); });
        return true;
    }

private:
    void func_objek() {
        const int count = static_cast<int>(catalog::hadith.size());
        // Keeps page_ valid for whatever step() or the global put into it: with twenty-eight
        // hadith 28 becomes 0 and -1 becomes 27.
        page_ = page_ < 0 ? count - 1 : page_ >= count ? 0 : page_;
        arabic_->set_picture(part("text/arab", page_));
        latin_->set_picture(part("text/latin", page_));
        meaning_->set_picture(part("text/arti", page_));
        narrator_->set_picture(part("text/hr", page_));
        name_->set_picture(part("name", page_));
        // The title in name_ is left out and changes without moving. For the others the old action
        // is stopped before the scale is set, so a quick second turn starts cleanly from 0.3.
        for (Node* n : std::initializer_list<Node*>{arabic_, latin_, meaning_, narrator_}) {
            n->stop_all_actions();
            n->set_scale(0.3f);
            n->run(scale_to(1, 0.5s, Ease::back_out));
        }
        // Stops the voice of the page before, which would otherwise go on under the new one when
        // the child turns early.
        sound().stop_all();
        sound().play("sfx/voice/hadis/arab/" + std::to_string(page_) + ".mp3", false, 1.0f);
    }

    // The click is played before func_objek(), whose stop_all() may cut it short if it runs on the
    // same sound player.
    void step(int by) {
        shell::play_click();
        page_ += by;
        func_objek();
    }

    // The voice that plays is left to finish over the picker.
    void leave() {
        shell::leave_through_ad_gate(this, SceneId::menu_hadis, Transition::fade(0.5s));
    }

    int page_ = 0;
    Sprite* name_ = nullptr;
    Button* arabic_ = nullptr;
    Sprite* latin_ = nullptr;
    Sprite* meaning_ = nullptr;
    Sprite* narrator_ = nullptr;
};

}  // namespace

namespace islamic {
Ptr<Scene> create_menu_hadis() { return shell::make_layer_scene<menu_hadis>("menu_hadis"); }
Ptr<Scene> create_belajar_hadis() {
    return shell::make_layer_scene<belajar_hadis>("belajar_hadis");
}
}  // namespace islamic
