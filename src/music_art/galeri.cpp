/*
 * Lists the saved pictures that still exist on disk and lets the child browse, enlarge and delete
 * them. The list is read once when the scene starts, and one index into it says which picture the
 * browsing, the full view and the deletion act on. Three layers serve as the views, and the
 * buttons switch between them by visibility. Deleting loads the scene again, so the list and
 * thumbnails are rebuilt from the files.
 */
#include "music_art/galeri.hpp"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/button.hpp"
#include "engine/files.hpp"
#include "engine/label.hpp"
#include "engine/log.hpp"
#include "engine/scroll_view.hpp"
#include "engine/sprite.hpp"
#include "engine/stage.hpp"
#include "engine/store.hpp"
#include "kit/backdrop.hpp"
#include "shell/buttons.hpp"
#include "shell/globals.hpp"
#include "shell/navigation.hpp"
#include "shell/scene.hpp"

namespace galeri {

using namespace engine;
using namespace std::chrono_literals;

namespace fs = std::filesystem;

// The two kinds of picture have separate counters and file prefixes, so their numbers never clash.
// The counter is an upper bound and not the number of files: with a count of 3 and number 1
// deleted, the result holds numbers 0 and 2. Positions in the result are therefore not file
// numbers.
std::vector<std::string> saved_pictures(bool drawings) {
    const char* pattern = drawings ? "save_image_gallery_draw_" : "save_image_gallery_";
    int count =
        store().get_int(drawings ? "last_save_image_draw_gallery" : "last_save_image_gallery");
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i) {
        fs::path file = files().writable_path() / (pattern + std::to_string(i) + ".png");
        std::error_code error;
        // With the error argument a failed check does not throw; it reads as false and the file is
        // skipped.
        if (fs::exists(file, error)) {
            log("gambar_path_percobaan_ada");
            out.push_back(file.string());
        } else {
            log("gambar_path_percobaan_TIDAK_ada");
        }
    }
    return out;
}

