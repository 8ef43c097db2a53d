#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Layer.h"

namespace engine {
namespace ui {
class Button;
}
}  // namespace engine

// The battle's hidden debug menu. It stays invisible and inert until four taps come, in order
// and within 3 s of the first: at the middle of the top edge, the middle of the right edge, the
// middle of the bottom edge and the middle of the left edge, each within 200 points. The same
// gesture hides it again.
class MenuLayer : public engine::Layer {
public:
    static constexpr float kTapHalfSide = 200.f;
    static constexpr float kGestureWindow = 3.f;
    static constexpr int kGestureSteps = 4;

    static MenuLayer* create() { return engine::createAndInit<MenuLayer>(); }
    bool init() override;
    void onEnter() override;

    void TestMenus();
    void addTestMenu(const std::string& text, const engine::Vec2& position, std::function<void()> callback);
    // Shows and enables the entries, or hides and disables them; the next call does the opposite.
    void menuSwitch();
    // The end of the gesture's window.
    void ChangeListeningState();
    static bool isTouchInArea(const engine::Vec2& centre, const engine::Vec2& point, float half);
    // The gesture's tap points, in order.
    std::array<engine::Vec2, kGestureSteps> gesturePoints() const;

    bool getisShowMenu() const { return isShowMenu_; }
    void setisShowMenu(bool show) { isShowMenu_ = show; }
    const std::vector<engine::ui::Button*>& getMenus() const { return menus_; }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

private:
    void toggleBodies();
    void clearScreen();
    void winAtOnce();
    void startMeteors();
    void playLevelPassed();

    engine::Size size_;
    std::vector<engine::ui::Button*> menus_;
    bool isShowMenu_ = false;
    bool armed_ = false;
    std::array<bool, kGestureSteps> steps_{};
};
