// The tables of pictures, each with the word of every entry: a topic's cards, the letters'
// example words, the colours' and shapes' examples, the traffic signs, the characters. The
// contact sheets draw them and the guards check them; this makes no file of its own, and is
// declared after the recipes that do.
#include <string>

#include "catalog/flashcards.hpp"
#include "packer/kit/pack.hpp"

namespace {

using namespace pack;

// Item i of a topic's cards is "<folder>/belajar/objek/<i>.png".
Table topic_cards(const catalog::FlashcardTopic& topic, size_t count) {
    const std::string folder(topic.folder);
    Table t{folder, TableKind::cards, {}};
    for (size_t i = 0; i < count && i < topic.names.size(); ++i)
        t.entries.push_back(
            {folder + "/belajar/objek/" + std::to_string(i) + ".png", std::string(topic.names[i])});
    return t;
}

template <size_t N>
Table examples(const std::string& folder, const catalog::FlashcardTopic& topic,
               const std::array<catalog::Examples, N>& words) {
    Table t{folder + "_contoh", TableKind::colour, {}};
    for (size_t i = 0; i < N; ++i)
        for (size_t j = 0; j < 3; ++j)
            t.entries.push_back(
                {folder + "/objek/" + std::to_string(i) + "_" + std::to_string(j + 1) + ".png",
                 std::string(words[i][j]) + " (" + std::string(topic.names[i]) + ")"});
    return t;
}

}  // namespace

PACK_RECIPE(tables) {
    // Topics whose names run past their cards lend those pictures to other scenes; they are
    // pictures of the topic all the same.
    for (const auto* topic :
         {&catalog::fruit, &catalog::vegetables, &catalog::animals, &catalog::objects,
          &catalog::vehicles, &catalog::dinosaurs, &catalog::appliances, &catalog::professions,
          &catalog::solar_system, &catalog::family, &catalog::body_parts})
        pack.table(topic_cards(*topic, topic->names.size()));
    pack.table(topic_cards(catalog::numbers, catalog::numbers.names.size()));

    Table letters{"huruf", TableKind::cards, {}};
    for (size_t i = 0; i < catalog::letter_words.size(); ++i)
        letters.entries.push_back({"huruf/belajar/objek/obj/" + std::to_string(i) + ".png",
                                   std::string(catalog::letter_words[i].word)});
    pack.table(std::move(letters));

    pack.table(examples("warna", catalog::colours, catalog::colour_examples));
    pack.table(examples("bentuk", catalog::shapes, catalog::shape_examples));

    Table signs{"rambu", TableKind::cards, {}};
    for (size_t g = 0; g < catalog::sign_groups.size(); ++g) {
        const auto& group = catalog::sign_groups[g];
        for (size_t i = 0; i < group.names.size(); ++i)
            signs.entries.push_back(
                {"rambu/" + std::string(group.folder) + "/" +
                     std::to_string(catalog::sign_picture_number(int(g), int(i))) + ".png",
                 std::string(group.names[i])});
    }
    pack.table(std::move(signs));

    // The chooser's cards, as many as the shell makes.
    Table characters{"karakter", TableKind::colour, {}};
    for (int i = 0; pack.makes("varezozu/selection/" + std::to_string(i) + ".png"); ++i)
        characters.entries.push_back({"varezozu/selection/" + std::to_string(i) + ".png", ""});
    pack.table(std::move(characters));
}
