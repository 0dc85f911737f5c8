/*
 * Plays deals of growing size until the last one is cleared or the time runs out. createcard lays
 * out 2 * pairs_ cards, shows them open for 3 s and closes them; click turns cards, judges every
 * second one and, once matched_ reaches pairs_, calls finished_deal, which clears the table and
 * either deals again or shows the result. Meanwhile tick runs once a second from an action on
 * fill_, so stopping that node's actions ends the clock. The methods share one numbering of
 * cards_, while first_, clicking_ and kartu_terbukazz keep the state of a turn between taps.
 */
#include "quiz_games/game_memory.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "catalog/quiz_games.hpp"
#include "engine/audio.hpp"
#include "engine/button.hpp"
#include "engine/files.hpp"
#include "engine/http.hpp"
#include "engine/label.hpp"
#include "engine/loading_bar.hpp"
#include "engine/log.hpp"
#include "engine/random.hpp"
#include "engine/reach.hpp"
#include "engine/stage.hpp"
#include "engine/store.hpp"
#include "kit/answers.hpp"
#include "kit/coins.hpp"
#include "kit/result.hpp"
#include "kit/test_games.hpp"
#include "quiz_games/memory_deal.hpp"
#include "shell/buttons.hpp"
#include "shell/effects.hpp"
#include "shell/globals.hpp"
#include "shell/host.hpp"
#include "shell/pack_progress.hpp"
#include "shell/scene.hpp"

namespace game_memory {

int kartu_terbukazz = 0;

namespace {

using namespace engine;
using namespace std::chrono_literals;
using varezozu::Globals;

constexpr int reward = 5;
constexpr int largest_small_deck = 5;

std::string art(const char* name) { return std::string("game/memory/") + name; }

class Layer : public engine::Layer {
public:
    bool init();

private:
    // opened means that taps are ignored, not that the face shows: click sets it 0.3 s before the
    // picture appears, and matched cards keep it. home is the place laid out for this index; after
    // the shuffle the button may stand elsewhere, so its real place is read from the button.
    struct Card {
        Button* button;
        Sprite* picture;
        bool opened = false;
        Vec2 home;
    };

    void build_interface();
    void build_ends();
    void createcard();
    void click(int i);
    void open_card(int i);
    void close_card(int i);
    void tick();
    void finished_deal();
    std::string picture(int n) const;
    // The art and the picture scale change between 5 and 6 pairs. Dealing, opening and closing all
    // ask here, so pairs_ may change only while no cards lie on the table.
    [[nodiscard]] bool small_deck() const { return pairs_ <= largest_small_deck; }

