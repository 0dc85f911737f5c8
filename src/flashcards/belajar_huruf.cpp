// Letters: the 26 letters a to z, each a card that shows the letter and says it. A second view
// puts the letter beside a word that begins with it (its picture, the written word with the
// first letter sliding in yellow, and its voice); a third shows all 26 as a grid of buttons. A
// case button switches every letter between small and capital. No name picture, strip or
// spelling.
#include <array>
#include <cctype>
#include <chrono>

#include "engine/audio.hpp"
#include "engine/label.hpp"
#include "flashcards/flashcard_scene.hpp"
#include "flashcards/topics.hpp"
#include "flashcards/view_buttons.hpp"
#include "kit/card_frame.hpp"
#include "shell/buttons.hpp"
#include "shell/scene.hpp"

namespace flashcards {

using namespace engine;
using namespace std::chrono_literals;
using shell::SceneId;

// Shows one letter at a time, in the view that `mode_tampilan` holds. Grid taps, view changes and
// the case button set their state and then call `func_objek`; `on_shown` lays out the result for
// the current view. In the word view it queues `call_objek2z` one second later. Under autoplay
// either of these ends in `keep_going`, which steps the index and calls `func_objek` again after a
// delay. `init` has to build the word, the case button and the grid before the first `func_objek`,
// because `on_shown` uses them.
class belajar_huruf : public FlashcardScene {
public:
    static Ptr<Scene> createScene() {
        return shell::make_layer_scene<belajar_huruf>("belajar_huruf");
    }

    int mode_tampilan = 0;  // 0 the letter, 1 the grid, 2 the letter with its word
    int mode_huruf = 0;     // 0 small letters, 1 capitals

    bool init() {
        mode_tampilan = 0;
        mode_huruf = 0;
        // `show_first_item` is off because `on_shown` uses the word button and the grid's letters,
        // which are still null while `build` runs. The first card is shown by the `func_objek` at
        // the end of `init`.
        if (!build({
                .content = &catalog::letters,
                .origin = 10,
                .parts = {.name_picture = false,
                          .strip = false,
                          .strip_button = false,
                          .spelling = false},
                .card = {.picture_offset = {0, 0},
                         .picture_scale = 1,
                         .pop_scale = 1,
                         .refresh_picture = false},
                .stops = {.on_turn = false, .on_leave = false, .on_game = true},
                .show_first_item = false,
                .tests = {{SceneId::game_memory, 8},
                          {SceneId::menguji, 6},
                          {SceneId::game_puzzle_suara},
                          {SceneId::game_puzzle_gambar}},
            }))
            return false;
        build_word();
        auto case_button =
            shell::make_button("multi_tombol/ui_mengenal/b_besar.png", [this] { toggle_case(); });
        case_ = ui_layer_->add(case_button);
        // `case_` has to be set by now, since the view buttons are given it along with the
        // autoplay button.
        views_.build(ui_layer_, autoplay_, case_, [this](int view) { choose_view(view); });
        build_grid();
        func_objek();
        return true;
    }

protected:
    [[nodiscard]] std::string picture(int i) const override { return letter(i, mode_huruf); }
    [[nodiscard]] std::string voice(int i) const override {
        return "sfx/voice/huruf/" + display_name(i) + ".mp3";
    }
    void on_shown() override;
    void toggle_autoplay() override;

private:
    static constexpr int count = 26;
    // The button's endless wobble runs untagged beside the pending word, so stopping by this tag
    // cancels the word and leaves the wobble going.
    static constexpr int word_call = 7;  // the tag of the pending word on the word button

    // The case picks the folder: `letter(3, 1)` gives "huruf/belajar/objek/besar/3.png" and
    // `letter(3, 0)` the same file name under "kecil/".
    static std::string letter(int i, int capital) {
        return std::string("huruf/belajar/objek/") + (capital ? "besar/" : "kecil/") +
               std::to_string(i) + ".png";
    }
    static std::string word_picture(int i) {
        return "huruf/belajar/objek/obj/" + std::to_string(i) + ".png";
    }

    void build_word();
    void build_grid();
    void call_objek2z();
    void set_word(const std::string& text);
    void keep_going(double seconds);
    void choose_view(int view);
    void toggle_case();

