// Civics: the five principles of Pancasila, one emblem card at a time with its spoken text.
// The frame's art is not drawn; its picture and turns are.
#include <string>

#include "catalog/civics.hpp"
#include "kit/card_frame.hpp"
#include "lessons/lessons.hpp"
#include "shell/scene.hpp"

namespace lessons {

class pancasila : public kit::CardScene {
public:
    static engine::Ptr<engine::Scene> createScene() {
        return shell::make_layer_scene<pancasila>("pancasila");
    }
    bool init() {
        return build({.frame_lift = -10,
                      .frame_drawn = false,
                      .autoplay_seconds = 7,
                      .first_card_voice_only = true});
    }

protected:
    int card_count() const override {
        return static_cast<int>(catalog::pancasila_principles.size());
    }
    std::string picture(int i) const override {
        return "pancasila/belajar/objek/" + std::to_string(i) + ".png";
    }
    std::string voice(int i) const override {
        return "sfx/voice/pancasila/" + std::to_string(i) + ".mp3";
    }
};

engine::Ptr<engine::Scene> create_pancasila() { return pancasila::createScene(); }

}  // namespace lessons
