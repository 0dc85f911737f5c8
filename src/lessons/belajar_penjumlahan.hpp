// Sums: a problem shown with rows of things. The first number is said while its things pop up,
// then plus or minus, then the second number's things pop up (or fade, in subtraction), then
// equals; the answer's things are counted aloud one by one with a sparkle each, and the whole
// equation is said again with its answer. Previous and next step through every problem, the
// settings panel sets one, and autoplay walks them by itself.
#pragma once

#include <vector>

#include "engine/button.hpp"
#include "engine/label.hpp"
#include "engine/node.hpp"
#include "engine/sprite.hpp"
#include "lessons/sums.hpp"

namespace lessons {

class belajar_penjumlahan : public engine::Layer {
public:
    static engine::Ptr<engine::Scene> createScene();
    bool init();

    // Start the current problem as a sum or a difference.
    void call_penjumlahan();
    void call_pengurangan();

    [[nodiscard]] Sum problem() const { return sum_; }
    [[nodiscard]] const std::string& equation() const;
    [[nodiscard]] int settings_second() const { return set_b_; }

private:
    void build_controls();
    void build_settings();
    void start();
    void say_equation(int step);
    void present(int step);
    void count_step();
    void show_result(int step);
    void after_result();
    void row(int count, int kind, float y);
    void say(int number);
    void say(const char* voice);
    void toggle_autoplay();
    void step_setting(int& value, int delta, int largest);
    void leave();
    [[nodiscard]] std::string sign() const { return op_ == Operation::addition ? "+" : "-"; }
    void set_label(const std::string& text);

    Operation op_ = Operation::addition;
    Sum sum_;
    bool otomatis_aktif_ = false;
    int count_obj_ = 0;
    int rand_ob_1_ = 0, rand_ob_2_ = 1;
    int set_a_ = 0, set_b_ = 0;

    engine::Layer* content_ = nullptr;
    std::vector<engine::Button*> objects_;
    engine::Button *back_ = nullptr, *replay_ = nullptr, *autoplay_ = nullptr;
    engine::Button *previous_ = nullptr, *next_ = nullptr;
    engine::Sprite* bar_ = nullptr;
    engine::Vec2 bar_home_;
    engine::Label* label_ = nullptr;
    engine::Node* settings_ = nullptr;
    engine::Label *first_label_ = nullptr, *second_label_ = nullptr;
};

}  // namespace lessons
