/*
 * Keeps a drawing as sprites on a white canvas node: ink dots and stamps on top, one flattened
 * picture below them. The menu sets a mode and shows that mode's panels, and the touch handlers
 * read the mode to decide whether a move lays ink or erases. When enough fingers have lifted, the
 * canvas is painted into a render target, and once that is written the sprites in it give way to
 * the result. Saving to the gallery and keeping the working copy share one path with a separate
 * target, and a scene change that depends on the copy waits for its callback.
 */
#include "music_art/drawing.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "catalog/drawing.hpp"
#include "engine/audio.hpp"
#include "engine/button.hpp"
#include "engine/files.hpp"
#include "engine/image.hpp"
#include "engine/label.hpp"
#include "engine/log.hpp"
#include "engine/render_texture.hpp"
#include "engine/scroll_view.hpp"
#include "engine/slider.hpp"
#include "engine/stage.hpp"
#include "engine/store.hpp"
#include "music_art/drawing_rules.hpp"
#include "shell/ads.hpp"
#include "shell/buttons.hpp"
#include "shell/globals.hpp"
#include "shell/host.hpp"
#include "shell/navigation.hpp"
#include "shell/scene.hpp"

namespace drawing {

using namespace engine;
using namespace std::chrono_literals;

namespace {

// Written on leaving and read by the next visit, which looks at it only when "sudah_save_drawing"
// is 1.
constexpr const char* kWorkingCopy = "image_savefile.png";
constexpr const char* kFlatFile = "file_save_draw_sementara.png";
constexpr int kInkZ = 1;   // strokes and stamps, above the flattened picture
constexpr int kFlatZ = 0;  // the flattened picture

// The values are the menu icons' indices: build_menu() numbers its icons 0 to 5 and menu() stores
// that number as the mode, so the order here has to follow the icon pictures.
enum Mode { brush, eraser, stamps, clear, save, gallery };

std::filesystem::path writable(const std::string& name) { return files().writable_path() / name; }

std::string gallery_file(int n) { return "save_image_gallery_draw_" + std::to_string(n) + ".png"; }

Ptr<Button> button(std::string_view picture, std::function<void()> fn, float zoom = -0.1f) {
    auto b = Button::create(picture);
    b->set_pressed_zoom(zoom);
    b->on_click(std::move(fn));
    return b;
}

// A saved picture of the visible area, fitted back over the visible area.
Ptr<Sprite> picture_of_area(const std::filesystem::path& file) {
    auto image = Image::load_png(file);
    if (!image || image->empty()) return nullptr;
    // Read before the image is moved into the texture. The scale is the ratio of the two widths,
    // so a copy 2560 pixels wide over a visible width of 1280 is shown at 0.5.
    float width = static_cast<float>(image->width);
    auto sprite = Sprite::create(Texture::from_image(std::move(*image), file.string()));
    Rect v = visible_area();
    sprite->place(v.origin, anchor::bottom_left);
    sprite->set_scale(v.size.width / width);
    return sprite;
}

class Layer : public engine::Layer {
public:
    bool init() {
        Rect v = visible_area();
        save_counter_ = store().get_int("scr_asli");
        log("scraslike %d", save_counter_);
        colours_ = music_art::read_brush_colours(kit::XmlDocument::open(catalog::palette_file));
        // The parts stack by z: canvas 0, controls 1, quit panel 2, waiting notice 3, and the
        // saved and failed notices at 100, so that a result shows over whatever else is up.
        canvas_ = add(ColorLayer::create({255, 255, 255, 255}), 0);
        ui_ = add(engine::Layer::create(), 1);
        build_menu(v);
        build_colours(v);
        build_stamps(v);
        build_quit(v);
        wait_ = add(ColorLayer::create({0, 0, 0, 255}), 3);
        wait_->set_opacity(150);
        wait_->set_visible(false);
        auto label = Label::create("Tunggu Sebentar ya!", "font/ravo.otf", 70);
        label->set_text_color({255, 255, 0, 255});
        label->set_outline(4, Color::black());
        label->set_position(v.centre());
        wait_->add(label);
        saved_ = add(Sprite::create("drawing/log.png"), 100);
        saved_->set_position(v.centre());
        saved_->set_visible(false);
        failed_ = add(Sprite::create("drawing/log_gagal.png"), 100);
        failed_->set_position(v.centre());
        failed_->set_visible(false);
        // Laid at the flattened picture's depth, so new ink goes over it and the next flattening
        // takes it in like any other child of the canvas.
        if (store().get_int("sudah_save_drawing") == 1)
            if (auto copy = picture_of_area(writable(kWorkingCopy))) canvas_->add(copy, kFlatZ);
        on_touches({.began = claim_all([this](const Touch& t) { began(t.location); }),
                    .moved = [this](const Touch& t) { moved(t.location); },
                    .ended = [this](const Touch& t) { ended(t.location); }});
        shell::on_any_key_released(this, [this] { key(); });
        return true;
    }

private:
    // Pictures of the visible area at the screen's own pixels: two that take turns for
    // flattening (the one shown is never painted into) and one for saving. Each is made when
    // first needed, so the scene opens without them.
    RenderTexture* target(int i) {
        if (!targets_[i]) {
            auto t = RenderTexture::create(stage().screen_width(), stage().screen_height());
            t->set_area(visible_area());
            t->set_pixel_exact(true);
            targets_[i] = add(t, -10);  // drawn under the white canvas, so never seen
        }
        return targets_[i];
    }

