/*
 * Builds the settings screen over the battle HUD and carries out its buttons. Once showLayout has
 * added the layer to the HUD, onEnter loads the layout and bindLayout wires the buttons and
 * switches. The switches act on NewAudio at once, so closing has nothing to apply. The screen is
 * left in one of two ways: closeLayer hands over to PauseLayer, and exitGame changes to the role
 * scene.
 */
#include "game/menus/SettingLayer.h"

#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/NodeSearch.h"
#include "game/app/AppAssets.h"
#include "game/app/GameSceneMgr.h"
#include "game/app/NewAudio.h"
#include "game/app/StatisticsHelp.h"
#include "game/battle/GameData.h"
#include "game/battle/GameMainLayer.h"
#include "game/battle/UIController.h"
#include "game/menus/CommonLayer.h"
#include "game/menus/MenuAssets.h"
#include "game/menus/PauseLayer.h"
#include "game/persistence/NewDataMgr.h"
#include "game/planes/MainPlane.h"

using namespace engine;

namespace {

constexpr int kHudZ = 1;

// A check box that shows a switch and flips it.
void bindSwitch(Node* root, const std::string& name, bool on, void (NewAudio::*set)(bool)) {
    auto* box = ui::findNodeByName<ui::CheckBox>(root, name);
    if (!box) return;
    // The box takes the current state before the listener is attached, so setting it up cannot
    // call the setter.
    box->setSelected(on);
    box->addEventListener([set](ui::CheckBox*, ui::CheckBox::EventType type) {
        (NewAudio::getInstance()->*set)(type == ui::CheckBox::EventType::Selected);
    });
}

}  // namespace

void SettingLayer::showLayout(GameMainLayer* hud) {
    GameData::getInstance()->setisDisabledKey(true);
    if (!hud || hud->getChildByName(kName)) return;
    if (SettingLayer* layer = create()) hud->addChild(layer, kHudZ, kName);
}

void SettingLayer::onEnter() {
    Layer::onEnter();
    // Entering again keeps the layout already built; a second load would stack another on top.
    if (getChildrenCount() > 0) return;
    Node* root = ui::LayoutLoader::load(menuassets::kSettingLayout.name());
    if (!root) {
        // Without its layout the settings could never be closed.
        closeLayer();
        return;
    }
    addChild(root);
    bindLayout(root);
}

void SettingLayer::bindLayout(Node* root) {
    struct Binding {
        const assets::LayoutNode* node;
        void (SettingLayer::*action)();
    };
    const Binding buttons[] = {
        {&menuassets::kSettingExitGame, &SettingLayer::exitGame},
        {&menuassets::kSettingClose, &SettingLayer::closeLayer},
        {&menuassets::kSettingContinue, &SettingLayer::closeLayer},
    };
    for (const Binding& b : buttons) {
        auto* button = ui::findNodeByName<ui::Button>(root, b.node->name());
        // The action is copied into the callback because the table and b are gone once bindLayout
        // returns.
        CommonLayer::setButtonAction(
            button, [this, action = b.action] { (this->*action)(); }, appassets::kButtonBackSound.name());
    }
    NewAudio* audio = NewAudio::getInstance();
    bindSwitch(root, menuassets::kSettingMusicSwitch.name(), audio->getMusicState(),
               &NewAudio::setMusicState);
    bindSwitch(root, menuassets::kSettingSoundSwitch.name(), audio->getSoundEffState(),
               &NewAudio::setSoundEffState);
}

void SettingLayer::exitGame() {
    // The failed level is reported and the HUD settled before the scene change is asked for.
    StatisticsHelp::failLevel(NewDataMgr::getInstance()->getCurLevel());
    if (GameMainLayer* hud = UIController::getInstance()->getMainUILayer())
        hud->setUserItemNumWhenGameEnd(false);
    GameSceneMgr::getInstance()->changeScene(GameSceneType_Role);
    GameData* data = GameData::getInstance();
    data->GameResume();
    if (MainPlane* plane = data->getMainPlane()) plane->gameEnd();
}

void SettingLayer::closeLayer() {
    // Removal may drop the last reference to this layer, so nothing after it may touch a member;
    // the call that follows is static.
    removeFromParent();
    PauseLayer::addToRunningScene(PauseLayer::ActivateTag_None);
}
