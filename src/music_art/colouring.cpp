/*
 * Shows two scenes linked by one global: the picker stores the tapped index in mewarnai_di_pilih
 * and the colouring scene reads it, clamped, when it opens. There the picture is a stack of region
 * sprites under one line drawing, all with the same centre and scale, and filling means tinting a
 * region's sprite. A tap is tested against each region's box and then its own pixels, loaded on
 * first need. A photo hides the controls, captures the screen and brings them back once the result
 * has been handled; taps colour nothing while they are hidden.
 */
#include "music_art/colouring.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "catalog/colouring.hpp"
#include "engine/button.hpp"
#include "engine/files.hpp"
#include "engine/image.hpp"
#include "engine/log.hpp"
#include "engine/render_texture.hpp"
#include "engine/scroll_view.hpp"
#include "engine/sprite.hpp"
#include "engine/stage.hpp"
#include "engine/store.hpp"
#include "kit/backdrop.hpp"
#include "kit/screen_shape.hpp"
#include "shell/ads.hpp"
#include "shell/buttons.hpp"
#include "shell/globals.hpp"
#include "shell/host.hpp"
#include "shell/navigation.hpp"
#include "shell/scene.hpp"

namespace music_art {

bool region_hit(const engine::Image& region, engine::Vec2 local) {
    // Negative values are refused before the casts, which cut towards zero and would turn -0.5
    // into pixel 0. Image rows count from the top and local.y from the bottom, so in a region 100
    // high y = 0.5 reads row 99 and y = 100 gives row -1, which is refused.
    if (region.empty() || local.x < 0 || local.y < 0) return false;
    auto column = static_cast<int>(local.x), row = region.height - 1 - static_cast<int>(local.y);
    if (column >= region.width || row < 0 || row >= region.height) return false;
    engine::Color c = region.pixel(column, row);
    return c.r || c.g || c.b || c.a;  // only a pixel whose four bytes are all 0 is empty
}

}  // namespace music_art

