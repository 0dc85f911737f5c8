// The call to prayer: a chooser of four texts (the call, the dawn call, the call to stand and
// the prayer after the call), and the chosen text line by line in the step guide.
#include <chrono>
#include <string>

#include "catalog/guides.hpp"
#include "engine/audio.hpp"
#include "engine/sheets.hpp"
#include "engine/stage.hpp"
#include "islamic/guides.hpp"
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

constexpr const char* sheet = "adzan/sheet_adzan.plist";
// Index into adzan_texts, and also the number of the chooser button that opens this text.
constexpr int kDoaText = 3;

// Returns the table's own entry, not a copy, so Guide can compare its address and keep referring
// to it. A stored choice out of range, such as -1, falls back to entry 0.
const catalog::AdzanText& chosen_text() {
    int n = varezozu::Globals::menu_adzan_ke;
    if (n < 0 || n >= static_cast<int>(catalog::adzan_texts.size())) n = 0;
    return catalog::adzan_texts[static_cast<size_t>(n)];
}

// Offers the four texts as a row of buttons. A scene change carries no argument, so the choice
// travels to Guide in Globals::menu_adzan_ke.
class Chooser : public engine::Layer {
public:
    bool init() {
        // Ends effects still sounding from the scene before.
        music().stop_all_effects();
        Rect v = visible_area();
        auto bg = Sprite::create("hp/bg.png");
        bg->set_position(v.centre());
        add(bg);
        auto to_menu = [] { shell::go_to(SceneId::hp, Transition::fade(0.5s)); };
        add(shell::back_button(to_menu, 20), 999);
        shell::on_any_key_released(this, to_menu);

        sheets().add(sheet);
        std::vector<Ptr<Button>> buttons;
        buttons.reserve(4);
        for (int i = 0; i < 4; ++i)
            buttons.push_back(shell::make_button("menu/" + std::to_string(i) + ".png", [i] {
                // Set before the scene change, because Guide reads it while it is being built.
                varezozu::Globals::menu_adzan_ke = i;
                shell::go_to(SceneId::adzan, Transition::fade(0.5s));
            }));
        const float w0 = buttons[0]->width();
        // Four widths and three gaps of 30, centred. With buttons 200 wide and the centre at 640,
        // the row starts at 195 and the first two centres are 295 and 525. The sum takes all
        // buttons to be equally wide.
        const float left = v.centre().x - (4 * w0 + 90) / 2;
        for (int i = 0; i < 4; ++i) {
            Button* b = add(buttons[static_cast<size_t>(i)]);
            float before = i == 0 ? 0 : buttons[static_cast<size_t>(i - 1)]->width();
            b->place(
                {left + b->width() / 2 + static_cast<float>(i) * before + 30.0f * i, v.top() - 120},
                anchor::top);
            b->set_scale(0);
            // The buttons start 0.1 seconds apart, at 0.5 to 0.8 seconds, and the last one settles
            // at 1.8.
            b->run(sequence(delay(Seconds(0.5 + 0.1 * i)), scale_to(1, 1s, Ease::back_out)));
        }
        return true;
    }
};

// Shows the chosen text one line at a time. The step guide keeps the index and the text mode and
// calls back here for the line count, the drawing and the clip.
class Guide : public engine::Layer {
public:
    bool init() {
        const catalog::AdzanText& text = chosen_text();
        // Compares addresses, which works because chosen_text returns a reference into this same
        // table.
        const bool doa = &text == &catalog::adzan_texts[kDoaText];
        sheets().add(sheet);

        std::vector<std::string> names;
        // Line number 5 asks for "adzan_5". The texts are requested in the order of text.lines, so
        // step k later finds its text at position k.
        for (int n : text.lines) names.push_back("adzan_" + std::to_string(n));
        texts_ = kit::load_step_texts("xml_data/adzan.xml", names, false);

        // These callbacks run after init has returned. The text they refer to is the catalog's
        // entry and not a local, and texts_ is filled beforehand because show reads it.
        guide_.build(this, {.text_choice = true},
                     {
                         .count = [&text] { return static_cast<int>(text.lines.size()); },
                         .show = [this, doa](int k) { show(k, doa); },
                         .clip = [&text](int k, int) { return clip(text, k); },
                         // A line has one clip.
                         .finished = [this] { guide_.clip_ended(false, guide_.index + 1); },
                         .mode_changed = [this] { guide_.func_objek(); },
                         .back =
                             [this] {
                                 shell::leave_through_ad_gate(this, SceneId::menu_adzan,
                                                              Transition::fade(0.5s));
                             },
                     });
        guide_.title->set_text(text.title);
        guide_.picture->set_picture(doa ? "1.png" : "0.png");
        guide_.picture->set_scale(0.6f);
        // Hidden while built, so that no empty text flashes up.
        guide_.content->set_visible(false);
        guide_.func_objek();
        guide_.content->set_visible(true);
        shell::start_ad_ticker(this);
        return true;
    }

private:
    static std::string clip(const catalog::AdzanText& text, int k) {
        int n = text.own_clips ? k : text.lines[static_cast<size_t>(k)];
        return std::string("sfx/voice/adzan/") + (text.own_clips ? "iqomah/" : "adzan/") +
               std::to_string(n) + ".mp3";
    }

    void show(int k, bool doa) {
        if (doa) {
            // One line: only the replay button and the text choice are left.
            guide_.next_button->set_visible(false);
            guide_.prev_button->set_visible(false);
            guide_.auto_button->set_visible(false);
        }
        const auto i = static_cast<size_t>(k);
        // One label serves every text mode, so both branches below set font, line height and
        // alignment each time. A property left out would keep its value from the mode shown
        // before.
        Label* label = guide_.labels[0];
        if (guide_.mode == kit::TextMode::arab) {
            label->set_font("font/arab.ttf", 60);
            label->set_line_height(0);
            label->set_align(HAlign::right);
            label->set_text(texts_.arab[i]);
        } else {
            label->set_font("font/jnd.ttf", 40);
            label->set_line_height(60);
            label->set_align(HAlign::left);
            // Any mode other than arab and latin shows the arti text.
            label->set_text(guide_.mode == kit::TextMode::latin ? texts_.latin[i] : texts_.arti[i]);
        }
    }

    kit::StepGuide guide_;
    kit::StepTexts texts_;
};

}  // namespace

namespace menu_adzan {
Ptr<Scene> createScene() { return shell::make_layer_scene<Chooser>("menu_adzan"); }
}  // namespace menu_adzan

namespace adzan {
Ptr<Scene> createScene() { return shell::make_layer_scene<Guide>("adzan"); }
}  // namespace adzan
