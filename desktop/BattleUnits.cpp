/*
 * Gathers the PhysicsUnit children of two layers into one list by testing each child's type,
 * leaving out other nodes. The pointers are borrowed from the scene, so the list is good only
 * until a unit is removed.
 */
#include "BattleUnits.h"

#include "engine/scene/Node.h"
#include "game/battle/PhysicsLayer.h"
#include "game/battle/PhysicsUnit.h"
#include "game/battle/UIController.h"
#include "game/effects/EffectsManager.h"

std::vector<const PhysicsUnit*> battleUnits() {
    std::vector<const PhysicsUnit*> units;
    const UIController* layers = UIController::getInstance();
    for (const engine::Node* layer : {static_cast<const engine::Node*>(layers->getPhysicsLayer()),
                                      static_cast<const engine::Node*>(layers->getEffectsLayer())}) {
        // A layer is null when there is none, which is how the list comes out empty.
        if (!layer) continue;
        for (const engine::Node* child : layer->getChildren())
            if (const auto* unit = dynamic_cast<const PhysicsUnit*>(child)) units.push_back(unit);
    }
    return units;
}
