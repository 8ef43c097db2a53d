#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Layer.h"
#include "game/battle/GameData.h"
#include "game/battle/PhysicsLayer.h"
#include "game/battle/UIController.h"
#include "game/drops/DropsFactory.h"
#include "game/planes/BasePlane.h"
#include "game/weapons/Bullet.h"
#include "game/weapons/Weapon.h"
#include "tests/game/support/GameFixture.h"

// A plane of 100 x 100 points that touches nothing: only its guns matter.
class GunPlane : public BasePlane {
public:
    static GunPlane* create() {
        GunPlane* plane = createUnit<GunPlane>([](GunPlane* p) {
            if (!p->init()) return false;
            p->setContentSize(engine::Size(100, 100));
            p->setSkinSize(engine::Size(100, 100));
            return true;
        });
        plane->setCantContact();
        plane->getPhysicsBody()->setCategoryBitmask(0);
        return plane;
    }
};

// One bullet as it left its gun.
struct Shot {
    std::uint64_t frame;
    engine::RefPtr<Bullet> bullet;  // kept, so that its values can be read after it has gone
    engine::Vec2 at;
};

// A layer that writes down every bullet fired into it.
class ShotRecorder : public engine::Layer {
public:
    static ShotRecorder* create() { return engine::createAndInit<ShotRecorder>(); }
    using Layer::addChild;
    void addChild(engine::Node* child, int z) override {
        if (Bullet* bullet = dynamic_cast<Bullet*>(child))
            shots.push_back(
                {engine::Director::getInstance()->getTotalFrames(), bullet, bullet->getPosition()});
        Layer::addChild(child, z);
    }
    std::vector<Shot> shotsOf(const Weapon* gun) const {
        std::vector<Shot> found;
        for (const Shot& s : shots)
            if (s.bullet->getWeapon() == gun) found.push_back(s);
        return found;
    }
    std::vector<Shot> shots;
};

// What a battle drops, written down instead of shown.
class RecordingDrops : public DropsFactory {
public:
    struct Drop {
        engine::Vec2 at;
        DropGoodsType kind;
        int count;
    };
    struct Item {
        engine::Vec2 at;
        int item, dropMod;
        bool flag, flyToPlane;
    };
    explicit RecordingDrops(std::vector<Drop>& drops, std::vector<Item>& items)
        : drops_(drops), items_(items) {}
    void AddDrops(const engine::Vec2& at, DropGoodsType kind, int count) override {
        drops_.push_back({at, kind, count});
    }
    DropGold* createDropItem(const engine::Vec2& at, int item, int dropMod, bool flag,
                             bool flyToPlane) override {
        items_.push_back({at, item, dropMod, flag, flyToPlane});
        return nullptr;
    }

private:
    std::vector<Drop>& drops_;
    std::vector<Item>& items_;
};

// A battle of level 1 with the selected role, a recorder for the bullets, and the drops written
// down.
class WeaponsFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        enterBattle();
        holdTheWaves();
        recorder = ShotRecorder::create();
        director()->getRunningScene()->addChild(recorder);
        GameData::getInstance()->setDropsFactory(std::make_unique<RecordingDrops>(drops, items));
    }
    void TearDown() override {
        GameData::getInstance()->setDropsFactory(nullptr);
        GameFixture::TearDown();
    }

    static PhysicsLayer* battle() { return UIController::getInstance()->getPhysicsLayer(); }

    // A gun-carrying plane on the battle layer.
    GunPlane* placePlane(const engine::Vec2& at = engine::Vec2(360, 400)) {
        GunPlane* plane = GunPlane::create();
        plane->setPosition(at);
        battle()->addChild(plane);
        return plane;
    }
    // Every gun of the plane fires into the recorder.
    void recordGunsOf(const BasePlane* plane) {
        for (WeaponType type : {WeaponType_Main, WeaponType_Boost, WeaponType_Special})
            for (Weapon* gun : plane->getWeapons(type)) gun->setBulletLayer(recorder);
    }

    ShotRecorder* recorder = nullptr;
    std::vector<RecordingDrops::Drop> drops;
    std::vector<RecordingDrops::Item> items;
};
