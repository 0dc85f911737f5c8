// The English word lists: twenty topics, each a title and a list of (English, Indonesian
// meaning) pairs. The packer writes each topic's data file from this table.
#pragma once

#include <span>
#include <string_view>

namespace catalog {

struct WordPair {
    std::string_view english;
    std::string_view meaning;
};

struct WordTopic {
    std::string_view title;
    std::span<const WordPair> words;
};

inline constexpr int word_list_topics = 20;
const WordTopic& word_topic(int t);

}  // namespace catalog