    int pairs_ = 1, matched_ = 0, total_ = 20, left_ = 20, material_ = 0;
    std::vector<Card> cards_;
    // Index of the turn's first card, meaningful only while kartu_terbukazz is 1.
    int first_ = -1;
    // Stays false after a missed pair until its cards close; a match sets it back within the same
    // tap.
    bool clicking_ = true;
    engine::Layer* card_layer_ = nullptr;
    engine::Layer* interface_ = nullptr;
    ColorLayer* result_ = nullptr;
    ColorLayer* time_up_ = nullptr;
    Sprite* tutor_ = nullptr;
    Sprite* light_ = nullptr;
    Sprite* panel_ = nullptr;
    Label* level_ = nullptr;
    LoadingBar* fill_ = nullptr;
    kit::CoinHud hud_;
    kit::RewardFlight flight_;
};

bool Layer::init() {
    Globals::local_data = &store();
    const Rect v = visible_area();
    auto bg = Sprite::create("hp/bg.png");
    bg->set_position(v.centre());
    add(bg);
    card_layer_ = add(engine::Layer::create());
    card_layer_->set_anchor(engine::anchor::centre);
    card_layer_->set_position(visible_area().centre());
    interface_ = add(engine::Layer::create());
    auto dim = [] {
        auto layer = ColorLayer::create({0, 0, 0, 200});
        layer->set_visible(false);
        return layer;
    };
    result_ = add(dim());
    time_up_ = add(dim());

    // How to play, shown at every start; the countdown waits until it is closed.
    auto tutor = Sprite::create(art("tutor/bar.png"));
    // Its face centred on the screen, the lip below it.
    tutor->set_position(v.centre() - Vec2{0, 15});
    tutor_ = add(tutor, 30);
    // While it shows, a touch on it must not reach the cards it covers; the back button
    // beside it still hears its own.
    tutor_->on_touches({.began = [this](const Touch& t) {
        return engine::within_reach(*tutor_, t.location, {{0, 0}, tutor_->content_size()});
    }});
    auto close =
        shell::make_button(art("tutor/b_close.png"), [this] { tutor_->set_visible(false); });
    close->place({tutor_->width() - 10, tutor_->height() - 10}, anchor::top_right);
    tutor_->add(close);

    // The connectivity probe; its answer is only written down.
    http().get(shell::PackProgress::probe_url(), Weak<Ref>(this), [](const HttpResponse& r) {
        log(r.status == 200 ? "koneksi internet ada" : "tidak ada koneksi internet");
    });

    build_interface();
    build_ends();
    flight_.build(this, &hud_);
    createcard();
    shell::on_any_key_released(this, [] { kit::go_back_to_origin(); });
    hide_adsBanner();
    return true;
}

void Layer::build_interface() {
    const Rect v = visible_area();
    interface_->add(shell::back_button([] { kit::go_back_to_origin(); }));

    hud_.build_top_left(interface_);
    Sprite* coins = hud_.bar();

    auto level = Sprite::create(art("bar_level.png"));
    level->place({coins->position().x + coins->width() + 10, v.top() - 10}, anchor::top);
    Sprite* level_bar = interface_->add(level);
    auto label = Label::create("1", "font/scb.ttf", 50);
    label->set_text_color(Color::black());
    label->set_position({160, 48});
    level_ = level_bar->add(label);

    // On a narrow screen the coins and the level push the time bar to the right, so that
    // its clock does not cover the level.
    auto bar = Sprite::create(art("bar_time/bar.png"));
    auto icon = Sprite::create(art("bar_time/icon.png"));
    // The level's right edge, plus half the icon, which sits centred on the bar's left end, plus
    // half the bar, which is placed by its middle. With the level at 300 and 200 wide, an icon of
    // 80 and a bar of 400, this is 640; the bar then starts at 440 and the icon at 400, just where
    // the level ends.
    const float clear =
        level_bar->position().x + level_bar->width() / 2 + icon->width() / 2 + bar->width() / 2;
    bar->place({std::max(v.centre().x + 50, clear), level_bar->position().y - 25}, anchor::top);
    Sprite* time_bar = interface_->add(bar);
    auto fill = LoadingBar::create(art("bar_time/isi.png"), 100);
    fill->set_position(time_bar->content_size().centre());
    fill_ = time_bar->add(fill);
    icon->set_position({0, time_bar->height() / 2});
    time_bar->add(icon);
    fill_->run(forever(sequence(delay(1s), call([this] { tick(); }))));
}

void Layer::build_ends() {
    const Rect v = visible_area();
    auto icon = Sprite::create(art("no_time/icon.png"));
    icon->set_position(v.centre() + Vec2{0, 20});
    Sprite* clock = time_up_->add(icon);
    // The two buttons are the panel's own children, so their middle is the panel's.
    const float middle = clock->width() / 2;
    auto menu = shell::make_button(kit::return_button(art("no_time/b_menu.png")),
                                   [] { kit::go_back_to_origin(); });
    // The two buttons are anchored by their inner corners, 10 to each side of the middle, so the
    // gap stays 20 however wide their art is.
    menu->place({middle - 10, 45}, anchor::bottom_right);
    clock->add(menu);
    auto again = shell::make_button(art("no_time/b_reload.png"), [] {
        kit::replay(shell::SceneId::game_memory, "mainulang-memory", Transition::rotate_zoom(0.5s));
    });
    again->place({middle + 10, 45}, anchor::bottom_left);
    clock->add(again);

    auto light = Sprite::create(art("result/cahaya.png"));
    light->set_position(v.centre() + Vec2{0, 100});
    light_ = result_->add(light);
    auto panel = Sprite::create(art("result/bar.png"));
    panel->set_position(v.centre() + Vec2{0, 100});
    panel->set_scale(0);
    panel_ = result_->add(panel);
    auto back = shell::make_button(kit::return_button(art("result/b_kembali.png")),
                                   [] { kit::go_back_to_origin(); });
    back->set_position({panel_->width() / 2, 63});
    panel_->add(back);
}

// The folder huruf keeps its pictures one level deeper: huruf/belajar/objek/kecil/0.png, against
// buah/belajar/objek/0.png for a folder such as buah. It reads material_, so createcard must set
// that before it asks for a path.
std::string Layer::picture(int n) const {
    const auto& m = catalog::memory_materials[static_cast<size_t>(material_)];
    const char* form =
        m.folder == "huruf" ? "%.*s/belajar/objek/kecil/%i.png" : "%.*s/belajar/objek/%i.png";
    char path[128];
    std::snprintf(path, sizeof path, form, static_cast<int>(m.folder.size()), m.folder.data(), n);
    return path;
}

void Layer::createcard() {
    kartu_terbukazz = 0;
    const bool mengaji = store().get_int("menu_mengaji_aktif") == 1;
    material_ = quiz_games::memory_material(Globals::dari_mana, Globals::jenis_materi_uji, mengaji);
    // A random draw passes over topics whose pictures are not in the pack.
    const bool drawn = Globals::dari_mana < 1 || Globals::dari_mana > 16;
    // A topic chosen with 1 to 16 is kept even if its pictures are absent. For a drawn one only
    // picture 0 is looked up, and after 50 redraws the last topic stays, found or not, so the loop
    // ends even when the pack has none.
    for (int tries = 0; drawn && tries < 50 && !files().exists(picture(0)); ++tries)
        material_ = quiz_games::memory_material(0, 0, mengaji);
    const auto& m = catalog::memory_materials[static_cast<size_t>(material_)];

    const std::vector<int> pics = kit::distinct_draw(pairs_, m.max_picture);
    const std::string closed = art(small_deck() ? "card_close.png" : "card_close_2.png");
    const std::string open = art(small_deck() ? "card_open.png" : "card_open_2.png");
    const float scale = small_deck() ? m.small_scale : m.large_scale;
    cards_.clear();
    std::vector<Vec2> homes;
    // Cards i and i + pairs_ get the same picture: with 3 pairs these are 0 and 3, 1 and 4, 2 and
    // 5. click judges a pair by its indices and not by its pictures, so a picture repeated in pics
    // would give equal cards that do not match.
    for (int i = 0; i < 2 * pairs_; ++i) {
        auto button = shell::make_button(
            closed, [this, i] { click(i); }, 0);
        button->set_anchor(anchor::top);
        // The layout depends on the size of a button, which is known only once the first card is
        // made.
        if (homes.empty()) {
            homes = quiz_games::memory_layout(pairs_, button->width(), visible_area());
            const float drop = quiz_games::memory_drop(pairs_, button->height(), visible_area());
            for (Vec2& home : homes) home.y -= drop;
            // A long row on a narrow screen is dealt smaller, about the screen's middle.
            card_layer_->set_scale(
                quiz_games::memory_row_scale(pairs_, button->width(), visible_area()));
        }
        button->set_position(homes[static_cast<size_t>(i)]);
        auto pic = Sprite::create(picture(pics[static_cast<size_t>(i % pairs_)]));
        pic->set_position(button->content_size().centre());
        pic->set_scale(scale);
        pic->set_visible(false);
        Card card{card_layer_->add(button), button->add(pic), false, homes[static_cast<size_t>(i)]};
        cards_.push_back(card);
    }
    // Only the buttons move; an index keeps its picture and its click. home is left as laid out,
    // so each lookup finds an unshuffled place even after other cards have moved.
    const std::vector<int> slots = kit::scan_shuffle(2 * pairs_);
    for (size_t j = 0; j < cards_.size(); ++j)
        cards_[j].button->set_position(cards_[static_cast<size_t>(slots[j])].home);

    for (Card& c : cards_) {
        // This is what blocks taps while the faces show: click ignores an opened card until
        // close_card clears the flag after 3 s.
        c.opened = true;
        c.button->set_picture(open);
        c.picture->set_visible(true);
        c.button->set_scale(0, 1);
        c.button->run(scale_to(1, 1, 0.3s));
    }
    if ((pairs_ == 3 || pairs_ == 6 || pairs_ == 9) && Globals::iklan_aktif) show_ad_inter();
    // True at 1, 2, 6, 7 and 8 pairs. Where it is false the banner is hidden; where it is true but
    // iklan_aktif is false, neither call is made.
    const bool banner = pairs_ <= 2 || (pairs_ >= 6 && pairs_ <= 8);
    if (banner && Globals::iklan_aktif)
        show_adsBannerBottom();
    else if (!banner)
        hide_adsBanner();
    card_layer_->run(sequence(delay(3s), call([this] {
                                  for (size_t i = 0; i < cards_.size(); ++i)
                                      close_card(static_cast<int>(i));
                              })));
}

void Layer::open_card(int i) {
    Card& c = cards_[static_cast<size_t>(i)];
    c.opened = true;
    c.button->set_picture(art(small_deck() ? "card_open.png" : "card_open_2.png"));
    c.picture->set_visible(true);
}

void Layer::close_card(int i) {
    Card& c = cards_[static_cast<size_t>(i)];
    c.opened = false;
    c.button->set_picture(art(small_deck() ? "card_close.png" : "card_close_2.png"));
    c.picture->set_visible(false);
}

void Layer::click(int i) {
    Card& c = cards_[static_cast<size_t>(i)];
    if (c.opened || !clicking_) return;
    // The value before the increment decides: the first tap sees 0 and leaves 1, the second sees 1
    // and puts the count back to 0. Further taps are then blocked before the pair is judged.
    const bool second = kartu_terbukazz++ == 1;
    if (second) {
        kartu_terbukazz = 0;
        clicking_ = false;
    }
    // The picture changes at 0.3 s, when the card has no width, so the change itself is not seen.
    c.button->run(sequence(scale_to(0, 1, 0.3s), call([this, i] {
                               open_card(i);
                               sound().play("sfx/click.mp3", false, 1.0f);
                           }),
                           scale_to(1, 1, 0.3s)));
    c.opened = true;  // no second tap on it while it turns
    if (!second) {
        first_ = i;
        log("card 0 clik : %i", i);
        return;
    }
    log("card 1 clik : %i", i);
    const int a = first_, b = i;
    if (!quiz_games::memory_pair(a, b, pairs_)) {
        log("not_match card");
        sound().play("sfx/warning.mp3", false, 1.0f);
        // The second card's own turn takes 0.6 s, so the 1 s delay leaves both faces in view
        // before they close. At 1.3 s the cards have no width; close_card changes the art and taps
        // count again. Both cards run the same times, so either may lift the block.
        for (int k : {a, b})
            cards_[static_cast<size_t>(k)].button->run(sequence(delay(1s), scale_to(0, 1, 0.3s),
                                                                call([this, k] {
                                                                    close_card(k);
                                                                    clicking_ = true;
                                                                }),
                                                                scale_to(1, 1, 0.3s)));
        return;
    }
    log("match card");
    sound().play("sfx/cring.mp3", false, 1.0f);
    sound().play("sfx/win_" + std::to_string(random_int(0, 4)) + ".mp3", false, 1.0f);
    for (int k : {a, b}) {
        Button* card = cards_[static_cast<size_t>(k)].button;
        const Vec2 at = card->position();
        card->run(sequence(delay(0.5s), move_to(at + Vec2{0, 30}, 0.3s, Ease::circle_in),
                           move_to(at - Vec2{0, 30}, 1s, Ease::bounce_out), scale_to(0, 0s)));
        // A card hangs by its top, so its centre is half a height lower. The card layer may be
        // scaled, so the point goes through world space to reach this layer's coordinates.
        Vec2 centre = to_node_space(card_layer_->to_world_space(at - Vec2{0, card->height() / 2}));
        shell::sun_burst(this, centre);
    }
    Button* card_a = cards_[static_cast<size_t>(a)].button;
    flight_.fly(card_layer_->to_world_space(card_a->position()), reward);
    clicking_ = true;
    // finished_deal empties the table within this same tap, so the start of the coin flight has to
    // be read before it and no card may be used after it.
    if (++matched_ == pairs_) finished_deal();
}

void Layer::finished_deal() {
    sound().play("sfx/levelup.mp3", false, 1.0f);
    clicking_ = true;
    matched_ = 0;
    card_layer_->stop_all_actions();
    card_layer_->remove_all_children();
    cards_.clear();
    ++pairs_;
    // pairs_ has already grown, so this is the time for the coming deal. Both values are set
    // together because tick shows their ratio.
    total_ = left_ = quiz_games::memory_countdown(pairs_);
    if (fill_) fill_->set_percent(100);
    if (pairs_ <= quiz_games::memory_last_deal) {
        level_->set_text(std::to_string(pairs_));
        createcard();
        return;
    }
    // The last deal is cleared: the countdown ends with it, so "time up" never covers the win.
    fill_->stop_all_actions();
    result_->set_visible(true);
    panel_->run(scale_to(1, 1s, Ease::back_out));
    light_->run(forever(rotate_by(150, 1s)));
    card_layer_->set_visible(false);
}

void Layer::tick() {
    if (tutor_->visible()) return;
    // With 20 s the first tick leaves 19 of 20, a bar at 95 percent. The 20th empties it, and only
    // the next one, finding 0, ends the game.
    if (left_ >= 1) {
        --left_;
        fill_->set_percent(100.0f * static_cast<float>(left_) / static_cast<float>(total_));
        return;
    }
    card_layer_->set_visible(false);
    time_up_->set_visible(true);
    fill_->stop_all_actions();
}

}  // namespace

Ptr<Scene> createScene() { return shell::make_layer_scene<Layer>("game_memory"); }

}  // namespace game_memory
