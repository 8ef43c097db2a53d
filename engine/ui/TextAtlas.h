#pragma once

#include <string>

#include "engine/scene/LabelAtlas.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace ui {

// Digits (or any characters) drawn from a character-map picture, as the game's counters are.
class TextAtlas : public Widget {
public:
    static TextAtlas* create();
    static TextAtlas* create(const std::string& text, const std::string& charMapFile, int itemWidth,
                             int itemHeight, char startChar);

    // False (and a log line) when the character map is missing; the widget then shows nothing.
    bool setProperty(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                     char startChar);
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }

private:
    LabelAtlas* atlas_ = nullptr;
    std::string text_;
};

}  // namespace ui
}  // namespace engine
