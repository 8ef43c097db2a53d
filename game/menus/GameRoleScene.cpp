#include "game/menus/GameRoleScene.h"

#include <string>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "game/app/AppAssets.h"
#include "game/app/CppCallJava.h"
#include "game/app/GameSceneMgr.h"
#include "game/app/NewAudio.h"
#include "game/menus/GameInterfaceMgr.h"
#include "game/menus/MainSceneTaskBar.h"
#include "game/persistence/GameBuySystem.h"
#include "game/persistence/GameTaskSystem.h"
#include "game/persistence/NewDataMgr.h"

using namespace engine;

namespace {

// What the queued result screen would announce.
const char* resultText() {
    for (int tag : GameInterfaceMgr::getInstance()->getQueuedInterfaces()) {
        if (tag == GameInterfaceMgr::InterfaceTag_ResultSuccess) return "Level passed!";
        if (tag == GameInterfaceMgr::InterfaceTag_ResultFail) return "Level failed";
    }
    return nullptr;
}

}  // namespace

Scene* GameRoleScene::createScene() {
    Scene* scene = Scene::create();
    if (GameRoleScene* layer = create()) scene->addChild(layer);
    return scene;
}

GameRoleScene* GameRoleScene::create() {
    return createAndInit<GameRoleScene>();
}

void GameRoleScene::onEnter() {
    Layer::onEnter();
    NewDataMgr::getInstance()->initGameData();
    GameInterfaceMgr::getInstance()->setParentNode(getParent());
    MainSceneTaskBar::showLayout(this, true);
    queueDailyScreens();
    initInterface();
    touchListener_ = bindTouchHandlers(true);
    bindKeyHandlers();
    NewAudio::getInstance()->playBgMusicForce(appassets::kMenuMusic.name());
}

void GameRoleScene::queueDailyScreens() {
    NewDataMgr* store = NewDataMgr::getInstance();
    GameInterfaceMgr* screens = GameInterfaceMgr::getInstance();
    const GameBuySystem* goods = store->getGameBuySystem();
    if (goods && goods->vipGiftDue()) {
        screens->addInterfaceToList(GameInterfaceMgr::InterfaceTag_VipPresenting, false, nullptr);
    }
    GameTaskSystem* tasks = store->getGameTaskSystem();
    if (tasks && tasks->takeSignInOffer()) {
        screens->addInterfaceToList(GameInterfaceMgr::InterfaceTag_SignIn, false, nullptr);
    }
}

void GameRoleScene::initInterface() {
    const Size win = Director::getInstance()->getWinSize();
    if (Sprite* background = Sprite::create(appassets::kSplashBackground.name())) {
        background->setAnchorPoint(Vec2(0, 0));
        addChild(background);
    }
    if (Sprite* title = Sprite::create(appassets::kSplashTitle.name())) {
        title->setPosition(Vec2(win.width * 0.5f, win.height * 0.8f));
        addChild(title);
    }
    NewDataMgr* store = NewDataMgr::getInstance();
    if (const char* result = resultText()) addText(result, 56, Vec2(win.width * 0.5f, win.height * 0.6f));
    addText("Level " + std::to_string(store->getCurMaxLevel()) + "   Role " +
                std::to_string(store->getOptionRoleId()),
            36, Vec2(win.width * 0.5f, win.height * 0.45f));
    addText("Gold " + std::to_string(store->getGoodsNumWithID(GoodsID_Gold)) + "   Lives " +
                std::to_string(store->getGoodsNumWithID(GoodsID_Life)),
            32, Vec2(win.width * 0.5f, win.height * 0.4f));

    Label* play = Label::createWithSystemFont("tap to play", "", 48);
    play->setPosition(Vec2(win.width * 0.5f, win.height * 0.25f));
    addChild(play);
    play->runAction(RepeatForever::create(Sequence::create(FadeOut::create(0.6f), FadeIn::create(0.6f))));
}

void GameRoleScene::addText(const std::string& text, float size, const Vec2& position) {
    Label* label = Label::createWithSystemFont(text, "", size);
    label->enableOutline(Color4B(20, 20, 40, 255), 3);
    label->setPosition(position);
    addChild(label);
}

bool GameRoleScene::onTouchBegan(Touch*, Event*) {
    return true;
}

void GameRoleScene::onTouchEnded(Touch*, Event*) {
    playButtonPro();
}

void GameRoleScene::onKeyReleased(KeyCode key, Event*) {
    // A tutorial step on screen waits for its touch.
    if (NewDataMgr::getInstance()->getGuideState()) return;
    if (key == KeyCode::Back || key == KeyCode::Backspace) CppCallJava::getInstance()->callExitGame();
}

void GameRoleScene::playButtonPro() {
    // The battle of the furthest level reached, with the stored role.
    NewDataMgr* store = NewDataMgr::getInstance();
    store->setCurLevel(store->getCurMaxLevel());
    GameSceneMgr::getInstance()->changeScene(GameSceneType_Loading);
}