namespace {

Ptr<Button> button(std::string_view picture, std::function<void()> fn, float zoom = -0.1f) {
    auto b = Button::create(picture);
    b->set_pressed_zoom(zoom);
    b->on_click(std::move(fn));
    return b;
}

// The scale that fits a picture into `room`, less a margin; a picture saved on a screen of
// another shape than the room's is fitted by its longer side. A picture that cannot be read
// (no size) keeps its size, so it can still be chosen and deleted.
float fit(Size room, Size picture, float margin) {
    if (picture.width <= 0 || picture.height <= 0) return 1.0f;
    // The margin is taken off the scale, not off the pixels. A 1200 by 1000 picture in a 600 by
    // 400 room gives the smaller of 0.5 and 0.4, and a margin of 0.1 leaves 0.3. The margin has to
    // stay below that ratio for the scale to be positive.
    return std::min(room.width / picture.width, room.height / picture.height) - margin;
}

class Layer : public engine::Layer {
public:
    bool init() {
        // The global must be set before this scene is created. It is copied here because the same
        // choice later decides where leave() returns to.
        drawings_ = varezozu::Globals::in_galeri == 1;
        log("path : %s", files().writable_path().string().c_str());
        pictures_ = saved_pictures(drawings_);
        Rect v = visible_area();
        float top = v.top();
        bool english = store().get_int("bahasa") == 1;  // any other value reads as 0
        std::string eng = english ? "_eng" : "";
        kit::add_backdrop(this, "hp/bg.png", {v.centre().x, v.centre().y + 50});
        main_ = add(ColorLayer::create({0, 0, 0, 255}));
        main_->set_opacity(200);
        full_ = add(ColorLayer::create({255, 255, 255, 255}));
        full_->set_visible(false);
        delete_ = add(ColorLayer::create({255, 255, 255, 255}));
        delete_->set_opacity(200);
        delete_->set_visible(false);
        // Added to this layer and not to main_, so hiding main_ for the full view or the question
        // leaves the button in place.
        auto back = add(button("multi_tombol/b_back.png", [this] { back_button(); }));
        back->place(v.top_right(10), anchor::top_right);

        auto full = main_->add(button("galeri/b_full_view.png", [this] { show_full(); }));
        full->place({back->position().x - back->width() - 30, top - 10}, anchor::top_right);
        auto del = main_->add(button("galeri/b_del.png", [this] {
            main_->set_visible(false);
            full_->set_visible(false);
            delete_->set_visible(true);
        }));
        del->place({v.left() + 10, top - 10 - 2 * (110 + 30)}, anchor::top_left);
        frame_ = main_->add(Sprite::create("galeri/bar_kotak.png"));
        frame_->set_position(v.centre().x, top - 50 - frame_->height() / 2);
        // From here to the end of the function fs is the frame's size and hides the namespace
        // alias of the same name.
        Size fs = frame_->content_size();
        auto next = button("galeri/b_next.png", [this] { show((current_ + 1) % count()); });
        next->set_position(fs.width + next->width() / 2 + 20, fs.height / 2);
        frame_->add(next);
        // Adding count() first keeps the index from going negative: from picture 0 of 3 it gives
        // (0 + 3 - 1) % 3 = 2, the last one.
        auto prev =
            button("galeri/b_prev.png", [this] { show((current_ + count() - 1) % count()); });
        // Positions are relative to the frame, so a negative x puts the button outside its left
        // edge.
        prev->set_position(-prev->width() / 2 - 20, fs.height / 2);
        frame_->add(prev);
        auto strip = main_->add(Sprite::create("galeri/bar_panjang.png"));
        strip->place({v.centre().x, v.bottom() + 110}, anchor::bottom);
        // On a 4:3 screen the strip is narrowed to the screen, its rounded ends kept in view.
        if (const float room = v.size.width - 40; strip->width() > room)
            strip->set_scale(room / strip->width(), 1);

        if (pictures_.empty()) {
            auto label = main_->add(
                Label::create(english ? "no data !" : "Tidak ada gambar !", "font/notif.ttf", 60));
            label->set_position(v.centre());
            // With no pictures every control that would index the list is hidden, as is the frame
            // that holds next and previous, whose modulo would divide by zero.
            for (Node* n : std::initializer_list<Node*>{strip, frame_, full, del})
                n->set_visible(false);
        } else {
            build_pictures(v, strip);
            build_question(v, eng);
        }
        swallow_touches();
        shell::on_any_key_released(this, [this] { leave(); });
        return true;
    }

private:
    int count() const { return static_cast<int>(pictures_.size()); }

    // Needs at least one picture, since it starts both large sprites from entry 0, matching the
    // initial current_.
    void build_pictures(const Rect& v, Sprite* strip) {
        Size fs = frame_->content_size();
        picture_ = frame_->add(Sprite::create(pictures_[0]));
        picture_->set_position(fs.centre());
        picture_->set_scale(fit(fs, picture_->content_size(), 0.1f));
        log("%f", picture_->scale());
        full_picture_ = full_->add(Sprite::create(pictures_[0]));
        full_picture_->set_position(v.centre());
        fit_full();
        auto title = full_->add(Sprite::create("galeri/judul.png"));
        // At its own size: the heading's words are drawn to be read at that size.
        title->place({v.left() + 20, v.top() - 20}, anchor::top_left);

        Size ss = strip->content_size();
        // As wide as the strip, so that the thumbnails scroll inside it and never beyond the
        // screen's edges.
        auto view = ScrollView::create({strip->bounding_box().size.width - 20, ss.height},
                                       ScrollView::Direction::horizontal);
        // The strip was placed by its bottom edge, so half its height is added to reach its
        // middle.
        view->place(strip->position() + Vec2{0, ss.height / 2}, anchor::centre);
        view->set_bounce(true);
        view->set_clipping(true);
        view->set_swallow_touches(false);
        float inner_h = 123;
        // Reserves 186 for each thumbnail, while the loop below steps by the button's real width
        // plus 10. The two agree for a button 176 wide, so a change to that picture or gap needs
        // this number changed too.
        view->content()->set_content_size(
            {static_cast<float>(count()) * 186 + ss.height / 2 + 20, inner_h});
        for (int i = 0; i < count(); ++i) {
            auto b = button(
                "galeri/bar_mini.png", [this, i] { show(i); }, 0);
            float bw = b->width();
            // The left edge of thumbnail i lies at 10 + (bw + 10) * i, which leaves a gap of 10
            // before each one.
            b->set_position(10 + bw / 2 + (bw + 10) * i, inner_h / 2);
            auto thumb = Sprite::create(pictures_[i]);
            thumb->set_position(b->content_size().centre());
            thumb->set_scale(fit(b->content_size(), thumb->content_size(), 0.03f));
            b->add(thumb);
            view->content()->add(b);
        }
        main_->add(view);
    }

