/*
 * Carries a menu screen from entering to leaving: it records the screen, loads its layout, and
 * turns button releases and messages into calls of two virtual handlers. A derived screen enters
 * through onEnter first, then loads its layout, and only then wires buttons, because named nodes
 * are searched under root_.
 */
#include "game/menus/MenuScreen.h"

#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Widget.h"
#include "game/app/AppAssets.h"
#include "game/app/CProtocolManager.h"
#include "game/menus/CommonLayer.h"
#include "game/menus/ShownScreens.h"

using namespace engine;

std::string buttonSoundFile(ButtonSound sound) {
    switch (sound) {
        case ButtonSound::None:
            return "";
        case ButtonSound::Close:
            return appassets::kButtonCloseSound.name();
        case ButtonSound::Back:
            return appassets::kButtonBackSound.name();
        case ButtonSound::Start:
            return appassets::kButtonStartSound.name();
        case ButtonSound::Menu:
            return appassets::kMenuSound.name();
        case ButtonSound::GameStart:
            return appassets::kGameStartSound.name();
    }
    // Reached by a number outside the enum, which is silent like None.
    return "";
}

void MenuScreen::onEnter() {
    Layer::onEnter();
    // Recorded once per object, however often it enters a scene.
    if (recorded_) return;
    recorded_ = true;
    shownscreens::record(getName());
}

void MenuScreen::onExit() {
    // The observers hold this screen's pointer, so they must not outlive its stay. A screen that
    // enters again has to observe again.
    NotificationCenter::getInstance()->removeAllObservers(this);
    Layer::onExit();
}

void MenuScreen::callFuncButtonEvent(ui::Widget*, int) {}

void MenuScreen::onMessageEvent(int) {}

Node* MenuScreen::loadLayout(const assets::Layout& layout) {
    root_ = ui::LayoutLoader::load(layout.name());
    if (!root_) {
        logWarning("%s: its layout %s could not be loaded; the screen stays empty", getName().c_str(),
                   layout.c_str());
        return nullptr;
    }
    addChild(root_);
    return root_;
}

Node* MenuScreen::findOrWarn(const std::string& name, const assets::Entry* layout) const {
    // No warning without a root, since a failed load has logged its own.
    if (!root_) return nullptr;
    Node* found = ui::findNodeByName(root_, name);
    if (!found) logWarning("%s has no node %s", layout ? layout->c_str() : getName().c_str(), name.c_str());
    return found;
}

ui::Widget* MenuScreen::setEventForNode(ui::Widget* button, int tag, ButtonSound sound) {
    if (!button) return nullptr;
    button->setTag(tag);
    // The tag is captured, so changing the node's tag later does not change what the handler
    // receives.
    CommonLayer::setButtonAction(
        button, [this, button, tag] { callFuncButtonEvent(button, tag); }, buttonSoundFile(sound));
    return button;
}

ui::Widget* MenuScreen::setEventForNode(const assets::LayoutNode& button, int tag, ButtonSound sound) {
    return setEventForNode(node<ui::Widget>(button), tag, sound);
}

void MenuScreen::observe(const std::string& message) {
    NotificationCenter::getInstance()->addObserver(
        this, [this](void* object) { onMessageEvent(CProtocolManager::codeOf(object)); }, message);
}
