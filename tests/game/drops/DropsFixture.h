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
#include "game/planes/PlaneFactory.h"
#include "tests/game/support/HudFixture.h"

// A running battle of level 1 with its real drop factory.
class DropsFixture : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        enterBattle();
        holdTheWaves();
        // The battle's plane comes in half a second after the start; the tests place their own.
        stepSeconds(0.6f);
        removePlane();
    }

    static PhysicsLayer* battle() { return UIController::getInstance()->getPhysicsLayer(); }
    static DropsFactory* factory() { return GameData::getInstance()->getDropsFactory(); }
    static GameData* data() { return GameData::getInstance(); }

    // The player plane at a world position: the battle's own, or a new one when it has gone.
    MainPlane* placePlane(const engine::Vec2& at) {
        MainPlane* plane = data()->getMainPlane();
        if (!plane) {
            plane = data()->getPlaneFactory()->CreateMainPlane(1, false, false);
            battle()->addChild(plane);
            data()->setMainPlane(plane);
        }
        plane->setPosition(battle()->convertToNodeSpace(at));
        return plane;
    }
    // No player plane on the field.
    static void removePlane() {
        if (MainPlane* plane = data()->getMainPlane()) plane->removeFromParent();
        data()->setMainPlane(nullptr);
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