namespace {

using namespace engine;
using namespace std::chrono_literals;

Ptr<Button> button(std::string_view picture, std::function<void()> fn, float zoom = -0.1f) {
    auto b = Button::create(picture);
    b->set_pressed_zoom(zoom);
    b->on_click(std::move(fn));
    return b;
}

std::string picture_path(int p) { return "mewarnai/kerangka/" + std::to_string(p) + ".png"; }
std::string region_path(int p, int r) {
    return "mewarnai/kerangka/" + std::to_string(p) + "/" + std::to_string(r) + ".png";
}

Ptr<Button> top_left_back(const Rect& v, std::function<void()> fn) {
    auto back = button("mewarnai/lain_lain/b_back.png", std::move(fn));
    back->place(v.top_left(10), anchor::top_left);
    return back;
}

// ---- The picker: 39 pictures in a scrolling grid of three columns.
class Picker : public engine::Layer {
public:
    bool init() {
        Rect v = visible_area();
        kit::add_backdrop(this, "mewarnai/bg.png", {v.centre().x, v.centre().y + 50});
        auto ui = add(engine::Layer::create());
        ui->add(top_left_back(v, [] { leave(); }));
        auto gallery = ui->add(button("mewarnai/b_galery.png", [] {
            varezozu::Globals::in_galeri = 0;
            shell::go_to(shell::SceneId::galeri, Transition::fade_down(0.5s));
        }));
        gallery->place({v.right() - 10, v.top() - 10}, anchor::top_right);
        auto panel = ui->add(Sprite::create("mewarnai/stage/bar.png"));
        const Size drawn = panel->content_size();
        // On a screen taller than 16:9 (4:3) the panel grows down by the extra height, so that
        // the list shows more rows instead of leaving the grass below it empty.
        panel->set_slices(40, 40, 40, 90);
        panel->set_content_size(
            {drawn.width, drawn.height + std::max(0.0f, kit::height_beyond_sixteen_nine())});
        panel->place({v.centre().x, v.top() - 30}, anchor::top);
        Size ps = panel->content_size();
        // The list scrolls over the panel's face only: below its top edge and above its lip
        // (the bottom 7 % of the picture as drawn), so that no picture shows past the panel.
        const float lip = std::round(drawn.height * 0.07f), edge = 10;
        auto view = ScrollView::create({ps.width, ps.height - lip - edge});
        view->place(panel->position() - Vec2{0, edge}, anchor::top);
        view->set_bounce(true);
        view->set_clipping(true);
        view->set_swallow_touches(false);
        // Rounds up, so a last row that is not full still gets its height: 39 pictures give 13
        // rows, 40 would give 14.
        int rows = (static_cast<int>(catalog::colouring_regions.size()) + 2) / 3;
        auto probe = Sprite::create("mewarnai/stage/bar_mini.png");
        float bw = probe->width(), bh = probe->height();
        float inner = rows * (bh + 15) + 40;
        view->content()->set_content_size({ps.width, inner});
        for (int i = 0; i < static_cast<int>(catalog::colouring_regions.size()); ++i) {
            auto b = button("mewarnai/stage/bar_mini.png", [i] {
                varezozu::Globals::mewarnai_di_pilih = i;
                shell::go_to(shell::SceneId::mewarnai, Transition::jump_zoom(0.5s));
            });
            // Columns run -1, 0, 1 around the middle and rows count down from the top, while y
            // grows upwards. Picture 4 is in the middle column of the second row, at inner - 20 -
            // bh / 2 - (bh + 15).
            const int column = i % 3 - 1, row = i / 3;
            b->set_position(ps.width / 2 + column * (bw + 30),
                            inner - 20 - bh / 2 - row * (bh + 15));
            // Each button starts at nothing and pops in 0.1 s after the one before: picture 0
            // after 0.5 s, picture 10 after 1.5 s.
            b->set_scale(0);
            b->run(sequence(delay(Seconds(0.5 + 0.1 * i)), scale_to(1, 1s, Ease::back_out)));
            auto thumb = Sprite::create("mewarnai/kerangka/in_menu/" + std::to_string(i) + ".png");
            thumb->set_position(b->content_size().centre());
            b->add(thumb);
            view->content()->add(b);
        }
        ui->add(view);
        shell::on_any_key_released(this, [] { leave(); });
        return true;
    }

private:
    static void leave() {
        shell::interstitial();
        shell::go_to(shell::SceneId::hp, Transition::cross_fade(0.5s));
    }
};

// ---- Colouring one picture: a tap fills the region whose own pixels are under the finger.
class Colouring : public engine::Layer {
public:
    bool init() {
        Rect v = visible_area();
        // The index comes from a global, so it is brought inside the table before it is used to
        // look up the region count and to build file names.
        picture_ = std::clamp(varezozu::Globals::mewarnai_di_pilih, 0,
                              static_cast<int>(catalog::colouring_regions.size()) - 1);
        colour_ = paint(0);
        canvas_ = add(ColorLayer::create({255, 255, 255, 255}));
        ui_ = add(engine::Layer::create());
        build_palette(v);
        ui_->add(top_left_back(v, [] {
            shell::play_click();
            shell::go_to(shell::SceneId::menu_color2, Transition::cross_fade(0.5s));
        }));
        auto clear = ui_->add(button("mewarnai/lain_lain/b_del.png", [this] {
            shell::play_click();
            for (Sprite* r : regions_) r->set_color(Color::white());
        }));
        clear->set_position(v.left() + 10 + clear->width() / 2, v.bottom() + 200 + 55);
        auto camera = ui_->add(button("mewarnai/lain_lain/b_camera.png", [this] { capture(); }));
        camera->set_position(clear->position().x, clear->position().y + clear->height() + 15);

        // Only measured, never added: it gives the regions and the lines their common position,
        // and a drawing higher than 600 shrinks them all to 0.85.
        auto reference = Sprite::create(picture_path(picture_));
        reference->set_position(v.centre().x, v.centre().y + 20);
        float scale = reference->height() > 600 ? 0.85f : 1.0f;
        for (int r = 0; r < catalog::colouring_regions[picture_]; ++r) {
            auto region = Sprite::create(region_path(picture_, r));
            region->set_position(reference->position());
            region->set_scale(scale);
            regions_.push_back(canvas_->add(region));
        }
        // Added after the regions so that the outlines are drawn over the paint.
        auto lines = Sprite::create(picture_path(picture_));
        lines->set_position(reference->position());
        lines->set_scale(scale);
        canvas_->add(lines);

        save_ = add(ColorLayer::create({0, 0, 0, 255}));
        save_->set_opacity(150);
        save_->set_visible(false);
        notice_ = save_->add(Sprite::create("mewarnai/lain_lain/notif_save.png"));
        notice_->set_position(v.centre());

        on_touches({.began = claim_all([this](const Touch& t) { colour_at(t.location); }),
                    .swallow = false});
        shell::on_any_key_released(
            this, [] { shell::go_to(shell::SceneId::menu_color2, Transition::cross_fade(0.5s)); });
        return true;
    }

private:
    static Color paint(int k) {
        auto p = catalog::colouring_paints[k];
        return {p.r, p.g, p.b, 255};
    }

