// The verse readers: one surah as a scrolling list of cards, each with the verse in Arabic, its
// reading and its meaning. The Juz Amma reader also plays each verse, on a tap or one after
// another with each verse scrolled to the top; the Quran reader shows the texts only.
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "catalog/juz_amma.hpp"
#include "engine/audio.hpp"
#include "engine/label.hpp"
#include "engine/log.hpp"
#include "engine/scroll_view.hpp"
#include "engine/stage.hpp"
#include "islamic/readers.hpp"
#include "kit/xml.hpp"
#include "shell/ads.hpp"
#include "shell/buttons.hpp"
#include "shell/globals.hpp"
#include "shell/host.hpp"
#include "shell/navigation.hpp"
#include "shell/scene.hpp"

namespace islamic {

VerseFile read_verse_file(std::string_view path, bool with_setting) {
    VerseFile out;
    kit::XmlDocument doc = kit::XmlDocument::open(path);
    kit::XmlElement root = doc.root();
    if (with_setting) out.title = root.child("setting").attribute("nama");
    // The file's own verses decide the count: "total_ayat" may be wrong, and then it is not
    // believed (the number is read only to be reported).
    for (int v = 0;; ++v) {
        kit::XmlElement e = root.child("ke_" + std::to_string(v));
        if (!e.exists()) break;
        out.verses.push_back({e.attribute("arab"), e.attribute("latin"), e.attribute("arti_ind")});
    }
    return out;
}

}  // namespace islamic

namespace {

using namespace engine;
using namespace std::chrono_literals;
using shell::SceneId;

enum class Kind { juz_amma, quran };

constexpr Color kBackdrop{232, 243, 255, 255};
constexpr Color kRed{255, 0, 0, 255};
constexpr int kCardsPerFrame = 12;

class Reader : public engine::Layer {
public:
    explicit Reader(Kind kind) : kind_(kind) {}

    bool init() {
        const bool juz = kind_ == Kind::juz_amma;
        const std::string dir = juz ? "juz_amma/belajar/" : "quran/belajar/";
        surah_ = juz ? varezozu::Globals::select_menu_ja_belajar
                     : varezozu::Globals::select_menu_belajar;
        Rect v = visible_area();

        auto backdrop = add(ColorLayer::create(kBackdrop));
        auto bg = Sprite::create("hp/bg.png");
        bg->set_position(v.centre());
        backdrop->add(bg);

        auto panel = add(Sprite::create(dir + "panel.png"), 2);
        panel->place({v.centre().x, v.top()}, anchor::top);
        auto back =
            add(shell::make_button("multi_tombol/quran/b_back.png", [this] { leave(); }), 3);
        back->place({v.right() - 10, v.top() - 3}, anchor::top_right);
        if (juz) {
            auto_ = add(shell::make_button(dir + "b_auto_0.png", [this] { toggle_auto(); }), 3);
            auto_->place({v.left() + 10, v.top() - 3}, anchor::top_left);
        }

        title_ = panel->add(Label::create("", "font/jnd.ttf", 45));
        title_->set_text_color(Color::white());
        title_->set_box({900, 0}, HAlign::centre);
        title_->set_position(panel->content_size().centre());

        islamic::VerseFile file;
        if (juz) {
            const auto& table = catalog::juz_amma_surahs;
            const bool known = surah_ >= 0 && surah_ < static_cast<int>(table.size());
            file = islamic::read_verse_file(
                "xml_data/juz_amma/" + std::to_string(surah_) + "/data.xml", false);
            file.title = known ? std::string(table[static_cast<size_t>(surah_)].title) : "";
        } else {
            file = islamic::read_verse_file("quran/data/" + std::to_string(surah_) + "/data.xml",
                                            true);
        }
        title_->set_text(file.title);

        // The list fills the visible area below the panel: where the screen's edges lie inside
        // the design area (4:3 at the sides, 20:9 above and below), a list as large as the
        // design would cut its cards off at the sides or end its scroll below the screen.
        const float list_height = v.size.height - panel->height();
        auto list = ScrollView::create({v.size.width, list_height});
        list->set_bounce(true);
        list->set_clipping(true);
        list->set_swallow_touches(false);
        list->place({v.centre().x, panel->position().y - panel->height()}, anchor::top);
        list_ = add(list, 1);
        start_cards(std::move(file), dir, v.size.width - 80);

        shell::on_any_key_released(this, [this] { leave(); });
        shell::start_ad_ticker(this);
        hide_adsBanner();
        return true;
    }

private:
    struct Card {
        Sprite* card;
        Label *arabic, *latin, *meaning;
        Button* sound;
    };

    // The cards that fill the first screens are made at once, the rest a few a frame after,
    // below them: a long surah opens at once and is whole before the child has scrolled far.
    void start_cards(islamic::VerseFile file, std::string dir, float width) {
        verses_ = std::move(file.verses);
        dir_ = std::move(dir);
        width_ = width;
        column_ = list_->content()->add(Node::create());
        // The short surahs are played verse by verse, so each of their cards is there at once.
        const bool all = kind_ == Kind::juz_amma;
        while (built_ < verses_.size() && (all || built_ < 4 || total_ < 2 * list_->height()))
            add_card();
        lay_out();
        list_->jump_to_percent_vertical(0);
        if (built_ < verses_.size())
            column_->on_update([this](float) {
                for (int n = 0; n < kCardsPerFrame && built_ < verses_.size(); ++n) add_card();
                lay_out();
                if (built_ == verses_.size()) column_->stop_update();
            });
    }

