// The thirty hijaiyah letters one card at a time: the letter, a board with its name, and its
// voice; autoplay every two seconds; a button to the letter grid and one that starts a test
// game on the letters.
#include <chrono>
#include <string>

#include "catalog/hijaiyah.hpp"
#include "engine/audio.hpp"
#include "engine/stage.hpp"
#include "islamic/cards.hpp"
#include "kit/card_frame.hpp"
#include "kit/test_games.hpp"
#include "shell/buttons.hpp"
#include "shell/globals.hpp"
#include "shell/scene.hpp"

namespace {

using namespace engine;
using namespace std::chrono_literals;
using shell::SceneId;

constexpr int kOrigin = 16;  // this scene's number in the test-game protocol
constexpr int kMemoryLetters = 7, kQuizLetters = 10;
// The name board's centre above the frame's bottom: its 110 then clear the 20 of rim below.
constexpr float kBoardY = 90;

class belajar_hijaiyah : public kit::CardScene {
public:
    bool init() {
        if (!build({.background = "hp/bg.png",
                    .frame_lift = -10,
                    // The letter, at most 275 of its 320 picture, between the board's top (145)
                    // and the frame's inner rim (430).
                    .picture_at = {470, 288},
                    .picture_scale = 0.95f,
                    .tap = kit::CardTap::stop_audio_first,
                    .turn_gap = 20,
                    .autoplay_seconds = 2,
                    .first_card_voice_only = true,
                    .back = SceneId::hp}))
            return false;
        const Rect v = visible_area();
        autoplay_->set_position(v.centre().x + 150, autoplay_->position().y);

        auto game =
            shell::make_button("multi_tombol/ui_mengenal/b_game.png", [this] { play_test(); });
        game->set_position(v.left() + game->width() / 2 + 10, v.top() - game->height() / 2 - 10);
        add(game);
        auto grid = shell::make_button("multi_tombol/ui_mengenal/b_petak_1.png", [] {
            shell::go_to(SceneId::huruf_arab, Transition::fade(0.3s));
        });
        grid->set_position(v.centre().x - 150, v.top() - grid->height() / 2 - 10);
        add(grid);
        return true;
    }

protected:
    int card_count() const override { return static_cast<int>(catalog::arabic_letters.size()); }
    std::string picture(int i) const override {
        return "hijaiyah/belajar/objek/" + std::to_string(i) + ".png";
    }
    std::string voice(int i) const override {
        return "sfx/voice/hijaiyah/" + std::to_string(i) + ".mp3";
    }
    void add_to_card(Sprite* frame) override {
        auto board = Sprite::create("hijaiyah/belajar/objek/papan/0.png");
        board->set_position(frame->width() / 2, kBoardY);
        board_ = frame->add(board);
    }
    void on_shown(int i) override {
        board_->set_picture("hijaiyah/belajar/objek/papan/" + std::to_string(i) + ".png");
        board_->set_position(frame_->width() / 2, kBoardY);
        board_->set_scale(0.3f);
        board_->run(scale_to(1, 0.5s, Ease::back_out));
    }

private:
    void play_test() {
        sound().stop_all();
        // Once the letters' pack is in, the sound puzzle comes up twice as often as the others.
        static const kit::TestGame all[] = {{SceneId::game_memory, kMemoryLetters},
                                            {SceneId::game_puzzle_suara, -1},
                                            {SceneId::menguji, kQuizLetters},
                                            {SceneId::game_puzzle_suara, -1}};
        static const kit::TestGame memory_only[] = {{SceneId::game_memory, kMemoryLetters}};
        const bool ready = varezozu::Globals::local_data->get_bool("selesai_di_unduh_tag_13");
        kit::open_random_test(kOrigin, ready ? std::span<const kit::TestGame>(all)
                                             : std::span<const kit::TestGame>(memory_only));
    }

    Sprite* board_ = nullptr;
};

}  // namespace

namespace islamic {
Ptr<Scene> create_belajar_hijaiyah() {
    return shell::make_layer_scene<belajar_hijaiyah>("belajar_hijaiyah");
}
}  // namespace islamic
