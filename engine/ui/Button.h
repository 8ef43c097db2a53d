#pragma once

#include <string>

#include "engine/scene/Label.h"
#include "engine/ui/PictureNode.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace ui {

// A button with a normal, a pressed and a disabled picture (the last two optional: the normal
// one stands in) and an optional title. It shows the disabled picture while disabled or unlit,
// the pressed one while held. Touches are on by default.
class Button : public Widget {
public:
    static Button* create();
    static Button* create(const std::string& normal, const std::string& pressed = "",
                          const std::string& disabled = "");
    bool init() override;

    void loadTextures(const std::string& normal, const std::string& pressed = "",
                      const std::string& disabled = "");
    void loadTextureNormal(const std::string& picture);
    void loadTexturePressed(const std::string& picture);
    void loadTextureDisabled(const std::string& picture);
    void setCapInsets(const Rect& insets);

    void setTitleText(const std::string& text);
    std::string getTitleText() const;
    void setTitleFontName(const std::string& font);
    void setTitleFontSize(float size);
    void setTitleColor(const Color3B& color);
    // Null until a title is set.
    Label* getTitleLabel() const { return title_; }

    // Grows by `zoom` (0.1 is 10 %) while held, when no pressed picture is given.
    void setPressedActionEnabled(bool enabled) { zoomOnPress_ = enabled; }
    void setZoomScale(float zoom) { zoom_ = zoom; }

    // Which picture shows now (for tests and tools).
    enum class Look { Normal, Pressed, Disabled };
    Look getLook() const { return look_; }

protected:
    void onPressStateChanged() override;
    void onSizeChanged() override;

private:
    void load(PictureNode* node, const std::string& picture);
    Label* ensureTitle();

    PictureNode* normal_ = nullptr;
    PictureNode* pressed_ = nullptr;
    PictureNode* disabled_ = nullptr;
    Label* title_ = nullptr;
    bool zoomOnPress_ = false;
    float zoom_ = 0.1f;
    Look look_ = Look::Normal;
};

}  // namespace ui
}  // namespace engine