    void add_card() {
        const auto& verse = verses_[built_];
        Card c{};
        auto card = Sprite::create(dir_ + "bar.png");
        card->set_slices(60, 60, 60, 60);
        card->set_anchor(anchor::top);
        c.card = column_->add(card);
        // Styles first and the text last: each change measures the text again.
        c.arabic =
            card_label(c.card, "font/arab.ttf", 70, Color::black(), width_ - 100, verse.arabic);
        c.latin =
            card_label(c.card, "font/jnd.ttf", 40, Color{0, 0, 255, 255}, width_ - 60, verse.latin);
        c.meaning = card_label(c.card, "font/jnd.ttf", 40, Color{153, 0, 204, 255}, width_ - 60,
                               verse.meaning);
        if (kind_ == Kind::juz_amma) {
            const int n = static_cast<int>(built_);
            c.sound =
                c.card->add(shell::make_button(dir_ + "b_sound.png", [this, n] { play_verse(n); }));
            c.sound->place({10, 0}, anchor::top_left);
            c.sound->set_visible(!auto_mode_);
        }
        const float h = c.arabic->height() + c.latin->height() + c.meaning->height() + 200;
        c.card->set_content_size({width_, h});
        // Within the card, from its top: 20 above the Arabic, 50 between the texts.
        c.arabic->set_position(width_ - 20, h - 20);
        c.latin->set_position(width_ - 20, c.arabic->position().y - c.arabic->height() - 50);
        c.meaning->set_position(width_ - 20, c.latin->position().y - c.latin->height() - 50);
        if (c.sound) c.sound->set_position(10, h - 10);
        // Cards hang from the column's top, 30 apart.
        c.card->set_position(0, -(total_ + 30.0f * static_cast<float>(built_)));
        total_ += h;
        cards_.push_back(c);
        ++built_;
    }

    // The list holds the cards made so far; its top stays where the child sees it.
    void lay_out() {
        Node* inner = list_->content();
        const float count = static_cast<float>(cards_.size());
        inner->set_content_size({list_->width(), total_ + 10 + count * 30 + 200});
        column_->set_position(inner->width() / 2, inner->height() - 10);
    }

    // A card's top in the list's own coordinates.
    float card_top(const Card& c) const { return column_->position().y + c.card->position().y; }

    static Label* card_label(Node* card, const std::string& font, float size, Color colour,
                             float width, const std::string& text) {
        auto l = Label::create("", font, size);
        l->set_anchor(anchor::top_right);
        l->set_text_color(colour);
        l->set_box({width, 0}, HAlign::right);
        l->set_text(text);
        return card->add(l);
    }

    // Only the verse that was red and the one that becomes red change colour.
    void highlight(int v) {
        if (red_ >= 0 && red_ < static_cast<int>(cards_.size()))
            cards_[static_cast<size_t>(red_)].arabic->set_text_color(Color::black());
        red_ = v;
        cards_[static_cast<size_t>(v)].arabic->set_text_color(kRed);
    }

    std::string clip(int v) const {
        return "sfx/voice/juz_amma/" + std::to_string(surah_) + "/" + std::to_string(v) + ".mp3";
    }

    void play_verse(int v) {
        sound().stop_all();
        sound().play(clip(v), false, 1.0f);
        highlight(v);
        current_ = v;
    }

    void toggle_auto() {
        auto_mode_ = !auto_mode_;
        auto_->set_picture(auto_mode_ ? "juz_amma/belajar/b_auto_1.png"
                                      : "juz_amma/belajar/b_auto_0.png");
        for (Card& c : cards_) c.sound->set_visible(!auto_mode_);  // and the cards yet to come
        if (!auto_mode_) return;  // the verse that plays goes on to its end
        current_ = 0;
        play_audiozz();
    }

    void play_audiozz() {
        if (cards_.empty()) return;
        const Card& c = cards_[static_cast<size_t>(current_)];
        // The card's top at the top of the view, as far as the list goes.
        const float content = list_->content()->height(), view = list_->height();
        const float percent = content > view ? (content - card_top(c)) / (content - view) * 100 : 0;
        list_->stop_scrolling();
        list_->jump_to_percent_vertical(std::min(percent, 100.0f));
        sound().stop_all();
        int id = sound().play(clip(current_), false, 1.0f);
        highlight(current_);
        if (id == invalid_sound) return;
        sound().on_finish(id, Weak<Ref>(this), [this] {
            log("audio stop");
            current_ = current_ + 1 >= static_cast<int>(cards_.size()) ? 0 : current_ + 1;
            if (auto_mode_) play_audiozz();
        });
    }

    void leave() {
        if (kind_ == Kind::juz_amma) sound().stop_all();
        SceneId picker = kind_ == Kind::juz_amma ? SceneId::menu_ja : SceneId::menu_quran;
        shell::leave_through_ad_gate(this, picker, Transition::fade(0.5s));
    }

    Kind kind_;
    int surah_ = 0;
    int current_ = 0;
    int red_ = -1;
    bool auto_mode_ = false;
    Label* title_ = nullptr;
    Button* auto_ = nullptr;
    ScrollView* list_ = nullptr;
    std::vector<Card> cards_;
    std::vector<islamic::VerseTexts> verses_;
    size_t built_ = 0;
    float total_ = 0, width_ = 0;
    std::string dir_;
    Node* column_ = nullptr;
};

class JuzAmma : public Reader {
public:
    JuzAmma() : Reader(Kind::juz_amma) {}
};
class Quran : public Reader {
public:
    Quran() : Reader(Kind::quran) {}
};

}  // namespace

namespace juz_amma {
Ptr<Scene> createScene() { return shell::make_layer_scene<JuzAmma>("juz_amma"); }
}  // namespace juz_amma

namespace quran {
Ptr<Scene> createScene() { return shell::make_layer_scene<Quran>("quran"); }
}  // namespace quran
