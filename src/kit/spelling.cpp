/*
 * Runs a timed spelling show on one layer: a word grows by one character a step, then hops, gives
 * way to its picture, and a callback closes the show. build() makes the hidden overlay once and
 * must come before the rest; start() works out all prefixes and queues the steps; func_eja() shows
 * one step and, on the last, queues the ending. The overlay's visibility doubles as the "show is
 * on" flag, and posisi_eja carries the place from one step to the next.
 */
#include "kit/spelling.hpp"

#include <chrono>
#include <cmath>

#include "catalog/word_forms.hpp"
#include "engine/audio.hpp"
#include "engine/log.hpp"
#include "engine/stage.hpp"
#include "shell/effects.hpp"

namespace kit {

using namespace engine;
using namespace std::chrono_literals;

namespace {

constexpr const char* word_font = "font/scb.ttf";
constexpr float word_size = 170;
constexpr float word_margin = 40;  // from the big word's ends to the screen's sides

// The first `n` characters of a UTF-8 text.
std::string first_characters(const std::string& text, size_t n) {
    // Stops at the lead byte of character n + 1, so i is a byte offset that never splits a
    // character. With n past the end the loop runs out and the whole text comes back.
    size_t count = 0, i = 0;
    for (; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xc0) != 0x80) {
            if (count == n) break;
            ++count;
        }
    }
    return text.substr(0, i);
}

size_t characters(const std::string& text) {
    size_t n = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx; counting the other bytes counts characters,
    // so a two-byte letter makes one step, not two.
    for (unsigned char c : text)
        if ((c & 0xc0) != 0x80) ++n;
    return n;
}

// The prefix of k + 1 characters less the prefix of k: for "apel" and k = 2, "ape" less "ap" gives
// "e". Past the end both prefixes are the whole text and the result is empty.
std::string character_at(const std::string& text, size_t k) {
    std::string upto = first_characters(text, k + 1);
    return upto.substr(first_characters(text, k).size());
}

}  // namespace

void SpellingShow::build(Node* scene_layer) {
    layer_ = scene_layer;
    Rect v = visible_area();
    auto overlay = ColorLayer::create({0, 0, 0, 200});
    overlay->set_visible(false);
    overlay_ = scene_layer->add(overlay);
    auto word = Label::create("", word_font, word_size);
    word->set_text_color(Color::white());
    word->set_outline(7, Color::black());
    word->set_position(v.centre());
    big_word_ = overlay->add(word);
    auto reveal = Sprite::create();
    reveal->set_position(v.centre());
    // Scale 0 keeps the picture unseen until the ending scales it up; finish() puts it back to 0.
    reveal->set_scale(0);
    reveal_ = overlay->add(reveal);
}

void SpellingShow::set_word(const std::string& display) { big_word_->set_text(display); }

bool SpellingShow::start(const SpellingWord& word, std::function<void()> on_close) {
    // A second start during a show is refused before word_ or on_close_ is touched, so the running
    // steps keep their own data.
    if (showing()) return false;
    word_ = word;
    on_close_ = std::move(on_close);
    const std::string& spelled = word.prefixes_from_key ? word.key : word.display;
    size_t length = characters(spelled);
    awalan_eja.clear();
    for (size_t k = 0; k < length; ++k) {
        // A gap in the key shows as the space a reader expects.
        awalan_eja.push_back(catalog::display_form(first_characters(spelled, k + 1)));
        engine::log("ary_p_e%zu : %s", k, awalan_eja.back().c_str());
    }
    overlay_->set_visible(true);
    big_word_->set_visible(true);
    // As large as lets the whole word stand on one line within the screen, and that size for
    // every step: "pesawat luar angkasa" ran off both sides of a 4:3 screen.
    big_word_->set_font(word_font, word_size);
    // Measured at full size with the whole word, after the font was reset, since an earlier long
    // word may have left a smaller one.
    big_word_->set_text(word.display);
    const float wide = big_word_->lines_size().width;
    const float room = visible_area().size.width - 2 * word_margin;
    // With 1600 wide and 1200 of room, 170 * 1200 / 1600 = 127.5 becomes 127; rounding down keeps
    // the word inside the margins.
    if (wide > room) big_word_->set_font(word_font, std::floor(word_size * room / wide));
    if (length == 0) return true;
    // The delay comes first in each round, so the whole word stands for one step before its first
    // letter replaces it. There is one round per prefix.
    layer_->run(repeat(sequence(delay(Seconds(step_seconds)), call([this] { func_eja(); })),
                       static_cast<int>(length)));
    return true;
}

void SpellingShow::func_eja() {
    if (posisi_eja < 0 || posisi_eja >= static_cast<int>(awalan_eja.size())) return;
    const std::string& prefix = awalan_eja[posisi_eja];
    big_word_->set_visible(true);
    big_word_->set_text(prefix);
    engine::log("ary_p_eeeee%i : %s", posisi_eja, prefix.c_str());
    // The key name may be shorter than the word (a table fault): then no letter voice plays.
    std::string letter = character_at(word_.key, static_cast<size_t>(posisi_eja));
    if (!letter.empty()) {
        char path[256];
        std::snprintf(path, sizeof path, letter_voice, letter.c_str());
        sound().play(path, false, 1.0f);
    }
    engine::log("bagian_huruf_eja : %s", letter.c_str());
    // Earlier steps end here; only the last goes on to the ending. The position returns to 0 so
    // that the next show begins at its first prefix.
    if (++posisi_eja < static_cast<int>(awalan_eja.size())) return;
    posisi_eja = 0;
    Rect v = visible_area();
    // Each delay starts after the call before it, not after the animation that call began: the hop
    // comes 2 s after the last letter, the picture 2 s later and the close 2 s after that. A
    // four-letter word thus closes 14 s after the start.
    layer_->run(sequence(delay(2s), call([this, v] {
                             big_word_->run(
                                 sequence(move_to(v.centre() + Vec2{0, 90}, 0.3s, Ease::circle_in),
                                          move_to(v.centre(), 1s, Ease::bounce_out)));
                             sound().play(word_.voice, false, 1.0f);
                         }),
                         delay(2s), call([this] {
                             big_word_->set_visible(false);
                             reveal_->set_picture(word_.picture);
                             reveal_->set_scale(0);
                             reveal_->run(scale_to(1, 1s, Ease::back_out));
                             shell::sun_burst(layer_, reveal_->position(), 150, 1000);
                         }),
                         delay(2s), call([this] { finish(); })));
}

void SpellingShow::finish() {
    overlay_->set_visible(false);
    reveal_->set_scale(0);
    // Runs a copy, after the overlay is hidden, so the callback may itself call start() and
    // replace on_close_ while it is still executing.
    if (auto fn = on_close_) fn();
}

}  // namespace kit
