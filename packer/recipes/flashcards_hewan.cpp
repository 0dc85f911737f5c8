// The animal cards: 93 pictures, name pictures and spoken names, snail past them for the
// scenes that borrow it, the sound button and fourteen animal sounds.
#include <array>
#include <string>

#include "catalog/flashcards.hpp"
#include "packer/kit/audio.hpp"
#include "packer/kit/card.hpp"
#include "packer/kit/ui.hpp"

namespace {

using namespace pack;

// No size is passed, so card_drawing falls back on its own default, as the bare card_icon calls in
// the list below do. The folder is wrapped in std::string because two char pointers cannot be
// joined with +; "kadal.svg" becomes "flashcards/hewan/kadal.svg".
Make own(const char* name) { return card_drawing(std::string("flashcards/hewan/") + name); }

// By index, as the catalog names them.
std::vector<Make> pictures() {
    // An entry's position is its identity: it becomes the picture's file name and must match the
    // name at the same place in the catalog. The list counts from 0, so the rooster is 9 and the
    // snail, the last, is 93. An entry inserted or removed midway shifts every later one and also
    // parts the pictures from the fixed numbers in animal_sound.
    return {
        own("burung_unta.svg"),
        card_icon("noto:ewe"),
        card_icon("noto:flamingo"),
        card_icon("noto:elephant"),
        own("iguana.svg"),
        card_icon("noto:scorpion"),
        card_icon("noto:giraffe"),
        card_icon("noto:water-buffalo"),
        card_icon("noto:turkey"),
        card_icon("noto:rooster"),
        card_icon("noto:duck"),
        card_icon("noto:goose"),
        card_icon("noto:pig"),
        card_icon("noto:dog"),
        card_icon("noto:cat"),
        card_icon("noto:rhinoceros"),
        card_icon("noto:ox"),
        own("kadal.svg"),
        card_icon("noto:snake"),
        own("bangau.svg"),
        card_icon("noto:bear"),
        card_icon("noto:kangaroo"),
        card_icon("noto:camel"),
        own("cicak.svg"),
        own("ayam_betina.svg"),
        card_icon("noto:tiger"),
        card_icon("noto:rabbit"),
        card_icon("twemoji:donkey"),  // standing; the other sets' donkeys kick
        card_icon("noto:bug"),
        card_icon("noto:ant"),
        card_icon("noto:zebra"),
        card_icon("noto:horse"),
        card_icon("noto:rat"),
        card_icon("noto:cow"),
        own("serigala.svg"),
        card_icon("noto:chipmunk"),
        card_icon("noto:raccoon"),
        card_icon("noto:deer"),
        card_icon("noto:fox"),
        card_icon("noto:monkey"),
        card_icon("noto:panda"),
        card_icon("noto:koala"),
        own("komodo.svg"),
        card_icon("noto:cockroach"),
        own("bunglon.svg"),
        own("kaki_seribu.svg"),
        card_icon("noto:hedgehog"),
        card_icon("noto:gorilla"),
        own("hamster.svg"),
        card_icon("noto:lion"),
        card_icon("noto:goat"),
        card_icon("noto:penguin"),
        card_icon("noto:seal"),
        card_icon("noto:shark"),
        own("kuda_laut.svg"),
        card_icon("noto:shrimp"),
        own("ikan_pari.svg"),
        card_icon("emojione:tropical-fish"),
        own("cumi_cumi.svg"),
        card_icon("noto:lobster"),
        own("dugong.svg"),
        card_icon("noto:fish"),
        own("bintang_laut.svg"),
        card_icon("noto:dolphin"),
        card_icon("twemoji:seal"),
        card_icon("noto:jellyfish"),
        card_icon("noto:whale"),
        card_icon("noto:oyster"),
        own("walrus.svg"),
        card_icon("noto:crab"),
        card_icon("noto:octopus"),
        own("merpati.svg"),
        own("kakak_tua.svg"),
        own("burung_pelatuk.svg"),
        own("gagak.svg"),
        tinted_icon("noto:cricket", hue::leaf, 0.7),  // a green grasshopper
        card_icon("noto:mosquito"),
        card_icon("noto:lady-beetle"),
        card_icon("noto:beetle"),
        card_icon("noto:honeybee"),
        card_icon("noto:bat"),
        card_icon("noto:eagle"),
        card_icon("noto:butterfly"),
        card_icon("noto:owl"),
        own("burung_walet.svg"),
        own("kunang_kunang.svg"),
        card_icon("noto:fly"),
        own("capung.svg"),
        card_icon("noto:crocodile"),
        own("penyu.svg"),
        card_icon("noto:turtle"),
        card_icon("noto:frog"),
        card_icon("noto:hippopotamus"),
        card_icon("noto:snail"),
    };
}

// Ends in a slash because tuxpaint() appends the file straight to it, so the paths given there
// start without one.
constexpr const char* stamps = "/usr/share/tuxpaint/stamps/";
// Pairs the full path of a stamp's sound with the Debian package that installs it, so a recording
// names both where it lies and where it comes from.
const Source tuxpaint(const char* file) {
    return {std::string(stamps) + file, "deb:tuxpaint-stamps-default"};
}

// The animal sounds by index: recordings where the package has one, else synthesised.
Make animal_sound(int i) {
    // The case numbers are positions in pictures(): 1 is the ewe, 18 the snake, 81 the eagle.
    // Nothing ties the two together at compile time, so a reordered list would give animals each
    // other's voices without an error.
    switch (i) {
        case 1:
            return recording(tuxpaint("animals/mammals/bovines/sheep.ogg"));
        case 3:
            return recording(tuxpaint("animals/mammals/elephant.ogg"));
        case 9:
            return recording(tuxpaint("animals/birds/rooster.ogg"));
        // Card 11 shows the goose, and the gander's call serves for it.
        case 11:
            return recording(tuxpaint("animals/birds/gander.ogg"));
        case 12:
            return recording(tuxpaint("animals/mammals/pig.ogg"));
        case 14:
            // The cat's call is filed among the seasonal stamps, not with the mammals.
            return recording(tuxpaint("seasonal/halloween/blackcat.ogg"));
        // A snake's long hiss: filtered noise that swells and fades.
        case 18:
            // The fade rises over 0.25 s and falls over the last 0.6 of the 1.6 s, so the hiss is
            // at its full level from 0.25 to 1.0 s, with the tremolo wavering five times a second.
            return effect("synth 1.6 pinknoise highpass 3500 fade q 0.25 1.6 0.6 tremolo 5 25", -6);
        case 25:
            return recording(tuxpaint("animals/mammals/cats/tiger.ogg"));
        case 31:
            return recording(tuxpaint("animals/mammals/equines/horse.ogg"));
        case 33:
            return recording(tuxpaint("animals/mammals/bovines/cow.ogg"));
        case 49:
            return recording(tuxpaint("animals/mammals/cats/lion.ogg"));
        case 50:
            return recording(tuxpaint("animals/mammals/bovines/goat.ogg"));
        case 63:
            return recording(tuxpaint("animals/mammals/aquatic/dolphin.ogg"));
        // An eagle's two falling screeches.
        case 81:
            // Both tones fall by the same ratio, 3300 to 2200 and 3420 to 2280, so they stay
            // equally far apart in pitch all the way down. The pad comes before the repeat so that
            // the silence falls between the cries too: 0.5 s of cry and 0.12 s of gap, played
            // twice, make 1.24 s.
            return effect(
                "synth 0.5 sine 3300:2200 sine 3420:2280 tremolo 30 50 "
                "fade q 0.03 0.5 0.25 pad 0 0.12 repeat 1",
                -4);
        default:
            // Reached when the catalog lists an animal that has no case here. It throws while the
            // recipe is still adding files, so the gap shows at once and not as a silent card.
            throw Error("no sound for animal " + std::to_string(i));
    }
}

}  // namespace

