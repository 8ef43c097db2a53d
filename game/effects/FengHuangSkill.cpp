#include "game/effects/FengHuangSkill.h"

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "game/battle/GameData.h"
#include "game/battle/GameMainLayer.h"
#include "game/battle/UIController.h"
#include "game/planes/ExplisonScreen.h"
#include "game/planes/MainPlane.h"

using namespace engine;

void FengHuangSkill::onEnter() {
    Layer::onEnter();
    if (ExplisonScreen* blast = ExplisonScreen::create()) {
        const Size win = Director::getInstance()->getWinSize();
        blast->setPosition(Vec2(win.width * 0.5f, win.height * 0.5f));
        addChild(blast);
    }
    runAction(Sequence::create(DelayTime::create(kPlaneFadeAt), CallFunc::create([this] {
                                   if (plane_ && GameData::getInstance()->getMainPlane() == plane_)
                                       MainPlane::PlaneFadeOut(plane_);
                               }),
                               DelayTime::create(kSeconds - kPlaneFadeAt),
                               CallFunc::create([this] { removeMe(); })));
}

void FengHuangSkill::removeMe() {
    if (GameMainLayer* hud = UIController::getInstance()->getMainUILayer()) hud->startDaZhaoSD();
    if (plane_ && GameData::getInstance()->getMainPlane() == plane_) plane_->ResumePlaneState();
    removeFromParent();
}
