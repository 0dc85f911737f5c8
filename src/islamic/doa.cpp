// A daily prayer: its picture, title and text, and three clips in turn (what the prayer is
// for, the prayer itself, its meaning). Previous and next go round the eighteen prayers, and
// autoplay goes on to the next one after the meaning.
#include <chrono>
#include <string>

#include "catalog/prayers.hpp"
#include "catalog/word_forms.hpp"
#include "engine/audio.hpp"
#include "engine/label.hpp"
#include "engine/log.hpp"
#include "engine/sprite.hpp"
#include "engine/stage.hpp"
#include "islamic/guides.hpp"
#include "shell/ads.hpp"
#include "shell/buttons.hpp"
#include "shell/globals.hpp"
#include "shell/navigation.hpp"
#include "shell/scene.hpp"

namespace {

using namespace engine;
using namespace std::chrono_literals;
using shell::SceneId;

// Shows one prayer and plays its clips as a chain driven by the end of each sound. update_doa()
// brings index_ into range, sets title, text and icon, puts stage_ back to the start and calls
// play_audios(); when a clip ends, finished() either plays the next one or, under autoplay, moves
// to the next prayer. Opening the page, replay, previous, next and switching autoplay on all go
// through update_doa(), so each of them begins again with the introduction.
const std::string ui = "multi_tombol/ui_doa/";

// Which clip plays: the introduction is next, or one of the three is playing.
enum Stage { intro_next = 0, intro = 1, arabic = 2, meaning = 99 };

class PrayerPage : public engine::Layer {
public:
    bool init() {
        // Read once from the menu's choice; the turns change only the page's own index_ and leave
        // the global as it was.
        index_ = varezozu::Globals::select_menu_belajar_doa;
        Rect v = visible_area();
        add(ColorLayer::create(Color::white()));
        Node* content = add(Node::create());

        auto back = content->add(shell::make_button(
            ui + "b_back.png", [this] { leave(); }, -0.2f));
        back->place({v.left() + 5, v.top() - 10}, anchor::top_left);
        icon_ = content->add(Sprite::create("doa_doa/icon/0.png"));
        icon_->place({v.left() + 20, v.centre().y}, anchor::left);
        auto replay = content->add(shell::make_button(
            ui + "b_voice.png", [this] { update_doa(); }, -0.2f));
        // Each button is placed from the one before it, so the three left edges lie at 5, 126 and
        // 247 from the screen's left, and moving the first moves them all.
        replay->place({back->position().x + 121, v.top() - 10}, anchor::top_left);
        auto_ = content->add(shell::make_button(
            ui + "b_otomatis.png", [this] { toggle_auto(); }, -0.2f));
        auto_->place({replay->position().x + 121, v.top() - 10}, anchor::top_left);

        auto panel = content->add(Sprite::create(ui + "panel.png"));
        panel->place({v.right() - 150, v.top() - 10}, anchor::top_right);
        title_ = panel->add(Label::create("Doa Sebelum Tidur", "font/scb.ttf", 45));
        title_->set_text_color(Color::white());
        title_->set_position(panel->content_size().centre());
        auto prev = panel->add(shell::make_button(
            ui + "b_prev.png", [this] { step(-1); }, -0.2f));
        prev->place({-15, panel->height() / 2}, anchor::right);
        auto next = panel->add(shell::make_button(
            ui + "b_next.png", [this] { step(1); }, -0.2f));
        next->place({panel->width() + 15, panel->height() / 2}, anchor::left);

        text_ = content->add(Sprite::create("doa_doa/t/0.png"));
        // The panel is anchored at its top right, so its position is its right edge; half the
        // width back from there is its middle, and the text is centred under it.
        text_->set_position(panel->position().x - panel->width() / 2, v.centre().y);

        shell::start_ad_ticker(this);
        shell::on_any_key_released(this, [this] { leave(); });
        update_doa();
        return true;
    }

private:
    void update_doa() {
        const int count = static_cast<int>(catalog::prayers.size());
        // Must run before the lookup below: with eighteen prayers 18 becomes 0 and -1 becomes 17.
        // step() and finished() rely on this and do not check the range themselves.
        index_ = index_ < 0 ? count - 1 : index_ >= count ? 0 : index_;
        const auto& p = catalog::prayers[static_cast<size_t>(index_)];
        title_->set_text(catalog::display_form(p.name));
        const std::string n = std::to_string(index_);
        text_->set_picture("doa_doa/t/" + n + ".png");
        icon_->set_picture("doa_doa/icon/" + n + ".png");
        stage_ = intro_next;
        play_audios();
    }

    void play_audios() {
        audio_ = invalid_sound;
        // On entry stage_ tells what has been played so far, and once the clip starts it names the
        // one being played. A full run goes 0, plays nar/, 1, plays arb/, 2, plays art/, 99.
        const char* folder = stage_ == intro_next ? "nar/" : stage_ == intro ? "arb/" : "art/";
        std::string path =
            "sfx/voice/doa_doa/" + std::string(folder) + std::to_string(index_) + ".mp3";
        sound().stop_all();
        audio_ = sound().play(path, false, 1.0f);
        stage_ = stage_ == intro_next ? intro : stage_ == intro ? arabic : meaning;
        // Without a sound there is no end to wait for, so the chain rests here, autoplay included,
        // until a button calls update_doa() again.
        if (audio_ == invalid_sound) return;
        // The weak reference ties the callback to the page without keeping the page alive for as
        // long as a clip lasts.
        sound().on_finish(audio_, Weak<Ref>(this), [this] { finished(); });
    }

    void finished() {
        log("audio stop");
        if (stage_ == intro || stage_ == arabic) {
            play_audios();  // after the title the prayer itself, after the prayer its meaning
        } else if (stage_ == meaning && autoplay_) {
            // May step past the last prayer; update_doa() turns that into the first. Without
            // autoplay nothing follows the meaning, and stage_ stays at 99 until the next
            // update_doa().
            ++index_;
            update_doa();
        }
    }

    void step(int by) {
        index_ += by;
        update_doa();
    }

    void toggle_auto() {
        autoplay_ = !autoplay_;
        auto_->set_picture(ui + (autoplay_ ? "b_otomatis_1.png" : "b_otomatis.png"));
        // Switching on starts the current prayer over from its introduction. Switching off leaves
        // the clip running, and the chain still plays through to the meaning before it stops.
        if (autoplay_) update_doa();
    }

    void leave() {
        // Cuts the clip first, so that the prayer is not read on while the page fades out.
        sound().stop_all();
        shell::leave_through_ad_gate(this, SceneId::menu_doa, Transition::fade(0.5s));
    }

    int index_ = 0;
    int stage_ = intro_next;
    int audio_ = invalid_sound;
    bool autoplay_ = false;
    Sprite* icon_ = nullptr;
    Sprite* text_ = nullptr;
    Label* title_ = nullptr;
    Button* auto_ = nullptr;
};

}  // namespace

namespace doa {
Ptr<Scene> createScene() { return shell::make_layer_scene<PrayerPage>("doa"); }
}  // namespace doa
