#include "game/battle/CloudLayer.h"

#include <string>

#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "game/battle/BattleAssets.h"

using namespace engine;

void CloudLayer::onEnter() {
    Layer::onEnter();
    size_ = Director::getInstance()->getWinSize();
    // Every picture read now: a cloud of a picture not seen yet in this battle would otherwise
    // stop its frame to read and decode the file. The names are kept for the clouds to come.
    pictures_.clear();
    for (int picture = 1; picture <= battleassets::kCloudPictures; ++picture) {
        pictures_.push_back(battleassets::kCloud.at(picture));
        TextureCache::getInstance()->addImage(pictures_.back());
    }
    addOneCloud();
    scheduleUpdate();
}

void CloudLayer::addOneCloud() {
    nextGap_ = spawnGap_ * randomReal(0.8f, 1.2f);
    Sprite* cloud = Sprite::create(pictures_[randomInt(1, battleassets::kCloudPictures) - 1]);
    if (!cloud) cloud = Sprite::create();  // the sky goes on without the picture
    cloud->setPosition(size_.width * (0.5f + 0.3f * (2.f * rand0To1() - 1.f)), 2.f * size_.height);
    clouds_.push_back(cloud);
    speed_ = baseSpeed_ * randomReal(0.8f, 1.1f);
    drift_ *= 2.f * rand0To1() - 1.f;
    int layerOfSky = randomInt(1, 3);
    cloud->setOpacity(static_cast<uint8_t>(layerOfSky * 50 + 100));
    addChild(cloud, layerOfSky);
    cloud->setScale(1.f + 6.f * rand0To1());
}

void CloudLayer::update(float dt) {
    travelled_ += dt * speed_;
    if (travelled_ >= nextGap_) {
        travelled_ = 0.f;
        addOneCloud();
    }
    const Vec2 fall(-dt * drift_, -dt * speed_);
    // One pass: clouds that left are dropped in place, the others keep their order.
    std::size_t kept = 0;
    for (Sprite* cloud : clouds_) {
        if (cloud->getPositionY() < kLeaveY) {
            cloud->removeFromParent();
            continue;
        }
        cloud->setPosition(cloud->getPosition() + fall);
        clouds_[kept++] = cloud;
    }
    if (kept < clouds_.size()) clouds_.resize(kept);
}

void CloudLayer::setIsSpeedUp() {
    baseSpeed_ *= kDashFactor;
    speed_ = baseSpeed_ * randomReal(0.9f, 1.1f);
}
