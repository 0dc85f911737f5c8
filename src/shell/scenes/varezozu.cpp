/*
 * Builds the home hub and switches between its views: the main layer with categories and top bar,
 * the character chooser, a lock notice and an exit dialog. The views are made once in init and
 * then shown or hidden, while the character's frame sits on the hub itself and is moved between
 * its home place and the chooser. Choices, name and owned characters live in the store, which the
 * handlers read again when needed. The build steps in init depend on each other, as later ones are
 * placed from the sizes and positions of earlier ones.
 */
#include "shell/scenes/varezozu.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <string>

#include "engine/animation.hpp"
#include "engine/audio.hpp"
#include "engine/button.hpp"
#include "engine/label.hpp"
#include "engine/log.hpp"
#include "engine/particles.hpp"
#include "engine/platform.hpp"
#include "engine/scroll_view.hpp"
#include "engine/sprite.hpp"
#include "engine/stage.hpp"
#include "engine/store.hpp"
#include "engine/text_entry.hpp"
#include "shell/buttons.hpp"
#include "shell/gacha.hpp"
#include "shell/globals.hpp"
#include "shell/host.hpp"
#include "shell/navigation.hpp"
#include "shell/pack_progress.hpp"
#include "shell/scene.hpp"
#include "shell/settings.hpp"
#include "shell/wallet.hpp"

namespace varezozu {
namespace {

using namespace std::chrono_literals;
using namespace engine;
using shell::SceneId;

// Characters are numbered 0 to 29; the number picks the chooser picture, the animation file and
// the store key alike.
constexpr int character_count = 30;
constexpr int art_tag = 9199;  // the animated node inside a frame or a category button
constexpr int name_box_tag = 101;
// The index is the category's identity: it also picks the tile picture and the event and is handed
// on in menu_dipilih. Index 0 opens without the asset pack, and index 2 is the one the settings
// can hide.
constexpr std::array<const char*, 5> category_art = {"mengenal", "belajar", "mengaji", "bermain",
                                                     "lagu"};
constexpr std::array<const char*, 5> category_events = {"c_mengenal", "c_belajar", "c_mengaji",
                                                        "c_bermain", "c_lagu"};

// A stored 1 means owned and 0 not owned; character 7 is kept under "status_karakter_7".
std::string key_of_character(int i) { return "status_karakter_" + std::to_string(i); }

// The name box capitalises every word as it is typed, so the code name counts in any case.
bool same_letters(std::string_view a, std::string_view b) {
    // Folds only the letters A to Z, so "AbC" equals "abc" while other characters have to match
    // exactly. The lengths are compared first, which keeps std::equal within b.
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lower(x) == lower(y); });
}

