// The step guides of the call to prayer, the prayers and ablution: their frame (a text panel
// with a green title band, a picture box and the buttons under it), the data files of their
// texts, the posture and ablution pictures, and every clip.
//
// The frame: the panel is 760 x 580 and hangs 235 left of centre, the box 440 x 440 hangs 370
// right of it; at 16:9 and 20:9 both fit side by side with the buttons 60 below the box. The
// title sits at (332, 530) of the panel, the text view from 100 below its top to 95 above its
// bottom, the three text buttons on its bottom band.
//
// Clips: what is said in Arabic comes from phonemes of our reading; what is Quran (Al-Fatihah
// and the short surah of the prayer) is spoken as its Indonesian meaning, since no machine
// recites the Quran. Explanations are Indonesian.
#include <cmath>
#include <string>

#include "catalog/guides.hpp"
#include "packer/kit/audio.hpp"
#include "packer/kit/drawing.hpp"
#include "packer/kit/fonts.hpp"
#include "packer/kit/palette.hpp"
#include "packer/kit/quran.hpp"
#include "packer/kit/sheet.hpp"
#include "packer/kit/ui.hpp"
#include "packer/recipes/islamic_look.hpp"

namespace {

using namespace pack;

const std::string ui = "multi_tombol/ui_mengaji/";
constexpr int kBarW = 760, kBarH = 612, kBox = 440;

// ---- Texts -------------------------------------------------------------------------------

// The Arabic of a whole surah, its verses unchanged, each closed by its number.
std::string surah_arabic(int number) {
    static const char* digits[] = {"٠", "١", "٢", "٣", "٤", "٥", "٦", "٧", "٨", "٩"};
    std::string out;
    const Surah& s = surah(number);
    for (size_t v = 0; v < s.verses.size(); ++v) {
        if (v) out += " ";
        out += s.verses[v].arabic;
        std::string n;
        for (char c : std::to_string(v + 1)) n += digits[c - '0'];
        out += " ﴿" + n + "﴾";
    }
    return out;
}

std::string surah_meaning(int number) {
    std::string out;
    for (const Verse& v : surah(number).verses) out += (out.empty() ? "" : " ") + v.translation;
    return out;
}

std::string arabic_of(const catalog::Recitation& r) {
    return r.surah ? surah_arabic(r.surah) : std::string(r.arabic);
}
std::string meaning_of(const catalog::Recitation& r) {
    return r.surah ? surah_meaning(r.surah) : std::string(r.meaning);
}

std::string element(const std::string& name, const catalog::Recitation& r) {
    return "  <" + name + " arab=\"" + xml_escaped(arabic_of(r)) + "\" latin=\"" +
           xml_escaped(r.reading) + "\" arti=\"" + xml_escaped(meaning_of(r)) + "\" sumber=\"" +
           xml_escaped(r.source) + "\"/>\n";
}

Make data_file(const std::string& root, const std::string& body, const std::vector<int>& surahs) {
    Make m = text_file("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + root + ">\n" + body +
                       "</" + root + ">\n");
    for (int s : surahs) m.sources.push_back(surah_source(s));
    return m;
}

// A recitation's clip: Arabic from phonemes, or the meaning where it is Quran.
Make recited(const catalog::Recitation& r) {
    if (r.phonemes.empty()) return speech(meaning_of(r), Language::indonesian);
    return speech_phonemes(std::string(r.phonemes), Language::arabic);
}

void data_and_clips(Pack& pack) {
    std::string adzan;
    for (size_t n = 0; n < catalog::adzan_lines.size(); ++n)
        adzan += element("adzan_" + std::to_string(n), catalog::adzan_lines[n]);
    pack.add("xml_data/adzan.xml", data_file("adzan", adzan, {}));
    for (size_t n = 0; n < 15; ++n)
        pack.add("sfx/voice/adzan/adzan/" + std::to_string(n) + ".mp3",
                 recited(catalog::adzan_lines[n]));
    const auto& iqomah = catalog::adzan_texts[2];
    for (size_t k = 0; k < iqomah.lines.size(); ++k)
        pack.add("sfx/voice/adzan/iqomah/" + std::to_string(k) + ".mp3",
                 recited(catalog::adzan_lines[static_cast<size_t>(iqomah.lines[k])]));

    std::string shalat;
    std::vector<int> surahs;
    for (const auto& k : catalog::prayer_step_kinds) {
        shalat += element(std::string(k.id), k.text);
        if (k.text.surah) surahs.push_back(k.text.surah);
        pack.add("sfx/voice/sholat/" + std::string(k.id) + ".mp3", recited(k.text));
    }
    pack.add("xml_data/shalat.xml", data_file("shalat", shalat, surahs));
    for (const auto& e : catalog::prayer_explanations)
        pack.add("sfx/voice/sholat/narasi/" + std::string(e.name) + ".mp3",
                 speech(std::string(e.text), Language::indonesian));

    std::string wudhu;
    for (size_t i = 0; i < catalog::ablution_steps.size(); ++i) {
        const auto& s = catalog::ablution_steps[i];
        wudhu += element("wudhu_" + std::to_string(i), s.text);
        pack.add("sfx/voice/wudhu/narasi/" + std::to_string(i) + ".mp3",
                 speech(std::string(s.explanation), Language::indonesian));
        if (!s.recited_clip.empty())
            pack.add("sfx/voice/wudhu/" + std::string(s.recited_clip) + ".mp3", recited(s.text));
    }
    pack.add("xml_data/wudhu.xml", data_file("wudhu", wudhu, {}));
}

// ---- The frame ---------------------------------------------------------------------------

// A text-choice button: what it shows, plain or chosen.
Make choice_button(const std::string& icon, const std::string& word, const std::string& font,
                   bool chosen) {
    Drawing d(210, 88);
    d.tile({0, 0, 210, 82}, 38, chosen ? palette::sunny : palette::mengaji.lighter(0.6));
    if (!icon.empty()) d.icon(icon, {14, 12, 58, 58});
    d.text(word, lettering(font, 48, chosen ? palette::white : palette::mengaji, palette::ink, 5),
           icon.empty() ? Box{14, 4, 182, 74} : Box{76, 4, 124, 74});
    return d.make();
}

void frame(Pack& pack) {
    Drawing bar(kBarW, kBarH);
    // The face is 572 high; below it the lip.
    bar.tile({0, 0, kBarW, 572}, 40, palette::mengaji);
    bar.tile({14, 96, kBarW - 28, 440}, 28, palette::cream);
    pack.add(ui + "bar.png", bar.make());

    Drawing box(kBox, kBox);
    // The cream's middle stands 14 above the picture's: the scene sets its picture there.
    box.tile({0, 0, kBox, face_within(kBox)}, 48, palette::mengaji);
    box.tile({14, 14, kBox - 28, kBox - 57}, 38, palette::cream);
    pack.add(ui + "kotak2.png", box.make());

    reader_buttons(pack, ui, "b_auto_off.png", "b_auto_on.png");

    // A choice button's picture, and that of its chosen look: "b_arab.png", "b_arab_2.png".
    auto choice = [](const char* name, bool chosen) {
        return ui + name + (chosen ? "_2.png" : ".png");
    };
    for (bool chosen : {false, true}) {
        pack.add(choice("b_arab", chosen), choice_button("", "أ ب ت", "font/arab.ttf", chosen));
        pack.add(choice("b_latin", chosen), choice_button("", "A B C", "font/jnd.ttf", chosen));
        pack.add(choice("b_arti", chosen),
                 choice_button("noto:speech-balloon", "Arti", "font/jnd.ttf", chosen));
    }

    // The qunut switch: raised hands, with a tick or a cross.
    for (bool on : {true, false}) {
        Drawing d(190, 90);
        d.tile({0, 0, 190, 84}, 42, on ? palette::mengaji : Rgb{150, 160, 170});
        d.icon("noto:palms-up-together-medium-skin-tone", {18, 8, 68, 68});
        d.icon(on ? "noto:check-mark-button" : "noto:cross-mark", {104, 12, 60, 60});
        pack.add(ui + (on ? "b_qunut.png" : "b_qunut_off.png"), d.make());
    }
}

// ---- The call to prayer's chooser and pictures -------------------------------------------

// A chooser tile: its pictures on cream and its name on the green band below them. The top 40
// points are clear, so that at 4:3 the back button in the corner stands above the last tile.
Frame chooser_tile(int i, const std::vector<std::pair<std::string, Box>>& icons) {
    Frame f{"menu/" + std::to_string(i) + ".png",
            300,
            420,
            {svg_layer("islamic/tile_caption.svg", {0, 40, 300, 380})}};
    for (auto& [icon, box] : icons) f.layers.push_back(icon_layer(icon, box));
    f.text = std::string(catalog::adzan_texts[static_cast<size_t>(i)].title);
    f.text_style = lettering("font/fredoka.ttf", 44, palette::white, palette::ink, 5);
    f.text_box = {14, 322, 272, 66};
    return f;
}

void adzan_sheet(Pack& pack) {
    std::vector<Frame> frames;
    frames.push_back(chooser_tile(
        0, {{"noto:mosque", {40, 70, 220, 220}}, {"noto:loudspeaker", {165, 60, 100, 100}}}));
    frames.push_back(chooser_tile(
        1, {{"noto:sunrise", {40, 70, 220, 220}}, {"noto:mosque", {140, 170, 125, 125}}}));
    frames.push_back(
        chooser_tile(2, {{"noto:mosque", {40, 70, 220, 220}},
                         {"noto:people-holding-hands-medium-skin-tone", {110, 165, 150, 130}}}));
    frames.push_back(
        chooser_tile(3, {{"noto:palms-up-together-medium-skin-tone", {50, 90, 200, 200}},
                         {"noto:sparkles", {185, 60, 85, 85}}}));
    frames.push_back({"0.png",
                      600,
                      600,
                      {icon_layer("noto:mosque", {40, 60, 520, 520}),
                       icon_layer("noto:loudspeaker", {380, 20, 200, 200})}});
    frames.push_back({"1.png",
                      600,
                      600,
                      {icon_layer("noto:palms-up-together-medium-skin-tone", {60, 120, 480, 440}),
                       icon_layer("noto:mosque", {360, 20, 220, 220})}});
    sprite_sheet(pack, "adzan/sheet_adzan", std::move(frames));
}

}  // namespace

PACK_RECIPE(islamic_guides) {
    frame(pack);
    adzan_sheet(pack);
    data_and_clips(pack);
}
