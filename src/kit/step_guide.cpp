#include "kit/step_guide.hpp"

#include <algorithm>
#include <string>

#include "engine/audio.hpp"
#include "engine/files.hpp"
#include "engine/log.hpp"
#include "engine/stage.hpp"
#include "kit/screen_shape.hpp"
#include "kit/xml.hpp"
#include "shell/ads.hpp"
#include "shell/buttons.hpp"

namespace kit {

using namespace engine;

namespace {
const std::string ui = "multi_tombol/ui_mengaji/";
const char* const mode_names[3] = {"b_arab", "b_latin", "b_arti"};
constexpr float kTitleSize = 40, kTitleSmallest = 26, kTitleLine = 50;
}  // namespace

StepTexts load_step_texts(std::string_view file, std::span<const std::string> names,
                          bool log_arabic) {
    StepTexts out;
    // One read and one parse for the whole guide; each entry still says whether it was found.
    auto text = files().read(file);
    XmlDocument doc = text ? XmlDocument::parse(*text) : XmlDocument{};
    XmlElement root = doc.root();
    for (const std::string& name : names) {
        XmlElement e = root.child(name);
        out.arab.push_back(e.attribute("arab"));
        out.latin.push_back(e.attribute("latin"));
        out.arti.push_back(e.attribute("arti"));
        log(doc.ok() ? "xml_succes_opened" : "xml_failed_opened");
        if (doc.ok() && log_arabic) log("%s", out.arab.back().c_str());
    }
    return out;
}

void StepGuide::build(Node* layer, Options options, Hooks hooks) {
    layer_ = layer;
    options_ = std::move(options);
    hooks_ = std::move(hooks);
    Rect v = visible_area();

    auto bg = Sprite::create("hp/bg.png");
    bg->set_position(v.centre());
    layer->add(bg);
    content = layer->add(Node::create());

    back_button = layer->add(shell::back_button([this] { leave(); }, 10), 999);

    // The guide hangs from the top edge; on a screen taller than 16:9 (4:3) it keeps the
    // distance from the bottom edge that it has at 16:9, so that it stands nearer the middle
    // instead of leaving the lower half empty.
    const float top = v.top() - std::max(0.0f, height_beyond_sixteen_nine());
    bar = content->add(Sprite::create(ui + "bar.png"));
    bar->place({v.centre().x - 235, top - 20}, anchor::top);
    box = content->add(Sprite::create(ui + "kotak2.png"));
    box->place({v.centre().x + 370, top - 100}, anchor::top);
    // At 4:3 the back button in the corner would cover the box's top right corner: there the
    // box hangs below the button.
    const Rect back_box = back_button->bounding_box();
    if (box->bounding_box().intersects(back_box))
        box->place({box->position().x, back_box.bottom() - 10}, anchor::top);
    const float bw = box->width(), pw = bar->width(), ph = bar->height();

    auto_button =
        box->add(shell::make_button(ui + "b_auto_off.png", [this] { toggle_autoplay(); }));
    auto_button->set_position(bw / 2, -60);
    next_button = box->add(shell::make_button(ui + "b_next.png", [this] { next(); }));
    next_button->set_position(bw / 2 + 160, -60);
    prev_button = box->add(shell::make_button(ui + "b_prev.png", [this] { previous(); }));
    prev_button->set_position(bw / 2 - 160, -60);
    prev_button->set_visible(false);

    if (options_.text_choice) {
        for (int m = 0; m < 3; ++m) {
            std::string picture = ui + mode_names[m] + (m == 0 ? "_2.png" : ".png");
            auto b = shell::make_button(picture, [this, m] { choose(static_cast<TextMode>(m)); });
            // On the bar's foot, above its lip.
            b->place({pw / 2 + 260.0f * static_cast<float>(m - 1), 37}, anchor::bottom);
            mode_buttons[m] = bar->add(b);
        }
    }
    replay_button =
        bar->add(shell::make_button("multi_tombol/b_voice.png", [this] { func_objek(); }));
    replay_button->place({pw - 5, ph - 5}, anchor::top_right);

    auto t = Label::create("Membaca Niat", "font/jnd.ttf", kTitleSize);
    t->set_text_color(Color::white());
    t->set_line_height(kTitleLine);
    t->set_box({600, 0}, HAlign::centre);
    t->set_position(332, 562);
    title = bar->add(t);

    // The text starts under the replay button in the bar's top-right corner, where a line of
    // Arabic (set against the right edge) would otherwise scroll beneath it.
    const float view_top = std::max(100.0f, replay_button->height() + 15);
    const float view_height = ph - (options_.text_choice ? 227.0f : 137.0f) - (view_top - 100);
    auto sv = ScrollView::create({pw, view_height});
    sv->set_bounce(true);
    sv->set_clipping(true);
    sv->set_swallow_touches(false);
    sv->place({bar->position().x, bar->position().y - view_top}, anchor::top);
    view = content->add(sv);

    auto make_label = [&](const std::string& font, float size, bool arabic) {
        auto l = Label::create("", font, size);
        l->set_text_color(Color::black());
        if (arabic) {
            // Arabic reads from the right: the lines stand against the right edge.
            l->set_box({pw - 72, 0}, HAlign::right);
            l->place({pw - 36, view_height - 20}, anchor::top_right);
        } else {
            l->set_line_height(60);
            l->set_box({pw - 72, 0}, HAlign::left);
            l->place({36, view_height - 20}, anchor::top_left);
        }
        labels.push_back(view->content()->add(l));
    };
    make_label(options_.arabic_font, options_.arabic_size, true);
    if (options_.label_per_mode) {
        make_label(options_.latin_font, options_.latin_size, false);
        make_label(options_.latin_font, options_.latin_size, false);
        labels[1]->set_visible(false);
        labels[2]->set_visible(false);
    }

    picture = box->add(Sprite::create());
    // On the middle of the box's cream, which stands 14 above the picture's, over its lip.
    picture->set_position(box->content_size().centre() + Vec2{0, 14});

    shell::on_any_key_released(layer, [this] { leave(); });
}

void StepGuide::leave() {
    layer_->stop_all_actions();
    sound().stop_all();
    hooks_.back();
}

Label* StepGuide::shown_label() const {
    for (Label* l : labels)
        if (l->visible()) return l;
    return labels.front();
}

void StepGuide::set_moving_buttons(bool shown) {
    next_button->set_visible(shown);
    prev_button->set_visible(shown);
    replay_button->set_visible(shown);
}

void StepGuide::func_objek() {
    phase = 0;
    set_moving_buttons(!autoplay);
    const int count = hooks_.count();
    if (index < 1) {
        index = 0;
        prev_button->set_visible(false);
        next_button->set_visible(true);
    } else if (index >= count - 1) {
        index = count - 1;
        next_button->set_visible(false);
        prev_button->set_visible(true);
    }
    if (autoplay) set_moving_buttons(false);
    music().stop();
    music().stop_all_effects();
    log("sssss %f", static_cast<double>(view->content()->position().y));
    hooks_.show(index);
    fit_title();
    fit_text();
    play_audiozz();
}

void StepGuide::fit_title() {
    // One line within the panel's green band: a long caption is set smaller rather than
    // wrapping out of the band onto the text.
    for (float size = kTitleSize; size >= kTitleSmallest; size -= 2) {
        title->set_font("font/jnd.ttf", size);
        if (title->height() < 2 * kTitleLine) break;  // one line
    }
}

void StepGuide::fit_text() {
    Label* l = shown_label();
    Node* inner = view->content();
    inner->set_content_size({view->width(), l->height() + 100});
    Vec2 at = l->position();
    l->set_position(at.x, inner->height() - 20);
    view->jump_to_percent_vertical(0);
}

void StepGuide::clip_ended(bool second_clip, int next_entry) {
    if (phase == 0 && second_clip) {
        phase = 1;
        play_audiozz();
        return;
    }
    phase = 0;
    if (!autoplay) return;
    index = next_entry >= hooks_.count() ? 0 : next_entry;
    func_objek();
}

void StepGuide::play_audiozz() {
    audio_id = invalid_sound;
    std::string path = hooks_.clip(index, phase);
    sound().stop_all();
    audio_id = sound().play(path, false, 1.0f);
    if (audio_id == invalid_sound) return;
    const int id = audio_id;
    sound().on_finish(id, Weak<Ref>(layer_), [this, id] {
        log("audio stop");
        hooks_.finished();
        // The hook may have started the next clip; its id stands.
        if (audio_id == id) audio_id = invalid_sound;
    });
}

void StepGuide::next() {
    ++index;
    func_objek();
}

void StepGuide::previous() {
    --index;
    func_objek();
}

void StepGuide::toggle_autoplay() {
    // Any use of the switch ends the ad ticker for the rest of the visit.
    layer_->stop_all_actions();
    if (autoplay) {
        auto_button->set_picture(ui + "b_auto_off.png");
        set_moving_buttons(true);
        autoplay = false;
    } else {
        auto_button->set_picture(ui + "b_auto_on.png");
        set_moving_buttons(false);
        autoplay = true;
        func_objek();
    }
}

void StepGuide::choose(TextMode m) {
    mode = m;
    for (int i = 0; i < 3; ++i)
        mode_buttons[i]->set_picture(ui + mode_names[i] +
                                     (i == static_cast<int>(m) ? "_2.png" : ".png"));
    hooks_.mode_changed();
}

}  // namespace kit