class Layer : public engine::Layer {
public:
    bool init() {
        // Comes before the first read of the store here, so what it writes there counts for the
        // whole build.
        shell::seed_at_hub_entry();
        Store& store = engine::store();
        v_ = visible_area();
        top_ = v_.top();
        bool pack = store.get_bool("assets_tersedia");

        add(ColorLayer::create({206, 238, 242, 255}));
        main_ = add(engine::Layer::create());
        chooser_ = add(engine::Layer::create());
        chooser_->set_visible(false);
        auto bg = Sprite::create("varezozu/bg.png");
        bg->place(v_.centre(), anchor::centre);
        main_->add(bg);

        // The order matters: the buttons need the frame's size, the top bar starts from the
        // settings button, the name box goes into the name bar, and anim_button moves things away
        // from places that must be final by then.
        build_character();
        build_buttons();
        build_categories(pack);
        build_top_bar();
        build_name_box();
        anim_button();
        build_chooser();
        build_lock_and_exit();

        // Cuts off sounds still playing from the scene before, so the title voice is heard alone.
        sound().stop_all();
        sound().play("sfx/voice/judul.mp3", false, 1.0f);

        pack_ = add(shell::PackProgress::create(shell::PackProgress::Look::hub));
        for (size_t i = 0; i < categories_.size(); ++i) pack_->add_bar(categories_[i], i == 0);
        pack_->build_notice(main_, v_.centre() + Vec2{0, 20});
        // The callback enters the hub afresh instead of updating it, because the pack flag is read
        // once per build and decides how the tiles are set up.
        pack_->start([] { shell::go_to(SceneId::varezozu, Transition::fade(0.5s)); });

        shell::seed_first_launch_music();
        // Music that is already playing is left to run on, so coming back to the hub does not
        // start the track again.
        if (!store.get_bool("bs_bg_zz"))
            music().stop();
        else if (!music().playing()) {
            music().play("sfx/bg.mp3", true);
            music().set_volume(0.4f);
        }

        if (store.get_int("menu_mengaji_aktif") != 1) {
            // The tiles after the hidden one each move one place to the left, which closes the gap
            // and leaves the fifth place empty. This needs category_places_, so it follows
            // build_categories.
            categories_[2]->set_visible(false);
            categories_[3]->set_position(category_places_[2]);
            categories_[4]->set_position(category_places_[3]);
        }

        shell::on_any_key_released(this, [this] { on_key(); });
        if (pack) shell::add_pack_search_path();
        hide_adsBanner();
        return true;
    }

private:
    // The frame stands where the character shows on the home screen: on the design's screen
    // 225 in from the left edge and 235 short of the first tile. A narrower screen brings the
    // tiles nearer, and the frame keeps those shares of the room between, so that the
    // character's wave stays off the first tile. The change button stands under the
    // character's feet; on a wide screen, whose bottom edge comes nearer, both rise together
    // so that the button stays clear of the feet.
    Vec2 home_frame_place() const {
        const float design_x = stage().design_size().width / 2 - frame_->width() / 2 - 370;
        const float room = row_left() - v_.left();
        const float middle = v_.bottom() + v_.size.height / 2 + 5;
        const float lowest = v_.bottom() + change_->height() / 2 + 10 + feet_to_button;
        // With the 225 and 235 named above, the design's room is 460; on a screen with a room of
        // 368 the frame stands 180 in and 188 short of the tile. For the height, a change button
        // 100 high makes lowest 390 above the bottom edge, which wins on screens less than 770
        // high.
        return {v_.left() + room * design_x / design_row_left(), std::max(middle, lowest)};
    }
    // The category row: five tiles of 175 30 apart, the first one's left edge 455 left of its
    // middle, the last one's right edge 540 right of it. Where the screen is narrower than the
    // design, the row moves right into what room its right end leaves.
    static constexpr float row_to_left = 455, row_to_right = 540;
    // The shift is the smaller of the cut at the left edge and the free room at the right, less a
    // margin of 10. With a screen from 100 to 1500, centred is 910 and the row would end at 1450;
    // 40 are free, so the result is 950. With the left edge at 0 nothing moves.
    float row_x() const {
        const float centred = v_.left() + v_.size.width / 2 + 110;
        const float room = std::max(0.0f, v_.right() - 10 - (centred + row_to_right));
        return centred + std::min(v_.left(), room);
    }
    float row_left() const { return row_x() - row_to_left; }
    static float design_row_left() { return stage().design_size().width / 2 + 110 - row_to_left; }
    // Moves the frame and the change button as a pair. The button keeps its distance of 330 below,
    // but never comes closer than 10 to the bottom edge.
    void put_frame(Vec2 at) {
        frame_->set_position(at);
        change_->set_position(
            at.x, std::max(at.y - feet_to_button, v_.bottom() + change_->height() / 2 + 10));
    }
    static constexpr float feet_to_button = 330;  // the frame's middle to the button's

    // Shows the character stored in "select_char". The old art is found by its tag and removed
    // first, so the frame never holds two; new art must carry the tag for the next call to find
    // it.
    void put_character() {
        int i = engine::store().get_int("select_char");
        if (Node* old = frame_->child_by_tag(art_tag)) old->remove_from_parent();
        auto art = load_animation("char/" + std::to_string(i) + ".csb");
        art->place({frame_->width() / 2, frame_->height() / 2 + shell::character_drop(i)},
                   anchor::centre);
        art->tag = art_tag;
        frame_->add(art);
        art->timeline()->play("gerak", true);
    }

