/*
 * Drives a reading lesson in two ways that share the tiles and parts_. func_objek splits the
 * current entry, lays out its tiles and runs a timed sequence on the layer that ends in
 * finish_presentation; with autoplay on, that queues the next func_objek. The spell-out has no
 * timer: func_eja plays one step's voice and the end of that voice starts the next step. Stopping
 * the layer's actions ends the first way but not the second, which is why leaving also sets a
 * flag.
 */
#include "lessons/membaca.hpp"

#include <chrono>

#include "catalog/reading.hpp"
#include "engine/audio.hpp"
#include "engine/log.hpp"
#include "engine/stage.hpp"
#include "engine/store.hpp"
#include "kit/card_frame.hpp"
#include "shell/ads.hpp"
#include "shell/buttons.hpp"
#include "shell/globals.hpp"
#include "shell/scene.hpp"

namespace lessons {

using namespace engine;
using namespace std::chrono_literals;
using varezozu::Globals;

namespace {
constexpr const char* ui = "multi_tombol/ui_mengenal/";
std::string ui_picture(const char* name) { return std::string(ui) + name; }
std::string tile_picture(const std::string& part) { return "membaca/" + part + ".png"; }
}  // namespace

Ptr<Scene> membaca::createScene() { return shell::make_layer_scene<membaca>("membaca"); }

bool membaca::init() {
    // Read once here; entry_count and func_objek look up the entries by it.
    kategori = Globals::select_menu_membaca;
    index_objek = 0;
    mode_otomatis = false;

    const Rect v = visible_area();
    auto bg = Sprite::create("hp/bg1.png");
    bg->set_position(v.centre());
    add(bg);
    back_ = add(shell::back_button([this] { leave(false); }));

    panel_ = kit::add_card_frame(this, -10);
    for (int k = 0; k < 4; ++k) {
        auto t = shell::make_button(tile_picture(k == 0 ? "a" : "ca"), [this, k] {
            // Checked at each press, because the number of parts changes from entry to entry while
            // the four handlers stay the same.
            if (k >= static_cast<int>(parts_.size())) return;
            sound().stop_all();
            say(reading_voice(parts_[k]));
        });
        tiles_[k] = panel_->add(t);
        tiles_[k]->run(forever(sequence(rotate_to(2, 2s), rotate_to(-0.8f, 2s))));
    }
    // Needs back_ and panel_, which the new buttons are placed by, and must come before
    // func_objek, which uses spell_.
    build_buttons();

    shell::start_ad_ticker(back_);
    shell::on_any_key_released(this, [this] { leave(true); });
    func_objek();
    return true;
}

void membaca::build_buttons() {
    const Rect v = visible_area();
    auto turns = kit::add_turns(panel_, 20, [this](int delta) {
        index_objek += delta;
        func_objek();
    });
    previous_ = turns.previous;
    next_ = turns.next;

    auto replay = shell::make_button("penjumlahan/main/b_reload.png", [this] {
        sound().stop_all();
        func_objek();
    });
    replay->place({back_->position().x, back_->position().y - back_->height() - 20},
                  anchor::top_right);
    replay_ = add(replay);

    auto autoplay = shell::make_button(ui_picture("b_otomatis.png"), [this] { toggle_autoplay(); });
    const float y = v.top() - autoplay->height() / 2 - 10;
    autoplay->place({v.centre().x - 30, y}, anchor::right);
    autoplay_ = add(autoplay);
    auto spell = shell::make_button(ui_picture("b_eja.png"), [this] { start_spelling(); });
    spell->place({v.centre().x + 30, y}, anchor::left);
    spell_ = add(spell);
}

int membaca::entry_count() const {
    return static_cast<int>(catalog::reading_entries(kategori).size());
}

// ---- Showing an entry and its presentation

void membaca::func_objek() {
    sound().stop_all();
    presentation_step_ = 0;
    // In autoplay the layer's actions are left alone here; toggle_autoplay stops them itself
    // before it calls.
    if (!mode_otomatis) stop_all_actions();
    const int n = entry_count();
    // An empty category leaves the tiles as they are, and nothing below divides by or indexes into
    // zero entries.
    if (n == 0) return;
    // The turns and autoplay step the index without a check, so it may be -1 or n here. It must be
    // wrapped before the lookup.
    index_objek = kit::wrap_card(index_objek, n);

    const std::string& entry = catalog::reading_entries(kategori)[index_objek];
    log("p %s", entry.c_str());
    parts_ = catalog::reading_parts(entry);
    log("g_hk : %i", static_cast<int>(kategori == 0 ? 0 : parts_.size()));
    // Hidden until finish_presentation, so a spell-out cannot be started in the middle of the
    // presentation.
    spell_->set_visible(false);
    lay_out_tiles();

    // P pops a tile with its syllable; F pops the row with its word.
    auto p = [this] { return call([this] { present_part(); }); };
    auto f = call([this] { finish_presentation(); });
    ActionPtr presentation;
    // One p per tile, then f. Two parts are heard at 1 s and 3 s and the word at 5 s; four parts
    // at 1, 2, 4 and 6 s and the word at 8 s. A single part sounds at once, and f follows 1.5 s
    // later.
    switch (parts_.size()) {
        case 1:
            presentation = sequence(p(), delay(1.5s), f);
            break;
        case 2:
            presentation = sequence(delay(1s), p(), delay(2s), p(), delay(2s), f);
            break;
        case 3:
            presentation = sequence(delay(1s), p(), delay(2s), p(), delay(2s), p(), delay(2s), f);
            break;
        default:
            presentation = sequence(delay(1s), p(), delay(1s), p(), delay(2s), p(), delay(2s), p(),
                                    delay(2s), f);
    }
    run(presentation);
}

void membaca::lay_out_tiles() {
    const float pw = panel_->width(), ph = panel_->height();
    const size_t n = parts_.size();
    std::vector<float> xs;
    switch (n) {
        case 1:
            xs = {pw / 2};
            break;
        case 2:
            xs = {pw / 2 - 150, pw / 2 + 150};
            break;
        case 3:
            xs = {pw / 2 - 250, pw / 2, pw / 2 + 250};
            break;
        default:
            xs = {139, 313, 488, 667};
    }
    // Four tiles are shrunk to fit the row. pop grows a tile back to this value, so it has to be
    // set before any pop.
    tile_scale_ = n == 4 ? 0.7f : 1.0f;
    Store* store = Globals::local_data;
    for (size_t k = 0; k < tiles_.size(); ++k) {
        Button* t = tiles_[k];
        t->set_visible(k < n);
        t->set_scale(tile_scale_);
        // Tiles past the last part are hidden and keep their old picture and place; xs and parts_
        // have no entry for them.
        if (k >= n) continue;
        t->set_position(xs[k], ph / 2);
        t->set_picture(tile_picture(parts_[k]));
        // Keeps each part under its tile number when a store is present. A shorter entry leaves
        // the higher keys with their earlier values.
        if (store) store->set_string("penampung_kata_membaca_" + std::to_string(k), parts_[k]);
    }
}

void membaca::pop(int tile) {
    Button* t = tiles_[tile];
    t->set_scale(0);
    t->run(scale_to(tile_scale_, 0.5s, Ease::back_out));
}

// Runs over parts_ but indexes tiles_, so an entry may have at most four parts.
void membaca::pop_all() {
    for (size_t k = 0; k < parts_.size(); ++k) pop(static_cast<int>(k));
}

void membaca::present_part() {
    // Makes a surplus step harmless when the sequence holds more steps than there are parts.
    if (presentation_step_ >= static_cast<int>(parts_.size())) return;
    pop(presentation_step_);
    say(reading_voice(parts_[presentation_step_]));
    ++presentation_step_;
}

void membaca::finish_presentation() {
    spell_->set_visible(true);
    // An entry of one part has already been spoken whole by present_part, so it is not repeated.
    if (parts_.size() > 1) {
        pop_all();
        say(reading_word_voice(parts_));
    }
    if (!mode_otomatis) return;
    // May step past the last entry; func_objek wraps it after the pause.
    ++index_objek;
    previous_->set_visible(false);
    next_->set_visible(false);
    spell_->set_visible(false);
    run(sequence(delay(2s), call([this] { func_objek(); })));
}

// ---- Spelling out

void membaca::start_spelling() {
    sound().stop_all();
    // Uses index_objek unwrapped, which holds because the spell button only appears after
    // func_objek has wrapped it.
    spelling_ = spell_out(catalog::reading_entries(kategori)[index_objek]);
    spell_step_ = 0;
    func_eja();
}

void membaca::func_eja() {
    // Ends what is left of a timed presentation, so its pops and voices do not mix with the
    // spelling.
    stop_all_actions();
    if (spell_step_ >= spelling_.size()) return;
    const SpellStep& step = spelling_[spell_step_];
    // A word step pops the whole row and a part step its own tile; any other kind is only heard.
    if (step.kind == SpellStep::Kind::word)
        pop_all();
    else if (step.kind == SpellStep::Kind::part)
        pop(step.tile);
    sound().stop_all();
    const int id = sound().play(step.voice, false, 1.0f);
    // A voice that does not start ends the spell-out there.
    if (id == invalid_sound) return;
    // The weak reference does not keep the layer alive just to wait for a voice.
    sound().on_finish(id, Weak<Ref>(this), [this] {
        // The layer still exists while the scene fades out, so a voice ending then would otherwise
        // start the next step.
        if (leaving_) return;
        ++spell_step_;
        func_eja();
    });
}

void membaca::say(const std::string& voice) { sound().play(voice, false, 1.0f); }

// ---- Autoplay and leaving

void membaca::toggle_autoplay() {
    mode_otomatis = !mode_otomatis;
    kit::show_autoplay(autoplay_, mode_otomatis, {previous_, next_, replay_});
    // Off, a step to the next entry already under way still comes once.
    if (!mode_otomatis) return;
    // Clears a manual presentation under way before the entry starts again; func_objek does not do
    // so once mode_otomatis is true.
    stop_all_actions();
    func_objek();
}

// The back button silences the lesson; a key lets the voice that is playing run on into the
// picker, but nothing of the lesson follows it: no presentation step, no spell-out step.
void membaca::leave(bool by_key) {
    if (leaving_) return;
    // Blocks a second leave during the fade and stops the spell-out, whose callback is not a layer
    // action and so outlasts stop_all_actions.
    leaving_ = true;
    if (!by_key) sound().stop_all();
    stop_all_actions();
    shell::leave_through_ad_gate(back_, shell::SceneId::menu_membaca, Transition::fade(0.5s));
}

Ptr<Scene> create_membaca() { return membaca::createScene(); }

}  // namespace lessons
