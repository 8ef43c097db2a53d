#pragma once

#include <string>
#include <vector>

#include "engine/events/NotificationCenter.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/Animation.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"
#include "game/app/MessageNames.h"
#include "game/battle/PhysicsLayer.h"
#include "game/battle/UIController.h"
#include "game/effects/EffectsManager.h"
#include "game/effects/ParticleManager.h"
#include "game/planes/BasePlane.h"
#include "game/planes/HpBar.h"
#include "tests/game/support/GameFixture.h"

// A plane standing still on the battle layer, with a picture, a health bar, and a count of the
// times it paid out its drops.
class StillPlane : public BasePlane {
public:
    static StillPlane* create(const engine::Size& skin = engine::Size(120, 90)) {
        StillPlane* plane = createUnit<StillPlane>([&skin](StillPlane* p) {
            if (!p->init()) return false;
            p->setContentSize(engine::Size(80, 80));
            p->setSkinSize(skin);
            return true;
        });
        plane->getPhysicsBody()->setGravityEnable(false);
        plane->skin = engine::Sprite::create("weapon.png");
        plane->addChild(plane->skin);
        plane->ShowHpBar();
        return plane;
    }
    void DeathImpactOfDropReward() override { ++dropRewards; }

    engine::Sprite* skin = nullptr;
    int dropRewards = 0;
};

// A battle of level 1 running, with the effect sheets loaded as the loading screen loads them.
class EffectsFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        enterBattle();
        engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
        frames->addSpriteFramesWithFile("animation/PlaneDeadExpl/PlaneDeadExpl.plist");
        frames->addSpriteFramesWithFile("animation/LightingEff/LightingEff.plist");
        engine::NotificationCenter::getInstance()->addObserver(
            this, [this](void*) { shakesPosted.push_back(elapsed()); }, msg::kScreenShake);
        startFrame_ = director()->getTotalFrames();
    }
    void TearDown() override {
        engine::NotificationCenter::getInstance()->removeAllObservers(this);
        engine::AnimationCache::getInstance()->removeAll();
        ParticleManager::getInstance()->releaseAllParticle();
        GameFixture::TearDown();
    }

    static PhysicsLayer* battle() { return UIController::getInstance()->getPhysicsLayer(); }
    static EffectsManager* effects() { return UIController::getInstance()->getEffectsLayer(); }
    // Seconds of game time since the test began.
    float elapsed() const { return (director()->getTotalFrames() - startFrame_) * kFrame; }

    // A plane of the battle at a point, kept alive by the test.
    engine::RefPtr<StillPlane> placePlane(const engine::Vec2& at) {
        engine::RefPtr<StillPlane> plane = StillPlane::create();
        plane->setPosition(at);
        battle()->addChild(plane);
        return plane;
    }

    template <typename T>
    static std::vector<T*> childrenOf(const engine::Node* parent) {
        std::vector<T*> found;
        for (engine::Node* child : parent->getChildren())
            if (T* t = dynamic_cast<T*>(child)) found.push_back(t);
        return found;
    }

    std::vector<float> shakesPosted;  // when "screen shake" was posted

private:
    std::uint64_t startFrame_ = 0;
};
