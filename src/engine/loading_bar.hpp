// A bar that fills as a pack downloads or a score rises: it shows the given percent of its
// picture from the left (or from the right), and the rest of the picture is cut away, not
// squeezed. Used by the slider as its progress picture too.
#pragma once

#include <string_view>

#include "engine/sprite.hpp"

namespace engine {

class LoadingBar : public Sprite {
public:
    enum class From { left, right };

    static Ptr<LoadingBar> create(std::string_view picture, float percent = 100,
                                  From from = From::left);

    // 0..100; values outside are held at the ends.
    void set_percent(float percent);
    [[nodiscard]] float percent() const { return percent_; }

    void draw(Canvas& canvas) const override;

private:
    float percent_ = 100;
    From from_ = From::left;
};

}  // namespace engine
