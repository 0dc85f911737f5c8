// The card viewer: one card at a time in the card frame, a picture (or a word) with its voice,
// previous and next that wrap at both ends, a tap on the picture that shows the card again,
// autoplay that steps on by itself, and, where a lesson has one, a strip of thumbnails in place
// of the card. Back and any released key leave through the ad gate. A lesson class gives its
// values and its content through the hooks; the pattern is this class.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "engine/button.hpp"
#include "engine/node.hpp"
#include "engine/sprite.hpp"
#include "kit/strip.hpp"
#include "shell/navigation.hpp"

namespace kit {

// What the card's picture is.
enum class CardPicture {
    button,  // a picture button, its picture a file
    sprite,  // a plain sprite that the lesson fills (from a sheet, say); tapped by its box
    none,    // a word-only card
};

// Who may tap the picture, and what a tap does first.
enum class CardTap {
    always,            // shows the card again, autoplay or not
    unless_autoplay,   // only with autoplay off
    stop_audio_first,  // all audio stops, then the card is shown again
};

// Where previous and next stand.
enum class TurnButtons {
    on_frame,  // children of the frame, `turn_gap` outside its edges, at its middle height
    on_layer,  // children of the layer, `turn_gap` outside the frame, at the visible middle
};

struct CardValues {
    const char* background = "hp/bg.png";
    float frame_lift = 0;     // the frame's centre above the visible centre
    bool frame_drawn = true;  // false: the frame's art is not drawn, its children are
    CardPicture picture = CardPicture::button;
    engine::Vec2 picture_at{};  // in the frame; (0, 0): the frame's centre raised by 25
    float picture_scale = 1;    // the scale a card pops to (or stands at)
    bool pop = true;            // each shown card pops from 0.3 to picture_scale
    CardTap tap = CardTap::always;
    TurnButtons turns = TurnButtons::on_frame;
    float turn_gap = 120;
    double autoplay_seconds = 2;
    bool autoplay_beside_centre = false;  // left edge 10 right of the centre, else centred
    bool first_card_voice_only = false;   // card 0 at creation: only its voice
    bool strip = false;
    StripLayout strip_layout{};
    shell::SceneId back = shell::SceneId::hp;
};

struct Turns {
    engine::Button* previous = nullptr;
    engine::Button* next = nullptr;
};
// The card kit's previous and next beside a panel or frame, `gap` outside its edges at its
// middle height, both a previous button's width out so that the pair stands symmetric. Each
// plays the click and then calls `turn` with -1 or +1.
Turns add_turns(engine::Node* frame, float gap, std::function<void(int)> turn);

// The card frame, in the middle of the visible area and `lift` above it, added to `parent`.
engine::Sprite* add_card_frame(engine::Node* parent, float lift);

// The card after a turn: one before the first is the last, one past the last the first.
[[nodiscard]] int wrap_card(int index, int count);

// How a card viewer listens once it stands: the ad ticker runs, any released key leaves, and
// the scene takes every touch, noting in `began` where it began (a tile or a picture answers
// only a touch that ended there) and handing `ended` where it ended.
void listen_as_card_viewer(engine::Layer* scene, engine::Vec2& began, std::function<void()> leave,
                           std::function<void(engine::Vec2)> ended);

// The autoplay button as autoplay is `on` or off, with the buttons it hides while it runs (the
// turns, say) hidden or shown again.
void show_autoplay(engine::Button* autoplay, bool on,
                   std::initializer_list<engine::Node*> hidden_while_on = {});

class CardScene : public engine::Layer {
public:
    // Names the card lessons share.
    int kategori = 0;
    int index_objek = 0;
    bool mode_otomatis = false;

    // Shows card `index_objek`, wrapped into range first.
    void func_objek();
    [[nodiscard]] const std::string& voice_path() const { return voice_path_; }
    [[nodiscard]] bool strip_open() const { return strip_.view() && strip_.open(); }

protected:
    bool build(CardValues values);

    // The lesson's content for the current category.
    [[nodiscard]] virtual int card_count() const = 0;
    [[nodiscard]] virtual std::string picture(int i) const = 0;
    // Empty for a silent card.
    [[nodiscard]] virtual std::string voice(int i) const = 0;
    // The scale card i's picture pops to, and how long the pop takes.
    [[nodiscard]] virtual float card_scale(int) const { return values_.picture_scale; }
    [[nodiscard]] virtual double pop_seconds(int) const { return 0.5; }
    // The picture a strip tile shows; the card's picture unless said.
    [[nodiscard]] virtual std::string tile_picture(int i) const { return picture(i); }
    // Whether this category has a strip (the strip toggle shows only then).
    [[nodiscard]] virtual bool has_strip() const { return values_.strip; }
    // For a sprite picture: puts card i on it.
    virtual void show_sprite(engine::Sprite*, int) {}
    // Labels and extras on the frame, built after the picture.
    virtual void add_to_card(engine::Sprite*) {}
    // What a lesson adds to showing a card, before its voice.
    virtual void on_shown(int) {}
    // A tap on the picture that shows the card again, before it does.
    virtual void on_picture_tap() {}
    // Before the scene changes on leaving (a sheet cache emptied, say).
    virtual void before_leave() {}

    void toggle_autoplay();
    void toggle_strip();
    void leave();

    [[nodiscard]] const CardValues& values() const { return values_; }
    engine::Sprite* frame_ = nullptr;
    engine::Button* picture_button_ = nullptr;
    engine::Sprite* picture_sprite_ = nullptr;
    engine::Button* previous_ = nullptr;
    engine::Button* next_ = nullptr;
    engine::Button* autoplay_ = nullptr;
    engine::Button* strip_toggle_ = nullptr;
    Strip strip_;

private:
    void build_picture(float fw, float fh);
    void build_turns(float fw);
    void turn(int delta);
    void click_turn(int delta);
    void tap_picture();
    void touch_ended(engine::Vec2 at);

    CardValues values_;
    std::string voice_path_;
    engine::Vec2 touch_began_;
};

}  // namespace kit