    // ---- Building.
    void build_menu(const Rect& v) {
        ui_->add(button(
                     "multi_tombol/b_back.png", [this] { c_back(); }, 0))
            ->place(v.top_right(10), anchor::top_right);
        float y = v.top() - 10;
        for (int i = 0; i < 6; ++i) {
            auto icon =
                button("drawing/icon_menu/" + std::to_string(i) + ".png", [this, i] { menu(i); });
            icon->place({v.left() + 10, y}, anchor::top_left);
            icon->set_cascade_opacity(true);
            y -= icon->height() + 10;
            icons_[i] = ui_->add(icon);
        }
    }

    void build_colours(const Rect& v) {
        colour_button_ =
            ui_->add(button("drawing/icon_color_changge.png", [this] { c_pilih_warna(); }));
        colour_button_->set_position(v.right() - 80, v.bottom() + 80);
        colour_button_->set_visible(false);
        colour_button_->run(forever(sequence(scale_to(1, 2s), scale_to(0.8f, 2s))));
        swatch_ = colour_button_->add(Sprite::create("drawing/color/0.png"));
        swatch_->set_position(colour_button_->content_size().centre());
        swatch_->set_scale(0.6f);
        colour_panel_ = ui_->add(Sprite::create("drawing/shapes/bar_besar.png"));
        colour_panel_->set_position(v.centre());
        colour_panel_->set_visible(false);
        for (int j = 0; j < 16; ++j) {
            auto s = Sprite::create("drawing/color/" + std::to_string(j) + ".png");
            s->set_position(100.0f + 120 * (j % 8), j < 8 ? 330.0f : 130.0f);
            s->tag = j + 10;
            swatches_[j] = colour_panel_->add(s);
        }
    }

