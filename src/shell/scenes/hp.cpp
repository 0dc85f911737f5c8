#include "shell/scenes/hp.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <string>
#include <vector>

#include "engine/audio.hpp"
#include "engine/button.hpp"
#include "engine/label.hpp"
#include "engine/log.hpp"
#include "engine/page_view.hpp"
#include "engine/sprite.hpp"
#include "engine/stage.hpp"
#include "engine/store.hpp"
#include "engine/text.hpp"
#include "shell/buttons.hpp"
#include "shell/globals.hpp"
#include "shell/host.hpp"
#include "shell/menu_items.hpp"
#include "shell/navigation.hpp"
#include "shell/pack_progress.hpp"

namespace hp {
namespace {

using namespace std::chrono_literals;
using namespace engine;
using shell::SceneId;
using varezozu::Globals;

constexpr int per_page = 3;
constexpr Size page_size{1300, 536};
constexpr std::array<Vec2, per_page> slots = {Vec2{225, 268}, Vec2{650, 268}, Vec2{1075, 268}};
constexpr std::array<double, per_page> slot_seconds = {0.2, 0.3, 0.4};
constexpr float item_scale = 0.9f;
constexpr std::uint8_t dimmed = 100;
constexpr int guess_the_prayer = 10;  // "Bermain" item that needs the "Mengaji" category

// The corner of the screen that a thing of the category stands in.
enum class Corner { top_left, bottom_left, bottom_right };

struct Look {
    const char* background;
    const char* title;
    const char* tiles;      // folder of the tile pictures
    const char* ornaments;  // the two things' pictures are this followed by 0 and 1
    std::array<Corner, 2> corners;
};
constexpr std::array<Look, shell::category_count> looks = {{
    {"hp/bg.png",
     "Mengenal",
     "hp/b_mengenal/",
     "hp/ornament/mengenal_",
     {Corner::bottom_left, Corner::bottom_right}},
    {"hp/bg1.png",
     "Belajar",
     "hp/b_belajar/",
     "hp/ornament/belajar_",
     {Corner::bottom_left, Corner::bottom_right}},
    {"hp/bg2.png",
     "Mengaji",
     "hp/b_mengaji/",
     "hp/ornament/mengaji_",
     {Corner::top_left, Corner::bottom_right}},
    {"hp/bg3.png",
     "Bermain",
     "hp/b_bermain/",
     "hp/ornament/bermain_",
     {Corner::top_left, Corner::bottom_left}},
    {"hp/bg4.png",
     "Lagu",
     "hp/b_lagu_anak/",
     "hp/ornament/lagu_",
     {Corner::bottom_left, Corner::bottom_right}},
}};

// A letter cut out of a label's picture, so that it can be tinted and moved on its own. It is
// part of the label's text, so the screen lists the label and not its letters.
class Letter : public Sprite {
public:
    [[nodiscard]] Description describe() const override { return {}; }
};

class Page : public engine::Scene {
public:
    bool init() {
        shell::seed_at_menu_entry();
        category_ = Globals::menu_dipilih;
        int count = static_cast<int>(shell::menu_items(category_).size());
        const Look& look = looks[static_cast<size_t>(std::clamp(category_, 0, 4))];
        Rect v = visible_area();
        float cx = v.left() + v.size.width / 2, top = v.top();

        add(ColorLayer::create(Color::white()));
        auto bg = Sprite::create(look.background);
        bg->place(v.centre(), anchor::centre);
        add(bg);
        Node* ornaments = add(engine::Layer::create());
        content_ = add(engine::Layer::create());
        auto bar = Sprite::create("hp/bar.png");
        bar->place({cx, top - 20}, anchor::top);
        auto title = Label::create(look.title, "font/fredoka.ttf", 45);
        title->set_text_color({51, 51, 51, 255});
        title->set_line_height(50);
        title->set_box({600, 0}, HAlign::centre);
        title->set_position(281, 63);
        title_ = bar->add(title);
        bar_ = content_->add(bar);
        title_->run(sequence(delay(0.5s), call([this] { anim_text_judul(); })));
        auto home = shell::make_button(
            "hp/b_home.png", [] { shell::go_to(SceneId::varezozu, Transition::fade(0.5s)); });
        home->set_position(64, 59);
        bar->add(home);

        build_pages(count, {cx, top - 150}, look.tiles);
        build_arrows();
        build_dots(cx);
        for (size_t k = 0; k < look.corners.size(); ++k)
            add_ornament(ornaments, look.ornaments + std::to_string(k) + ".png", look.corners[k]);
        current_ = anim_page_ =
            std::clamp(Globals::last_page_list_v[static_cast<size_t>(std::clamp(category_, 0, 9))],
                       0, page_count() - 1);
        pages_->jump_to_page(static_cast<size_t>(current_));
        cek_v_b();

        pack_ = add(shell::PackProgress::create(shell::PackProgress::Look::menu));
        for (size_t i = 0; i < items_.size(); ++i) pack_->add_bar(items_[i], i < 3);

        if (!store().get_bool("bs_bg_zz"))
            music().stop();
        else if (!music().playing()) {
            music().play("sfx/bg.mp3", true);
            music().set_volume(0.4f);
        }
        if (category_ == static_cast<int>(shell::Category::bermain) &&
            store().get_int("menu_mengaji_aktif") != 1 &&
            items_.size() > static_cast<size_t>(guess_the_prayer)) {
            // Greyed with a lock, so that it does not look live and then do nothing.
            items_[guess_the_prayer]->set_disabled_picture("hp/b_bermain/10_off.png");
            items_[guess_the_prayer]->set_enabled(false);
        }

        pack_->build_notice(this, v.centre());
        pack_->start(nullptr);  // the page stays as it is once the pack is ready
        shell::on_any_key_released(
            this, [] { shell::go_to(SceneId::varezozu, Transition::split_columns(1s)); });
        hide_adsBanner();
        return true;
    }

private:
    [[nodiscard]] int page_count() const { return static_cast<int>(pages_->page_count()); }
    [[nodiscard]] int items_on(int page) const {
        int n = static_cast<int>(items_.size()) - page * per_page;
        return std::clamp(n, 0, per_page);
    }

