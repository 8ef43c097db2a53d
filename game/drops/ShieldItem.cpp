/*
 * Shows the pickup effect, then adds the shield to the HUD and calls AddProtect on the plane; a
 * missing HUD or plane skips just its own step.
 */
#include "game/drops/ShieldItem.h"

#include "game/battle/GameData.h"
#include "game/battle/GameMainLayer.h"
#include "game/battle/UIController.h"
#include "game/drops/PickupEffects.h"
#include "game/planes/MainPlane.h"

void ShieldItem::DoSomethingBeforeDead() {
    pickupeffects::playerEffectGetShield();
    if (GameMainLayer* hud = UIController::getInstance()->getMainUILayer()) hud->changeHudunNUm(1);
    if (MainPlane* plane = GameData::getInstance()->getMainPlane()) plane->AddProtect();
}