    void build_character() {
        auto frame = Sprite::create("varezozu/char/0.png");
        // The frame's own picture stays unseen; it gives the size in which the character is
        // centred and the point by which it is moved.
        frame->set_opacity(0);
        frame->set_anchor(anchor::centre);
        frame_ = add(frame);  // on the hub itself: it stays while the main layer hides
        put_character();
    }

    void build_buttons() {
        settings_ = main_->add(shell::make_button("varezozu/b_setting.png", [] {
            shell::play_click();
            shell::go_to(SceneId::setting, Transition::fade(0.5s));
        }));
        settings_->place(v_.top_right(10), anchor::top_right);
        change_ = main_->add(shell::make_button("varezozu/b_ganti.png", [this] {
            shell::play_click();
            chooser_->set_visible(true);
            main_->set_visible(false);
            put_frame(home_frame_place());
        }));
        // Needs change_ to exist: both home_frame_place and put_frame use the button's height, and
        // put_frame moves it.
        put_frame(home_frame_place());
    }

    void build_categories(bool pack) {
        const float row = row_x();
        for (int i = 0; i < 5; ++i) {
            auto b = shell::make_button("varezozu/m_" + std::to_string(i) + ".png",
                                        [this, i] { category_tapped(i); });
            float bw = b->width();
            b->image()->set_opacity(0);
            // With tiles 175 wide the first left edge lies at 87.5 - 542.5 = -455 from the row's
            // middle, and the last starts at -455 + 4 * 205 = 365 and ends at 540. These are the
            // figures in row_to_left and row_to_right, so the three change together.
            b->place({row + bw / 2 - 542.5f + (bw + 30) * static_cast<float>(i),
                      v_.bottom() + v_.size.height / 2},
                     anchor::left);
            auto art = load_animation(std::string("varezozu/") + category_art[i] + ".csb");
            art->place(b->content_size().centre(), anchor::centre);
            art->tag = art_tag;
            b->add(art);
            // Only tiles that can be opened keep moving; without the pack that is the first one
            // alone.
            art->timeline()->play("gerak", pack || i == 0);
            // Kept so that init can move later tiles into earlier places when a category is
            // hidden.
            category_places_[i] = b->position();
            b->set_scale(0);
            b->run(scale_to(1, 1s, Ease::back_out));
            b->run(sequence(delay(Seconds(0.5 + 0.1 * i)), scale_to(1, 1s, Ease::back_out)));
            categories_[i] = main_->add(b);
        }
    }

    void category_tapped(int i) {
        shell::play_click();
        // The flag is read from the store at the tap rather than kept from the build, so a pack
        // that has become available since then counts.
        if (i != 0 && !engine::store().get_bool("assets_tersedia")) {
            pack_->show_notif_download(pack_->notice_type());
            return;
        }
        log_FB_ui(category_events[i]);
        frame_->set_visible(false);
        main_->set_visible(false);
        // Set before the scene change, as the next scene is picked by SceneId alone and this
        // carries the category.
        Globals::menu_dipilih = i;
        // go_to can refuse; the character and the main layer, hidden just before, are then brought
        // back so the child is not left with an empty screen.
        if (!shell::go_to(SceneId::hp, Transition::fade(0.5s))) {
            frame_->set_visible(true);
            main_->set_visible(true);
        }
    }

    void build_top_bar() {
        float y = top_ - 10;
        auto coin_bar = Sprite::create("varezozu/bar_coin.png");
        // The bar is laid out from right to left, each piece hung by its top right corner 20 left
        // of the one before. A settings button with its right edge at 1590 and 100 wide puts the
        // coin bar's right edge at 1470.
        coin_bar->place({settings_->position().x - settings_->width() - 20, y}, anchor::top_right);
        auto coins = Label::create(std::to_string(shell::coins()), "font/fredoka.ttf", 40);
        coins->set_text_color(Color::white());
        coins->set_line_height(45);
        coins->set_box({600, 0}, HAlign::left);
        coins->place({85, coin_bar->height() / 2}, anchor::left);
        coin_label_ = coin_bar->add(coins);
        coin_bar_ = main_->add(coin_bar);

        auto name_bar = Sprite::create("varezozu/bar_name.png");
        name_bar->place({coin_bar_->position().x - coin_bar_->width() - 20, y}, anchor::top_right);
        name_bar_ = main_->add(name_bar);

        shop_ = main_->add(shell::make_button("varezozu/b_shop.png", [] {
            log_FB_ui("c_shop_varezozu");
            shell::play_click();
            // Marks the hub as the place the shop was opened from, which decides where leaving it
            // leads.
            Globals::from_menu = 0;
            shell::go_to(SceneId::toko, Transition::fade(0.5s));
        }));
        shop_->place({name_bar_->position().x - name_bar_->width() - 20, y}, anchor::top_right);
    }

