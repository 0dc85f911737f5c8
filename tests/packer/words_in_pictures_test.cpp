// Words the packer draws into pictures (names on cards, captions on buttons, the pages of the
// Quran and of the prayers) are read by a child or a parent: every text any picture carries,
// shown as its scene shows it, must be large enough to read and stay inside its plate.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "packer/kit/fonts.hpp"
#include "packer/kit/pack.hpp"
#include "packer/kit/word.hpp"
#include "support/word_pictures.hpp"

namespace {

namespace fs = std::filesystem;

// Screen pixels to a design point at 1280x720: the design is 1610 wide and fits the width.
constexpr double screen_per_point = 1280.0 / 1610;

struct Drawn {
    std::string path;
    pack::DrawnWords words;
};

// Makes every picture that may carry words (its job reads the fonts) into a folder of its own
// and keeps what each drew.
std::vector<Drawn> draw_every_word_picture() {
    const fs::path folder =
        fs::temp_directory_path() / ("lirasena-words-" + std::to_string(getpid()));
    pack::set_places({LIRASENA_SOURCE_DIR, folder / "res"});
    pack::Pack all;
    pack::declare_all(all);
    const std::string font = pack::fonts().front().source.file.string();
    std::mutex mutex;
    std::vector<Drawn> drawn;
    pack::Pack p;
    for (const pack::Job& job : all.jobs()) {
        bool fonts = false;
        for (const pack::Source& s : job.make.sources) fonts = fonts || s.file.string() == font;
        if (!fonts || job.make.process || job.paths.front().starts_with("font/")) continue;
        pack::Make make = job.make;
        make.run = [run = job.make.run, path = job.paths.front(), &mutex, &drawn](pack::Work& w) {
            pack::keep_drawn_words(true);
            run(w);
            auto words = pack::take_drawn_words();
            pack::keep_drawn_words(false);
            std::lock_guard lock(mutex);
            for (auto& one : words) drawn.push_back({path, std::move(one)});
        };
        p.set_recipe(job.recipe, job.code);
        if (job.paths.size() == 1)
            p.add(job.paths.front(), make);
        else
            p.add_batch(job.paths, job.path_params, make);
    }
    const auto stats = pack::run(p, {.jobs = 6, .progress = false, .quiet = true});
    for (const std::string& e : stats.errors) ADD_FAILURE() << e;
    fs::remove_all(folder);
    return drawn;
}

bool inside(const pack::Box& in, const pack::Box& out, double by) {
    return in.x >= out.x - by && in.y >= out.y - by && in.x + in.w <= out.x + out.w + by &&
           in.y + in.h <= out.y + out.h + by;
}

TEST(WordsInPictures, EveryTextIsLargeEnoughAndOnItsPlate) {
    const std::vector<Drawn> drawn = draw_every_word_picture();
    ASSERT_FALSE(drawn.empty());
    std::map<std::string, int> unplaced;
    std::set<std::string> pictures;
    double smallest = 1e9;
    for (const Drawn& d : drawn) {
        // A sheet's frame is named by its own path where it has one, else by the sheet's.
        const std::string& frame = d.words.frame;
        const std::string name = frame.find('/') != std::string::npos ? frame : d.path;
        const test::WordPicture* shown = test::word_picture(name);
        if (!shown) {
            ++unplaced[name];
            continue;
        }
        if (shown->scale == 0) continue;  // not read: a letter to trace, a pattern
        const double px = d.words.size * shown->scale * screen_per_point;
        pictures.insert(name);
        smallest = std::min(smallest, px);
        EXPECT_GE(px, test::smallest_text_px) << name << ": \"" << d.words.text << "\"";
        EXPECT_TRUE(inside(d.words.ink, d.words.room, 1))
            << name << ": \"" << d.words.text << "\" runs off its picture";
        EXPECT_TRUE(inside(d.words.ink, d.words.box, 2 + d.words.size * 0.1))
            << name << ": \"" << d.words.text << "\" runs out of its box";
    }
    std::printf("words: %zu texts in %zu pictures, the smallest at %.1f px\n", drawn.size(),
                pictures.size(), smallest);
    for (const auto& [name, count] : unplaced)
        ADD_FAILURE() << name << " carries " << count
                      << " texts but the table does not say how it is shown";
}

}  // namespace
