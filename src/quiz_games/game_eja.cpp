/*
 * Runs a timed spelling round as a chain of delayed calls on one layer. func_objek draws a word
 * and lays out its slots, hidden answer letters and shuffled choices; choose takes the taps and,
 * after the last right letter, schedules anim_eja, which reschedules itself letter by letter and
 * then hands over to next_soal. That clears the word, pays, and gives func_objek to the answer
 * icon as its callback. func_objek neither removes old nodes nor resets cursor_ and spelled_, so
 * clear_word must run between two words.
 */
#include "quiz_games/game_eja.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "catalog/quiz_games.hpp"
#include "engine/audio.hpp"
#include "engine/button.hpp"
#include "engine/files.hpp"
#include "engine/input.hpp"
#include "engine/label.hpp"
#include "engine/log.hpp"
#include "engine/sprite.hpp"
#include "engine/stage.hpp"
#include "kit/answers.hpp"
#include "kit/coins.hpp"
#include "kit/result.hpp"
#include "quiz_games/spelling_draw.hpp"
#include "shell/buttons.hpp"
#include "shell/effects.hpp"
#include "shell/globals.hpp"
#include "shell/host.hpp"
#include "shell/scene.hpp"

namespace game_eja {

namespace {

using namespace engine;
using namespace std::chrono_literals;
using varezozu::Globals;

constexpr int reward = 5;
constexpr int seconds = 300;
constexpr float choice_pitch = 159;
constexpr const char* letters = "game/game_eja/huruf_kecil/";

std::string letter_art(char c) { return letters + std::string(1, c) + ".png"; }

// The folder goes in as a length and a pointer, so it need not end in a null byte; %.*s wants that
// length as an int. Each form must take the folder first and the item second. A path over 127
// characters is cut short.
std::string topic_path(const catalog::SpellingWord& w, const char* form) {
    char path[128];
    std::snprintf(path, sizeof path, form, static_cast<int>(w.folder.size()), w.folder.data(),
                  w.item);
    return path;
}
std::string picture_of(const catalog::SpellingWord& w) {
    return topic_path(w, "%.*s/belajar/objek/%i.png");
}
std::string voice_of(const catalog::SpellingWord& w) {
    return topic_path(w, "sfx/voice/%.*s/%i.mp3");
}

class Layer : public engine::Layer {
public:
    bool init();

private:
    // One position of the word: line, answer and slot_place describe the slot, choice and
    // choice_home the letter to tap. The nodes themselves hang in game_, so dropping a record does
    // not take them off the screen.
    struct Letter {
        Sprite* line;
        Button* answer;
        Button* choice;
        Vec2 choice_home, slot_place;
        char expected, offered;
        bool used = false;
    };

    void func_objek();
    void choose(int a);
    void anim_eja();
    void next_soal();
    void clear_word();