    // The name is shown by a label of its own lying over an unseen text box. The box takes the
    // typing, on_change stores each change at once and repeats it on the label, and closing the
    // box only tidies up the display.
    void build_name_box() {
        std::string stored = engine::store().get_string("nama_user");
        auto box = TextEntry::create({156, 39}, "Nama", "varezozu/bar_name_2.png");
        box->set_max_length(12);
        box->set_capitals(TextEntry::Capitals::words);
        box->set_font("font/fredoka.ttf", 30, {54, 183, 226, 255}, HAlign::centre);
        box->set_text(stored);
        box->set_position(156, 39);
        box->tag = name_box_tag;
        box->set_opacity(0);  // the box only catches the tap; the label shows the name
        box->set_cascade_opacity(true);
        box->on_open([this] {
            name_sprite_->set_opacity(0);
            // The label is dimmed to 200 while the name is being edited; name_edited brings it
            // back to 255.
            name_label_->set_opacity(200);
        });
        box->on_change([this](const std::string& text) {
            engine::store().set_string("nama_user", text);
            name_label_->set_opacity(200);
            name_label_->set_text(engine::store().get_string("nama_user"));
        });
        box->on_close([this] { name_edited(); });
        box->on_return([](const std::string&) { log("editbox return"); });
        name_box_ = name_bar_->add(box);

        auto sprite = Sprite::create("varezozu/bar_name_2.png");
        sprite->set_position(156, 39);
        sprite->set_opacity(0);
        name_sprite_ = name_bar_->add(sprite);
        // With no name stored the label shows the prompt "Nama :" while the box itself stays
        // empty, so the prompt is never stored as a name.
        auto label = Label::create(stored.empty() ? "Nama :" : stored, "font/fredoka.ttf", 30);
        label->set_text_color(Color::white());
        label->set_line_height(35);
        label->set_box({600, 0}, HAlign::centre);
        label->place(sprite->content_size().centre(), anchor::centre);
        name_label_ = name_sprite_->add(label);
    }

    void name_edited() {
        Store& store = engine::store();
        name_sprite_->set_opacity(0);
        name_label_->set_opacity(255);
        // The store already holds the typed text, because on_change wrote it; the prompt replaces
        // an empty name on the label alone.
        name_label_->set_text(name_box_->text());
        if (store.get_string("nama_user").empty()) name_label_->set_text("Nama :");
        if (same_letters(store.get_string("nama_user"), shell::settings::cheat_name)) {
            show_message("cheat code aktif", "coin +100");
            shell::add_coins(100);
            // The coin label is filled once at build time, so a change of the balance on this page
            // has to be written to it by hand.
            coin_label_->set_text(std::to_string(shell::coins()));
        }
    }

    // Reads each resting place before moving the piece off, then lets it travel back. It has to
    // run after the top bar is laid out, since the pieces are placed from one another's positions.
    void anim_button() {
        Vec2 shop_at = shop_->position();
        shop_->set_position(v_.right() + 200, shop_at.y);
        shop_->run(move_to(shop_at, 1s, Ease::circle_out));
        name_bar_->set_scale(0);
        name_bar_->run(sequence(delay(0.5s), scale_to(1, 0.5s, Ease::circle_out)));
        coin_bar_->set_scale(0);
        coin_bar_->run(sequence(delay(0.6s), scale_to(1, 0.5s, Ease::circle_out)));
        Vec2 settings_at = settings_->position();
        settings_->set_position(settings_at.x, top_ + 400);
        settings_->run(move_to(settings_at, 1s, Ease::back_out));
    }

