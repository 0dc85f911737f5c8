/*
 * Runs the card screen around one number, index_objek. The arrows, autoplay and strip tiles only
 * change that number and call func_objek, which wraps it, records it as shown_ and brings picture,
 * name, strip and voice into line. The node pointers are set in build, so the other methods need a
 * successful build first. Autoplay is an endless action on its own button, so stopping that
 * button's actions ends it. Spelling covers the screen by hiding the content and button layers
 * until its callback shows them again.
 */
#include "flashcards/flashcard_scene.hpp"

#include <chrono>
#include <cstdio>

#include "engine/audio.hpp"
#include "engine/stage.hpp"
#include "kit/card_frame.hpp"
#include "shell/ads.hpp"
#include "shell/buttons.hpp"

namespace flashcards {

using namespace engine;
using namespace std::chrono_literals;

namespace {
constexpr const char* ui = "multi_tombol/ui_mengenal/";

// The format must take the word first and the number second. With "%s/belajar/objek/%i.png", "abc"
// and 3 the result is "abc/belajar/objek/3.png". Anything past 255 characters is cut off.
std::string path(const char* format, const std::string& word, int i) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, format, word.c_str(), i);
    return buffer;
}

std::string ui_picture(const char* name) { return std::string(ui) + name; }
}  // namespace

// ---- Hooks

int FlashcardScene::item_count() const { return values_.content->counts[kategori]; }

std::string FlashcardScene::picture(int i) const {
    return path("%s/belajar/objek/%i.png", folder_, i);
}
std::string FlashcardScene::name_picture(int i) const {
    return path("%s/belajar/name/%i.png", folder_, i);
}
std::string FlashcardScene::voice(int i) const { return path("sfx/voice/%s/%i.mp3", folder_, i); }

// An index outside the name table gives an empty name instead of reading past the table. The path
// hooks above make no such check and will form a path for any number.
std::string FlashcardScene::display_name(int i) const {
    const auto& names = values_.content->names;
    return i >= 0 && i < static_cast<int>(names.size()) ? std::string(names[i]) : std::string();
}

// Starts from the virtual display_name, so a topic that overrides the name changes its key too.
// With underscores on, "ab-c d" becomes "ab_c_d": one character for one, so positions in name and
// key still match.
std::string FlashcardScene::key_name(int i) const {
    std::string key = display_name(i);
    if (values_.content->underscores_in_keys)
        for (char& c : key)
            if (c == ' ' || c == '-') c = '_';
    return key;
}

// ---- Building

bool FlashcardScene::build(TopicValues values) {
    values_ = std::move(values);
    // Stops before a node is made, because item_count and the name hooks read through this
    // pointer. The hooks also need folder_, so both are set before any building starts.
    if (!values_.content) return false;
    folder_ = std::string(values_.content->folder);
    index_objek = 0;
    shown_ = 0;
    mode_otomatis = false;
    kategori = values_.category;
    spelling_.posisi_eja = 0;

    const Rect v = visible_area();

    auto bg = Sprite::create(values_.background);
    bg->set_position(v.centre());
    add(bg);
    add_behind_layers();
    content_layer_ = add(Layer::create());
    ui_layer_ = add(Layer::create());

    ui_layer_->add(shell::back_button([this] { leave(); }));

    frame_ = kit::add_card_frame(content_layer_, values_.card.frame_lift);
    // At this point frame_ exists but picture_, the name and the buttons are still null, so an
    // override can place things on the frame and nothing else.
    add_to_card();
    build_card(frame_->width(), frame_->height());
    build_top_buttons();

    if (values_.parts.strip) {
        std::vector<std::string> thumbnails;
        thumbnails.reserve(static_cast<size_t>(item_count()));
        // Thumbnails go in item order, so a tile's number is its item's index. scroll_to, hop and
        // tile_test all depend on that.
        for (int i = 0; i < item_count(); ++i) thumbnails.push_back(picture(i));
        strip_.build(content_layer_, frame_->position(), strip_width(), thumbnails, values_.strip);
    }

    if (values_.parts.spelling) {
        // Built on the scene itself and not on either layer, so it stays visible when spell hides
        // both of them.
        spelling_.build(this);
        spelling_.set_word(display_name(index_objek));
        spelling_.reveal()->set_picture(picture(0));
        spelling_.reveal()->set_scale(0);
    }

    // Comes after the strip and spelling are built, since func_objek uses both. When it is
    // skipped, item 0's picture is already up but its name is not spoken and on_shown does not
    // run.
    if (values_.show_first_item) func_objek();
    kit::listen_as_card_viewer(
        this, touch_began_, [this] { leave(); }, [this](Vec2 at) { tile_test(at); });
    return true;
}

