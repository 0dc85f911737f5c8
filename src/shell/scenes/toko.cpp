/*
 * Builds the shop page and handles a purchase. A tap on a capsule goes to buy, which either shows
 * the lack of coins and stays, or refreshes the coin count, notes the kind in Globals and moves to
 * the capsule scene. The back button and a key release both leave through shell::leave_shop.
 */
#include "shell/scenes/toko.hpp"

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
#include "shell/gacha.hpp"
#include "shell/globals.hpp"
#include "shell/host.hpp"
#include "shell/navigation.hpp"
#include "shell/scene.hpp"
#include "shell/wallet.hpp"

namespace toko {

using namespace std::chrono_literals;
using namespace engine;
using varezozu::Globals;

namespace {

// Capsule middles on the panel, 333 apart and indexed by kind, so each entry in shell::capsules
// needs a place here.
constexpr Vec2 capsule_places[] = {{179, 235}, {512, 235}, {845, 235}};

class Layer : public engine::Layer {
public:
    bool init() {
        Rect v = visible_area();
        Vec2 centre = v.centre();
        add(ColorLayer::create({206, 238, 242, 255}));
        content_ = add(engine::Layer::create());

        auto panel = content_->add(Sprite::create("varezozu/shop/bar_anak.png"));
        panel->place({centre.x, centre.y - 20}, anchor::centre);
        add_tabs(panel, centre);
        for (int i = 0; i < static_cast<int>(shell::capsules.size()); ++i) add_capsule(panel, i);

        content_->add(shell::back_button([] {
            shell::play_click();
            shell::leave_shop();
        }));
        add_coin_bar(v);

        notice_ = content_->add(Sprite::create("varezozu/selection/notif/no_coin.png"));
        notice_->place({centre.x, centre.y + 100}, anchor::centre);
        // Present from the start but shrunk to nothing; buy() makes it grow when coins are short.
        notice_->set_scale(0);

        shell::on_any_key_released(this, [] { shell::leave_shop(); });
        hide_adsBanner();
        return true;
    }

private:
    // Both tabs are always made and then shown or hidden together by "toko_aktif". The child's tab
    // has an empty handler, since this page is the one it stands for.
    void add_tabs(Sprite* panel, Vec2 centre) {
        auto child = shell::make_button(
            "varezozu/shop/b_anak.png", [] {}, 0);
        child->set_position(301, 545);
        auto parents = shell::make_button("varezozu/shop/b_ortu.png", [] {
            shell::play_click();
            shell::go_to(shell::SceneId::sc_toko, Transition::fade(0.5s));
        });
        parents->set_position(723, 545);
        panel->add(child, -1);
        panel->add(parents, -1);
        bool tabs = store().get_bool("toko_aktif");
        child->set_visible(tabs);
        parents->set_visible(tabs);
        // This settles the panel's final height in place of the one set in init: 35 below the
        // middle when the tabs show, in the middle when they don't.
        panel->set_position(centre.x, tabs ? centre.y - 35 : centre.y);
    }

    void add_capsule(Sprite* panel, int kind) {
        std::string picture = "varezozu/shop/item_anak/" + std::to_string(kind);
        // Kind 0 gives "0.png" for the normal look and "0b.png" for the pressed one. The pressed
        // picture does the work of the usual zoom, which is turned off.
        auto b = Button::create(picture + ".png", picture + "b.png");
        b->set_pressed_zoom(0);
        b->on_click([this, kind] { buy(kind); });
        b->place(capsule_places[kind], anchor::centre);
        auto coin = b->add(Sprite::create("varezozu/shop/coin.png"));
        coin->place({78, 41}, anchor::centre);
        auto price = Label::create(std::to_string(shell::capsules[kind].price), "font/scb.ttf", 50);
        price->set_text_color(Color::black());
        price->set_align(HAlign::centre);
        price->place({172, 41}, anchor::centre);
        b->add(price);
        panel->add(b);
    }

    void add_coin_bar(Rect v) {
        auto bar = content_->add(Sprite::create("varezozu/bar_coin.png"));
        bar->place(v.top_left() + Vec2{20, -10}, anchor::top_left);
        coins_ = bar->add(Label::create(std::to_string(shell::coins()), "font/fredoka.ttf", 40));
        coins_->set_line_height(45);
        // Left-aligned in a wide box and anchored at its left, so the number grows to the right
        // and its first digit stays put beside the coin.
        coins_->set_box({600, 0}, HAlign::left);
        coins_->place({85, bar->height() / 2}, anchor::left);
    }

    void buy(int kind) {
        const shell::Capsule& c = shell::capsules[kind];
        log_FB_ui(c.bought_event);
        // A false result means that nothing was bought; the method then ends without touching the
        // coin label or the chosen kind.
        if (!shell::buy_capsule(kind)) {
            sound().play("sfx/notif/notif.mp3", false, 1.0f);
            // A second tap while the notice is up starts it again from nothing. One showing lasts
            // 0.5 + 4 + 0.5 = 5 s.
            notice_->stop_all_actions();
            notice_->set_scale(0);
            notice_->run(sequence(scale_to(1, 0.5s, Ease::bounce_out), delay(4s),
                                  scale_to(0, 0.5s, Ease::back_in)));
            show_message("pesan",
                         "Untuk mendapatkan COIN\nkamu harus bermain game di menu Bermain");
            return;
        }
        shell::play_click();
        coins_->set_text(std::to_string(shell::coins()));
        // Set before the scene change, so that the capsule scene finds the kind when it is built.
        Globals::jenis_gacha_yg_diopen = kind;
        shell::go_to(shell::SceneId::open_gacha, Transition::fade(0.5s));
    }

    Node* content_ = nullptr;
    Sprite* notice_ = nullptr;
    Label* coins_ = nullptr;
};

}  // namespace

Ptr<Scene> createScene() { return shell::make_layer_scene<Layer>("toko"); }

}  // namespace toko
