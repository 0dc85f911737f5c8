/*
 * Draws what the quiz games ask and works out the picture quiz's asset paths and scales. A draw
 * that breaks a rule is thrown away and made again, so callers need not check for repeats or
 * negative differences. No function here keeps state of its own between calls.
 */
#include "quiz_games/rules.hpp"

#include <cmath>

#include "engine/log.hpp"
#include "engine/random.hpp"

namespace quiz_games {

using engine::random_int;

namespace {
constexpr const char* letter_names[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i",
                                        "j", "k", "l", "m", "n", "o", "p", "q", "r",
                                        "s", "t", "u", "v", "w", "x", "y", "z"};
}

int quiz_subject(int dari_mana, int jenis_materi_uji, bool mengaji_on, bool all_subjects) {
    bool from_topic = dari_mana >= 1 && dari_mana <= 16;
    // A material that fails these tests is no error but falls through to the random draw: material
    // 10 with Mengaji off ends up as another subject.
    if (from_topic && jenis_materi_uji >= 0 && jenis_materi_uji < int(subjects.size()) &&
        (jenis_materi_uji != arabic_subject || mengaji_on))
        return jenis_materi_uji;
    if (!all_subjects) return random_int(0, arabic_subject - 1);
    int s = random_int(0, arabic_subject);
    while (s == arabic_subject && !mengaji_on) {
        engine::log("ada_materi_mengaji");
        s = random_int(0, arabic_subject);
    }
    return s;
}

std::string quiz_picture(int subject, int n, bool big) {
    std::string folder = subjects[subject].folder;
    std::string size = subject == letters_subject ? (big ? "besar/" : "kecil/") : "";
    return folder + "/belajar/objek/" + size + std::to_string(n) + ".png";
}

std::string quiz_voice(int subject, int n) {
    if (subject == letters_subject)
        return std::string("sfx/voice/huruf/") + letter_names[n] + ".mp3";
    return std::string("sfx/voice/") + subjects[subject].folder + "/" + std::to_string(n) + ".mp3";
}

// A ratio under 0.01 would be cut to 0 and the picture would vanish, so 0.01 is the least a cut
// returns.
float fit_scale(engine::Size size, float max_height, float max_width) {
    // Cut, not rounded: the picture never grows past its limit.
    auto cut = [](float ratio) { return std::max(0.01f, std::floor(ratio * 100) / 100); };
    float scale = 1;
    if (size.height > max_height && size.height >= size.width)
        scale = cut(max_height / size.height);
    if (size.width > max_width && size.width >= size.height) scale = cut(max_width / size.width);
    return scale;
}

Sum draw_sum(bool subtract) {
    Sum s;
    s.subtract = subtract;
    int top = subtract ? 20 : 10;
    for (;;) {
        s.a = random_int(0, top);
        s.b = random_int(0, top);
        if (subtract) {
            while (s.a < s.b) {
                engine::log("pengurangan ada yang sama");
                s.a = random_int(0, top);
                s.b = random_int(0, top);
            }
        }
        s.right_fish = random_int(0, 2);
        bool repeat = false;
        for (int i = 0; i < 3 && !repeat; ++i) {
            // The operands are settled by now, so result() is final. For 3 + 4 with right_fish 1,
            // fish 1 shows 7; if another fish draws 7 too, the whole sum is dropped, operands
            // included.
            s.numbers[i] = i == s.right_fish ? s.result() : random_int(0, top);
            for (int j = 0; j < i; ++j) repeat = repeat || s.numbers[j] == s.numbers[i];
        }
        if (!repeat) return s;
        engine::log("ada yang sama");
    }
}

Word compare(int a, int b) { return a < b ? kurang : a > b ? lebih : sama; }

std::pair<int, int> draw_swap() {
    // The pair has an order: cups 0 and 2 can come out as (0, 2) or (2, 0).
    int first = random_int(0, 2), second = random_int(0, 2);
    while (second == first) second = random_int(0, 2);
    return {first, second};
}

}  // namespace quiz_games
