/*
 * Gives a button its common touch behaviour: a dark tint and an optional sound on press, and the
 * action on release. A cancelled touch restores the colour without running the action.
 */
#include "game/menus/CommonLayer.h"

#include "engine/ui/Widget.h"
#include "game/app/NewAudio.h"

using engine::ui::TouchEventType;
using engine::ui::Widget;

namespace {
constexpr engine::Color3B kPressedTint(80, 80, 80);
}

void CommonLayer::setButtonAction(Widget* button, std::function<void()> action, const std::string& sound) {
    if (!button) return;
    button->addTouchEventListener([action = std::move(action), sound](Widget* sender, TouchEventType type) {
        switch (type) {
            case TouchEventType::Began:
                sender->setColor(kPressedTint);
                if (!sound.empty()) NewAudio::getInstance()->playEffect(sound);
                break;
            case TouchEventType::Moved:
                break;
            case TouchEventType::Ended:
                // The colour is restored before the action runs, because the action may close the
                // screen that holds the button.
                sender->setColor(engine::Color3B::white());
                if (action) action();
                break;
            case TouchEventType::Canceled:
                sender->setColor(engine::Color3B::white());
                break;
        }
    });
}