    void build_palette(const Rect& v) {
        auto panel = ui_->add(Sprite::create("mewarnai/btn/bar.png"));
        panel->place(v.top_right(), anchor::top_right);
        auto view = ScrollView::create({140, 470});
        view->place(panel->position() - Vec2{panel->width() / 2, panel->height() / 2},
                    anchor::centre);
        view->set_bounce(true);
        view->set_clipping(true);
        view->set_swallow_touches(false);
        auto probe = Sprite::create("mewarnai/btn/cat.png");
        float h = probe->height();
        // The extra 30 is a margin of 15 above the first pot and 15 below the last; the pot
        // positions below count on it.
        float inner = h * catalog::colouring_paints.size() + 30;
        view->content()->set_content_size({140, inner});
        ring_ = Sprite::create("mewarnai/btn/select_cat.png");
        for (int k = 0; k < static_cast<int>(catalog::colouring_paints.size()); ++k) {
            auto b = button("mewarnai/btn/cat.png", [this, k] { choose(k); });
            b->set_position(70, inner - h * 0.5f - 15 - h * k);
            auto fill = Sprite::create("mewarnai/btn/isi_cat.png");
            fill->set_position(b->content_size().centre());
            fill->set_color(paint(k));
            b->add(fill);
            auto rim = Sprite::create("mewarnai/btn/cat.png");
            rim->set_position(b->content_size().centre());
            b->add(rim);
            pots_.push_back(view->content()->add(b));
        }
        // Needs at least one paint. The ring lives in the scrolled content next to the pots, so it
        // scrolls with them and can take a pot's position unconverted; z 5 keeps it above them.
        ring_->set_position(pots_[0]->position());
        view->content()->add(ring_, 5);
        ui_->add(view);
    }

    void choose(int k) {
        ring_->set_position(pots_[k]->position());
        colour_ = paint(k);
    }

    // Loads a region's pixels the first time a tap needs them and keeps them for the scene's life.
    // A file that can't be read is kept as an empty image, which region_hit() answers with false,
    // so the region is neither coloured nor loaded again. References handed out stay valid, since
    // a map doesn't move its elements.
    const Image& pixels(int r) {
        auto it = pixels_.find(r);
        if (it == pixels_.end()) {
            log("call_tapsOnNonTransparent");
            auto image = Image::load_png(files().full_path(region_path(picture_, r)));
            it = pixels_.emplace(r, image ? std::move(*image) : Image{}).first;
        }
        return it->second;
    }

    void colour_at(Vec2 at) {
        if (!ui_->visible()) return;
        // The cheap box test comes first, so a region away from the finger never has its file
        // loaded. The box is in the canvas's space, the pixel test in the region's own, where a
        // 0.85 scale is undone. The loop goes on after a hit, so overlapping regions are all
        // coloured.
        for (int r = 0; r < static_cast<int>(regions_.size()); ++r) {
            Sprite* region = regions_[r];
            if (!region->bounding_box().contains(canvas_->to_node_space(at))) continue;
            if (music_art::region_hit(pixels(r), region->to_node_space(at)))
                region->set_color(colour_);
        }
    }

    void capture() {
        shell::play_click();
        shell::interstitial();
        ::log_FB_ui("c_takescr-mewarnai");
        // Hidden before the capture so that the buttons and palette are not in the photo;
        // f_save_image() shows them again on both outcomes.
        ui_->set_visible(false);
        int n = store().get_int("last_save_image_gallery");
        auto file = files().writable_path() / ("save_image_gallery_" + std::to_string(n) + ".png");
        capture_screen(file, this, [this, file](bool ok) { f_save_image(ok, file); });
    }

    void f_save_image(bool ok, const std::filesystem::path& file) {
        if (!ok) {
            save_->set_visible(false);
            ui_->set_visible(true);
            return;
        }
        log("save_image_gallery : %s BERHASIL_DI_BUAT", file.string().c_str());
        // The counter moves only after a photo was written, so a failed one leaves its number for
        // the next try.
        store().set_int("last_save_image_gallery", store().get_int("last_save_image_gallery") + 1);
        save_->set_visible(true);
        notice_->set_scale(0);
        // The controls come back when the notice ends, 3 s after it starts: 1 s to pop in and 2 s
        // to be read.
        notice_->run(sequence(scale_to(1, 1s, Ease::back_out), delay(2s), call([this] {
                                  save_->set_visible(false);
                                  ui_->set_visible(true);
                              })));
    }

    int picture_ = 0;
    Color colour_;
    Node* canvas_ = nullptr;
    Node* ui_ = nullptr;
    Node* save_ = nullptr;
    Sprite* notice_ = nullptr;
    Ptr<Sprite> ring_;
    // Not owned here: the canvas holds the sprites. The index is the region number, which pixels()
    // also uses for its file and cache key.
    std::vector<Sprite*> regions_;
    std::vector<Button*> pots_;
    std::map<int, Image> pixels_;
};

}  // namespace

engine::Ptr<engine::Scene> menu_color2::createScene() {
    return shell::make_layer_scene<Picker>("menu_color2");
}

engine::Ptr<engine::Scene> mewarnai::createScene() {
    return shell::make_layer_scene<Colouring>("mewarnai");
}
