// The ablution guide: twelve steps, each a numbered caption, a picture, the Arabic of the step
// and a spoken explanation; the intention and the closing prayer are then recited.
#include <chrono>
#include <string>

#include "catalog/guides.hpp"
#include "engine/stage.hpp"
#include "islamic/guides.hpp"
#include "kit/step_guide.hpp"
#include "shell/ads.hpp"
#include "shell/navigation.hpp"
#include "shell/scene.hpp"

namespace {

using namespace engine;
using namespace std::chrono_literals;

// Step i is the shared key of the guide: the same number picks the catalogue entry, the picture,
// the narration file and the Arabic text, so reordering the steps means renumbering those files
// and texts too.
const auto& steps = catalog::ablution_steps;

class AblutionGuide : public engine::Layer {
public:
    // build comes first because guide_.picture is used straight after it, and show reads texts_,
    // so the texts are loaded before func_objek is called.
    bool init() {
        guide_.build(this, {},
                     {
                         .count = [] { return static_cast<int>(steps.size()); },
                         .show = [this](int i) { show(i); },
                         .clip = [](int i, int phase) { return clip(i, phase); },
                         .finished = [this] { finished(); },
                         .mode_changed = [] {},
                         .back =
                             [this] {
                                 shell::leave_through_ad_gate(this, shell::SceneId::hp,
                                                              Transition::fade(0.5s));
                             },
                     });
        guide_.picture->set_picture("wudhu/0.png");
        std::vector<std::string> names;
        // One name per catalogue step keeps texts_.arab in step with the list: step 3 asks for
        // wudhu_3.
        for (size_t i = 0; i < steps.size(); ++i) names.push_back("wudhu_" + std::to_string(i));
        texts_ = kit::load_step_texts("xml_data/wudhu.xml", names, true);
        shell::start_ad_ticker(this);
        guide_.func_objek();
        return true;
    }

private:
    // Only phase 1 of a step that has a recited clip gets the recitation; otherwise the narration
    // is chosen, so step 3 in phase 0 gives narasi/3.mp3 under the wudhu voices.
    static std::string clip(int i, int phase) {
        const auto& step = steps[static_cast<size_t>(i)];
        if (phase == 1 && !step.recited_clip.empty())
            return "sfx/voice/wudhu/" + std::string(step.recited_clip) + ".mp3";
        return "sfx/voice/wudhu/narasi/" + std::to_string(i) + ".mp3";
    }

    // No bounds are checked here: i must be a valid step, with an entry in texts_.arab as well.
    void show(int i) {
        const auto n = static_cast<size_t>(i);
        guide_.picture->set_picture("wudhu/" + std::to_string(i) + ".png");
        guide_.title->set_text(steps[n].caption);
        guide_.labels[0]->set_text(texts_.arab[n]);
    }

    // The index passed on is not wrapped: after the last step it equals the number of steps.
    void finished() {
        const auto& step = steps[static_cast<size_t>(guide_.index)];
        guide_.clip_ended(!step.recited_clip.empty(), guide_.index + 1);
    }

    kit::StepGuide guide_;
    kit::StepTexts texts_;
};

}  // namespace

namespace wudhu {
Ptr<Scene> createScene() { return shell::make_layer_scene<AblutionGuide>("wudhu"); }
}  // namespace wudhu
