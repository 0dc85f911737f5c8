// The flashcard scenes load their pictures and voices by index and by letter; the pack must
// declare every one of them, and two words of a topic must never share a picture.
#include <gtest/gtest.h>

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
            auto n = std::to_string(i);
            auto picture = folder + "/belajar/objek/" + n + ".png";
            for (auto& path : {picture, folder + "/belajar/name/" + n + ".png",
                               "sfx/voice/" + folder + "/" + n + ".mp3"})
                EXPECT_TRUE(d.has(path)) << path;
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

}  // namespace
