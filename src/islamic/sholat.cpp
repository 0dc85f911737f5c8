// The prayer guide: a chooser of the five daily prayers, then the chosen prayer step by step
// with its posture, its title, its Arabic, reading or meaning, and two clips a step: what to
// do, then what is said. Subuh's qunut is left out while its switch, which is kept, is off.
#include <chrono>
#include <string>

#include "catalog/guides.hpp"
#include "engine/audio.hpp"
#include "engine/log.hpp"
#include "engine/stage.hpp"
#include "islamic/guides.hpp"
#include "islamic/prayer_steps.hpp"
#include "kit/step_guide.hpp"
#include "shell/ads.hpp"
#include "shell/buttons.hpp"
#include "shell/globals.hpp"
#include "shell/navigation.hpp"
#include "shell/scene.hpp"

namespace {

using namespace engine;
using namespace std::chrono_literals;
using shell::SceneId;

// Read once in init() and written at each press of the switch, so both must use the same key.
constexpr const char* qunut_key = "qunut_aktif";
// Index of the prayer in the catalog and of its chooser button; show() offers the qunut switch for
// this one alone.
constexpr int kSubuh = 0;

// The step must lie within the prayer, since step_kind does not check it.
const catalog::PrayerStepKind& kind(int prayer, int step) {
    return catalog::prayer_step_kinds[static_cast<size_t>(islamic::step_kind(prayer, step))];
}

// Two faces share this layer, the chooser and the guide's content, and one is hidden whenever the
// other shows. choose() goes from the first to the second and back() returns.
class PrayerGuide : public engine::Layer {
public:
    bool init() {
        Rect v = visible_area();
        // Must be read before the switch is built below, because qunut_picture() chooses its image
        // from this value.
        qunut_ = varezozu::Globals::local_data->get_bool(qunut_key);

        // The callbacks look up prayer_ and qunut_ when called, so the guide is built once and
        // serves all five prayers.
        guide_.build(this, {.text_choice = true, .label_per_mode = true},
                     {
                         .count = [this] { return islamic::step_count(prayer_); },
                         .show = [this](int j) { show(j); },
                         .clip = [this](int j, int phase) { return clip(j, phase); },
                         .finished = [this] { finished(); },
                         .mode_changed = [this] { mode_changed(); },
                         .back = [this] { back(); },
                     });
        // The box is invisible but still has a position, from which the qunut button is placed.
        guide_.box->set_opacity(0);
        guide_.picture->set_picture("sholat/berdiri.png");
        // log_step() writes the log and yields the current index, from which the neighbour is
        // worked out. On the last step this gives the step count itself, one past the end.
        guide_.next_button->on_click([this] { step_to(next(log_step())); });
        guide_.prev_button->on_click(
            [this] { step_to(islamic::previous_step(prayer_, log_step(), qunut_)); });

        // A press changes which step comes next, not the one on screen: switched off while the
        // qunut is showing, it stays until the user or the clips move on.
        qunut_button_ = guide_.content->add(shell::make_button(qunut_picture(), [this] {
            qunut_ = !qunut_;
            varezozu::Globals::local_data->set_bool(qunut_key, qunut_);
            qunut_button_->set_picture(qunut_picture());
        }));
        // Just above the picture's box (10 below the top edge on a 16:9 screen), also where
        // the box stands lower.
        qunut_button_->place({guide_.box->position().x, guide_.box->position().y + 90},
                             anchor::top);
        guide_.content->set_visible(false);

        chooser_ = add(Node::create());
        auto title = Sprite::create("sholat/stage/t.png");
        title->place({v.centre().x, v.top() - 20}, anchor::top);
        chooser_->add(title);
        for (int i = 0; i < 5; ++i) {
            // The buttons' positions fall at 10, 30, 50, 70 and 90 per cent of the visible width;
            // for i = 2, 0.1 + 0.4 gives the middle.
            auto b = shell::make_button("sholat/stage/" + std::to_string(i) + ".png",
                                        [this, i] { choose(i); });
            b->set_position(v.left() + v.size.width * (0.1f + 0.2f * i), v.centre().y);
            chooser_->add(b);
        }
        shell::start_ad_ticker(this);
        return true;
    }

private:
    // prayer_ is set first because the guide's callbacks read it, and the texts are loaded before
    // func_objek() has a step to show.
    void choose(int prayer) {
        prayer_ = prayer;
        // One name per step, repeats included, so that the loaded texts can be indexed by step
        // number. The qunut is listed even when switched off, which keeps the numbering
        // independent of the switch.
        std::vector<std::string> names;
        names.reserve(static_cast<size_t>(islamic::step_count(prayer)));
        for (int j = 0; j < islamic::step_count(prayer); ++j)
            names.emplace_back(kind(prayer, j).id);
        texts_ = kit::load_step_texts("xml_data/shalat.xml", names, true);
        chooser_->set_visible(false);
        guide_.content->set_visible(true);
        guide_.index = 0;
        guide_.func_objek();
    }