    void build_chooser() {
        chooser_->add(shell::back_button([this] {
            shell::play_click();
            chooser_->set_visible(false);
            lock_layer_->set_visible(false);
            main_->set_visible(true);
            put_frame(home_frame_place());
        }));
        // The panel grows taller where the screen has room above and below it, so that a
        // 4:3 or 16:9 screen shows more rows; its top stays clear of the back button. The
        // list scrolls over the panel's well, which lies 14 below its top, 44 above its foot
        // (the lip) and 16 in from either side.
        auto panel = Sprite::create("varezozu/selection/bar.png");
        constexpr float clear_of_back = 148, well_top = 14, well_foot = 44, well_side = 16;
        // A screen 1200 high gives 1200 - 2 * 148 = 904, unless the picture is taller by itself.
        // The list then gets 904 - 14 - 44 = 846.
        const float panel_height = std::max(panel->height(), v_.size.height - 2 * clear_of_back);
        panel->set_slices(50, 50, 50, 80);
        panel->set_content_size({panel->width(), panel_height});
        panel->place({v_.right() - 556, v_.bottom() + v_.size.height / 2}, anchor::centre);
        auto view = ScrollView::create(
            {panel->width() - 2 * well_side, panel_height - well_top - well_foot});
        // The content is as tall as its rows of four, with a margin above and below, so that
        // the last row scrolls wholly into view.
        constexpr float margin = 20, row_gap = 35;
        // This sprite is made only to be measured and is not added to anything; the content's
        // height has to be known before the first item is placed.
        const float item_height = Sprite::create("varezozu/selection/0.png")->height();
        // Rounds up: 30 characters give 33 / 4 = 8 rows, the last holding two. At an item height
        // of 200 the content is 40 + 8 * 200 + 7 * 35 = 1885 high, or as high as the view if that
        // is more.
        const int rows = (character_count + 3) / 4;
        const float content_height =
            std::max(view->height(), 2 * margin + rows * item_height + (rows - 1) * row_gap);
        view->content()->set_content_size({view->width(), content_height});
        // The lip at the foot is deeper than the edge at the top, so the list's middle lies 15
        // above the panel's.
        view->place(panel->position() + Vec2{0, (well_foot - well_top) / 2}, anchor::centre);
        view->set_bounce(true);
        view->set_clipping(true);
        view->set_swallow_touches(false);
        view->set_scale(0);
        view->run(scale_to(1, 1.5s, Ease::back_out));
        chooser_->add(panel);
        Node* inner = chooser_->add(view)->content();

        for (int i = 0; i < character_count; ++i) {
            auto item = shell::make_button("varezozu/selection/" + std::to_string(i) + ".png",
                                           [this, i] { character_tapped(i); });
            item->set_anchor(anchor::top);
            item->tag = 999 + i;
            if (i < 4) {
                float iw = item->width();
                // Only the first row is worked out across: items 40 apart, the first left edge 468
                // left of the middle, which centres the row at a width of 204, as 4 * 204 + 3 * 40
                // = 936.
                item->set_position(
                    view->width() / 2 + iw / 2 - 468 + (iw + 40) * static_cast<float>(i),
                    content_height - margin);
            } else {
                // Takes its column from the item four before it, which is already in items_
                // because the loop fills it in order.
                Button* above = items_[i - 4];
                item->set_position(above->position().x,
                                   above->position().y - (above->height() + row_gap));
            }
            item->set_scale(0);
            // Each item starts 0.1 s after the one before; the last begins to grow 3.4 s after the
            // build.
            item->run(sequence(delay(Seconds(0.5 + 0.1 * i)), scale_to(1, 1s, Ease::back_out)));
            Vec2 mid = item->content_size().centre();
            // Both badges are made for each item and scroll along with it as its children;
            // show_badges decides which are seen.
            chosen_[i] = item->add(
                badge("varezozu/selection/pilih.png", "varezozu/selection/b_pilih.png", mid));
            not_owned_[i] = item->add(
                badge("varezozu/selection/beli.png", "varezozu/selection/b_beli.png", mid));
            items_[i] = inner->add(item);
        }
        show_badges();
    }

