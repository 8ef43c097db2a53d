#pragma once

#include <functional>
#include <string>

#include "engine/ui/PictureNode.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace ui {

// A box that a click selects or unselects: a background (normal, while held, disabled) with a
// cross (normal, disabled) shown while selected. Touches are on by default.
class CheckBox : public Widget {
public:
    enum class EventType { Selected, Unselected };
    using EventCallback = std::function<void(CheckBox* sender, EventType type)>;

    static CheckBox* create();
    static CheckBox* create(const std::string& background, const std::string& cross);
    bool init() override;

    void loadTextures(const std::string& background, const std::string& backgroundSelected,
                      const std::string& cross, const std::string& backgroundDisabled,
                      const std::string& crossDisabled);
    void loadTextureBackground(const std::string& picture);
    void loadTextureBackgroundSelected(const std::string& picture);
    void loadTextureCross(const std::string& picture);
    void loadTextureBackgroundDisabled(const std::string& picture);
    void loadTextureCrossDisabled(const std::string& picture);

    // Changes the state without an event (the game sets it from its settings).
    void setSelected(bool selected);
    bool isSelected() const { return selected_; }
    // Called when a click has changed the state, before the click's own callbacks.
    void addEventListener(EventCallback callback) { onEvent_ = std::move(callback); }

protected:
    void onPressStateChanged() override;
    void onSizeChanged() override;
    void onClicked() override;

private:
    void load(PictureNode* node, const std::string& picture);

    PictureNode* background_ = nullptr;
    PictureNode* backgroundSelected_ = nullptr;
    PictureNode* backgroundDisabled_ = nullptr;
    PictureNode* cross_ = nullptr;
    PictureNode* crossDisabled_ = nullptr;
    bool selected_ = false;
    EventCallback onEvent_;
};

}  // namespace ui
}  // namespace engine
