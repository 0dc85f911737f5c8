// English words: a picker of sixteen entries (the body parts first and the word lists last),
// and for the fourteen between them a card for each word with its picture borrowed from the
// recognition topics, the English word, its meaning and its spoken English, with a strip of
// thumbnails for the picture categories (a letter board for the alphabet).
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "catalog/english_words.hpp"
#include "engine/label.hpp"
#include "engine/scroll_view.hpp"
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
using namespace std::chrono_literals;
using catalog::EnglishStrip;
using varezozu::Globals;

namespace {

// Positions in the picker, which are also the category numbers: 0 and 15 have scenes of their own,
// 1..14 are card categories, and those from 12 on show text without pictures.
constexpr int kBodyParts = 0, kWordLists = 15, kLetters = 10, kNumbers = 11, kFirstText = 12;
constexpr int kObjects = 4, kSmallObject = 1;  // the blackboard stands smaller
constexpr Color kEnglishColour{242, 15, 58, 225}, kMeaningColour{255, 108, 0, 225};

std::string n(int i) { return std::to_string(i); }

// Single-row strips: where tile i's left edge stands, and the row's width.
kit::StripLayout strip_layout(int c) {
    // The widths for 5, 7 and 8 are fixed, so they need changing by hand if cards are added.
    // Category 9 and the numbers derive theirs from the card count: 10 cards would give 297 * 10 +
    // 20 = 2990.
    const auto& cat = catalog::english_category(c);
    kit::StripLayout l;
    l.picture_scale = cat.tile_scale;
    const int count = static_cast<int>(cat.cards.size());
    switch (c) {
        case 5:
            l.row_x = kit::even_row(60, 357), l.row_width = 3253;
            break;
        case 7:
            l.row_x = kit::even_row(60, 377), l.row_width = 3810;
            break;
        case 8:
            l.row_x = kit::even_row(60, 357), l.row_width = 5395;
            break;
        case 9:
        case kNumbers:
            l.row_x = kit::even_row(20, 297), l.row_width = 297.0f * count + 20;
            break;
        case kLetters:
            // The places in the row don't matter here, as lay_out_letter_board() positions each
            // tile afterwards.
            l.row_x = kit::even_row(0, 0);
            l.tile = "huruf/belajar/bar_mini.png";
            break;
        default:
            break;
    }
    // Standing after the switch, this wins over a tile picture chosen in a case.
    if (cat.strip == EnglishStrip::row) l.tile = "warna/bar_mini.png";
    return l;
}

}  // namespace

// The choice travels to the card scene through the global named in `.selection`, which
// belajar_b_inggris reads in its init().
class menu_bahasa_inggris : public kit::PickerPage {
public:
    static Ptr<Scene> createScene() {
        return shell::make_layer_scene<menu_bahasa_inggris>("menu_bahasa_inggris");
    }
    bool init() {
        return build({.item_count = 16,
                      .background = "lagu_anak/bg/1.png",
                      .title = "b_inggris/stage/t.png",
                      .item_art = "b_inggris/stage/%i.png",
                      .selection = &Globals::select_menu_belajar_b_inggris,
                      .tap_log = "menu_bahasa_inggris_%i_dipilih",
                      .target = [](int entry) {
                          // Entry 0 opens the body, 15 the word lists, and 1..14 share one scene
                          // that tells them apart by the global.
                          if (entry == kBodyParts) return shell::SceneId::belajar_tubuh_inggris;
                          if (entry == kWordLists) return shell::SceneId::belajar_kosa_kata;
                          return shell::SceneId::belajar_b_inggris;
                      }});
    }
};

// One scene serves fourteen categories: `kategori` is settled first in init(), and the overrides
// below all look up their data by it. add_to_card() makes the empty labels and on_shown() fills
// them, so the labels must exist before a card is shown.
class belajar_b_inggris : public kit::CardScene {
public:
    static Ptr<Scene> createScene() {
        return shell::make_layer_scene<belajar_b_inggris>("belajar_b_inggris");
    }

