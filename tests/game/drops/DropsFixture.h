#pragma once

#include <vector>

#include "engine/physics/PhysicsBody.h"
#include "game/battle/ContactMasks.h"
#include "game/battle/GameData.h"
#include "game/battle/PhysicsLayer.h"
#include "game/battle/UIController.h"
#include "game/drops/DropGold.h"
#include "game/drops/DropsFactory.h"
#include "game/planes/MainPlane.h"
#include "tests/game/support/GameFixture.h"

// The player plane as far as pickups care: a body with the plane's masks whose touch costs a
// pickup its one health point.
class StandInPlane : public MainPlane {
public:
    static StandInPlane* create() {
        StandInPlane* plane = createUnit<StandInPlane>([](StandInPlane* p) { return p->init(); });
        contactmasks::applyMasks(plane->getPhysicsBody(), contactmasks::kMainPlaneMasks);
        plane->setHurts(-1);
        plane->setMyId(UnitId_MainPlane);
        return plane;
    }
};

// A running battle of level 1 with its real drop factory.
class DropsFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        enterBattle();
    }

    static PhysicsLayer* battle() { return UIController::getInstance()->getPhysicsLayer(); }
    static DropsFactory* factory() { return GameData::getInstance()->getDropsFactory(); }
    static GameData* data() { return GameData::getInstance(); }

    // The player plane, standing still at a world position.
    MainPlane* placePlane(const engine::Vec2& at) {
        MainPlane* plane = StandInPlane::create();
        plane->setPosition(at);
        battle()->addChild(plane);
        data()->setMainPlane(plane);
        return plane;
    }

    // Every pickup on the battle layer.
    static std::vector<DropGold*> pickups() {
        std::vector<DropGold*> found;
        for (engine::Node* child : battle()->getChildren())
            if (DropGold* drop = dynamic_cast<DropGold*>(child)) found.push_back(drop);
        return found;
    }

    // A pickup that stays where it is made until the magnet moves it.
    DropGold* still(DropGold* drop) {
        if (drop && drop->getPhysicsBody()) {
            drop->getPhysicsBody()->setGravityEnable(false);
            drop->getPhysicsBody()->resetForces();
            drop->getPhysicsBody()->setVelocity(engine::Vec2());
        }
        return drop;
    }
};