// The frame's children: the picture, the name as a picture, previous, next.
void FlashcardScene::build_card(float fw, float fh) {
    const Card& c = values_.card;
    if (values_.parts.name_picture && !c.name_beside) {
        auto band = Sprite::create(ui_picture("bar_name.png"));
        band->place({fw / 2, 24}, anchor::bottom);
        name_band_ = frame_->add(band);
    }
    // Made even for a topic without name pictures, and then hidden, so show_name can use
    // name_picture_ without the null check that name_band_ needs.
    auto name = Sprite::create(values_.parts.name_picture ? name_picture(0) : std::string());
    if (c.name_beside)
        name->place({fw - 30, fh / 2}, {1, 0.5f});
    else
        name->place({fw / 2, 30}, anchor::bottom);
    name->set_visible(values_.parts.name_picture);
    // Beside the picture the name draws under it; below it, over it unless the topic says.
    const bool name_first = c.name_beside || c.name_under;
    if (name_first) name_picture_ = frame_->add(name);

    auto card = shell::make_button(
        picture(0),
        [this] {
            // The rule is read at each tap, so with unless_autoplay the picture stops responding
            // while autoplay runs and responds again afterwards, with no need to disable the
            // button.
            const PictureTap tap = values_.card.picture_tap;
            if (tap == PictureTap::always || (tap == PictureTap::unless_autoplay && !mode_otomatis))
                tap_picture();
        },
        c.picture_zoom);
    card->set_position(Vec2{fw / 2, fh / 2} + c.picture_offset);
    card->set_scale(c.picture_scale);
    card->set_enabled(c.picture_tap != PictureTap::never);
    picture_ = frame_->add(card);
    picture_->run(forever(sequence(rotate_to(2, 2s), rotate_to(-0.8f, 2s))));
    if (!name_first) name_picture_ = frame_->add(name);

    auto previous = shell::make_button(ui_picture("b_prev.png"), [this] { turn(-1); });
    float pw = previous->width();
    // Leaves a gap of 20 outside the frame: an arrow 100 wide is centred at -70 and ends at -20.
    // The next arrow mirrors this on the right.
    previous->set_position(-pw / 2 - 20, fh / 2);
    previous_ = frame_->add(previous);
    auto next = shell::make_button(ui_picture("b_next.png"), [this] { turn(+1); });
    next->set_position(fw + pw / 2 + 20, fh / 2);
    next_ = frame_->add(next);
}