    bool init() {
        kategori = Globals::select_menu_belajar_b_inggris;
        // Entries 0 and 15 have no cards here, so they fall back to category 1, as does a number
        // out of range.
        if (kategori < 1 || kategori >= kWordLists) kategori = 1;
        const auto doc = kit::XmlDocument::open("b_inggris/belajar/" + n(kategori) + ".xml");
        // Loaded ahead of build(), so that the rows are there whenever on_shown() asks for one.
        // Column 0 is the English word and column 1 the meaning, in the order of the names given.
        texts_ = card_texts(doc, cards().size(), {"inggris", "arti_ind"});
        const bool text_only = kategori >= kFirstText;
        const Rect v = visible_area();
        if (!build({.background = "lagu_anak/bg/1.png",
                    .frame_lift = -10,
                    .picture = text_only ? kit::CardPicture::none : kit::CardPicture::button,
                    .picture_at = picture_place(),
                    .tap = kit::CardTap::stop_audio_first,
                    .turns = kit::TurnButtons::on_frame,
                    .turn_gap = 20,
                    .autoplay_seconds = 2,
                    .autoplay_beside_centre = !text_only,
                    .strip = !text_only,
                    .strip_layout = strip_layout(kategori),
                    .back = shell::SceneId::menu_bahasa_inggris}))
            return false;
        // Has to follow build(), because it rearranges the strip that the base class has set up.
        if (kategori == kLetters) lay_out_letter_board(v);
        return true;
    }

protected:
    int card_count() const override { return static_cast<int>(cards().size()); }
    std::string picture(int i) const override {
        const auto& cat = catalog::english_category(kategori);
        if (cat.picture.empty()) return {};
        // A card may name its own picture number; a negative one means that its index is used.
        // Card 3 with picture 7 reads file 7, and with -1 file 3.
        const int number = cards()[i].picture >= 0 ? cards()[i].picture : i;
        char path[128];
        // The catalogue's text serves as the printf pattern, so it may ask for one int and nothing
        // else. Paths longer than 127 characters are cut.
        std::snprintf(path, sizeof path, std::string(cat.picture).c_str(), number);
        return path;
    }
    std::string voice(int i) const override {
        const auto& cat = catalog::english_category(kategori);
        // A card without a key has no recording, and gives an empty path.
        if (cards()[i].key.empty()) return {};
        return "sfx/voice/b_inggris/" + std::string(cat.voice_folder) + "/" +
               std::string(cards()[i].key) + ".mp3";
    }
    float card_scale(int i) const override {
        const auto& cat = catalog::english_category(kategori);
        if (kategori == kObjects && i == kSmallObject) return 0.6f;
        // A category with a list of scales needs one for each card, since the index is not
        // checked; without a list, all its cards share one scale.
        return cat.scales.empty() ? cat.scale : cat.scales[i];
    }
    double pop_seconds(int i) const override {
        // The smaller object also pops faster, in step with its case in card_scale().
        return kategori == kObjects && i == kSmallObject ? 0.35 : 0.5;
    }

    // The two labels meet at half the frame's height: the English box stands on that line with its
    // text at the bottom, and the meaning hangs from it with its text at the top, so they stay
    // close however many lines each takes. On a frame 800 wide with a picture, the boxes are 360
    // wide around x = 580, and so span 400 to 760, within the right half.
    void add_to_card(Sprite* frame) override {
        const float fw = frame->width(), fh = frame->height();
        const bool text_only = kategori >= kFirstText;
        const float width = text_only ? fw - 30 : fw / 2 - 40;
        auto english = Label::create("", "font/jnd.ttf", text_only ? 70 : 60);
        english->set_text_color(kEnglishColour);
        english->set_box({width, 160}, HAlign::centre, VAlign::bottom);
        english->shrink_to_fit(36);  // a long name keeps to its half of the card
        english->place({3 * fw / 4 - 20, fh / 2}, {0.5f, 0});
        english_ = frame->add(english);
        auto meaning = Label::create("", "font/jnd.ttf", text_only ? 64 : 54);
        meaning->set_text_color(kMeaningColour);
        meaning->set_box({width, 160}, HAlign::centre, VAlign::top);
        meaning->shrink_to_fit(36);
        meaning->place({3 * fw / 4 - 20, fh / 2}, {0.5f, 1});
        meaning_ = frame->add(meaning);
    }

