/*
 * Shows the pickup effect, then raises the HUD's skill count when there is a HUD.
 */
#include "game/drops/SkillItem.h"

#include "game/battle/GameMainLayer.h"
#include "game/battle/UIController.h"
#include "game/drops/PickupEffects.h"

void SkillItem::DoSomethingBeforeDead() {
    pickupeffects::playerEffectGetSkill();
    if (GameMainLayer* hud = UIController::getInstance()->getMainUILayer()) hud->changeDazhaoNum(1);
}
