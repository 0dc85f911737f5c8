#include "catalog/flashcards.hpp"

namespace catalog {

namespace {
constexpr std::string_view alphabet[] = {
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
    "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z",
};
}  // namespace

const FlashcardTopic letters{"huruf", alphabet, {26, 0, 0, 0}, false};

// Four words are said by voices of this topic's own; the rest are the voices of the same
// words in the other topics.
const std::array<LetterWord, 26> letter_words{{
    {"apel", "sfx/voice/buah/2.mp3"},
    {"buku", "sfx/voice/benda/0.mp3"},
    {"ceri", "sfx/voice/buah/6.mp3"},
    {"duku", "sfx/voice/buah/7.mp3"},
    {"es krim", "sfx/voice/bentuk/objek/6_1.mp3"},
    {"flamingo", "sfx/voice/hewan/2.mp3"},
    {"gajah", "sfx/voice/hewan/3.mp3"},
    {"harimau", "sfx/voice/hewan/25.mp3"},
    {"ikan", "sfx/voice/hewan/61.mp3"},
    {"jeruk", "sfx/voice/buah/11.mp3"},
    {"kursi", "sfx/voice/benda/42.mp3"},
    {"lemari", "sfx/voice/benda/33.mp3"},
    {"meja", "sfx/voice/benda/38.mp3"},
    {"nanas", "sfx/voice/buah/20.mp3"},
    {"oven", "sfx/voice/elektronik/2.mp3"},
    {"paus", "sfx/voice/hewan/66.mp3"},
    {"qur'an", "sfx/voice/huruf/obj/16.mp3"},
    {"rusa", "sfx/voice/hewan/37.mp3"},
    {"sapi", "sfx/voice/hewan/33.mp3"},
    {"terung", "sfx/voice/sayur/19.mp3"},
    {"unta", "sfx/voice/hewan/22.mp3"},
    {"vas", "sfx/voice/huruf/obj/21.mp3"},
    {"wortel", "sfx/voice/sayur/22.mp3"},
    {"xilofon", "sfx/voice/huruf/obj/23.mp3"},
    {"yoyo", "sfx/voice/huruf/obj/24.mp3"},
    {"zebra", "sfx/voice/hewan/30.mp3"},
}};

// Three rows, a to i, j to r, and s to z set in by half a column.
const std::array<Point, 26> letter_grid{{
    {72.56f, 411.49f},   {203.92f, 411.49f},  {335.28f, 411.49f}, {466.64f, 411.49f},
    {597.99f, 411.49f},  {729.35f, 411.49f},  {860.71f, 411.49f}, {992.07f, 411.49f},
    {1123.43f, 411.49f}, {72.56f, 241.97f},   {203.92f, 241.97f}, {335.28f, 241.97f},
    {466.64f, 241.97f},  {597.99f, 241.97f},  {729.35f, 241.97f}, {860.71f, 241.97f},
    {992.07f, 241.97f},  {1123.43f, 241.97f}, {138.25f, 75.35f},  {269.61f, 75.35f},
    {400.96f, 75.35f},   {532.32f, 75.35f},   {663.68f, 75.35f},  {795.04f, 75.35f},
    {926.39f, 75.35f},   {1057.75f, 75.35f},
}};

}  // namespace catalog
