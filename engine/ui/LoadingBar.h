#pragma once

#include <string>

#include "engine/ui/ImageView.h"

namespace engine {
namespace ui {

// A picture that shows `percent` of its width, growing from the left (or from the right).
class LoadingBar : public ImageView {
public:
    enum class Direction { Left, Right };

    static LoadingBar* create();
    static LoadingBar* create(const std::string& picture, float percent = 100.f);

    // Clamped to 0 to 100.
    void setPercent(float percent);
    float getPercent() const { return percent_; }
    void setDirection(Direction direction);
    Direction getDirection() const { return direction_; }

private:
    void refresh();

    float percent_ = 100.f;
    Direction direction_ = Direction::Left;
};

}  // namespace ui
}  // namespace engine
