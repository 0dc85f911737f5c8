// The flashcard scenes load their pictures and voices by index and by letter; the pack must
// declare every one of them, and two words of a topic must never share a picture.
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <map>
#include <set>

#include "catalog/flashcards.hpp"
#include "packer/kit/pack.hpp"

namespace {

namespace fs = std::filesystem;

struct Declared {
    std::map<std::string, pack::Job> jobs;
    Declared() {
        pack::set_places({LIRASENA_SOURCE_DIR, fs::path(LIRASENA_SOURCE_DIR) / "build" / "res"});
        pack::Pack p;
        pack::declare_all(p);
        EXPECT_TRUE(p.faults().empty());
        for (auto& job : p.jobs())
            for (auto& path : job.paths) jobs[path] = job;
    }
    bool has(const std::string& path) const { return jobs.count(path) > 0; }
};

TEST(FlashcardPack, EveryCardHasItsPictureNameVoiceAndLetters) {
    Declared d;
    ASSERT_FALSE(d.jobs.empty());
    for (const catalog::FlashcardTopic* topic : {&catalog::fruit, &catalog::vegetables}) {
        std::string folder(topic->folder);
        std::set<std::string> pictures;
        for (size_t i = 0; i < topic->names.size(); ++i) {
            const std::string n = std::to_string(i), png = n + ".png";
            std::string picture = folder, name = folder, voice = "sfx/voice/";
            picture.append("/belajar/objek/").append(png);
            name.append("/belajar/name/").append(png);
            voice.append(folder).append("/").append(n).append(".mp3");
            for (auto& path : {picture, name, voice}) EXPECT_TRUE(d.has(path)) << path;
            if (d.has(picture)) {
                EXPECT_TRUE(pictures.insert(d.jobs.at(picture).make.params).second)
                    << folder << " word " << i << " shares its picture";
            }
            for (char c : topic->names[i]) {
                char key = c == ' ' && topic->underscores_in_keys ? '_' : c;
                EXPECT_TRUE(d.has(std::string("sfx/voice/huruf/") + key + ".mp3")) << key;
            }
        }
    }
}

TEST(FlashcardPack, SharedCardLookIsDeclared) {
    Declared d;
    for (const char* file :
         {"bar_belajar.png", "bar_belajar_2.png", "bar_panjangs.png", "barmini_belajar_2.png",
          "b_prev.png", "b_next.png", "b_game.png", "b_otomatis.png", "b_otomatis_1.png",
          "b_petak_0.png", "b_petak_1.png", "b_eja.png", "b_sound.png", "b_besar.png",
          "b_kecil.png", "3petak/b_petak_0.png", "3petak/b_petak_1.png", "3petak/b_petak_2.png"})
        EXPECT_TRUE(d.has(std::string("multi_tombol/ui_mengenal/") + file)) << file;
}

// The scenes place the views' things at fixed points of the card and the view buttons by the
// indicator's size, so the art must be made to fit those numbers. This makes the pieces and
// lays them out as the scenes do, on the narrowest visible area.
class FlashcardLayout : public ::testing::Test {
protected:
    struct Size {
        float w = 0, h = 0;
    };

    static void SetUpTestSuite() {
        // The run keeps its manifest beside the output: both go in one folder of their own.
        folder_ =
            fs::temp_directory_path() / ("lirasena-flashcard-layout-" + std::to_string(getpid()));
        out_ = folder_ / "res";
        Declared d;
        pack::Pack p;
        for (const char* path : kPieces) p.add(path, d.jobs.at(path).make);
        pack::set_places({LIRASENA_SOURCE_DIR, out_});
        auto stats = pack::run(p, {.progress = false, .quiet = true});
        EXPECT_TRUE(stats.errors.empty());
    }
    static void TearDownTestSuite() { fs::remove_all(folder_); }

    // The size from the PNG header: width and height, big-endian, from byte 16.
    static Size size(const std::string& path) {
        std::ifstream in(out_ / path, std::ios::binary);
        unsigned char header[24] = {};
        in.read(reinterpret_cast<char*>(header), sizeof header);
        auto word = [&](int at) {
            return static_cast<float>(header[at] << 24 | header[at + 1] << 16 |
                                      header[at + 2] << 8 | header[at + 3]);
        };
        EXPECT_TRUE(in) << path;
        return {word(16), word(20)};
    }

