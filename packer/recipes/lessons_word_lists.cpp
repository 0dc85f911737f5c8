// English word lists: a data file per topic with its title and each word's English and
// Indonesian meaning, the title bar the topic's name stands on, and its two arrows.
//
// The bar is 640 x 100 so that a title of 40 points fits on one line and the arrows, 100 across
// at 0.9, stand beside it within a 1280-wide screen.
#include <string>

#include "catalog/word_lists.hpp"
#include "packer/kit/fonts.hpp"
#include "packer/kit/pack.hpp"
#include "packer/kit/picture.hpp"
#include "packer/kit/ui.hpp"
#include "packer/recipes/lessons_look.hpp"

namespace {

using namespace pack;

std::string data_file(const catalog::WordTopic& topic) {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kosa_kata>\n  <setting Judul=\"" +
        xml_escaped(topic.title) + "\"/>\n";
    for (size_t i = 0; i < topic.words.size(); ++i)
        xml += "  <ke_" + std::to_string(i) + " inggris=\"" + xml_escaped(topic.words[i].english) +
               "\" arti_ind=\"" + xml_escaped(topic.words[i].meaning) + "\"/>\n";
    return xml + "</kosa_kata>\n";
}

}  // namespace

PACK_RECIPE(lessons_word_lists) {
    for (int t = 0; t < catalog::word_list_topics; ++t)
        pack.add("b_inggris/belajar/15/" + std::to_string(t) + "/data.xml",
                 text_file(data_file(catalog::word_topic(t))));
    pack.add("b_inggris/belajar/bar-teks.png", panel(640, 100, palette::lagu.lighter(0.8), 40));
    pack.add("b_inggris/belajar/prev_above.png",
             round_button(own_symbol("look/symbol_prev.svg"), palette::lagu, 100));
    pack.add("b_inggris/belajar/next_above.png",
             round_button(own_symbol("look/symbol_next.svg"), palette::lagu, 100));
}