    void build_stamps(const Rect& v) {
        Vec2 centre = v.centre();
        preview_ = ui_->add(Sprite::create("drawing/shapes/0.png"), 2);
        preview_->set_position(centre);
        preview_->set_scale(0.5f);
        preview_->set_visible(false);
        hand_ = preview_->add(Sprite::create("drawing/touch.png"));
        hand_->set_anchor({0.5f, 0.8f});
        Vec2 c = preview_->content_size().centre();
        hand_->set_position(c);
        std::vector<ActionPtr> wander;
        for (Vec2 d : {Vec2{600, 300}, Vec2{-600, 300}, Vec2{600, -300}, Vec2{-600, -300}}) {
            wander.push_back(move_to(c + d, 1.5s));
            wander.push_back(engine::place(c));
        }
        hand_->run(forever(sequence(std::move(wander))));

        stamp_panel_ = ui_->add(Sprite::create("drawing/shapes/bar_besar.png"));
        stamp_panel_->set_position(centre);
        stamp_panel_->set_visible(false);
        Size panel = stamp_panel_->content_size();
        list_ = ui_->add(ScrollView::create({panel.width, panel.height - 35}));
        list_->place(centre, anchor::centre);
        list_->set_bounce(true);
        list_->set_clipping(true);
        list_->set_swallow_touches(false);
        list_->set_visible(false);
        const auto& stamps = catalog::stamps();
        // Rounds up to whole rows of five, so 11 stamps need 3 rows and a content height of 570.
        int rows = (static_cast<int>(stamps.size()) + 4) / 5;
        float inner = 190.0f * rows;
        list_->content()->set_content_size({panel.width, inner});
        for (size_t n = 0; n < stamps.size(); ++n) {
            auto b =
                button("drawing/shapes/bar_kecil.png", [this, n] { pick(static_cast<int>(n)); });
            const size_t column = n % 5, row = n / 5;
            // Rows go down from the top while y grows upwards: stamp 7 is in column 2 of row 1, at
            // x = 507 and y = inner - 290.
            b->set_position(117.0f + 195 * column, inner - 100 - 190.0f * row);
            b->tag = static_cast<int>(n) + 100;
            auto picture = Sprite::create(stamps[n].picture);
            picture->set_position(b->content_size().centre());
            picture->set_scale(stamps[n].list_scale);
            b->add(picture);
            list_->content()->add(b);
        }

        confirm_ = ui_->add(Sprite::create("drawing/true_icon.png"));
        confirm_->set_position(v.right() - 90, v.bottom() + 90);
        confirm_->set_visible(false);
        cancel_ = ui_->add(Sprite::create("drawing/cancel_icon.png"));
        cancel_->set_position(v.left() + 90, v.bottom() + 90);
        cancel_->set_visible(false);
        slider_ = ui_->add(Slider::create("drawing/bar_scroll.png", "drawing/isi_scroll.png",
                                          "drawing/cicle_scroll.png"));
        slider_->set_position(centre.x, v.bottom() + 50);
        slider_->set_percent(50);
        slider_->set_visible(false);
        // The hint hand is made only below, so the slider must not report a change before
        // build_stamps() is done. The first change hides the hand for good, as nothing shows it
        // again.
        slider_->on_change([this](float percent) {
            if (slider_hand_->visible()) {
                slider_hand_->set_visible(false);
                slider_hand_->stop_all_actions();
            }
            preview_->set_scale(music_art::stamp_scale(percent));
        });
        slider_hand_ = slider_->add(Sprite::create("drawing/touch.png"));
        slider_hand_->set_anchor({0.5f, 0.8f});
        slider_hand_->set_scale(0.5f);
        Vec2 sc = slider_->content_size().centre();
        slider_hand_->set_position(sc);
        slider_hand_->run(forever(sequence(move_by({200, 0}, 1.2s), engine::place(sc))));
    }

    void build_quit(const Rect& v) {
        quit_ = add(ColorLayer::create({0, 0, 0, 255}), 2);
        quit_->set_opacity(150);
        quit_->set_visible(false);
        quit_->add(Sprite::create("drawing/quit/t.png"))
            ->place({v.centre().x, v.top() - 20}, anchor::top);
        // Any "bahasa" but 1 shows the Indonesian buttons.
        std::string eng = store().get_int("bahasa") == 1 ? "_eng" : "";
        no_ = quit_->add(button("drawing/quit/b_tidak" + eng + ".png", [this] { dont_save(); }));
        // Both answers stand whole on the screen: at 4:3 the visible area starts right of the
        // design area's edge, at 20:9 above its foot.
        const float y = std::max(200.0f, v.bottom() + no_->height() / 2 + 20);
        no_->set_position(v.left() + 225, y);
        yes_ =
            quit_->add(button("drawing/quit/b_simpan" + eng + ".png", [this] { save_and_quit(); }));
        yes_->set_position(v.right() - 225, y);
    }