    void build_pages(int count, Vec2 at, const std::string& tiles) {
        auto view = PageView::create(page_size);
        view->set_touch_enabled(true);
        view->set_bounce(true);
        view->place(at, anchor::top);
        view->on_page_turned([this](size_t page) { pageviewEvent(page); });
        pages_ = content_->add(view);
        pv_ = at;
        for (int i = 0; i < count; ++i) {
            if (i % per_page == 0) pages_->add_page();
            auto item =
                shell::make_button(tiles + std::to_string(i) + ".png", [this, i] { dispatch(i); });
            item->place(slots[static_cast<size_t>(i % per_page)], anchor::centre);
            item->set_scale(item_scale);
            items_.push_back(pages_->page(static_cast<size_t>(i / per_page))->add(item));
        }
        if (pages_->page_count() == 0) pages_->add_page();
    }

    void dispatch(int i) { shell::open_menu_item(category_, i, one_tap_, *pack_); }

    // Beside the page, half-way down. A screen narrower than the page and both arrows (4:3)
    // would cut them off at its edges; there they stand below the tiles, either side of the
    // page dots, where the screen has room to spare.
    void build_arrows() {
        back_ = content_->add(shell::make_button("hp/b_prev.png", [this] { back_arrow(); }));
        next_ = content_->add(shell::make_button("hp/b_next.png", [this] { next_arrow(); }));
        // They dim where there is no page to go to: their pictures fade with them.
        back_->set_cascade_opacity(true);
        next_->set_cascade_opacity(true);
        const float bw = back_->width(), nw = next_->width();
        const Rect v = visible_area();
        if (pv_.x - 650 - bw - 15 >= v.left() && pv_.x + 650 + nw + 20 <= v.right()) {
            back_->set_position(pv_.x - 650 - bw / 2 - 15, pv_.y - 268);
            next_->set_position(pv_.x + 650 + nw / 2 + 20, pv_.y - 268);
            return;
        }
        const float y = pv_.y - page_size.height - 40;
        back_->set_position(pv_.x - 420, y);
        next_->set_position(pv_.x + 420, y);
    }

