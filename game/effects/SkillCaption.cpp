#include "game/effects/SkillCaption.h"

#include "game/battle/GameData.h"
#include "game/persistence/GameTaskSystem.h"
#include "game/persistence/NewDataMgr.h"
#include "game/planes/MainPlane.h"

SpecialSkillTips* SpecialSkillTips::create(int role) {
    return engine::createAndInit<SpecialSkillTips>(role);
}

bool SpecialSkillTips::init(int role) {
    if (!Layer::init()) return false;
    role_ = role;
    return true;
}

void SpecialSkillTips::onEnter() {
    Layer::onEnter();
    StartSpecialSkill(role_);
    removeMe();
}

void SpecialSkillTips::StartSpecialSkill(int) {
    if (GameTaskSystem* tasks = NewDataMgr::getInstance()->getGameTaskSystem())
        tasks->addTaskPropertyWithKey(GameProperty_SkillsUsed, 1);
    if (MainPlane* plane = GameData::getInstance()->getMainPlane()) plane->PlayDaZhao();
}

void SpecialSkillTips::removeMe() {
    removeFromParent();
}
