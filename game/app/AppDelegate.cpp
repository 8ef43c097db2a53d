#include "game/app/AppDelegate.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Director.h"
#include "engine/core/View.h"
#include "game/app/GameSceneMgr.h"
#include "game/config/DecryptUtil.h"
#include "game/menus/MenuHooks.h"
#include "game/persistence/NewDataMgr.h"

using namespace engine;

AppDelegate::~AppDelegate() {
    AudioPlayer::getInstance()->stopAll();
    NewDataMgr::checkpointDatabase();
}

void AppDelegate::initGLContextAttrs() {
    ContextAttributes attributes;
    attributes.red = attributes.green = attributes.blue = attributes.alpha = 8;
    attributes.depth = 24;
    attributes.stencil = 8;
    View::setContextAttributes(attributes);
}

bool AppDelegate::applicationDidFinishLaunching() {
    // Pictures and level files are stored encrypted: the hook must be in place before the first read.
    DecryptUtil::installFileReadHook();
    installMenuHooks();

    Director* director = Director::getInstance();
    if (!director->getView()) director->setView(View::create(kViewTitle, Size(kDesignWidth, kDesignHeight)));
    director->getView()->setDesignResolutionSize(kDesignWidth, kDesignHeight, ResolutionPolicy::ExactFit);
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0 / 60.0);
    GameSceneMgr::getInstance()->changeScene(GameSceneType_Frist);
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    Director::getInstance()->stopAnimation();
    AudioPlayer::getInstance()->pauseAll();
    // A phone may end a game in the background without a word; the main file then holds it all.
    NewDataMgr::checkpointDatabase();
}

void AppDelegate::applicationWillEnterForeground() {
    Director::getInstance()->startAnimation();
    AudioPlayer::getInstance()->resumeAll();
}