    static Ptr<Sprite> badge(std::string_view picture, std::string_view label, Vec2 at) {
        auto b = Sprite::create(picture);
        b->place(at, anchor::centre);
        auto l = Sprite::create(label);
        l->set_position(b->width() / 2, 5);
        b->add(l);
        return b;
    }

    // Sets the badges afresh from the store instead of tracking changes, so it may be called at
    // any time after the items exist. Any status but 1 shows the "not owned" badge.
    void show_badges() {
        Store& store = engine::store();
        for (int i = 0; i < character_count; ++i) {
            chosen_[i]->set_visible(false);
            not_owned_[i]->set_visible(store.get_int(key_of_character(i)) != 1);
        }
        int chosen = store.get_int("select_char");
        // The stored number is used as an index, so one outside 0 to 29 marks no character rather
        // than reading past the array.
        if (chosen >= 0 && chosen < character_count) chosen_[chosen]->set_visible(true);
    }

    // An owned character is stored as chosen and shown at once; one not owned brings up the lock
    // notice and leaves the choice as it was. Either way the frame moves to the chooser's left
    // side.
    void character_tapped(int i) {
        if (!chooser_->visible()) return;
        int status = engine::store().get_int(key_of_character(i));
        if (status == 1) {
            sound().play("sfx/open_gacha/click.mp3", false, 1.0f);
            // Written before put_character and show_badges, which take the chosen number from the
            // store.
            engine::store().set_int("select_char", i);
            burst();
            put_character();
        } else if (status == 0) {
            sound().play("sfx/notif/notif.mp3", false, 1.0f);
            lock_layer_->set_visible(true);
            // Stops an earlier run of the notice, whose last step would otherwise hide the layer
            // in the middle of the new one. A full showing lasts 0.5 + 3 + 0.3 = 3.8 s.
            lock_->stop_all_actions();
            lock_->set_scale(0);
            // Shrunk away, the notice is closed too: the next key then closes the chooser.
            lock_->run(sequence(scale_to(1, 0.5s, Ease::circle_out), delay(3s), scale_to(0, 0.3s),
                                call([this] { lock_layer_->set_visible(false); })));
        }
        put_frame({v_.left() + 100 + frame_->width() / 2, v_.bottom() + v_.size.height / 2});
        show_badges();
        frame_->set_picture("varezozu/char/0.png");
    }

    void burst() {
        auto sun = ParticleSystem::sun();
        sun->set_duration(0.3f);
        sun->set_angle(0, 360);
        sun->set_mode(ParticleSystem::Mode::radius);
        sun->set_end_radius(150);
        sun->set_speed(800);
        sun->set_texture("partikel/snow.png");
        // Particle colours run from 0 to 1 rather than to 255 as elsewhere here; this is full
        // yellow at both ends of a particle's life.
        sun->set_start_color({1, 1, 0, 1});
        sun->set_end_color({1, 1, 0, 1});
        // The system removes itself when it has finished, so no pointer to it is kept.
        sun->set_auto_remove(true);
        sun->set_position(frame_->position());
        add(sun);
    }