    void build_dots(float cx) {
        int pages = page_count();
        for (int k = 0; k < pages; ++k) dots_.push_back(add(Sprite::create("hp/cir_dis.png")));
        float dot = dots_.empty() ? 0 : dots_[0]->width();
        float row = static_cast<float>(pages - 1) * 20 + static_cast<float>(pages) * dot;
        float y = pv_.y - page_size.height - 10;
        for (int k = 0; k < pages; ++k)
            dots_[static_cast<size_t>(k)]->set_position(
                cx - row / 2 + dot / 2 + static_cast<float>(k) * (dot + 20), y);
    }

    // A thing of the category in a corner of the screen: as large as it was drawn, or smaller
    // where the tiles, the arrows, the dots or the title bar come nearer to that corner.
    void add_ornament(Node* parent, const std::string& picture, Corner corner) {
        constexpr float margin = 10, gap = 12;
        const Rect v = visible_area();
        const bool right = corner == Corner::bottom_right, top = corner == Corner::top_left;
        const Vec2 at{right ? v.right() - margin : v.left() + margin,
                      top ? v.top() - margin : v.bottom() + margin};
        // A square that grows from `at` meets a box once its side passes the box's distance
        // along x and along y; a box wholly behind the corner it never meets.
        auto room_beside = [&](Rect box) {
            const float near_x = right ? at.x - box.right() : box.left() - at.x;
            const float far_x = right ? at.x - box.left() : box.right() - at.x;
            const float near_y = top ? at.y - box.top() : box.bottom() - at.y;
            const float far_y = top ? at.y - box.bottom() : box.top() - at.y;
            if (far_x <= 0 || far_y <= 0) return 1e9f;
            return std::max({near_x, near_y, 0.f}) - gap;
        };
        const Size tile{items_.empty() ? 0 : items_[0]->width() * item_scale,
                        items_.empty() ? 0 : items_[0]->height() * item_scale};
        const Vec2 page_corner{pv_.x - page_size.width / 2, pv_.y - page_size.height};
        const Rect tiles{
            page_corner + Vec2{slots.front().x - tile.width / 2, slots.front().y - tile.height / 2},
            {slots.back().x - slots.front().x + tile.width, tile.height}};
        float room =
            std::min({room_beside(tiles), room_beside(back_->bounding_box()),
                      room_beside(next_->bounding_box()), room_beside(bar_->bounding_box())});
        for (const Sprite* dot : dots_) room = std::min(room, room_beside(dot->bounding_box()));
        auto thing = Sprite::create(picture);
        const float side = std::max(thing->width(), thing->height());
        if (side <= 0 || room <= 0) return;
        thing->place(at, right ? anchor::bottom_right
                         : top ? anchor::top_left
                               : anchor::bottom_left);
        thing->set_scale(std::min(1.0f, room / side));
        parent->add(thing);
    }

    void pageviewEvent(size_t page) {
        log("%zi", page);
        Globals::last_page_list_v[static_cast<size_t>(std::clamp(category_, 0, 9))] =
            static_cast<int>(page);
        current_ = static_cast<int>(page);
        cek_v_b();
    }

    // The arrows say whether there is a page to go to; the dot of the page shown grows in.
    void cek_v_b() {
        back_->set_opacity(255);
        next_->set_opacity(255);
        if (current_ == 0) back_->set_opacity(dimmed);
        if (current_ >= page_count() - 1) {
            back_->set_opacity(255);
            next_->set_opacity(dimmed);
        }
        for (Sprite* d : dots_) d->set_picture("hp/cir_dis.png");
        if (current_ < 0 || current_ >= static_cast<int>(dots_.size())) return;
        Sprite* dot = dots_[static_cast<size_t>(current_)];
        dot->stop_all_actions();
        dot->set_scale(0);
        dot->set_picture("hp/cir.png");
        dot->run(scale_to(1, 0.5s, Ease::back_out));
    }

    void back_arrow() {
        if (back_->opacity() != 255) return;
        shell::play_click();
        int shown = static_cast<int>(pages_->current_page());
        pages_->scroll_to_page(static_cast<size_t>(std::max(0, shown - 1)), 0.5f);
        forward_ = false;
        --anim_page_;
        current_ = std::max(0, current_ - 1);
        cek_v_b();
        play_anim_button();
    }