    // Picture categories keep the places from add_to_card(); letters, numbers and text categories
    // move their labels here, on each card shown.
    void on_shown(int i) override {
        const float fw = frame_->width(), fh = frame_->height();
        english_->set_text(texts_[i][0]);
        meaning_->set_text(texts_[i][1]);
        if (kategori == kLetters || kategori == kNumbers) {
            // The word alone under the picture, in black, popping.
            english_->set_position(fw / 2, kategori == kLetters ? 30 : 50);
            // The label is anchored at its bottom, so the 30 or 50 above is the height of its
            // lower edge.
            english_->set_text_color({0, 0, 0, 255});
            english_->set_scale(0.5f);
            english_->run(scale_to(1, 0.5s, Ease::back_out));
            meaning_->set_visible(false);
        } else if (kategori >= kFirstText) {
            english_->set_position(fw / 2, fh / 2);
            // Put back to half size on each card, or the growth to full size would show only once.
            english_->set_scale(0.5f);
            english_->run(scale_to(1, 0.5s, Ease::back_out));
            // Only the position changes, not the anchors, so the meaning still hangs below the
            // word, now in the middle of the frame.
            meaning_->set_position(fw / 2, fh / 2);
        }
    }

private:
    [[nodiscard]] std::span<const catalog::EnglishCard> cards() const {
        return catalog::english_category(kategori).cards;
    }
    // Left of the frame for the picture categories, in the middle for letters and numbers.
    [[nodiscard]] Vec2 picture_place() const {
        // The place is part of what build() is given, so the size is measured on a temporary
        // sprite instead of the frame. A frame of 800 by 400 puts an ordinary picture at (230,
        // 200).
        const Size f = Sprite::create("multi_tombol/ui_mengenal/bar_belajar.png")->content_size();
        if (kategori == kLetters) return {f.width / 2, f.height / 2 + 55};
        if (kategori == kNumbers) return {f.width / 2, f.height / 2 + 50};
        return {f.width / 4 + 30, f.height / 2};
    }
    // The alphabet stands on a board of three rows that does not scroll.
    void lay_out_letter_board(Rect v) {
        Sprite* board = strip_.background();
        board->set_picture("huruf/belajar/bar.png");
        board->set_position(v.centre() + Vec2{0, 5});
        // The view takes the board's height, so the top row is not cut off, and stays still.
        ScrollView* view = strip_.view();
        // Content and view get the same size, which leaves nothing to scroll; the width stays that
        // of the view.
        view->set_content_size({view->width(), board->height()});
        view->content()->set_content_size({view->width(), board->height()});
        view->place(board->position(), anchor::centre);
        view->set_touch_enabled(false);
        for (int i = 0; i < strip_.size(); ++i) {
            // Tile i takes row i of the position table, so the table needs at least as many rows
            // as the strip has tiles. The table gives centres, hence the change of anchor.
            Sprite* tile = strip_.tile(i);
            tile->set_anchor(anchor::centre);
            tile->set_position(catalog::pos_alfabet[i][0], catalog::pos_alfabet[i][1]);
        }
    }

    std::vector<std::vector<std::string>> texts_;  // english, meaning
    Label *english_ = nullptr, *meaning_ = nullptr;
};

Ptr<Scene> create_menu_bahasa_inggris() { return menu_bahasa_inggris::createScene(); }
Ptr<Scene> create_belajar_b_inggris() { return belajar_b_inggris::createScene(); }

}  // namespace lessons
