// Arabic words: a picker of twelve categories, and a card for each word with its picture (from
// the category's picture sheet), the word in Arabic script, how it is read, its meaning and its
// spoken Arabic. The greetings are text cards. The texts come from the category's data file.
#include <array>
#include <chrono>
#include <string>
#include <vector>

#include "catalog/arabic_words.hpp"
#include "engine/label.hpp"
#include "engine/log.hpp"
#include "engine/sheets.hpp"
#include "engine/sprite.hpp"
#include "engine/stage.hpp"
#include "kit/card_frame.hpp"
#include "kit/picker.hpp"
#include "kit/xml.hpp"
#include "lessons/card_texts.hpp"
#include "lessons/lessons.hpp"
#include "shell/globals.hpp"
#include "shell/scene.hpp"

namespace lessons {

using namespace engine;
using varezozu::Globals;

namespace {

constexpr std::array<Vec2, 4> kArabicSlots{Vec2{162, 211}, Vec2{457, 211}, Vec2{753, 211},
                                           Vec2{1049, 211}};
constexpr int kTextCards = 11;  // the greetings: no pictures

std::string n(int i) { return std::to_string(i); }

}  // namespace

class menu_bahasa_arab : public kit::PickerPage {
public:
    static Ptr<Scene> createScene() {
        return shell::make_layer_scene<menu_bahasa_arab>("menu_bahasa_arab");
    }
    bool init() {
        return build({.item_count = static_cast<int>(catalog::arabic_categories.size()),
                      .title = "bahasa_arab/stage/t.png",
                      .item_art = "bahasa_arab/stage/%i.png",
                      .slots = kArabicSlots,
                      .selection = &Globals::select_menu_belajar_b_arab,
                      .tap_log = "menu_bahasa_arab_%i_dipilih",
                      .target = [](int) { return shell::SceneId::belajar_b_arab; }});
    }
};

class belajar_b_arab : public kit::CardScene {
public:
    static Ptr<Scene> createScene() {
        return shell::make_layer_scene<belajar_b_arab>("belajar_b_arab");
    }

    bool init() {
        kategori = Globals::select_menu_belajar_b_arab;
        if (kategori < 0 || kategori >= static_cast<int>(catalog::arabic_categories.size()))
            kategori = 0;
        read_texts();
        // The greetings have no pictures, so no sheet.
        const bool pictures = kategori != kTextCards;
        if (pictures) sheets().add("bahasa_arab/objek/belajar_" + n(kategori) + ".plist");
        return build({.background = "hp/bg.png",
                      .picture = pictures ? kit::CardPicture::sprite : kit::CardPicture::none,
                      .picture_at = {206, 266},
                      .picture_scale = catalog::arabic_categories[kategori].picture_scale,
                      .pop = false,
                      .tap = kit::CardTap::unless_autoplay,
                      .turns = kit::TurnButtons::on_layer,
                      .turn_gap = 30,
                      .autoplay_seconds = 2,
                      .back = shell::SceneId::menu_bahasa_arab});
    }

protected:
    int card_count() const override {
        return static_cast<int>(catalog::arabic_categories[kategori].words.size());
    }
    std::string picture(int i) const override { return n(i) + ".png"; }
    std::string voice(int i) const override {
        return "sfx/voice/bahasa_arab/belajar/" + n(kategori) + "/" + n(i) + "_arab.mp3";
    }
    void show_sprite(Sprite* s, int i) override {
        if (const Frame* f = sheets().frame(picture(i)))
            s->set_frame(*f, picture(i));
        else
            log_missing(picture(i));
    }
    void add_to_card(Sprite* frame) override {
        const float fw = frame->width();
        const bool middle = kategori == kTextCards;
        const float x = middle ? fw / 2 : 629;
        // A text card's phrases take the frame's width; a picture card's texts its right half.
        const float width = middle ? fw - 80 : fw / 2 - 60;
        auto arabic = Label::create("", "font/arab.ttf", 86);
        arabic->set_text_color({0, 0, 0, 255});
        // Low enough that the marks over the word keep clear of the frame's rim.
        arabic->set_position(x, 330);
        arabic_ = frame->add(arabic);
        auto latin = Label::create("", "font/jnd.ttf", 48);
        latin->set_text_color({242, 15, 58, 225});
        latin->set_box({width, 120});
        latin->shrink_to_fit(32);  // the longest phrases take two lines at full size
        latin->set_position(x, middle ? 185 : 200);
        latin_ = frame->add(latin);
        auto meaning = Label::create("", "font/scb.ttf", 48);
        meaning->set_text_color({255, 108, 0, 225});
        meaning->set_box({width, 120});
        meaning->shrink_to_fit(32);
        meaning->set_position(x, 86);
        meaning_ = frame->add(meaning);
    }
    void on_shown(int i) override {
        arabic_->set_text(texts_[i][0]);
        latin_->set_text(texts_[i][1]);
        meaning_->set_text(texts_[i][2]);
    }
    void on_picture_tap() override { log("sentuh dalam objek"); }
    void before_leave() override { sheets().clear(); }

private:
    void read_texts() {
        const auto doc = kit::XmlDocument::open("bahasa_arab/xml/" + n(kategori) + ".xml");
        texts_ = card_texts(doc, catalog::arabic_categories[kategori].words.size(),
                            {"arab", "latin", "arti_ind"});
    }

    std::vector<std::vector<std::string>> texts_;  // arabic, latin, meaning
    Label *arabic_ = nullptr, *latin_ = nullptr, *meaning_ = nullptr;
};

Ptr<Scene> create_menu_bahasa_arab() { return menu_bahasa_arab::createScene(); }
Ptr<Scene> create_belajar_b_arab() { return belajar_b_arab::createScene(); }

}  // namespace lessons
