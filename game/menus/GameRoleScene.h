#pragma once

#include "engine/events/EventListener.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

// The main menu, for now a title screen: it loads the store, says how the last battle ended and
// enters the battle of the current level on a tap. Role selection and the menu screens come
// with the menus.
class GameRoleScene : public engine::Layer {
public:
    static engine::Scene* createScene();
    static GameRoleScene* create();

    void onEnter() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onKeyReleased(engine::KeyCode key, engine::Event* event) override;

private:
    void initInterface();
    // Queues the daily sign-in and the VIP gift when they are due.
    void queueDailyScreens();
    void addText(const std::string& text, float size, const engine::Vec2& position);
    void playButtonPro();

    engine::EventListenerTouchOneByOne* touchListener_ = nullptr;
};
