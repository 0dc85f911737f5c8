// The prophets' lineage: twenty-two cards, each with its spoken sentence, on the card frame
// with the frame itself not drawn.
#include <string>

#include "catalog/lineage.hpp"
#include "islamic/cards.hpp"
#include "kit/card_frame.hpp"
#include "shell/scene.hpp"

namespace {

class silsilah_nabi : public kit::CardScene {
public:
    bool init() {
        return build({.frame_lift = -10,
                      .frame_drawn = false,
                      .autoplay_seconds = 3,
                      .first_card_voice_only = true});
    }

protected:
    int card_count() const override { return static_cast<int>(catalog::lineage_cards.size()); }
    std::string picture(int i) const override {
        return "silsilah_nabi/belajar/objek/" + std::to_string(i) + ".png";
    }
    std::string voice(int i) const override {
        return "sfx/voice/silsilah_nabi/" + std::to_string(i) + ".mp3";
    }
};

}  // namespace

namespace islamic {
engine::Ptr<engine::Scene> create_silsilah_nabi() {
    return shell::make_layer_scene<silsilah_nabi>("silsilah_nabi");
}
}  // namespace islamic
