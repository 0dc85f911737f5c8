/*
 * Builds a scene with a background, one layer holding the back button and the drum bar, and a
 * single way out that the button and any released key share.
 */
#include "music_art/drum.hpp"

#include <chrono>

#include "engine/audio.hpp"
#include "engine/stage.hpp"
#include "engine/store.hpp"
#include "music_art/piano.hpp"
#include "shell/ads.hpp"
#include "shell/buttons.hpp"
#include "shell/globals.hpp"
#include "shell/navigation.hpp"
#include "shell/scene.hpp"

namespace drum {

using namespace engine;
using namespace std::chrono_literals;

namespace {

class Layer : public engine::Layer {
public:
    bool init() {
        varezozu::Globals::local_data = &store();
        Rect v = visible_area();
        // The music room of the piano, with its score and guitar: a drum kit belongs there.
        add(Sprite::create("asset_piano/bg/2.png"))->set_position(v.centre());
        auto pads = add(engine::Layer::create());
        auto back = Button::create("multi_tombol/b_back.png");
        back->on_click([] { leave(); });
        back->place(v.top_right(10), anchor::top_right);
        pads->add(back);
        // Centred across the visible area, 80 below its top edge: a top at 720 puts the bar at
        // 640.
        music_art::add_drum_bar(pads, {v.centre().x, v.top() - 80}, 0.9f);
        swallow_touches();
        shell::on_any_key_released(this, [] { leave(); });
        return true;
    }

private:
    // Sounds and music are stopped before the change of scene, so they do not run on through the
    // half-second fade. Being static, it lets both callbacks capture nothing.
    static void leave() {
        shell::interstitial();
        sound().stop_all();
        music().stop();
        shell::go_to(shell::SceneId::hp, Transition::fade(0.5s));
    }
};

}  // namespace

Ptr<Scene> createScene() { return shell::make_layer_scene<Layer>("drum"); }

}  // namespace drum