    void build_question(const Rect& v, const std::string& eng) {
        auto title = delete_->add(Sprite::create("galeri/notif/t_hapus" + eng + ".png"));
        title->place({v.centre().x, v.top() - 80}, anchor::top);
        // The title hangs from its top edge, so subtracting its height gives its lower edge, from
        // which both answers are measured.
        float y = title->position().y - title->height();
        auto yes = button("galeri/notif/b_hapus" + eng + ".png", [this] { remove_current(); });
        yes->set_position(v.centre().x - 100 - yes->width() / 2, y - yes->height() / 2 - 50);
        delete_->add(yes);
        auto no = button("galeri/notif/b_tidak" + eng + ".png", [this] { to_main(); });
        no->set_position(v.centre().x + 100 + no->width() / 2, y - no->height() / 2 - 50);
        delete_->add(no);
    }

    // The full view fills the visible area, as the picture was when it was saved.
    void fit_full() {
        Rect v = visible_area();
        float w = full_picture_->width(), h = full_picture_->height();
        if (w > 0 && h > 0) full_picture_->set_scale(std::min(v.size.width / w, v.size.height / h));
    }

    // Expects i within the list. The scale is worked out again because saved pictures may differ
    // in size. The full view is not touched here; show_full() loads the current picture when it
    // opens.
    void show(int i) {
        current_ = i;
        picture_->set_picture(pictures_[i]);
        picture_->set_scale(fit(frame_->content_size(), picture_->content_size(), 0.1f));
    }

    void show_full() {
        full_picture_->set_picture(pictures_[current_]);
        fit_full();
        full_->set_visible(true);
        main_->set_visible(false);
        delete_->set_visible(false);
    }

    void to_main() {
        main_->set_visible(true);
        full_->set_visible(false);
        delete_->set_visible(false);
    }

    // The list in memory still names the deleted file, so the scene is loaded anew instead of
    // being patched. A failed removal is not reported; the picture simply appears again after the
    // reload.
    void remove_current() {
        std::error_code error;
        fs::remove(pictures_[current_], error);
        shell::go_to(shell::SceneId::galeri, Transition::cross_fade(0.5s));
    }

    // From the full view or the question this goes one step back to browsing; only from browsing
    // does it leave the scene.
    void back_button() {
        if (full_->visible() || delete_->visible()) {
            to_main();
            return;
        }
        leave();
    }

    // Returns to the scene that matches the kind of picture shown, and falls back to hp when go_to
    // reports that it could not go there.
    void leave() {
        auto to = drawings_ ? shell::SceneId::drawing : shell::SceneId::menu_color2;
        if (!shell::go_to(to, Transition::cross_fade(0.5s)))
            shell::go_to(shell::SceneId::hp, Transition::cross_fade(0.5s));
    }

    bool drawings_ = false;
    std::vector<std::string> pictures_;
    // Index into pictures_, not a file number; changed only by show().
    int current_ = 0;
    // One of these three views is visible at a time, starting with main_. Code that shows one must
    // hide the other two.
    Node* main_ = nullptr;
    Node* full_ = nullptr;
    Node* delete_ = nullptr;
    Sprite* frame_ = nullptr;
    // This and full_picture_ stay null when there are no pictures, so show() and show_full() may
    // run only after build_pictures().
    Sprite* picture_ = nullptr;
    Sprite* full_picture_ = nullptr;
};

}  // namespace

Ptr<Scene> createScene() { return shell::make_layer_scene<Layer>("galeri"); }

}  // namespace galeri