    // j indexes the three text lists unchecked, so it must be a step of the prayer that choose()
    // loaded last.
    void show(int j) {
        qunut_button_->set_visible(prayer_ == kSubuh);
        const auto& k = kind(prayer_, j);
        guide_.picture->set_picture("sholat/" + islamic::posture(prayer_, j) + ".png");
        guide_.title->set_text(k.title);
        const auto i = static_cast<size_t>(j);
        guide_.labels[0]->set_text(texts_.arab[i]);
        guide_.labels[1]->set_text(texts_.latin[i]);
        guide_.labels[2]->set_text(texts_.arti[i]);
        show_mode_label();
    }

    // The labels' order, Arabic, reading, meaning, must match the numeric values of the guide's
    // mode, as the two are compared directly.
    void show_mode_label() {
        for (int m = 0; m < 3; ++m)
            guide_.labels[static_cast<size_t>(m)]->set_visible(m == static_cast<int>(guide_.mode));
    }

    // Phase 0 is the explanation and any other phase the recitation, whose file carries the same
    // id that looks up the step's texts.
    std::string clip(int j, int phase) const {
        const auto& k = kind(prayer_, j);
        if (phase == 0) return "sfx/voice/sholat/narasi/" + std::string(k.explanation) + ".mp3";
        return "sfx/voice/sholat/" + std::string(k.id) + ".mp3";
    }

    // Every step has its recitation after the explanation.
    void finished() { guide_.clip_ended(true, next(guide_.index)); }

    // Shared by the next button and finished(), so stepping by hand and by clip leave out the same
    // step.
    int next(int step) const { return islamic::next_step(prayer_, step, qunut_); }

    // The log line of both step buttons; returns the step before the change.
    int log_step() const {
        log("cek_qunut_aktif %i", qunut_ ? 1 : 0);
        log("in_objek_ke %i", guide_.index);
        return guide_.index;
    }

    // The index is stored first, since func_objek() takes no argument and works from it.
    void step_to(int step) {
        guide_.index = step;
        guide_.func_objek();
    }

    void mode_changed() {
        show_mode_label();
        guide_.fit_text();
    }

    // From the guide this only swaps the faces, keeping prayer_ and texts_ until the next
    // choose(); from the chooser it leaves the scene.
    void back() {
        if (chooser_->visible()) {
            shell::leave_through_ad_gate(this, SceneId::hp, Transition::fade(0.5s));
            return;
        }
        chooser_->set_visible(true);
        guide_.content->set_visible(false);
    }

    [[nodiscard]] std::string qunut_picture() const {
        return qunut_ ? "multi_tombol/ui_mengaji/b_qunut.png"
                      : "multi_tombol/ui_mengaji/b_qunut_off.png";
    }

    kit::StepGuide guide_;
    kit::StepTexts texts_;
    Node* chooser_ = nullptr;
    Button* qunut_button_ = nullptr;
    int prayer_ = 0;
    // Working copy of the stored switch; the button's handler updates both together.
    bool qunut_ = false;
};

}  // namespace

namespace sholat {
Ptr<Scene> createScene() { return shell::make_layer_scene<PrayerGuide>("sholat"); }
}  // namespace sholat
