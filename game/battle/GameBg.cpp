#include "game/battle/GameBg.h"

#include "engine/core/Director.h"
#include "engine/events/NotificationCenter.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "game/app/MessageNames.h"
#include "game/battle/BattleAssets.h"
#include "game/battle/GameData.h"
#include "game/effects/EffectsManager.h"
#include "game/persistence/NewDataMgr.h"

using namespace engine;

namespace {

// Levels past the last picture fly over this one again.
constexpr int kPictureBeyondTheLast = 3;
constexpr int kLevelsPerPicture = 4;
constexpr float kShakeByDefault = -0.1f;

// A missing picture leaves the copy empty.
void showPicture(Sprite* sprite, Texture2D* texture) {
    sprite->setTexture(texture);
    sprite->setTextureRect(texture ? Rect(Vec2(), texture->getContentSize()) : Rect());
}

Sprite* groundCopy(Texture2D* texture) {
    Sprite* sprite = Sprite::create();
    showPicture(sprite, texture);
    sprite->setAnchorPoint(Vec2(0.5f, 1.f));
    return sprite;
}

}  // namespace

std::string GameBg::pictureForLevel(int level) {
    int n = (level - 1) / kLevelsPerPicture + 1;  // truncates toward zero: level 0 is on the first
    bool known = n >= 1 && n <= battleassets::kGroundPictures;
    return battleassets::kGround.at(known ? n : kPictureBeyondTheLast);
}

bool GameBg::init() {
    if (!Layer::init()) return false;
    size_ = Director::getInstance()->getWinSize();
    gameData_ = GameData::getInstance();
    curSpeed_ = gameData_->getUpdateSpeed();
    texture_ = TextureCache::getInstance()->addImage(battleassets::kGround.at(1));
    curBgId_ = 1;
    return true;
}

void GameBg::onEnter() {
    Layer::onEnter();
    addBgAndRolling();
    SwitchBg(NewDataMgr::getInstance()->getCurLevel());
    if (ParticleSystem* fog = EffectsManager::addParticle(battleassets::kGroundFog.name(), this,
                                                          Vec2(size_.width * 0.5f, size_.height * 1.1f),
                                                          false, 0.f, kFogZOrder))
        fog->setPositionType(ParticlePositionType::Grouped);
    scheduleUpdate();
    NotificationCenter::getInstance()->addObserver(
        this, [this](void* object) { Shake(object); }, msg::kScreenShake);
}

void GameBg::onExit() {
    NotificationCenter::getInstance()->removeAllObservers(this);
    Layer::onExit();
}

void GameBg::addBgAndRolling() {
    size_ = Director::getInstance()->getWinSize();
    bg1_ = groundCopy(texture_);
    bg1_->setPosition(size_.width * 0.5f, size_.height * 0.5f);
    bg2_ = groundCopy(texture_);
    bg2_->setPosition(size_.width * 0.5f, 1.5f * bg1_->getContentSize().height);
    bg2_->setFlippedY(isFlip());
    addChild(bg1_);
    addChild(bg2_);
}

void GameBg::SwitchBg(int level) {
    curBgId_ = level;
    texture_ = TextureCache::getInstance()->addImage(pictureForLevel(level));
    if (bg1_) showPicture(bg1_, texture_);
    if (bg2_) showPicture(bg2_, texture_);
}

void GameBg::update(float) {
    if (!gameData_->isGamePaused()) scroll();
    // The next frame scrolls at the speed in force now. The battle changes its speed only in
    // actions, which run before every update, and in the level's timers, which run after them.
    SpeedUpEase();
}

void GameBg::scroll() {
    const float s = curSpeed_;
    scrolled_ += s;
    float y1 = bg1_->getPositionY() - s;
    float y2 = bg2_->getPositionY() - s;
    bg1_->setPositionY(y1);
    bg2_->setPositionY(y2);
    // A copy whose top edge has left the bottom of the screen goes on top of the other one.
    if (y1 <= 0.f) bg1_->setPosition(size_.width * 0.5f, y2 + bg1_->getContentSize().height);
    if (y2 <= 0.f) {
        bg2_->setFlippedY(isFlip());
        bg2_->setPosition(size_.width * 0.5f, y1 + bg2_->getContentSize().height);
    }
}

void GameBg::Shake(void*) {
    EffectsManager::ScreenShake(this, kShakeByDefault);
}