    void build_lock_and_exit() {
        lock_layer_ = add(engine::Layer::create());
        lock_layer_->set_visible(false);
        auto lock = Sprite::create("varezozu/selection/notif/lock.png");
        lock->place(v_.centre() + Vec2{0, 50}, anchor::centre);
        lock_ = lock_layer_->add(lock);

        exit_ = add(ColorLayer::create(Color::white()));
        exit_->set_visible(false);
        auto t = Sprite::create("hp/exit/t.png");
        t->place({v_.right() - t->width() / 2 - 80, top_ - 100}, anchor::top);
        exit_->add(t);
        float answers_y = t->position().y - t->height() - 30;
        auto review = shell::make_button("hp/exit/0.png", [] {
            log_FB_ui("c_review_varezozu");
            // The store page is asked for before the app ends, as nothing can be opened after
            // that.
            open_url(shell::settings::store_url);
            end_app();
        });
        review->place({t->position().x - 200, answers_y}, anchor::top);
        auto leave = shell::make_button("hp/exit/2.png", [] {
            log_FB_ui("c_keluar_varezozu");
            end_app();
        });
        leave->place({t->position().x + 200, answers_y}, anchor::top);
        answers_[0] = exit_->add(review);
        answers_[1] = exit_->add(leave);
        auto title = Sprite::create("hp/exit/jdl.png");
        title->place({v_.left() + title->width() / 2 + 50, top_ - 176}, anchor::top);
        title->set_picture("splash_paud/jdl.png");
        exit_->add(title);
        exit_back_ = exit_->add(shell::make_button("hp/exit/b_kembali.png", [this] {
            shell::play_click();
            exit_->set_visible(false);
            main_->set_visible(true);
        }));
        exit_back_->place({title->position().x, top_ - 20}, anchor::top);
        // Laid out from the top edge, the dialog moves down to stand in the middle of the
        // screen's height, rather than leaving its lower part an empty white band.
        const float below =
            std::min(review->bounding_box().bottom(), title->bounding_box().bottom());
        // Halves the difference between the space below the dialog and the space above it: with
        // 300 below and 20 above it moves down 140, leaving 160 on both sides. It never moves up.
        const float drop =
            std::max(0.0f, ((below - v_.bottom()) - (top_ - exit_back_->bounding_box().top())) / 2);
        // Runs after the last part has been added, so the whole dialog moves as one.
        for (const auto& kid : exit_->children())
            kid->set_position(kid->position() - Vec2{0, drop});
    }

    // Any released key: it opens and closes the exit dialog, and steps back out of the chooser.
    void on_key() {
        if (!exit_->visible()) {
            // The first test opens the dialog only from the main view. Opening it leaves the
            // chooser and the notice hidden, so the second test further down does nothing on the
            // same key.
            if (!chooser_->visible() && !lock_layer_->visible()) {
                exit_->set_visible(true);
                main_->set_visible(false);
                for (Node* b : {static_cast<Node*>(exit_back_), static_cast<Node*>(answers_[0]),
                                static_cast<Node*>(answers_[1])}) {
                    // Started from nothing at each opening, so the buttons pop up again every time
                    // the dialog appears.
                    b->set_scale(0);
                    b->run(scale_to(1, 0.5s, Ease::back_out));
                }
            }
        } else {
            exit_->set_visible(false);
            main_->set_visible(true);
        }
        // The notice takes a key of its own: the first one closes it and keeps the chooser, the
        // next one closes the chooser and sends the frame home.
        if (lock_layer_->visible()) {
            lock_layer_->set_visible(false);
            chooser_->set_visible(true);
        } else if (chooser_->visible()) {
            chooser_->set_visible(false);
            main_->set_visible(true);
            put_frame(home_frame_place());
        }
    }

    // Measured once in init; the layout and the later moves of the frame all work from it.
    Rect v_;
    float top_ = 0;
    // The pointers from here on do not own their nodes; the node tree does, and they are set while
    // init builds it.
    Node* main_ = nullptr;
    Node* chooser_ = nullptr;
    Node* lock_layer_ = nullptr;
    Node* exit_ = nullptr;
    Sprite* frame_ = nullptr;
    Sprite* lock_ = nullptr;
    Button* change_ = nullptr;
    Button* settings_ = nullptr;
    Button* shop_ = nullptr;
    Button* exit_back_ = nullptr;
    std::array<Button*, 2> answers_{};
    std::array<Button*, 5> categories_{};
    std::array<Vec2, 5> category_places_{};
    Sprite* coin_bar_ = nullptr;
    Sprite* name_bar_ = nullptr;
    Sprite* name_sprite_ = nullptr;
    Label* coin_label_ = nullptr;
    Label* name_label_ = nullptr;
    TextEntry* name_box_ = nullptr;
    // These three arrays share the character's number as index, so entry i of each belongs to the
    // same item.
    std::array<Button*, character_count> items_{};
    std::array<Sprite*, character_count> chosen_{};
    std::array<Sprite*, character_count> not_owned_{};
    shell::PackProgress* pack_ = nullptr;
};

}  // namespace

Ptr<Scene> createScene() { return shell::make_layer_scene<Layer>("varezozu"); }

}  // namespace varezozu
