// The body: 17 parts as cards, in four categories (all, the head, the trunk with the arms, the
// legs) that page on their own. In place of a strip, a body diagram: a child with a label for
// each part that says its name, and four tabs beside it that choose the category. Autoplay
// with the diagram open walks the category's labels, each pulsing as its name is said.
#include <array>
#include <chrono>
#include <string>

#include "engine/audio.hpp"
#include "flashcards/flashcard_scene.hpp"
#include "flashcards/topics.hpp"
#include "kit/body_drawing.hpp"
#include "kit/card_frame.hpp"
#include "kit/tabbed_panel.hpp"
#include "shell/buttons.hpp"
#include "shell/scene.hpp"

namespace flashcards {

using namespace engine;
using namespace std::chrono_literals;
using shell::SceneId;

class belajar_tubuh : public FlashcardScene {
public:
    static Ptr<Scene> createScene() {
        return shell::make_layer_scene<belajar_tubuh>("belajar_tubuh");
    }

    bool init() {
        return build({
            .content = &catalog::body_parts,
            .origin = 5,
            .parts = {.strip = false, .spell_key_prefixes = true},
            .card = {.pop_scale = 0.7f, .refresh_picture = false},
            .stops = {.before_name = true, .on_turn = false, .on_leave = false, .on_game = true},
            .tests = {{SceneId::game_memory, 0},
                      {SceneId::game_pasang, 0},
                      {SceneId::game_eja},
                      {SceneId::menguji, 4},
                      {SceneId::game_puzzle_suara},
                      {SceneId::game_puzzle_gambar}},
        });
    }

    // The category's first entry in the whole list.
    [[nodiscard]] int offset() const {
        return kategori == 0 ? 0 : catalog::body_groups[kategori - 1].first;
    }

protected:
    [[nodiscard]] int entry(int i) const { return offset() + i; }
    [[nodiscard]] std::string in_group(int i, const char* tail) const {
        const int e = entry(i), g = catalog::body_group_of(e);
        const auto& group = catalog::body_groups[g];
        return std::string(group.folder) + tail + std::to_string(e - group.first);
    }

    std::string picture(int i) const override {
        return "anggota_tubuh/" + in_group(i, "/") + ".png";
    }
    std::string name_picture(int i) const override {
        return "anggota_tubuh/" + in_group(i, "/name/") + ".png";
    }
    // Category 0 has its own set of 17 voices; each group has one of its own.
    std::string voice(int i) const override {
        if (kategori == 0) return "sfx/voice/anggota_tubuh/" + std::to_string(i) + ".mp3";
        return "sfx/voice/anggota_tubuh/" + std::string(catalog::body_groups[kategori - 1].folder) +
               "/" + std::to_string(i) + ".mp3";
    }
    std::string display_name(int i) const override {
        const auto& names = catalog::body_parts.names;
        const int e = entry(i);
        return e >= 0 && e < static_cast<int>(names.size()) ? std::string(names[e]) : "";
    }

    // A tab may have left the index past the new category's count.
    int spelled_item() override {
        index_objek = kit::wrap_card(index_objek, item_count());
        return index_objek;
    }

    void add_behind_layers() override {
        const Rect v = visible_area();
        auto panel = Sprite::create("anggota_tubuh/bar/bar.png");
        panel->set_position(v.centre());
        panel->set_visible(false);
        diagram_ = add(panel);
        for (int t = 0; t < 4; ++t) {
            auto tab = shell::make_button(tab_picture(t, false), [this, t] { choose(t); });
            tab->set_position(-61, 489 - 103.f * t);
            tabs_[t] = diagram_->add(tab, -1);
        }
        tabs_[0]->set_picture(tab_picture(0, true));
        // On a narrow screen the tabs keep to the left edge and the panel fills the rest.
        kit::fit_tabbed_panel(diagram_, tabs_[0], kit::NarrowFit::move_right);

        drawing_.build(diagram_, [this](int part) { say_part(part); });
        show_hotspots();
    }

    void on_shown() override {
        if (!mode_otomatis || !diagram_->visible()) return;
        Button* label = drawing_.label(entry(index_objek));
        label->run(sequence(scale_to(1.2f, 0.5s), scale_to(1, 0.5s)));
    }

    // The diagram button: the diagram in place of the card, or the card back.
    void toggle_strip() override {
        const bool open = diagram_->visible();
        strip_button_->set_picture(open ? "multi_tombol/ui_mengenal/b_petak_1.png"
                                        : "multi_tombol/ui_mengenal/b_petak_0.png");
        diagram_->set_visible(!open);
        frame_->set_visible(open);
        if (!open) {
            previous_->set_visible(false);
            next_->set_visible(false);
        } else if (!mode_otomatis) {
            previous_->set_visible(true);
            next_->set_visible(true);
        }
        if (!mode_otomatis) func_objek();  // every press outside autoplay says the item again
    }
    bool strip_shown() const override { return diagram_->visible(); }

private:
    static std::string tab_picture(int t, bool selected) {
        return std::string("anggota_tubuh/bar/") + (selected ? "" : "b_") + std::to_string(t) +
               ".png";
    }

    // `cek_jenis_belajar`: the hotspots of the category shown, the others hidden.
    void show_hotspots() { drawing_.show_group(kategori - 1); }

    // A tab: the category changes, the card stays until the next item is shown.
    void choose(int t) {
        sound().stop_all();
        kategori = t;
        for (int i = 0; i < 4; ++i) tabs_[i]->set_picture(tab_picture(i, i == t));
        show_hotspots();
    }

    void say_part(int e) {
        sound().stop_all();
        const int g = catalog::body_group_of(e);
        const auto& group = catalog::body_groups[g];
        sound().play("sfx/voice/anggota_tubuh/" + std::string(group.folder) + "/" +
                         std::to_string(e - group.first) + ".mp3",
                     false, 1.0f);
    }

    Sprite* diagram_ = nullptr;
    std::array<Button*, 4> tabs_{};
    kit::BodyDrawing drawing_;
};

Ptr<Scene> create_belajar_tubuh() { return belajar_tubuh::createScene(); }

}  // namespace flashcards