    void next_arrow() {
        shell::play_click();
        if (next_->opacity() != 255) return;
        pages_->scroll_to_page(pages_->current_page() + 1, 0.5f);
        forward_ = true;
        ++anim_page_;
        current_ = std::min(page_count() - 1, current_ + 1);
        cek_v_b();
        play_anim_button();
    }

    // The tiles of the page turned to pop in one after another.
    void play_anim_button() {
        if (anim_page_ > page_count() - 1) log("anjayyy");
        anim_page_ = std::clamp(anim_page_, 0, page_count() - 1);
        int first = anim_page_ * per_page, n = items_on(anim_page_);
        for (int k = 0; k < n; ++k) {
            auto pop = [&](int item) {
                Button* b = items_[static_cast<size_t>(item)];
                b->set_scale(0);
                return b;
            };
            Seconds time(slot_seconds[static_cast<size_t>(k)]);
            if (forward_) {
                pop(first + k)->run(scale_to(item_scale, time));
                continue;
            }
            int next_first = first + per_page + k;
            if (anim_page_ < page_count() - 2 && next_first < static_cast<int>(items_.size()))
                items_[static_cast<size_t>(next_first)]->run(scale_to(0, 0.2s));
            pop(first + k);
            items_[static_cast<size_t>(first + n - 1 - k)]->run(scale_to(item_scale, time));
        }
        title_->stop_all_actions();
        title_->run(sequence(delay(1s), call([this] { re_cek_button(); })));
    }

    // A tile left at scale 0 by an animation cut short grows back.
    void re_cek_button() {
        log("sdkl;akl;s");
        for (Button* b : items_)
            if (b->scale() == 0) {
                b->stop_all_actions();
                b->run(scale_to(item_scale, 0.4s));
            }
        cek_v_b();
    }

    // Each letter of the title flashes yellow and hops, the later ones longer.
    void anim_text_judul() {
        if (letters_.empty()) cut_letters();
        float n = static_cast<float>(title_->length());
        for (auto& [letter, i] : letters_) {
            Seconds time(static_cast<double>(static_cast<float>(i) / n));
            letter->set_color(Color::yellow());
            letter->run(tint_to(Color::white(), time));
            letter->run(jump_by({0, 0}, 7, 1, time));
        }
    }

    void cut_letters() {
        TextPicture made = render_text(title_->text(), title_->style());
        if (made.image.empty() || made.size.width <= 0) return;
        float px = static_cast<float>(made.image.width) / made.size.width;
        Ptr<Texture> texture = Texture::from_image(std::move(made.image), title_->text());
        for (size_t i = 0; i < made.letters.size(); ++i) {
            Rect box = made.letters[i];
            if (box.size.width <= 0 || box.size.height <= 0) continue;  // a space
            Frame frame{texture,
                        {{box.left() * px, (made.size.height - box.top()) * px},
                         {box.size.width * px, box.size.height * px}}};
            auto letter = make<Letter>();
            letter->set_frame(frame);
            letter->set_scale(1 / px);
            letter->place(box.centre(), anchor::centre);
            letters_.push_back({title_->add(letter), i});
        }
        title_->set_opacity(0);  // the letters show the title from now on
    }

    int category_ = 0;
    Node* content_ = nullptr;
    Sprite* bar_ = nullptr;
    Label* title_ = nullptr;
    PageView* pages_ = nullptr;
    Vec2 pv_;
    std::vector<Button*> items_;
    std::vector<Sprite*> dots_;
    Button* back_ = nullptr;
    Button* next_ = nullptr;
    int current_ = 0, anim_page_ = 0;
    bool forward_ = true;
    bool one_tap_ = true;
    shell::PackProgress* pack_ = nullptr;
    std::vector<std::pair<Sprite*, size_t>> letters_;
};

}  // namespace

Ptr<Scene> createScene() {
    auto page = make<Page>();
    if (!page->init()) return nullptr;
    page->name = "hp";
    return page;
}

}  // namespace hp