    // ---- The menu.
    void menu(int i) {
        // With the quit question up the icons do nothing, so the mode and panels can't change
        // under it.
        if (quit_->visible()) return;
        for (Node* icon : icons_) icon->set_opacity(255);
        mode_ = i;
        icons_[i]->set_opacity(100);
        // Everything belonging to a mode is hidden first and each case shows only its own, so no
        // panel of the previous mode stays; a stamp not yet confirmed is dropped this way too.
        for (Node* n :
             std::initializer_list<Node*>{colour_button_, colour_panel_, list_, stamp_panel_,
                                          preview_, cancel_, confirm_, slider_})
            n->set_visible(false);
        switch (i) {
            case brush:
                colour_button_->set_visible(true);
                pop(colour_panel_);
                break;
            case eraser:
                break;
            case stamps:
                icons_[i]->set_opacity(255);
                stamp_panel_->set_visible(true);
                pop(list_);
                break;
            case clear:
                icons_[i]->set_opacity(255);
                canvas_->remove_all_children();
                // Tells a flattening still being written that its picture is out of date; without
                // it the callback would bring the cleared drawing back.
                ++clears_;
                break;
            case save:
                shell::interstitial();
                ::log_FB_ui("c_takescr-drawing");
                wait_->set_visible(true);
                run(sequence(delay(0.5s), call([this] { save_screenshot_draw(); })));
                break;
            case gallery:
                no_->set_visible(false);
                yes_->set_visible(false);
                // The scene is left only from the callback, after the copy was written; on failure
                // the child stays here with the failed notice.
                keep_working_copy([this] {
                    stop_all_actions();
                    varezozu::Globals::in_galeri = 1;
                    shell::go_to(shell::SceneId::galeri, Transition::fade_down(0.5s));
                });
                break;
        }
    }

    static void pop(Node* n) {
        n->set_visible(true);
        n->set_scale(0);
        n->run(scale_to(1, 1s, Ease::back_out));
    }

    void c_pilih_warna() {
        shell::play_click();
        pop(colour_panel_);
        mode_ = brush;
    }

    void pick(int n) {
        if (list_->scale() != 1.0f) return;  // still popping in
        stamp_ = n;
        list_->set_visible(false);
        stamp_panel_->set_visible(false);
        show_placing(true);
        preview_->set_picture(catalog::stamps()[n].picture);
        preview_->set_scale(0.5f);
        preview_->set_position(visible_area().centre());
        slider_->set_percent(50);
    }

    // The stamp's preview with its confirm and cancel icons and the size slider.
    void show_placing(bool on) {
        preview_->set_visible(on);
        cancel_->set_visible(on);
        confirm_->set_visible(on);
        slider_->set_visible(on);
    }

    void end_stamp() {
        show_placing(false);
        mode_ = brush;
    }

    // ---- Touches.
    void began(Vec2 p) {
        last_ = p;
        // Only a touch that starts on the preview drags it; the flag holds until the finger lifts,
        // even when the finger gets ahead of the picture.
        if (preview_->visible() && preview_->bounding_box().contains(p)) dragging_ = true;
        if (confirm_->visible() && confirm_->bounding_box().contains(p)) {
            shell::play_click();
            auto stamp = Sprite::create(catalog::stamps()[stamp_].picture);
            // Copied without conversion, which holds as long as the canvas and the controls layer
            // share one origin and scale.
            stamp->set_position(preview_->position());
            stamp->set_scale(preview_->scale());
            canvas_->add(stamp, kInkZ);
            drawn_ = true;  // a fixed stamp is drawing too
            end_stamp();
        } else if (cancel_->visible() && cancel_->bounding_box().contains(p)) {
            shell::play_click();
            end_stamp();
        }
    }

    void moved(Vec2 p) {
        // Under the quit question a move leaves no ink. Otherwise any move counts as drawing,
        // whatever the mode, and nothing clears drawn_ again, so from then on c_back() asks before
        // leaving.
        if (!quit_->visible()) {
            drawn_ = true;
            if (mode_ == brush || mode_ == eraser) ink_to(p);
        }
        last_ = p;
        if (dragging_) {
            if (hand_->visible() && !stamp_panel_->visible()) {
                hand_->set_visible(false);
                hand_->stop_all_actions();
            }
            preview_->set_position(p);
        }
    }