    static constexpr const char* kPieces[] = {"multi_tombol/ui_mengenal/bar_belajar.png",
                                              "multi_tombol/ui_mengenal/b_prev.png",
                                              "multi_tombol/ui_mengenal/b_otomatis.png",
                                              "multi_tombol/ui_mengenal/b_eja.png",
                                              "multi_tombol/ui_mengenal/b_game.png",
                                              "multi_tombol/b_back.png",
                                              "multi_tombol/ui_mengenal/3petak/b_petak_0.png",
                                              "multi_tombol/b_bant/0.png",
                                              "multi_tombol/b_bant/1.png",
                                              "multi_tombol/b_bant/2.png",
                                              "warna/belajar/objek/0.png",
                                              "warna/objek/0_2.png",
                                              "huruf/belajar/objek/obj/0.png",
                                              "huruf/belajar/bar_name.png",
                                              "huruf/belajar/objek/kecil/0.png"};
    static constexpr float kWidth = 1610, kHeight = 725;  // 20:9
    static constexpr float kRim = 18;                     // the card's orange edge
    static inline fs::path folder_, out_;
};

TEST_F(FlashcardLayout, TheViewsFixedPointsLieOnTheCardFace) {
    const Size card = size("multi_tombol/ui_mengenal/bar_belajar.png");
    struct Thing {
        const char* picture;
        float x, y;  // its centre on the card
    };
    const Thing things[] = {
        {"warna/objek/0_2.png", 765, 240},               // the right-hand example
        {"warna/objek/0_2.png", 584, 328},               // the upper one
        {"warna/belajar/objek/0.png", 214, card.h / 2},  // the examples' view picture
        {"huruf/belajar/objek/obj/0.png", 713, 291},     // the letter's word
        {"huruf/belajar/bar_name.png", 713, 74},         // under it, the written word
        {"huruf/belajar/objek/kecil/0.png", card.w / 2 - 250, card.h / 2},
    };
    for (const Thing& t : things) {
        const Size s = size(t.picture);
        EXPECT_GE(t.x - s.w / 2, kRim) << t.picture << " past the left edge";
        EXPECT_LE(t.x + s.w / 2, card.w - kRim) << t.picture << " past the right edge";
        EXPECT_LE(t.y + s.h / 2, card.h - kRim) << t.picture << " past the top edge";
        EXPECT_GE(t.y - s.h / 2, 0) << t.picture << " below the card";
    }

    // Centred 5 or 20 above the middle, with the turn buttons 20 outside it.
    const float top_buttons_foot = kHeight - 10 - size("multi_tombol/ui_mengenal/b_otomatis.png").h;
    for (float lift : {5.0f, 20.0f}) {
        EXPECT_LE(kHeight / 2 + lift + card.h / 2, top_buttons_foot) << lift;
        EXPECT_GE(kHeight / 2 + lift - card.h / 2, 0) << lift;
    }
    const float turn = size("multi_tombol/ui_mengenal/b_prev.png").w;
    EXPECT_LE(card.w + 2 * (20 + turn), kWidth);
}

TEST_F(FlashcardLayout, TheIndicatorHoldsTheViewButtonsClearOfTheirNeighbours) {
    const Size autoplay = size("multi_tombol/ui_mengenal/b_otomatis.png");
    const Size indicator = size("multi_tombol/ui_mengenal/3petak/b_petak_0.png");
    const Size spell = size("multi_tombol/ui_mengenal/b_eja.png");
    const Size view0 = size("multi_tombol/b_bant/0.png"), view1 = size("multi_tombol/b_bant/1.png"),
               view2 = size("multi_tombol/b_bant/2.png");
    // As the scenes place them: the indicator where the strip button goes, the middle view
    // button from it, the other two touching it; then the indicator, autoplay and the button
    // right of it move 80 to the right.
    const float ax = kWidth / 2, shift = 80;
    const float indicator_x = ax - indicator.w / 2 - autoplay.w / 2 - 10 + shift;
    const float x1 = ax - indicator.w / 2 - view1.w / 2 + 16;
    const float buttons_left = x1 - view1.w / 2 - view0.w;
    const float buttons_right = x1 + view1.w / 2 + view2.w;
    const float autoplay_left = ax + shift - autoplay.w / 2;
    const float spell_right = ax + shift + autoplay.w / 2 + 10 + spell.w;

    EXPECT_GE(buttons_left, indicator_x - indicator.w / 2) << "a view button left of the indicator";
    EXPECT_LE(buttons_right, indicator_x + indicator.w / 2) << "a view button off the indicator";
    EXPECT_LT(indicator_x + indicator.w / 2, autoplay_left) << "the indicator under autoplay";
    EXPECT_GT(buttons_left, 10 + size("multi_tombol/ui_mengenal/b_game.png").w);
    EXPECT_LT(spell_right, kWidth - 10 - size("multi_tombol/b_back.png").w);
    // The button right of autoplay takes its height from the indicator: the row stays level.
    EXPECT_EQ(indicator.h, autoplay.h);
}

}  // namespace
