// The Iqro books: a page picker for the volume chosen on the menu page, a view of one item of
// the page at a time, large, and a view of the whole page as it is printed. Each page's items
// come from a sheet of its own, and only one sheet is held at a time.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "catalog/iqro.hpp"
#include "engine/audio.hpp"
#include "engine/input.hpp"
#include "engine/label.hpp"
#include "engine/log.hpp"
#include "engine/sheets.hpp"
#include "engine/sprite.hpp"
#include "engine/stage.hpp"
#include "islamic/iqro.hpp"
#include "shell/ads.hpp"
#include "shell/buttons.hpp"
#include "shell/globals.hpp"
#include "shell/navigation.hpp"
#include "shell/scene.hpp"

namespace islamic {

int iqro_pages(int volume) {
    return volume >= 1 && volume <= catalog::iqro_volumes
               ? catalog::iqro_page_counts[static_cast<size_t>(volume - 1)]
               : 0;
}

int iqro_items(int volume, int page) {
    return static_cast<int>(catalog::iqro_page(volume, page).size());
}

int wrap(int index, int count) { return index < 0 ? count - 1 : index >= count ? 0 : index; }

IqroStep next_shown_item(int index, int direction, std::span<const float> widths) {
    const int count = static_cast<int>(widths.size());
    IqroStep out{wrap(index, count), 0};
    // A wide item is stepped over in the way the child went; after one whole turn of the page
    // the last item tried is shown, so a page of wide items cannot hold the view for ever.
    for (int tried = 0; count > 0 && tried < count; ++tried) {
        if (widths[static_cast<size_t>(out.index)] <= kIqroWideItem) return out;
        ++out.skipped;
        if (tried + 1 == count) break;
        out.index = wrap(out.index + (direction == 1 ? 1 : -1), count);
    }
    return out;
}

}  // namespace islamic