    // Ink from the last point to this one: a fast finger leaves a line, not a row of dots.
    void ink_to(Vec2 p) {
        float size = mode_ == brush ? 0.5f : 1.0f;
        // Dots lie 30 % of 60 times the ink's scale apart: 9 units for the brush, 18 for the
        // eraser. A brush move of 45 gives 5 dots; a move shorter than one step still gives 1, and
        // the cap of 200 spreads the dots wider on a brush move well beyond 1800.
        float step = 60 * size * 0.3f;
        Vec2 d = p - last_;
        float length = std::sqrt(d.x * d.x + d.y * d.y);
        int dots = std::clamp(static_cast<int>(length / step), 1, 200);
        for (int i = 1; i <= dots; ++i) {
            auto ink = Sprite::create("drawing/tinta.png");
            // i starts at 1, so a piece leaves out its own start, where the piece before it ended,
            // and its last dot falls exactly on p.
            ink->set_position(last_ + d * (static_cast<float>(i) / dots));
            ink->set_scale(size);
            if (mode_ == brush) {
                catalog::Rgb8 c = colours_[colour_];
                ink->set_color({c.r, c.g, c.b, 255});
            } else {
                // Erasing is painting white over the ink, which works because the canvas and the
                // render targets are white too.
                ink->set_color(Color::white());
            }
            canvas_->add(ink, kInkZ);
        }
    }

    void ended(Vec2 p) {
        dragging_ = false;
        // Asked on every lift, before the mode or panel is looked at. A flattening that falls due
        // while another is still being written isn't started, as ready_ is false until that one's
        // callback.
        bool due = music_art::FlattenCount::lifted(mode_);
        if (mode_ == brush && colour_panel_->visible()) {
            Vec2 local = colour_panel_->to_node_space(p);
            for (int j = 0; j < 16; ++j)
                if (swatches_[j]->bounding_box().contains(local)) {
                    colour_ = j;
                    colour_panel_->set_visible(false);
                    swatch_->set_picture("drawing/color/" + std::to_string(j) + ".png");
                }
        }
        if (due && ready_) flatten();
    }

    // ---- Flattening: the strokes so far become one picture of the visible area, at the
    // screen's own pixels, so nothing moves, shrinks or blurs. What is drawn while it is made
    // stays on top of it; a clear in the meantime throws the picture away.
    void flatten() {
        ready_ = false;
        music_art::FlattenCount::reset();
        RenderTexture* target = this->target(next_target_);
        next_target_ ^= 1;
        // A snapshot of what goes into the picture, including the previous flattened one. It holds
        // the nodes by Ptr, so they stay alive until the callback even if a clear removes them
        // from the canvas first.
        std::vector<Ptr<Node>> taken(canvas_->children().begin(), canvas_->children().end());
        int clears = clears_;
        target->clear({255, 255, 255, 255});
        target->paint(Ptr<Node>(canvas_));
        target->save_png(writable(kFlatFile), [this, target, taken, clears](bool ok) {
            ready_ = true;
            log("flattened %d, %d strokes", ok ? 1 : 0, static_cast<int>(taken.size()));
            if (!ok || clears != clears_) return;  // nothing was drawn: the strokes stay
            for (auto& n : taken)
                if (n->parent() == canvas_) n->remove_from_parent();
            auto flat = Sprite::create(target->texture());
            flat->place(visible_area().centre(), anchor::centre);
            // The target is in screen pixels and the canvas in design units: at a pixel scale of 2
            // the picture is shown at 0.5.
            flat->set_scale(1 / stage().pixel_scale());
            canvas_->add(flat, kFlatZ);
        });
    }

    // ---- Saving.
    void save_screenshot_draw() {
        mode_ = brush;
        ++save_counter_;
        store().set_int("scr_asli", save_counter_);
        // The number is read once for the file name and moved on only after a successful write, so
        // a failed save leaves it for the next one.
        int number = store().get_int("last_save_image_draw_gallery");
        paint_canvas(writable(gallery_file(number)), [this](bool ok) {
            run(sequence(delay(0.5s), call([this, ok] {
                             wait_->set_visible(false);
                             if (ok)
                                 store().set_int(
                                     "last_save_image_draw_gallery",
                                     store().get_int("last_save_image_draw_gallery") + 1);
                             show_notice(ok ? saved_ : failed_);
                         })));
        });
    }

    void show_notice(Sprite* notice) {
        // Stopping the old run keeps an earlier showing's fade from hiding this one, and the
        // opacity has to be set again because a finished fade left it at 0. The notice goes after
        // 3.5 s: 2.5 s shown and 1 s fading.
        notice->stop_all_actions();
        notice->set_visible(true);
        notice->set_opacity(255);
        notice->run(sequence(delay(2.5s), fade_to(0, 1s), hide()));
    }

