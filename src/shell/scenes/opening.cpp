/*
 * A single timed sequence drives the scene: half a second of plain white, then the logo animation
 * and its voice clip together, then a fade to the splash.
 */
#include "shell/scenes/opening.hpp"

#include <chrono>

#include "engine/animation.hpp"
#include "engine/audio.hpp"
#include "engine/stage.hpp"
#include "shell/navigation.hpp"
#include "shell/scene.hpp"

namespace opening {
namespace {

using namespace std::chrono_literals;
using namespace engine;

class Layer : public engine::Layer {
public:
    bool init() {
        add(ColorLayer::create(Color::white()));
        // The second delay counts from the start of the animation, so the splash comes about 6.5 s
        // in, whether or not the animation has ended by then.
        run(sequence(delay(0.5s), call([this] { play_anim(); }), delay(6s),
                     call([this] { next_snc(); })));
        return true;
    }

private:
    void play_anim() {
        Rect v = visible_area();
        logo_ = load_animation("opening/opening.csb");
        logo_->place(v.centre(), anchor::centre);
        add(logo_);
        logo_->timeline()->play("loading", false);
        sound().play("sfx/voice/lorimba.mp3", false, 1.0f);
    }
    void next_snc() { shell::go_to(shell::SceneId::splash, Transition::fade(0.5s)); }

    Ptr<AnimatedNode> logo_;
};

}  // namespace

Ptr<Scene> createScene() { return shell::make_layer_scene<Layer>("opening"); }

}  // namespace opening
