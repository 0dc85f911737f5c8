// The tables of pictures, each with the word of every entry: a topic's cards, the letters'
// example words, the colours' and shapes' examples, the traffic signs, the characters. The
// contact sheets draw them and the guards check them; this makes no file of its own, and is
// declared after the recipes that do.
#include <string>

#include "catalog/flashcards.hpp"
#include "packer/kit/pack.hpp"

namespace {

using namespace pack;

// Item i of a topic's cards is "<folder>/belajar/objek/<i>.png", for as many names as have
// a picture there (a topic's last names may be said only).
Table topic_cards(const Pack& pack, const catalog::FlashcardTopic& topic) {
    const std::string folder(topic.folder);
    Table t{folder, TableKind::cards, {}};
    for (size_t i = 0; i < topic.names.size(); ++i) {
        const std::string path = folder + "/belajar/objek/" + std::to_string(i) + ".png";
        if (!pack.makes(path)) break;
        t.entries.push_back({path, std::string(topic.names[i])});
    }
    return t;
}

// The three examples of each colour or shape; of one form where the examples share a shape.
template <size_t N>
Table examples(const std::string& folder, const catalog::FlashcardTopic& topic,
               const std::array<catalog::Examples, N>& words) {
    Table t{folder + "_contoh", TableKind::colour, {}};
    for (size_t i = 0; i < N; ++i)
        for (size_t j = 0; j < 3; ++j)
            t.entries.push_back(
                {folder + "/objek/" + std::to_string(i) + "_" + std::to_string(j + 1) + ".png",
                 std::string(words[i][j]) + " (" + std::string(topic.names[i]) + ")",
                 std::string(topic.names[i])});
    return t;
}

// Pictures that fail a guard and are being redrawn. The pack passes them, naming each one
// that passes on its own, until the new drawing is in; then its line goes. Keep this the only
// such list.
void pending(Pack& pack) {
    auto card = [](const char* topic, int i) {
        return std::string(topic) + "/belajar/objek/" + std::to_string(i) + ".png";
    };
    [[maybe_unused]] auto alike = [&](const char* topic, int a, int b) {
        pack.pending({"alike", {card(topic, a), card(topic, b)}});
    };
    // None now: alike("topic", a, b) for each pair.
}

}  // namespace

PACK_RECIPE(tables) {
    // Topics whose names run past their cards lend those pictures to other scenes; they are
    // pictures of the topic all the same.
    for (const auto* topic :
         {&catalog::fruit, &catalog::vegetables, &catalog::animals, &catalog::objects,
          &catalog::vehicles, &catalog::dinosaurs, &catalog::appliances, &catalog::professions,
          &catalog::family, &catalog::body_parts})
        pack.table(topic_cards(pack, *topic));
    // The planets are all round, told apart by colour; the numbers' digits share their shapes.
    for (const auto* topic : {&catalog::solar_system, &catalog::numbers}) {
        Table t = topic_cards(pack, *topic);
        t.likeness = Likeness::shared_form;
        pack.table(std::move(t));
    }

    Table letters{"huruf", TableKind::cards, {}};
    for (size_t i = 0; i < catalog::letter_words.size(); ++i)
        letters.entries.push_back({"huruf/belajar/objek/obj/" + std::to_string(i) + ".png",
                                   std::string(catalog::letter_words[i].word)});
    pack.table(std::move(letters));

    pack.table(examples("warna", catalog::colours, catalog::colour_examples));
    // Three things of each shape: alike in outline by design.
    Table shaped = examples("bentuk", catalog::shapes, catalog::shape_examples);
    shaped.likeness = Likeness::shared_form;
    pack.table(std::move(shaped));

    Table signs{"rambu", TableKind::cards, {}};
    for (size_t g = 0; g < catalog::sign_groups.size(); ++g) {
        const auto& group = catalog::sign_groups[g];
        for (size_t i = 0; i < group.names.size(); ++i)
            signs.entries.push_back(
                {"rambu/" + std::string(group.folder) + "/" +
                     std::to_string(catalog::sign_picture_number(int(g), int(i))) + ".png",
                 std::string(group.names[i]), std::string(group.folder)});
    }
    signs.likeness = Likeness::shared_form;  // a group's signs share its shape
    pack.table(std::move(signs));

    pending(pack);

    // The chooser's cards, as many as the shell makes.
    Table characters{"karakter", TableKind::colour, {}};
    for (int i = 0; pack.makes("varezozu/selection/" + std::to_string(i) + ".png"); ++i)
        characters.entries.push_back({"varezozu/selection/" + std::to_string(i) + ".png", ""});
    characters.likeness = Likeness::shared_form;  // each stands on the same card
    pack.table(std::move(characters));
}