    std::vector<Letter> word_;
    // cursor_ is the slot waiting for a letter and equals the word's length once it is full;
    // spelled_ counts the letters anim_eja has read out; score_ counts finished words.
    int index_ = 0, cursor_ = 0, spelled_ = 0, score_ = 0;
    std::string voice_;
    engine::Layer* game_ = nullptr;
    Sprite* box_ = nullptr;
    Sprite* picture_ = nullptr;
    Sprite* choices_ = nullptr;
    kit::TimedRound round_;
};

bool Layer::init() {
    const Rect v = visible_area();
    auto bg = Sprite::create("hp/bg.png");
    bg->set_position(v.centre());
    add(bg);
    game_ = add(engine::Layer::create());
    game_->add(shell::back_button(kit::leave_to_origin));
    round_.hud.build(game_, {v.centre().x - 10, v.top() - 10}, anchor::top_right);
    round_.flight.build(this, &round_.hud);

    Label* time_label =
        kit::time_bar(game_, "game/game_eja/bar_time.png", {v.centre().x + 10, v.top() - 10},
                      anchor::top_left, {151, 47}, {101, 43, 0, 255}, "1");

    auto box = Sprite::create("game/game_eja/box.png");
    box->place({v.left() + 10, v.top() - 100}, anchor::top_left);
    box_ = game_->add(box);
    auto pic = Sprite::create("buah/belajar/objek/0.png");
    pic->set_position(box_->content_size().centre());
    picture_ = box_->add(pic);
    auto choices = Sprite::create("game/game_eja/box2.png");
    choices->place({v.centre().x, v.bottom() + 120}, anchor::bottom);
    choices_ = game_->add(choices);

    round_.icon.build(game_, v.centre() + Vec2{0, 100});
    round_.build_result(this, game_, {}, shell::SceneId::game_eja, "mainulang-gameeja");
    round_.countdown.start(this, time_label, seconds, &round_.result, [this] { return score_; });
    time_label->set_text("1");

    shell::on_any_key_released(this, kit::leave_to_origin);
    swallow_touches();
    func_objek();
    hide_adsBanner();
    return true;
}

void Layer::func_objek() {
    // Words longer than the row never come up; a word whose picture is not in the pack is
    // passed over while its range has others.
    index_ = quiz_games::spelling_word(Globals::dari_mana, [](int i) {
        return files().exists(picture_of(catalog::spelling_words[static_cast<size_t>(i)]));
    });
    const catalog::SpellingWord& w = catalog::spelling_words[static_cast<size_t>(index_)];
    picture_->set_picture(picture_of(w));
    picture_->set_position(box_->content_size().centre());
    voice_ = voice_of(w);

    const int n = static_cast<int>(w.word.size());
    const Vec2 box_at = box_->position();
    const float box_w = box_->width(), box_h = box_->height();
    const Vec2 choice_at = choices_->position();
    const Vec2 centre = visible_area().centre();
    word_.clear();
    // The slots stand 10 apart right of the picture; closer where a long word would run off
    // a narrow screen.
    const float row_left = box_at.x + box_w + 10;
    const float slot_w = Sprite::create("game/game_eja/line.png")->width();
    // The room is shared among n slots. With a slot 100 wide and 800 of room, 5 letters keep the
    // full pitch of 110, while 10 letters are squeezed to 80.
    const float pitch =
        std::min(slot_w + 10, (visible_area().right() - 10 - row_left) / static_cast<float>(n));
    for (int l = 0; l < n; ++l) {
        auto line = Sprite::create("game/game_eja/line.png");
        const float lw = line->width(), lh = line->height();
        line->place({row_left + pitch * static_cast<float>(l), box_at.y - box_h + 5},
                    anchor::bottom_left);
        line->set_visible(false);
        Letter letter{game_->add(line), nullptr, nullptr, {}, {}, w.word[l], w.word[l]};

        auto answer = shell::make_button(letter_art(w.word[l]), [] {});
        const float letter_h = answer->height();
        letter.slot_place = {letter.line->position().x + lw / 2,
                             letter.line->position().y + letter_h / 2 + lh / 2 - 15};
        // The answer and the choice share art and a bottom anchor, so a choice that has flown to
        // slot_place covers the answer exactly and anim_eja can swap them without a jump.
        answer->place(letter.slot_place, anchor::bottom);
        answer->set_visible(false);
        letter.answer = game_->add(answer);

        // The row counts as 159 * n - 20 wide and is centred: 4 letters give 616, so the places
        // start 308 left of the centre and follow in steps of 159.
        const Vec2 place{centre.x - (choice_pitch * n - 20) / 2 + choice_pitch * l,
                         choice_at.y + 20};
        auto choice = shell::make_button(letter_art(w.word[l]), [this, l] { choose(l); });
        letter.choice_home = {place.x + lw / 2, place.y + letter_h / 2 + lh / 2 - 30};
        choice->place(letter.choice_home, anchor::bottom);
        letter.choice = game_->add(choice);
        word_.push_back(letter);
    }
    // Only positions are shuffled; each entry keeps its index, so the l its button captured stays
    // right. The homes are copied first because the loop overwrites choice_home. An order of 2, 0,
    // 1 puts the first letter in the third home.
    const std::vector<int> order = kit::scan_shuffle(n);
    std::vector<Vec2> homes;
    for (const Letter& l : word_) homes.push_back(l.choice_home);
    for (int j = 0; j < n; ++j) {
        word_[static_cast<size_t>(j)].choice_home =
            homes[static_cast<size_t>(order[static_cast<size_t>(j)])];
        word_[static_cast<size_t>(j)].choice->set_position(
            word_[static_cast<size_t>(j)].choice_home);
        log("x %i:", order[static_cast<size_t>(j)]);
    }
    if (!word_.empty()) word_.front().line->set_visible(true);
    box_->set_visible(true);
    choices_->set_visible(true);
    picture_->set_scale(w.scale);
}

void Layer::choose(int a) {
    Letter& letter = word_[static_cast<size_t>(a)];
    // A spent letter, a full word and a wrong letter are ignored without penalty. Characters are
    // compared, not indices, so in a word like mama either m fits the first slot. The size test
    // must precede the lookup, since cursor_ is past the end once the word is full.
    if (letter.used || cursor_ >= static_cast<int>(word_.size()) ||
        letter.offered != word_[static_cast<size_t>(cursor_)].expected)
        return;
    letter.used = true;
    log("benarrrr");
    shell::sun_burst(game_, letter.choice->position() + Vec2{0, letter.choice->height() / 2});
    sound().play("sfx/cring.mp3", false, 1.0f);
    letter.choice->run(move_to(word_[static_cast<size_t>(cursor_)].slot_place, 1s, Ease::back_out));
    if (cursor_ < static_cast<int>(word_.size()) - 1) {
        word_[static_cast<size_t>(++cursor_)].line->set_visible(true);
        return;
    }
    ++cursor_;  // the word is full: no letter answers any more
    run(sequence(delay(1s), call([this] { anim_eja(); })));
}

// Each call spells one letter and books the next 1.2 s later; the call after the last letter
// speaks the word. For 4 letters, counted from the final tap, the letters come at 1, 2.2, 3.4 and
// 4.6 s, the word at 5.8 s and next_soal at 8.8 s.
void Layer::anim_eja() {
    for (Letter& l : word_) {
        l.answer->set_visible(true);
        l.choice->set_visible(false);
        l.line->set_visible(false);
    }
    const int n = static_cast<int>(word_.size());
    auto hop = [](Button* b) {
        const Vec2 at = b->position();
        b->run(sequence(move_to(at + Vec2{0, 30}, 0.3s, Ease::circle_in),
                        move_to(at - Vec2{0, 30}, 1s, Ease::bounce_out)));
    };
    if (spelled_ < n) {
        Letter& l = word_[static_cast<size_t>(spelled_++)];
        hop(l.answer);
        sound().play("sfx/voice/huruf/" + std::string(1, l.expected) + ".mp3", false, 1.0f);
        run(sequence(delay(1.2s), call([this] { anim_eja(); })));
        return;
    }
    for (Letter& l : word_) {
        Button* b = l.answer;
        b->run(sequence(move_by({0, 30}, 0.3s, Ease::circle_in),
                        move_by({0, -30}, 1s, Ease::bounce_out)));
    }
    sound().stop_all();
    sound().play(voice_, false, 1.0f);
    run(sequence(delay(3s), call([this] { next_soal(); })));
}

// The counters go back to 0 together with the records, because choose and anim_eja use them to
// index word_.
void Layer::clear_word() {
    for (Letter& l : word_)
        for (Node* n : {static_cast<Node*>(l.line), static_cast<Node*>(l.answer),
                        static_cast<Node*>(l.choice)})
            n->remove_from_parent();
    word_.clear();
    cursor_ = spelled_ = 0;
}

void Layer::next_soal() {
    box_->set_visible(false);
    choices_->set_visible(false);
    clear_word();
    round_.icon.right([this] { func_objek(); }, 3, 1);
    ++score_;
    // box_ is hidden by now but keeps its place, so the coins can still start from it: half its
    // width in from the left edge and 100 below its top.
    const Vec2 from = box_->position() + Vec2{box_->width() / 2, -100};
    round_.flight.fly(game_->to_world_space(from), reward, -100);
}

}  // namespace

Ptr<Scene> createScene() { return shell::make_layer_scene<Layer>("game_eja"); }

}  // namespace game_eja