namespace {

using namespace engine;
using namespace std::chrono_literals;
using shell::SceneId;

std::string sheet_of(int page) {
    return "iqro/" + std::to_string(varezozu::Globals::iqro_ke - 1) + "/page_" +
           std::to_string(page) + ".plist";
}

// Only one page's sheet is held: the cache is emptied before each is loaded. A volume outside
// the books has no pages and so no sheet.
void load_sheet(int page) {
    sheets().clear();
    if (islamic::iqro_pages(varezozu::Globals::iqro_ke) > 0) sheets().add(sheet_of(page));
}

std::string frame_name(int item) { return std::to_string(item) + ".png"; }

// ---- The page picker.

class menu_iqro : public engine::Layer {
public:
    bool init() {
        music().stop_all_effects();
        const Rect v = visible_area();
        const float cx = v.centre().x;
        auto bg = Sprite::create("hp/bg.png");
        bg->set_position(v.centre());
        add(bg);
        auto title = add(Sprite::create("iqro/stage/t.png"));
        title->place({cx, v.top() - 10}, anchor::top);
        title->run(forever(
            sequence(move_to({cx, v.top() - 10}, 5s), move_to({cx - 20, v.top() - 20}, 5s),
                     move_to({cx, v.top() - 30}, 5s), move_to({cx + 20, v.top() - 20}, 5s))));
        auto to_menu = [] { shell::go_to(SceneId::hp, Transition::fade(0.5s)); };
        add(shell::back_button(to_menu, 20), 999);
        shell::on_any_key_released(this, to_menu);

        const int pages = islamic::iqro_pages(varezozu::Globals::iqro_ke);
        for (int i = 0; i < pages; ++i) {
            auto b = shell::make_button("iqro/stage/" + std::to_string(i) + ".png", [i] {
                varezozu::Globals::halaman_iqro_ke = i;
                log("menu_iqro_%i_dipilih", i);
                shell::go_to(SceneId::iqro_ts, Transition::cross_fade(0.5s));
            });
            b->set_anchor(anchor::top);
            buttons_.push_back(add(b));
        }
        // Ten to a row, centred, 30 apart; later rows hang 35 below the row above.
        for (int i = 0; i < pages; ++i) {
            Button* b = buttons_[static_cast<size_t>(i)];
            if (i < 10) {
                const float w0 = buttons_[0]->width();
                const float before = i == 0 ? 0 : buttons_[static_cast<size_t>(i - 1)]->width();
                b->set_position(cx - (10 * w0 + 270) / 2 + b->width() / 2 +
                                    static_cast<float>(i) * before + 30.0f * static_cast<float>(i),
                                v.top() - 240 + b->height());
            } else {
                Button* above = buttons_[static_cast<size_t>(i - 10)];
                b->set_position(above->position().x, above->position().y - above->height() - 35);
            }
            b->set_scale(0);
            b->run(sequence(delay(Seconds(0.5 + 0.1 * i)), scale_to(1, 1s, Ease::back_out)));
        }
        on_touches({.began = [](const Touch&) { return true; },
                    .moved =
                        [this](const Touch&) {
                            for (Button* b : buttons_) b->set_scale(1);
                        }});
        return true;
    }

private:
    std::vector<Button*> buttons_;
};

// The views' way back to the picker, through the ad gate, with the sheet let go.
void leave_view(Node* layer) {
    sheets().clear();
    shell::leave_through_ad_gate(layer, SceneId::menu_iqro, Transition::fade(0.5s));
}

// ---- One item at a time.

class iqro_ts : public engine::Layer {
public:
    bool init() {
        const Rect v = visible_area();
        page_ = varezozu::Globals::halaman_iqro_ke;
        auto bg = Sprite::create("hp/bg.png");
        bg->set_position(v.centre());
        add(bg);
        auto back =
            add(shell::make_button("multi_tombol/b_back.png", [this] { leave_view(this); }));
        back->place({v.right() - 10, v.top() - 10}, anchor::top_right);
        shell::on_any_key_released(this, [this] { leave_view(this); });

        frame_ = add(Sprite::create("multi_tombol/ui_mengenal/bar_belajar_2.png"));
        frame_->set_position(v.centre().x, v.bottom() + v.size.height / 2 - 10);
        auto badge = frame_->add(Sprite::create("multi_tombol/b_bant/bar_nomer_iqropng.png"));
        badge->set_position(61, 417);
        number_ = badge->add(Label::create("1", "font/jnd.ttf", 35));
        number_->set_text_color(Color::white());
        number_->set_position(badge->content_size().centre());
        number_->tag = 888;

        auto prev = shell::make_button("multi_tombol/ui_mengenal/b_prev.png", [this] { step(0); });
        prev->set_position(-prev->width() / 2 - 20, frame_->height() / 2);
        auto next = shell::make_button("multi_tombol/ui_mengenal/b_next.png", [this] { step(1); });
        next->set_position(frame_->width() + prev->width() / 2 + 20, frame_->height() / 2);
        frame_->add(prev);
        frame_->add(next);
        auto whole = add(shell::make_button("multi_tombol/ui_mengenal/b_petak_1.png", [] {
            shell::play_click();
            sheets().clear();
            shell::go_to(SceneId::iqro, Transition::fade(0.5s));
        }));
        whole->set_position(v.centre().x, v.top() - whole->height() / 2 - 10);

        load_sheet(page_);
        item_ = frame_->add(Sprite::create());  // the item's frame comes with func_objek
        const Frame* first = sheets().frame(frame_name(0));
        item_ = frame_->add(first ? Sprite::create(*first, frame_name(0)) : Sprite::create());
        item_->set_position(frame_->width() / 2, frame_->height() / 2 + 10);
        item_->set_color(Color::black());
        item_->set_scale(kScale);
        func_objek();
        shell::start_ad_ticker(this);
        return true;
    }

private:
    static constexpr float kScale = 2.5f;

    void step(int direction) {
        shell::play_click();
        direction_ = direction;
        index_ += direction == 1 ? 1 : -1;
        func_objek();
    }

    void func_objek() {
        const int count = islamic::iqro_items(varezozu::Globals::iqro_ke, page_);
        std::vector<float> widths;
        for (int i = 0; i < count; ++i) {
            const Frame* f = sheets().frame(frame_name(i));
            widths.push_back(f ? f->original.width : 0);
        }
        auto shown = islamic::next_shown_item(index_, direction_, widths);
        for (int i = 0; i < shown.skipped; ++i) log("gambar terlalu panjang");
        index_ = shown.index;
        if (count == 0) return;
        // A frame the sheet lacks leaves the place empty rather than showing the last item.
        if (const Frame* f = sheets().frame(frame_name(index_)))
            item_->set_frame(*f, frame_name(index_));
        else
            item_->set_texture(nullptr);
        item_->stop_all_actions();
        item_->set_scale(0);
        item_->run(scale_to(kScale, 0.3s));
        number_->set_text(std::to_string(index_ + 1));
        log("%f", static_cast<double>(item_->width()));
    }

