#pragma once

#include <string>

#include "engine/ui/PictureNode.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace ui {

// A bar that shows `percent` of its picture, growing from the left (or from the right).
class LoadingBar : public Widget {
public:
    enum class Direction { Left, Right };

    static LoadingBar* create();
    static LoadingBar* create(const std::string& picture, float percent = 100.f);
    bool init() override;

    bool loadTexture(const std::string& picture);
    // Clamped to 0 to 100.
    void setPercent(float percent);
    float getPercent() const { return percent_; }
    void setDirection(Direction direction);
    Direction getDirection() const { return direction_; }

protected:
    void onSizeChanged() override;

private:
    void refresh();

    PictureNode* picture_ = nullptr;
    float percent_ = 100.f;
    Direction direction_ = Direction::Left;
};

}  // namespace ui
}  // namespace engine