    Button* word_button_ = nullptr;
    Sprite* word_bar_ = nullptr;
    Label* word_first_ = nullptr;  // the first letter, which slides in yellow
    Label* word_rest_ = nullptr;
    Button* case_ = nullptr;
    Sprite* grid_ = nullptr;
    std::array<Sprite*, count> tile_letters_{};
    ViewButtons views_;
};

void belajar_huruf::build_word() {
    auto word = shell::make_button(
        word_picture(0),
        [this] {
            // During autoplay a tap does nothing: `call_objek2z` ends in `keep_going`, so an extra
            // call would step the index twice and skip a letter.
            if (!mode_otomatis) call_objek2z();
        },
        0);
    word->set_position(713, 291);
    word->set_visible(false);
    word_button_ = frame_->add(word);
    word_button_->run(forever(sequence(rotate_to(2, 2s), rotate_to(-0.8f, 2s))));

    auto bar = Sprite::create("huruf/belajar/bar_name.png");
    bar->set_position(713, 74);
    word_bar_ = frame_->add(bar);
    // Both labels are children of the bar, so they hide with it, and `set_word` can place them in
    // the bar's own coordinates.
    for (Label** l : {&word_first_, &word_rest_}) {
        auto label = Label::create("", "font/scb.ttf", 50);
        label->set_text_color(Color::white());
        *l = word_bar_->add(label);
    }
    set_word(std::string(catalog::letter_words[0].word));
}

void belajar_huruf::build_grid() {
    const Rect v = visible_area();
    auto bg = Sprite::create("huruf/belajar/bar.png");
    bg->set_position(v.centre() + Vec2{0, 5});
    bg->set_visible(false);
    grid_ = content_layer_->add(bg);
    for (int i = 0; i < count; ++i) {
        // `i` is captured by value so that each tile keeps its own index after the loop has moved
        // on.
        auto tile = shell::make_button("huruf/belajar/bar_mini.png", [this, i] {
            index_objek = i;
            func_objek();
        });
        tile->set_position(catalog::letter_grid[i].x, catalog::letter_grid[i].y);
        tile->set_opacity(0);  // only its letter shows
        auto picture = Sprite::create(letter(i, 0));
        picture->set_scale(0.3f);
        picture->set_position(tile->content_size().centre());
        tile_letters_[i] = tile->add(picture);
        grid_->add(tile);
    }
}

// The word in two labels so that its first letter can slide on its own: both stand where they
// would in the whole word.
void belajar_huruf::set_word(const std::string& text) {
    // This label is only measured and never added to the scene. It gives the place of each letter
    // when the word stands whole and centred on the bar.
    auto whole = Label::create(text, "font/scb.ttf", 50);
    const Vec2 middle = word_bar_->content_size().centre();
    const Vec2 origin = middle - Vec2{whole->width() / 2, whole->height() / 2};
    // Counts the bytes of the first UTF-8 character, so that the split never falls inside it.
    // Continuation bytes have the form 10xxxxxx: for C3 A9, A9 & C0 is 80, so the count becomes 2;
    // for plain "a" it stays 1.
    size_t first_bytes = 1;
    while (first_bytes < text.size() &&
           (static_cast<unsigned char>(text[first_bytes]) & 0xc0) == 0x80)
        ++first_bytes;
    word_first_->set_text(text.substr(0, first_bytes));
    word_rest_->set_text(text.substr(first_bytes));
    // Each label is shifted by the left edge of its own first letter, so that the letters line up
    // and not the label boxes. With a bar 400 wide and a word 200 wide, `origin.x` is 100; if the
    // second letter starts at 30 in the whole word and at 2 in its own label, the rest goes to
    // 128.
    const Rect a = whole->letter_box(0), b = whole->letter_box(1);
    word_first_->place({origin.x + a.left() - word_first_->letter_box(0).left(), middle.y},
                       {0, 0.5f});
    word_rest_->place({origin.x + b.left() - word_rest_->letter_box(0).left(), middle.y},
                      {0, 0.5f});
}

void belajar_huruf::on_shown() {
    const float fw = frame_->width(), fh = frame_->height();
    const int shown = shown_item();
    word_button_->set_picture(word_picture(shown));
    // The written word stays hidden until `call_objek2z` says it.
    word_bar_->set_visible(false);
    if (mode_tampilan == 2) {
        word_button_->set_visible(true);
        picture_->set_position(fw / 2 - 250, fh / 2);
        // Stepping on within the second would otherwise leave two words queued, so the earlier one
        // is cancelled first.
        word_button_->stop_actions_by_tag(word_call);
        word_button_->run(sequence(delay(1s), call([this] { call_objek2z(); })))->tag = word_call;
    } else {
        picture_->set_position(fw / 2, fh / 2 + 25);
        word_button_->set_visible(false);
        word_button_->stop_actions_by_tag(word_call);  // a word due from the word view
        // The word view does not continue the chain here but from `call_objek2z`, so that the word
        // is said before the next letter comes: 1 s of waiting and then 1.5 s make 2.5 s a letter,
        // against 2 s in the other views.
        if (mode_otomatis) keep_going(2);
    }
    Sprite* hop = tile_letters_[shown];
    const Size tile = hop->parent()->content_size();
    hop->run(sequence(move_to({tile.width / 2, tile.height / 2 + 30}, 0.3s, Ease::circle_in),
                      move_to({tile.width / 2, tile.height / 2}, 1s, Ease::bounce_out)));
}

// Autoplay's chain: the next letter after `seconds`, and so on.
void belajar_huruf::keep_going(double seconds) {
    // The index moves on at once while the card still shows the old letter, which is why the rest
    // of the class asks `shown_item()` for the letter on view. Stopping the button's actions first
    // keeps a single timer. In the word view the 1.5 s timer does not get to repeat, because the
    // word comes 1 s after the show and replaces it.
    previous_->set_visible(false);
    next_->set_visible(false);
    ++index_objek;
    autoplay_->stop_all_actions();
    autoplay_->run(forever(sequence(delay(Seconds(seconds)), call([this] { func_objek(); }))));
}

// The word of the letter on the card, even when autoplay has already stepped the index on.
void belajar_huruf::call_objek2z() {
    const int shown = shown_item();
    const auto& entry = catalog::letter_words[shown];
    word_button_->set_scale(0.1f);
    word_button_->run(scale_to(1, 0.5s, Ease::back_out));
    sound().play(std::string(entry.voice), false, 1.0f);
    word_bar_->set_visible(true);
    std::string text(entry.word);
    // The cast to unsigned char matters: `toupper` is undefined for negative values, which a plain
    // char can hold for non-ASCII bytes.
    if (mode_huruf == 1)
        for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    set_word(text);
    // Read after `set_word`, which has just put the first letter at its proper place: the slide
    // starts 100 to the left and ends exactly there.
    const Vec2 place = word_first_->position();
    word_first_->set_text_color(Color::yellow());
    word_first_->set_position(place - Vec2{100, 0});
    word_first_->run(move_to(place, 0.5s, Ease::circle_out));
    if (mode_otomatis) keep_going(1.5);
}

void belajar_huruf::choose_view(int view) {
    views_.light(view);
    mode_tampilan = view;
    grid_->set_visible(view == 1);
    frame_->set_visible(view != 1);
    previous_->set_visible(view != 1 && !mode_otomatis);
    next_->set_visible(view != 1 && !mode_otomatis);
    // Opening the grid shows no new card, so it returns before `func_objek`. The picture goes back
    // to the centred place that `on_shown` uses outside the word view.
    if (view == 1) {
        picture_->set_position(frame_->width() / 2, frame_->height() / 2 + 25);
        return;
    }
    if (view == 2) word_button_->set_visible(true);
    word_button_->stop_actions_by_tag(word_call);
    // `func_objek` starts a new chain through `on_shown`, but in the word view only after a
    // second; the old timer could fire in that gap.
    if (mode_otomatis) autoplay_->stop_all_actions();
    func_objek();
}

void belajar_huruf::toggle_case() {
    mode_huruf = 1 - mode_huruf;
    // The button shows the case that a tap leads to, the opposite of the one in use.
    case_->set_picture(mode_huruf ? "multi_tombol/ui_mengenal/b_kecil.png"
                                  : "multi_tombol/ui_mengenal/b_besar.png");
    // The tiles change even while the grid is hidden, so it opens in the right case.
    for (int i = 0; i < count; ++i) tile_letters_[i]->set_picture(letter(i, mode_huruf));
    func_objek();
}

void belajar_huruf::toggle_autoplay() {
    if (!mode_otomatis) {
        // Set before `func_objek`, because `on_shown` reads it to decide whether to start the
        // chain.
        mode_otomatis = true;
        kit::show_autoplay(autoplay_, true, {previous_, next_, game_});
        func_objek();
        return;
    }
    game_->set_visible(true);
    // The arrows come back only if the grid is closed, as in `choose_view`.
    previous_->set_visible(!grid_->visible());
    next_->set_visible(!grid_->visible());
    autoplay_->stop_all_actions();
    mode_otomatis = false;
    kit::show_autoplay(autoplay_, false);
}

Ptr<Scene> create_belajar_huruf() { return belajar_huruf::createScene(); }

}  // namespace flashcards
