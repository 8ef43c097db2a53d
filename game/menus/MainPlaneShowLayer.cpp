/*
 * Stages the menu's plane demo: entering the layer adds a contact manager and an edge around the
 * demo frame, and ShowMainPlane puts the plane of a role inside, in place of the one before.
 */
#include "game/menus/MainPlaneShowLayer.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "game/battle/ContactManager.h"
#include "game/battle/GameData.h"
#include "game/battle/ScreenEdge.h"
#include "game/battle/UnitId.h"
#include "game/planes/MainPlane.h"
#include "game/planes/PlaneFactory.h"

using namespace engine;

void MainPlaneShowLayer::onEnter() {
    Layer::onEnter();
    addChild(ContactManager::create());
    // Whatever reaches the edge is gone: the bullets end just outside the frame.
    const Size win = Director::getInstance()->getWinSize();
    if (ScreenEdge* edge =
            ScreenEdge::create(Size(frameSize_.width + kEdgeMargin, frameSize_.height + kEdgeMargin))) {
        edge->setUnitId(UnitId_OuterEdge);
        // Edge and plane share posOffset_, so moving the demo shifts both together.
        edge->setPosition(Vec2(win.width * 0.5f, win.height * 0.5f) + posOffset_);
        addChild(edge);
    }
}

void MainPlaneShowLayer::ShowMainPlane(int role) {
    // Removed before the new plane is made, so a role without a plane, or a missing factory,
    // leaves the demo empty.
    removeChildByName(kPlaneName);
    PlaneFactory* factory = GameData::getInstance()->getPlaneFactory();
    MainPlane* plane = factory ? factory->CreateMainPlane(role, false, false) : nullptr;
    if (!plane) {
        logWarning("the menu's demo has no plane for role %d", role);
        return;
    }
    const Size win = Director::getInstance()->getWinSize();
    plane->setPosition(Vec2(win.width * kPlaneShareX, win.height * kPlaneShareY) + posOffset_);
    // The name is how the next call finds this plane to remove it.
    plane->setName(kPlaneName);
    addChild(plane, kPlaneZ);
}
