/*
 * Runs one timed buff from its start to its removal. ActiveBuff stores the id and time,
 * addBUffById puts the effect in place and lists the buff with the manager, and the scheduled
 * CutDown steps lead to removeBuff, which undoes both. Only the lightning ids have an effect of
 * their own here; other ids are just listed and timed.
 */
#include "game/drops/BaseBuff.h"

#include "game/battle/PhysicsLayer.h"
#include "game/battle/UIController.h"
#include "game/config/DataConfig.h"
#include "game/drops/BuffManager.h"
#include "game/effects/NewLightingLayer.h"
#include "game/persistence/NewDataMgr.h"

using namespace engine;

namespace {

constexpr const char* kCountdownKey = "CutDown";
constexpr int kLightingCardType = 3;

// The links of a lightning buff; 0 for any other buff.
int lightingLinks(const BuffId& id) {
    // Ids 6, 7 and 8 give 1, 2 and 3.
    return id >= BuffId_Lighting1 && id <= BuffId_Lighting3 ? id - BuffId_Lighting1 + 1 : 0;
}

}  // namespace

BaseBuff* BaseBuff::create(BuffManager* manager) {
    return createAndInit<BaseBuff>(manager);
}

bool BaseBuff::init(BuffManager* manager) {
    if (!Node::init()) return false;
    manager_ = manager;
    return true;
}

void BaseBuff::ActiveBuff(const BuffId& id, const float& duration) {
    buffId_ = id;
    fullTime_ = leftTime_ = duration;
    if (manager_ && manager_->isBuffActive(id)) return;
    addBUffById(id);
    schedule([this](float dt) { CutDown(dt); }, kCountdownStep, kRepeatForever, kFirstStepDelay,
             kCountdownKey);
}

void BaseBuff::addBUffById(const BuffId& id) {
    if (const int links = lightingLinks(id)) {
        NewDataMgr* store = NewDataMgr::getInstance();
        const int card = store->getOptionCardId(kLightingCardType);
        const int star = store->getOptionCardStar(kLightingCardType);
        // Integer division: a card damage of 250 gives 10 a strike, and anything below 24 gives 0.
        const int hurts =
            DataConfig::getCardHurts(DropGoodsType_YellowWeapon, card % 3, star) / kLightingHurtsShare;
        if (PhysicsLayer* battle = UIController::getInstance()->getPhysicsLayer())
            battle->addChild(NewLightingLayer::create(links, hurts), kLightingLayerZ, kLightingLayerTag);
    }
    if (manager_) manager_->addBuff(this);
}

void BaseBuff::CutDown(float) {
    // Fixed steps: the buff lasts its time whatever the frame rate.
    leftTime_ -= kCountdownStep;
    // resetTime can raise leftTime_ between two steps, which is how a running buff is prolonged.
    if (leftTime_ > 0.f) return;
    leftTime_ = 0.f;
    removeBuff();
}

void BaseBuff::removeBuff() {
    if (manager_) manager_->DelBuff(this);
    removeBuffById(buffId_);
    // Comes last, because leaving the parent may free this object, and the manager's raw pointer
    // must be gone by then.
    removeFromParentAndCleanup(true);
}

void BaseBuff::removeBuffById(const BuffId& id) {
    if (!lightingLinks(id)) return;
    if (PhysicsLayer* battle = UIController::getInstance()->getPhysicsLayer())
        battle->removeChildByTag(kLightingLayerTag);
}
