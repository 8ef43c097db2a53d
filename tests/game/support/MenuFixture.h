#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TextAtlas.h"
#include "game/app/GameSceneMgr.h"
#include "game/app/NewAudio.h"
#include "game/menus/GameInterfaceMgr.h"
#include "game/menus/ItemRewardTips.h"
#include "game/menus/ShowGoodsLayer.h"
#include "tests/game/support/WidgetFixture.h"

// The menu screens as the game shows them: the widgets behind the progression systems, the
// screen queue, and the button sounds on so a test hears which sound a button makes.
class MenuFixture : public WidgetFixture {
protected:
    static constexpr int kToday = 17;  // the day field of the recording shell's time

    void SetUp() override {
        WidgetFixture::SetUp();
        NewAudio::getInstance()->setSoundEffState(true);
    }

    // The main menu entered through the scene switcher. Today's sign-in is marked offered unless
    // a test wants it, since it would come up by itself over what the test opens.
    void enterMenu(bool signInDue = false) {
        if (!signInDue) store()->setSignInDate(kToday);
        GameSceneMgr::getInstance()->changeScene(GameSceneType_Role);
        step(1);
    }
    // The main menu with nothing over it: the new-user guide over too (its pointer would take
    // the first touch) and whatever the menu queued on entering closed.
    void enterBareMenu() {
        store()->setGuideNewUser(false);
        enterMenu();
        GameInterfaceMgr::getInstance()->closeAllInterface();
    }
    // A stand-in for the main menu, for a screen tested without it: a scene and on it the layer
    // the queue shows its screens on.
    static engine::Layer* enterStandInMenu() {
        engine::Scene* scene = engine::Scene::create();
        engine::Layer* layer = engine::Layer::create();
        scene->addChild(layer);
        director()->runWithScene(scene);
        GameInterfaceMgr::getInstance()->setParentNode(layer);
        step(1);
        return layer;
    }

    // Where the queue shows its screens.
    static engine::Node* menu() { return GameInterfaceMgr::getInstance()->getParentNode(); }
    // Queues the screen of the tag and shows it, as the menu's buttons do, then lets it run.
    template <typename T>
    static T* open(int tag, int frames = 0) {
        GameInterfaceMgr::getInstance()->addInterfaceToList(tag, true, nullptr);
        step(frames);
        return shownScreen<T>();
    }
    template <typename T>
    static T* shownScreen() {
        return menu() ? dynamic_cast<T*>(menu()->getChildByName(T::kName)) : nullptr;
    }
    static bool visible(engine::Node* root, const std::string& name) {
        engine::Node* node = nodeOf(root, name);
        return node && node->isVisible();
    }
    template <typename Label = engine::ui::TextAtlas>
    static std::string textOf(engine::Node* root, const std::string& name) {
        auto* label = dynamic_cast<Label*>(nodeOf(root, name));
        return label ? label->getString() : "<missing>";
    }

    // The goods information screens on the running scene (the menu's screens are shown there too).
    static int goodsScreenCount() {
        engine::Scene* scene = director()->getRunningScene();
        int n = 0;
        if (scene)
            for (engine::Node* child : scene->getChildren())
                n += dynamic_cast<ShowGoodsLayer*>(child) != nullptr;
        return n;
    }
    // The reward tips waiting and up.
    static int tipCount() {
        ItemRewardTips* tips = ItemRewardTips::getInstance();
        return tips->waitingCount() + static_cast<int>(tips->shownTips().size());
    }
    std::vector<std::string> effectsPlayed() const {
        return audio_->filesOf(engine::AudioRequest::Kind::PlayEffect);
    }
    int effectCount(const std::string& file) const {
        const std::vector<std::string> played = effectsPlayed();
        return static_cast<int>(std::count(played.begin(), played.end(), file));
    }
};
