/*
 * Lays out the settings page and keeps its two switches in step with the store. init builds the
 * buttons first and then gives the music and mengaji buttons the pictures that match the stored
 * values. Each toggle changes the picture and the stored value together. The hub reads the same
 * two keys when it is built, so a change made here shows on the way back.
 */
#include "shell/scenes/setting.hpp"

#include <chrono>
#include <string>

#include "engine/audio.hpp"
#include "engine/button.hpp"
#include "engine/label.hpp"
#include "engine/platform.hpp"
#include "engine/sprite.hpp"
#include "engine/stage.hpp"
#include "engine/store.hpp"
#include "shell/buttons.hpp"
#include "shell/host.hpp"
#include "shell/navigation.hpp"
#include "shell/scene.hpp"
#include "shell/settings.hpp"

namespace setting {
namespace {

using namespace std::chrono_literals;
using namespace engine;

constexpr const char* music_on = "hp/ortu/setting/0.png";
constexpr const char* music_off = "hp/ortu/setting/b_sound_dis.png";
constexpr const char* mengaji_on = "hp/ortu/setting/b_mengaji_on.png";
constexpr const char* mengaji_off = "hp/ortu/setting/b_mengaji_off.png";

class Layer : public engine::Layer {
public:
    bool init() {
        Rect v = visible_area();
        Vec2 centre = v.centre();
        auto bg = Sprite::create("hp/ortu/setting/bg.png");
        bg->place(centre, anchor::centre);
        add(bg);
        content_ = add(engine::Layer::create());

        // Made first, because the mengaji button is placed from its position and width.
        back_ = content_->add(shell::make_button("hp/ortu/setting/b_kembali.png", [this] {
            shell::play_click();
            stop_all_actions();
            to_hub();
        }));
        back_->place(v.top_right(20), anchor::top_right);

        auto version = Label::create("Versi : 4.0.1", "font/scb.ttf", 40);
        version->set_line_height(50);
        version->set_box({600, 0}, HAlign::centre);
        version->place({centre.x, centre.y - 200}, anchor::centre);
        content_->add(version);

        add_options(centre);

        // The picture given here is provisional but sets the size used for placing; the stored
        // value picks the final one below.
        mengaji_ = content_->add(shell::make_button(mengaji_off, [this] { toggle_mengaji(); }));
        // Both buttons hang by their top right corner, so with a back button 100 wide this one's
        // right edge lies 110 left of the back button's, a gap of 10. The 20 below the top matches
        // the back button's margin.
        mengaji_->place({back_->position().x - back_->width() - 10, v.top() - 20},
                        anchor::top_right);

        auto privacy = content_->add(shell::make_button("hp/ortu/setting/b_kebijkan.png", [] {
            log_FB_ui("c_kebijakanprivasi");
            shell::play_click();
            open_url(std::string(shell::settings::site_url) + "/privacypolicy");
        }));
        privacy->place({v.right() - 20, centre.y - 305}, anchor::right);

        // When the stored value is on, only the picture is set and no music is started; when it is
        // off, music still playing is stopped.
        if (store().get_bool("bs_bg_zz")) {
            music_->set_picture(music_on);
        } else {
            music_->set_picture(music_off);
            music().stop();
        }
        // Anything but 1 counts as off, the same test that the hub and toggle_mengaji use.
        mengaji_->set_picture(store().get_int("menu_mengaji_aktif") == 1 ? mengaji_on
                                                                         : mengaji_off);
        shell::on_any_key_released(this, [] { to_hub(); });
        return true;
    }

private:
    static void to_hub() { shell::go_to(shell::SceneId::varezozu, Transition::fade(0.5s)); }

    void add_options(Vec2 centre) {
        music_ = content_->add(shell::make_button(music_on, [this] { toggle_music(); }));
        auto review = content_->add(shell::make_button("hp/ortu/setting/1.png", [] {
            shell::play_click();
            log_FB_ui("c_review-setting");
            open_url(shell::settings::store_url);
        }));
        auto more = content_->add(shell::make_button("hp/ortu/setting/2.png", [] {
            shell::play_click();
            log_FB_ui("c_moregame");
            open_url(shell::settings::developer_url);
        }));
        // The three buttons share one distance, taken from the first one's width: at 200 wide the
        // centres lie 280 apart, which leaves gaps of 80 if the others are as wide.
        float step = music_->width() + 80;
        float y = centre.y + 10;
        music_->place({centre.x - step, y}, anchor::centre);
        review->place({centre.x, y}, anchor::centre);
        more->place({centre.x + step, y}, anchor::centre);
    }

    // Follows what is heard, not what is stored: a song may have stopped the music.
    void toggle_music() {
        shell::play_click();
        // After a press the stored value agrees with what is heard again. If a song has stopped
        // the music while the store still says on, the first press starts the music rather than
        // storing off.
        if (music().playing()) {
            log_FB_ui("c_bgsound-mati");
            music_->set_picture(music_off);
            music().stop();
            store().set_bool("bs_bg_zz", false);
        } else {
            log_FB_ui("c_bgsound-hidup");
            music_->set_picture(music_on);
            // The same track and volume as the hub uses, so the music sounds alike wherever it was
            // started.
            music().play("sfx/bg.mp3", true);
            store().set_bool("bs_bg_zz", true);
            music().set_volume(0.4f);
        }
    }

    // Writes only 0 or 1. Nothing on this page but the button changes; the hub leaves out the
    // category's tile the next time it is built.
    void toggle_mengaji() {
        shell::play_click();
        if (store().get_int("menu_mengaji_aktif") == 1) {
            log_FB_ui("fitur_mengaji-off");
            mengaji_->set_picture(mengaji_off);
            store().set_int("menu_mengaji_aktif", 0);
            show_message(
                "Mengaji Non-aktif",
                "fitur belajar dan bermain untuk kategori mengaji\ntidak akan ditampilkan");
        } else {
            log_FB_ui("fitur_mengaji-on");
            mengaji_->set_picture(mengaji_on);
            store().set_int("menu_mengaji_aktif", 1);
            show_message("Mengaji Aktif",
                         "fitur belajar dan bermain untuk kategori mengaji\nditampilkan");
        }
    }

    Node* content_ = nullptr;
    Button* back_ = nullptr;
    Button* music_ = nullptr;
    Button* mengaji_ = nullptr;
};

}  // namespace

Ptr<Scene> createScene() { return shell::make_layer_scene<Layer>("setting"); }

}  // namespace setting
