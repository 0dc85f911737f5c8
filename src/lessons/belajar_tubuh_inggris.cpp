// English body parts: seventeen parts of a child's body as cards (the part's picture, its
// English name, its meaning and the spoken name) or on a drawing of a child with a label on
// every part, filtered by tabs for the head, the body, the legs or all. Autoplay moves on
// when the spoken name has ended.
#include <array>
#include <chrono>
#include <string>
#include <vector>

#include "catalog/flashcards.hpp"
#include "engine/audio.hpp"
#include "engine/label.hpp"
#include "engine/log.hpp"
#include "engine/sprite.hpp"
#include "engine/stage.hpp"
#include "kit/body_drawing.hpp"
#include "kit/card_frame.hpp"
#include "kit/tabbed_panel.hpp"
#include "kit/xml.hpp"
#include "lessons/card_texts.hpp"
#include "lessons/lessons.hpp"
#include "shell/ads.hpp"
#include "shell/buttons.hpp"
#include "shell/scene.hpp"

namespace lessons {

using namespace engine;
using namespace std::chrono_literals;

namespace {

constexpr int kParts = 17;
constexpr int kAllTab = 3;
constexpr const char* ui = "multi_tombol/ui_mengenal/";
std::string ui_picture(const char* name) { return std::string(ui) + name; }
std::string n(int i) { return std::to_string(i); }

// The part's folder and its number there: "kepala/3".
std::string part_in_group(int part) {
    const int g = catalog::body_group_of(part);
    const auto& group = catalog::body_groups[g];
    return std::string(group.folder) + "/" + n(part - group.first);
}

// The tab pictures are the body-part topic's, whose tabs stand all, head, body, legs: each tab
// here (head, body, legs, all) shows the picture of the group it selects.
int tab_picture(int tab) { return (tab + 1) % 4; }

}  // namespace

class belajar_tubuh_inggris : public Layer {
public:
    static Ptr<Scene> createScene() {
        return shell::make_layer_scene<belajar_tubuh_inggris>("belajar_tubuh_inggris");
    }

    int index_objek = 0;
    bool mode_otomatis = false;

    bool init() {
        const Rect v = visible_area();
        texts_ = card_texts(kit::XmlDocument::open("b_inggris/belajar/0.xml"), kParts,
                            {"inggris", "arti_ind"});
        auto bg = Sprite::create("hp/bg.png");
        bg->set_position(v.centre());
        add(bg);
        auto bar = Sprite::create("anggota_tubuh/bar/bar.png");
        bar->set_position(v.centre());
        bar->set_visible(false);
        diagram_ = add(bar);
        card_layer_ = add(Layer::create());
        Layer* controls = add(Layer::create());
        back_ = controls->add(shell::back_button([this] { leave(); }));

        build_diagram();
        build_card();

        auto toggle = shell::make_button(ui_picture("b_petak_1.png"), [this] { toggle_diagram(); });
        const float y = v.top() - toggle->height() / 2 - 10;
        toggle->place({v.centre().x - 10, y}, anchor::right);
        toggle_ = controls->add(toggle);
        auto autoplay =
            shell::make_button(ui_picture("b_otomatis.png"), [this] { toggle_autoplay(); });
        autoplay->place({v.centre().x + 10, y}, anchor::left);
        autoplay_ = controls->add(autoplay);

        cek_jenis_belajar();
        func_objek();
        shell::start_ad_ticker(this);
        shell::on_any_key_released(this, [this] { leave(); });
        return true;
    }

    // Shows the current card and says it.
    void func_objek() {
        index_objek = kit::wrap_card(index_objek, kParts);
        picture_->set_picture("anggota_tubuh/" + part_in_group(index_objek) + ".png");
        english_->set_text(texts_[index_objek][0]);
        meaning_->set_text(texts_[index_objek][1]);
        play_audios();
    }

    // The current card's voice; when it ends, autoplay moves on 1.5 s later.
    void play_audios() {
        sound().stop_all();
        const int id = sound().play(voice(index_objek), false, 1.0f);
        // A voice that does not start leaves autoplay waiting for the child.
        if (id == invalid_sound) return;
        sound().on_finish(id, Weak<Ref>(this), [this] {
            log("audio stop");
            if (!mode_otomatis || leaving_) return;
            ++index_objek;
            run(sequence(delay(1.5s), call([this] { func_objek(); })));
        });
    }

    // Shows the hotspots of the selected tab's group, or all of them.
    void cek_jenis_belajar() { drawing_.show_group(tab_ == kAllTab ? -1 : tab_); }