    int page_ = 0;
    int index_ = 0;
    int direction_ = 0;
    Sprite* frame_ = nullptr;
    Sprite* item_ = nullptr;
    Label* number_ = nullptr;
};

// ---- The whole page.

class iqro : public engine::Layer {
public:
    bool init() {
        const Rect v = visible_area();
        pages_ = islamic::iqro_pages(varezozu::Globals::iqro_ke);
        auto bg = Sprite::create("hp/bg.png");
        bg->set_position(v.centre());
        add(bg);
        auto back = add(shell::make_button("iqro/b_back.png", [this] { leave_view(this); }));
        back->place({v.right() - 10, v.top() - 10}, anchor::top_right);
        shell::on_any_key_released(this, [this] { leave_view(this); });

        page_ = add(Sprite::create("iqro/bar_long.png"));
        page_->place({v.centre().x + 50, v.top() - 10}, anchor::top);
        // A screen too narrow for the badge, the page and the buttons side by side (4:3) shows
        // the page smaller between them, where the same places would cut the badge off and
        // lay the page under the buttons.
        const float full = page_->width();
        if (page_->position().x - full / 2 < v.left() + kLeftRoom ||
            page_->position().x + full / 2 > v.right() - kRightRoom) {
            const float scale = (v.size.width - kLeftRoom - kRightRoom) / full;
            page_->set_scale(scale);
            page_->set_position(v.left() + kLeftRoom + full * scale / 2, page_->position().y);
        }
        const float page_w = full * page_->scale(), page_h = page_->height() * page_->scale();
        auto badge = add(Sprite::create("iqro/b_halaman.png"));
        // Left of the page at its middle height, so that the turn buttons above and below it
        // stay on screen.
        badge->set_position(page_->position().x - page_w / 2 - 80,
                            page_->position().y - page_h / 2);
        label_ = badge->add(Label::create("", "font/jnd.ttf", 50));
        label_->set_text_color(Color::white());
        label_->set_align(HAlign::centre);
        label_->set_position(badge->content_size().centre());
        label_->tag = 888;
        auto up = shell::make_button("iqro/b_atas.png", [this] { turn(-1); });
        up->place({badge->width() / 2, badge->height() + 20}, anchor::bottom);
        auto down = shell::make_button("iqro/b_bawah.png", [this] { turn(1); });
        down->place({badge->width() / 2, -20}, anchor::top);
        badge->add(up);
        badge->add(down);
        auto single = add(shell::make_button("iqro/b_1.png", [] {
            shell::play_click();
            shell::go_to(SceneId::iqro_ts, Transition::fade(0.5s));
        }));
        single->place({v.right() - 10, v.top() - 10 - back->height() - 20}, anchor::top_right);

        func_objek();
        shell::start_ad_ticker(this);
        on_touches({.began = claim_all([this](const Touch& t) { began_ = t.location; }),
                    .ended = [this](const Touch& t) { tapped(t.location); }});
        return true;
    }

private:
    static constexpr int kItemTag = 999;
    // Room at the left for the page badge and at the right for the buttons.
    static constexpr float kLeftRoom = 180, kRightRoom = 140;

    void turn(int by) {
        shell::play_click();
        varezozu::Globals::halaman_iqro_ke += by;
        func_objek();
    }

    void func_objek() {
        int& page = varezozu::Globals::halaman_iqro_ke;
        if (pages_ > 0) page = islamic::wrap(page, pages_);
        page_->remove_all_children();
        items_.clear();
        load_sheet(page);
        const auto content = catalog::iqro_page(varezozu::Globals::iqro_ke, page);
        for (size_t i = 0; i < content.size(); ++i) {
            // A frame the sheet lacks is a gap on the page.
            const Frame* f = sheets().frame(frame_name(static_cast<int>(i)));
            auto s = f ? Sprite::create(*f, frame_name(static_cast<int>(i))) : Sprite::create();
            s->set_position(content[i].x, content[i].y);
            s->set_color(Color::black());
            s->tag = kItemTag + static_cast<int>(i);
            items_.push_back(page_->add(s));
        }
        char text[32];
        std::snprintf(text, sizeof text, "Hal\n%i", page + 1);
        label_->set_text(text);
    }

    // A tap that did not move lights the item under it; a drag lights nothing.
    void tapped(Vec2 at) {
        if (at != began_) return;
        const Vec2 local = page_->to_node_space(at);
        for (Sprite* s : items_) {
            if (!s->bounding_box().contains(local)) continue;
            for (Sprite* other : items_) other->set_color(Color::black());
            s->set_color({255, 0, 0, 255});
            return;
        }
    }

    int pages_ = 0;
    Sprite* page_ = nullptr;
    Label* label_ = nullptr;
    std::vector<Sprite*> items_;
    Vec2 began_;
};

}  // namespace

namespace islamic {
Ptr<Scene> create_menu_iqro() { return shell::make_layer_scene<menu_iqro>("menu_iqro"); }
Ptr<Scene> create_iqro_ts() { return shell::make_layer_scene<iqro_ts>("iqro_ts"); }
Ptr<Scene> create_iqro() { return shell::make_layer_scene<iqro>("iqro"); }
}  // namespace islamic