// Game at the top left; autoplay in the middle with the strip button left of it and spelling
// right of it. Without spelling, autoplay and the strip button pair up on the centre line.
void FlashcardScene::build_top_buttons() {
    const Rect v = visible_area();
    const float ox = v.left(), oy = v.bottom(), w = v.size.width, h = v.size.height;
    if (!values_.tests.empty()) {
        auto game = shell::make_button(ui_picture("b_game.png"), [this] { open_game(); });
        game->set_position(ox + game->width() / 2 + 10, oy + h - game->height() / 2 - 10);
        game_ = ui_layer_->add(game);
    }

    auto autoplay = shell::make_button(ui_picture("b_otomatis.png"), [this] { toggle_autoplay(); });
    const float aw = autoplay->width(), ah = autoplay->height();
    const bool paired = values_.parts.strip_button && !values_.parts.spelling;
    // Anchored by its left edge, autoplay starts on the centre line, and ax below is then that
    // edge and not the button's middle. If ax is 640, the strip button ends at 630.
    if (paired)
        autoplay->place({ox + w / 2, oy + h - ah / 2 - 10}, anchor::left);
    else
        autoplay->set_position(ox + w / 2, oy + h - ah / 2 - 10);
    autoplay_ = ui_layer_->add(autoplay);
    const float ax = autoplay_->position().x;

    // Spelling's height on the screen follows the strip button where there is one, and autoplay
    // otherwise.
    float sh = ah;
    if (values_.parts.strip_button) {
        auto strip_button =
            shell::make_button(ui_picture("b_petak_1.png"), [this] { toggle_strip(); });
        // Here ax is autoplay's middle. With ax 640, autoplay 100 wide and this button 80 wide,
        // its centre is 540 and its right edge 580, which is 10 short of autoplay's left edge at
        // 590.
        const float sw = strip_button->width();
        sh = strip_button->height();
        if (paired)
            strip_button->place({ax - 10, oy + h - sh / 2 - 10}, anchor::right);
        else
            strip_button->set_position(ax - aw / 2 - sw / 2 - 10, oy + h - sh / 2 - 10);
        strip_button_ = ui_layer_->add(strip_button);
    }

    if (values_.parts.spelling) {
        auto spell = shell::make_button(ui_picture("b_eja.png"), [this] { this->spell(); });
        spell->set_position(ax + aw / 2 + spell->width() / 2 + 10, oy + h - sh / 2 - 10);
        spell_ = ui_layer_->add(spell);
    }
}

// ---- Showing an item

void FlashcardScene::func_objek() {
    const int n = item_count();
    if (n <= 0) return;
    // turn and autoplay step past either end without checking, leaving -1 or n here, and count on
    // this wrap before the index reaches a path or table.
    index_objek = kit::wrap_card(index_objek, n);
    // Autoplay raises index_objek before the next item is drawn, so the index can run ahead of the
    // card. shown_ changes only here and in build, and so keeps naming the item on view.
    shown_ = index_objek;
    // Nothing sounds between here and the spoken name: this stop is also the one just before it.
    if (values_.stops.before_name) sound().stop_all();

    picture_->set_picture(picture(index_objek));
    if (values_.parts.spelling) spelling_.set_word(display_name(index_objek));

    const Card& c = values_.card;
    if (c.refresh_picture) {
        const float fw = frame_->width(), fh = frame_->height();
        picture_->set_position(Vec2{fw / 2, fh / 2} + c.picture_offset);
        // Clears the old wobble and any unfinished pop. Without it each shown item would add one
        // more wobble. The new pop has to start after this line or it would be stopped too.
        picture_->stop_all_actions();
        picture_->run(forever(sequence(rotate_to(2, 2s), rotate_to(-0.8f, 2s))));
        picture_->set_visible(true);
        show_name(values_.parts.name_picture);
    }
    if (values_.parts.name_picture) name_picture_->set_picture(name_picture(index_objek));

    // Every pop starts from 0.3, even when the last one was cut short, and overshoots slightly
    // before it settles at pop_scale.
    picture_->set_scale(0.3f);
    picture_->run(scale_to(c.pop_scale, 0.5s, Ease::back_out));
    if (values_.parts.strip) {
        strip_.scroll_to(index_objek);
        if (hops_tile()) strip_.hop(index_objek);
    }
    say_name();
    on_shown();
}

float FlashcardScene::strip_width() { return visible_area().size.width; }

void FlashcardScene::show_name(bool shown) {
    name_picture_->set_visible(shown);
    if (name_band_) name_band_->set_visible(shown);
}

void FlashcardScene::say_name() { sound().play(voice(index_objek), false, 1.0f); }

void FlashcardScene::turn(int delta) {
    // The stop comes before the click sound, which it would otherwise silence.
    if (values_.stops.on_turn) sound().stop_all();
    shell::play_click();
    index_objek += delta;
    func_objek();
}

// ---- Spelling, autoplay, strip

