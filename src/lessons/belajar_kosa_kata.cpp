// English word lists: twenty topics of words, each word shown with its Indonesian meaning on
// the card frame, text only. Two arrows on the title bar turn topics; previous and next beside
// the frame turn words. Both wrap at either end, and a new topic starts at its first word.
#include <string>
#include <vector>

#include "catalog/word_lists.hpp"
#include "engine/audio.hpp"
#include "engine/label.hpp"
#include "engine/sprite.hpp"
#include "engine/stage.hpp"
#include "kit/card_frame.hpp"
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

constexpr int kSmallTitleTopic = 18;  // its title is too long for the large lettering
constexpr Color kEnglishColour{242, 15, 58, 225}, kMeaningColour{255, 108, 0, 225};

int word_count(int topic) { return static_cast<int>(catalog::word_topic(topic).words.size()); }

}  // namespace

class belajar_kosa_kata : public Layer {
public:
    static Ptr<Scene> createScene() {
        return shell::make_layer_scene<belajar_kosa_kata>("belajar_kosa_kata");
    }

    int topic = 0;
    int word = 0;

    bool init() {
        const Rect v = visible_area();
        auto bg = Sprite::create("lagu_anak/bg/1.png");
        bg->set_position(v.centre());
        add(bg);
        add(shell::back_button([this] { leave(); }));
        build_card();
        build_title_bar(v);
        func_objek();
        shell::start_ad_ticker(this);
        shell::on_any_key_released(this, [this] { leave(); });
        return true;
    }

    // Shows the current topic's title and its current word, wrapping the word first; the
    // topic's data file is read when the topic is not the one already loaded.
    void func_objek() {
        const int count = word_count(topic);
        if (word < 0) word = count - 1;
        if (word >= count) word = 0;
        if (topic != loaded_) load(topic);
        const bool small = topic == kSmallTitleTopic;
        title_large_->set_visible(!small);
        title_small_->set_visible(small);
        (small ? title_small_ : title_large_)->set_text(title_);
        english_->set_text(texts_[word][0]);
        meaning_->set_text(texts_[word][1]);
    }

    // How many times a topic's data file has been read since the scene opened.
    [[nodiscard]] int loads() const { return loads_; }

private:
    static std::string data_path(int topic) {
        return "b_inggris/belajar/15/" + std::to_string(topic) + "/data.xml";
    }

    void load(int t) {
        const auto doc = kit::XmlDocument::open(data_path(t));
        title_ = doc.ok() ? doc.root().child("setting").attribute("Judul") : std::string();
        texts_ = card_texts(doc, word_count(t), {"inggris", "arti_ind"});
        loaded_ = t;
        ++loads_;
    }

    void build_card() {
        frame_ = kit::add_card_frame(this, 5);
        const float fw = frame_->width(), fh = frame_->height();
        auto english = Label::create("", "font/jnd.ttf", 68);
        english->set_text_color(kEnglishColour);
        english->set_box({fw - 60, 0});
        english->set_position(fw / 2, fh / 2 + 70);
        english_ = frame_->add(english);
        auto meaning = Label::create("", "font/jnd.ttf", 62);
        meaning->set_text_color(kMeaningColour);
        meaning->set_box({fw - 60, 0});
        meaning->set_position(fw / 2, fh / 2 - 70);
        meaning_ = frame_->add(meaning);
        kit::add_turns(frame_, 20, [this](int delta) {
            word += delta;
            func_objek();
        });
    }

    void build_title_bar(Rect v) {
        auto bar = Sprite::create("b_inggris/belajar/bar-teks.png");
        bar->place({v.centre().x, v.top() - 20}, anchor::top);
        Sprite* b = add(bar);
        const float bw = b->width(), bh = b->height();
        for (auto [label, size] :
             {std::pair{&title_large_, 40.0f}, std::pair{&title_small_, 28.0f}}) {
            auto l = Label::create("", "font/jnd.ttf", size);
            l->set_text_color({0, 0, 0, 255});
            l->set_box({bw - 10, 0});
            l->set_position(bw / 2, bh / 2);
            *label = b->add(l);
        }
        auto previous =
            shell::make_button("b_inggris/belajar/prev_above.png", [this] { turn_topic(-1); });
        previous->place({-10, bh / 2}, anchor::right);
        previous->set_scale(0.9f);
        b->add(previous);
        auto next =
            shell::make_button("b_inggris/belajar/next_above.png", [this] { turn_topic(+1); });
        next->place({bw + 10, bh / 2}, anchor::left);
        next->set_scale(0.9f);
        b->add(next);
    }

    void turn_topic(int delta) {
        sound().stop_all();
        shell::play_click();
        word = 0;
        topic = (topic + delta + catalog::word_list_topics) % catalog::word_list_topics;
        func_objek();
    }

    void leave() {
        sound().stop_all();
        shell::leave_through_ad_gate(this, shell::SceneId::menu_bahasa_inggris,
                                     Transition::fade(0.5s));
    }

    std::string title_;
    std::vector<std::vector<std::string>> texts_;  // english, meaning
    int loaded_ = -1;
    int loads_ = 0;
    Sprite* frame_ = nullptr;
    Label *english_ = nullptr, *meaning_ = nullptr;
    Label *title_large_ = nullptr, *title_small_ = nullptr;
};

Ptr<Scene> create_belajar_kosa_kata() { return belajar_kosa_kata::createScene(); }

}  // namespace lessons