PACK_RECIPE(flashcards_hewan) {
    const auto& topic = catalog::animals;
    auto made = pictures();
    // Only the lengths are compared: two entries swapped within the list pass unnoticed. The
    // catalog's names must count the snail too, 94 in all.
    if (made.size() != topic.names.size()) {
        pack.fault("flashcards_hewan: " + std::to_string(made.size()) + " pictures for " +
                   std::to_string(topic.names.size()) + " animals");
        // Leaves before the first add, so a mismatch puts no wrongly numbered card in the pack.
        return;
    }
    // Each picture is moved out, so made holds nothing usable after this loop.
    for (size_t i = 0; i < made.size(); ++i)
        pack.add("hewan/belajar/objek/" + std::to_string(i) + ".png", std::move(made[i]));
    card_names_and_voices(pack, topic);
    // The catalog decides which sounds are packed, and animal_sound must have a case for each of
    // them. A case whose number the catalog does not list is never asked for.
    for (int i : catalog::animals_with_sound)
        pack.add("sfx/voice/hewan/suara/" + std::to_string(i) + ".mp3", animal_sound(i));
    pack.add("hewan/belajar/b_sound_hewan.png",
             round_button(icon_symbol("noto:speaker-high-volume", 0.62), palette::mengenal, 110));
    // The meadow behind the animal cards, which the dinosaurs share. The sky has its own sun
    // and clouds. A wide screen sees x 345 to 1955 of it and a 4:3 one the middle 1364 points,
    // so the trees stand at the sides, whole on a wide screen, under the turn buttons.
    pack.add("lagu_anak/bg/4.png",
             picture(2300, 1023,
                     {svg_layer("look/bg_mengenal.svg", {0, 0, 2300, 1023}),
                      icon_layer("noto:deciduous-tree", {360, 590, 300, 300}),
                      icon_layer("noto:palm-tree", {1640, 590, 300, 300}),
                      icon_layer("noto:paw-prints", {420, 860, 120, 120}, 0.7),
                      icon_layer("noto:paw-prints", {1760, 880, 110, 110}, 0.7)}));
}