void FlashcardScene::spell() {
    // A start while the overlay is up is ignored, so one show hides the layers once and its
    // callback restores them once.
    if (!values_.parts.spelling || spelling_.showing()) return;
    ui_layer_->set_visible(false);
    content_layer_->set_visible(false);
    // One item is spelled, said and revealed, whatever the index says since.
    const int i = spelled_item();
    kit::SpellingWord word{display_name(i), key_name(i), picture(i), voice(i),
                           values_.parts.spell_key_prefixes};
    before_spelling();
    spelling_.start(word, [this] {
        ui_layer_->set_visible(true);
        content_layer_->set_visible(true);
    });
}

void FlashcardScene::start_autoplay(double seconds) {
    // Drops a loop that is already running, so a second start replaces it instead of paging twice
    // as often.
    autoplay_->stop_all_actions();
    mode_otomatis = true;
    kit::show_autoplay(autoplay_, true);
    // Shows first, then waits, then steps. With 2 seconds and index 4, item 4 is shown again at
    // once and item 5 after 2 seconds.
    autoplay_->run(forever(sequence(call([this] { func_objek(); }), delay(Seconds(seconds)),
                                    call([this] { ++index_objek; }))));
}

void FlashcardScene::stop_autoplay() {
    if (spell_) spell_->set_visible(true);
    if (game_) game_->set_visible(true);
    // The arrows show only when neither the strip nor autoplay is on. With the strip open they
    // stay hidden here, and toggle_strip shows them when it closes.
    if (!strip_shown()) {
        next_->set_visible(true);
        previous_->set_visible(true);
    }
    autoplay_->stop_all_actions();
    mode_otomatis = false;
    kit::show_autoplay(autoplay_, false);
}

void FlashcardScene::toggle_autoplay() {
    if (mode_otomatis) return stop_autoplay();
    // Buttons the topic leaves out are null and are skipped.
    for (Button* b : {spell_, next_, previous_, game_})
        if (b) b->set_visible(false);
    start_autoplay(values_.autoplay_seconds);
}

void FlashcardScene::toggle_strip() {
    if (strip_.open()) {
        strip_button_->set_picture(ui_picture("b_petak_1.png"));
        strip_.set_open(false);
        frame_->set_visible(true);
        // The other half of the arrows' rule: while autoplay runs they stay hidden, and
        // stop_autoplay brings them back.
        if (!mode_otomatis) {
            previous_->set_visible(true);
            next_->set_visible(true);
        }
        return;
    }
    strip_button_->set_picture(ui_picture("b_petak_0.png"));
    strip_.set_open(true);
    frame_->set_visible(false);
    previous_->set_visible(false);
    next_->set_visible(false);
}

void FlashcardScene::tile_test(Vec2 q) {
    // The touch must end on exactly the point where it began, so a drag that scrolls the strip
    // does not open a tile. A hidden content layer, as during spelling, blocks taps as well.
    if (!values_.parts.strip || mode_otomatis || !content_layer_->visible() ||
        !(touch_began_ == q) || !strip_.view()->visible())
        return;
    const float fy = frame_->position().y, fh = frame_->height();
    // With the frame centred at 300 and 400 high, a tap counts between 100 and 500, both edges
    // excluded.
    if (values_.band_test && !(q.y > fy - fh / 2 && q.y < fy + fh / 2)) return;
    // Every tile under the finger is taken in turn, as the test goes on through them all.
    for (int i : strip_.tiles_at(q)) {
        index_objek = i;
        func_objek();
    }
}

// ---- Leaving

void FlashcardScene::open_game() {
    if (values_.stops.on_game) sound().stop_all();
    kit::open_random_test(values_.origin, values_.tests);
}

void FlashcardScene::leave() {
    // The autoplay loop belongs to the button, so stopping the scene's own actions would not end
    // it, and it could go on showing and speaking items during the exit. Sound stops after both,
    // when no action is left to start more.
    autoplay_->stop_all_actions();
    stop_all_actions();
    if (values_.stops.on_leave) sound().stop_all();
    shell::leave_through_ad_gate(this, shell::SceneId::hp, Transition::fade(0.5s));
}

}  // namespace flashcards