    [[nodiscard]] int tab() const { return tab_; }

private:
    static std::string voice(int part) {
        return "sfx/voice/b_inggris/tubuh/" + n(part) + "_ing.mp3";
    }

    void build_diagram() {
        const float tab_y[] = {439, 336, 233, 130};
        for (int t = 0; t < 4; ++t) {
            auto tab = shell::make_button("anggota_tubuh/bar/b_" + n(tab_picture(t)) + ".png",
                                          [this, t] { pick_tab(t); });
            tab->place({10, tab_y[t]}, anchor::bottom_right);
            tabs_[t] = diagram_->add(tab, -1);
        }
        // On a narrow screen the diagram stays on the middle, its tabs 8 from the edge.
        kit::fit_tabbed_panel(diagram_, tabs_[0], kit::NarrowFit::stay_centred, 8);
        show_tabs();
        drawing_.build(
            diagram_,
            [](int part) {
                sound().stop_all();
                sound().play(voice(part), false, 1.0f);
            },
            kit::BodyDrawing::Labels::english);
    }

    void build_card() {
        frame_ = kit::add_card_frame(card_layer_, 5);
        const float fw = frame_->width(), fh = frame_->height();
        auto picture = shell::make_button("anggota_tubuh/kepala/0.png", [this] { func_objek(); });
        picture->set_position(fw / 4 + 10, fh / 2);
        picture_ = frame_->add(picture);
        picture_->run(forever(sequence(rotate_to(2, 2s), rotate_to(-0.8f, 2s))));
        auto english = Label::create("", "font/jnd.ttf", 48);
        english->set_text_color({242, 15, 58, 225});
        english->set_box({fw / 2 - 60, 100});
        english->set_position(3 * fw / 4, fh / 2 + 40);
        english_ = frame_->add(english);
        auto meaning = Label::create("", "font/scb.ttf", 48);
        meaning->set_text_color({255, 108, 0, 225});
        meaning->set_box({fw / 2 - 60, 100});
        meaning->set_position(3 * fw / 4, fh / 2 - 40);
        meaning_ = frame_->add(meaning);
        auto turns = kit::add_turns(frame_, 20, [this](int delta) {
            index_objek += delta;
            func_objek();
        });
        previous_ = turns.previous;
        next_ = turns.next;
    }

    void show_tabs() {
        for (int t = 0; t < 4; ++t)
            tabs_[t]->set_picture("anggota_tubuh/bar/" + std::string(t == tab_ ? "" : "b_") +
                                  n(tab_picture(t)) + ".png");
    }

    void pick_tab(int t) {
        sound().stop_all();
        tab_ = t;
        show_tabs();
        cek_jenis_belajar();
    }

    void toggle_autoplay() {
        mode_otomatis = !mode_otomatis;
        kit::show_autoplay(autoplay_, mode_otomatis, {previous_, next_});
        if (mode_otomatis) return func_objek();
        // The pending step goes, and with it the ad ticker that runs on the layer.
        stop_all_actions();
    }

    void toggle_diagram() {
        stop_all_actions();
        sound().stop_all();
        mode_otomatis = false;
        const bool open = !diagram_->visible();
        toggle_->set_picture(ui_picture(open ? "b_petak_0.png" : "b_petak_1.png"));
        diagram_->set_visible(open);
        for (Node* n : {static_cast<Node*>(autoplay_), static_cast<Node*>(frame_),
                        static_cast<Node*>(previous_), static_cast<Node*>(next_)})
            n->set_visible(!open);
        if (open) return;
        kit::show_autoplay(autoplay_, false);
        func_objek();
    }

    void leave() {
        leaving_ = true;
        sound().stop_all();
        shell::leave_through_ad_gate(this, shell::SceneId::menu_bahasa_inggris,
                                     Transition::fade(0.5s));
    }

    std::vector<std::vector<std::string>> texts_;  // english, meaning
    Sprite* diagram_ = nullptr;
    Layer* card_layer_ = nullptr;
    Button* back_ = nullptr;
    Sprite* frame_ = nullptr;
    Button* picture_ = nullptr;
    Label *english_ = nullptr, *meaning_ = nullptr;
    Button *previous_ = nullptr, *next_ = nullptr, *toggle_ = nullptr, *autoplay_ = nullptr;
    std::array<Button*, 4> tabs_{};
    kit::BodyDrawing drawing_;
    int tab_ = 0;
    bool leaving_ = false;
};

Ptr<Scene> create_belajar_tubuh_inggris() { return belajar_tubuh_inggris::createScene(); }

}  // namespace lessons