    void paint_canvas(const std::filesystem::path& file, std::function<void(bool)> done) {
        // Slot 2 is apart from the flattening pair, so saving doesn't paint over a flattened
        // picture that the canvas is showing at that moment.
        RenderTexture* target = this->target(2);
        target->clear({255, 255, 255, 255});
        target->paint(Ptr<Node>(canvas_));
        target->save_png(file, std::move(done));
    }

    // The working copy for the next visit; only a copy really written is counted on.
    void keep_working_copy(std::function<void()> then) {
        paint_canvas(writable(kWorkingCopy), [this, then = std::move(then)](bool ok) {
            if (!ok) {
                // The callers hid both answers before starting; they come back here and the quit
                // panel closes, so the child can go on drawing or ask to leave again.
                no_->set_visible(true);
                yes_->set_visible(true);
                quit_->set_visible(false);
                show_notice(failed_);
                return;
            }
            store().set_int("sudah_save_drawing", 1);
            then();
        });
    }

    // ---- Leaving.
    void dont_save() {
        shell::interstitial();
        ::log_FB_ui("c_tidaksimpan-drawing");
        // The next visit then opens on a blank canvas; the old copy's file is not removed here,
        // only no longer looked at.
        store().set_int("sudah_save_drawing", 0);
        shell::go_to(shell::SceneId::hp, Transition::fade(0.6s));
    }

    void save_and_quit() {
        ::log_FB_ui("c_simpan-drawing");
        // With the answers gone a second tap can't start another save while this one is running.
        no_->set_visible(false);
        yes_->set_visible(false);
        keep_working_copy([this] {
            stop_all_actions();
            // The quit panel is still visible at this point, so c_back() doesn't ask again and
            // goes straight on to leave.
            run(sequence(delay(1s), call([this] { c_back(); })));
        });
    }

    // Serves the back button, a released key and the end of save_and_quit(). After drawing, the
    // first call only opens the quit question, and a call while that is up leaves; with nothing
    // drawn it leaves at once.
    void c_back() {
        shell::play_click();
        if (drawn_ && !quit_->visible()) {
            colour_panel_->set_visible(false);
            stamp_panel_->set_visible(false);
            colour_button_->set_visible(false);
            quit_->set_visible(true);
            return;
        }
        shell::interstitial();
        shell::go_to(shell::SceneId::hp, Transition::fade(0.6s));
    }

    // Closes an open panel before it turns to leaving. The stamp list is a sibling of its panel,
    // not a child, so it has to be hidden as well.
    void key() {
        if (colour_panel_->visible()) {
            colour_panel_->set_visible(false);
        } else if (stamp_panel_->visible()) {
            stamp_panel_->set_visible(false);
            list_->set_visible(false);
        } else {
            c_back();
        }
    }

    std::array<catalog::Rgb8, 16> colours_{};
    // Null until target() makes them; 0 and 1 take turns in flatten(), 2 belongs to
    // paint_canvas().
    std::array<RenderTexture*, 3> targets_{};
    int next_target_ = 0;
    Node* canvas_ = nullptr;
    Node* ui_ = nullptr;
    Node* quit_ = nullptr;
    Node* wait_ = nullptr;
    Sprite* saved_ = nullptr;
    Sprite* failed_ = nullptr;
    std::array<Node*, 6> icons_{};
    Node* colour_button_ = nullptr;
    Sprite* swatch_ = nullptr;
    Sprite* colour_panel_ = nullptr;
    std::array<Sprite*, 16> swatches_{};
    Sprite* preview_ = nullptr;
    Sprite* hand_ = nullptr;
    Sprite* stamp_panel_ = nullptr;
    ScrollView* list_ = nullptr;
    Sprite* confirm_ = nullptr;
    Sprite* cancel_ = nullptr;
    Slider* slider_ = nullptr;
    Sprite* slider_hand_ = nullptr;
    Node* no_ = nullptr;
    Node* yes_ = nullptr;
    // colour_ indexes colours_ and swatches_ alike, so the palette entry and the swatch picture of
    // one number have to match.
    int mode_ = brush, colour_ = 0, stamp_ = 0, save_counter_ = 0, clears_ = 0;
    Vec2 last_;
    bool drawn_ = false, ready_ = true, dragging_ = false;
};

}  // namespace

Ptr<Scene> createScene() { return shell::make_layer_scene<Layer>("drawing"); }

}  // namespace drawing
