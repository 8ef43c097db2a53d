#pragma once

#include <functional>
#include <string>

namespace engine {
namespace ui {
class Widget;
}
}  // namespace engine

// What every button of the game does under a finger: dimmed to (80, 80, 80) with its click
// sound while held, white again when released, and its action when released on it.
class CommonLayer {
public:
    // An empty sound plays nothing.
    static void setButtonAction(engine::ui::Widget* button, std::function<void()> action,
                                const std::string& sound);
};
