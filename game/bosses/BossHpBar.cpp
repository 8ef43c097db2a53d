/*
 * Shows a boss's health as stacked bars and tells the boss when to turn angry. setMaxHp splits the
 * health evenly, UpdateHp applies each change, and SwitchBar swaps the pictures when the number of
 * full bars left changes. The bar listens for the boss's death while it is in the scene and then
 * removes itself.
 */
#include "game/bosses/BossHpBar.h"

#include "engine/events/NotificationCenter.h"
#include "engine/scene/ProgressTimer.h"
#include "game/app/MessageNames.h"
#include "game/bosses/BaseBoss.h"
#include "game/bosses/BossesAssets.h"
#include "game/planes/EnemyPlaneController.h"

using namespace engine;
using namespace bossesassets;

namespace {
constexpr float kBarInset = 6.f;
constexpr float kBarHeightShare = 0.4f;
constexpr float kHeadX = 8.f;
constexpr float kHeadRaise = 11.f;
}  // namespace

BossHpBar* BossHpBar::create(BaseBoss* boss) {
    return createAndInit<BossHpBar>(boss);
}

bool BossHpBar::init(BaseBoss* boss) {
    if (!initWithFile(kHpBarBg.name())) return false;
    boss_ = boss;
    setName(kName);
    return true;
}

void BossHpBar::setMaxHp(int hp) {
    maxHp_ = hp;
    curHp_ = hp;
    hpPerBar_ = hp / bars_;
    // With less health than bars the division gives 0, and the later divisions by hpPerBar_ would
    // fail.
    if (hpPerBar_ < 1) hpPerBar_ = 1;
}

void BossHpBar::onEnter() {
    Sprite::onEnter();
    const Size size = getContentSize();
    const Vec2 at(size.width * 0.5f + kBarInset, kBarHeightShare * size.height);
    // The parts are built on the first entry only; entering again reuses them.
    if (!front_) {
        front_ = ProgressTimer::create(Sprite::create((bars_ > 1 ? kHpBarFirst : kHpBarLast).name()));
        front_->setType(ProgressTimer::Type::Bar);
        // The fixed point at the left edge and a change along x alone make the bar shrink towards
        // the left.
        front_->setMidpoint(Vec2(0.f, 0.5f));
        front_->setBarChangeRate(Vec2(1.f, 0.f));
        front_->setPercentage(100.f);
        front_->setPosition(at);
        addChild(front_, 2);
        // Lies under the front bar in the picture of the other one, so it is uncovered as the
        // front drains.
        back_ = Sprite::create((bars_ > 1 ? kHpBarLast : kHpBarFirst).name());
        if (back_) {
            back_->setPosition(at);
            addChild(back_, 1);
        }
        if (Sprite* head = Sprite::create(kHpBarHead.name())) {
            head->setPosition(Vec2(kHeadX, size.height * 0.5f + kHeadRaise));
            addChild(head, 3);
        }
    }
    SwitchBar();
    NotificationCenter::getInstance()->addObserver(
        this, [this](void*) { Remove(); }, msg::kCurrentBossDead);
}

void BossHpBar::onExit() {
    Sprite::onExit();
    // The observer captures this node, so it must not stay registered after the node leaves;
    // onEnter registers it again.
    NotificationCenter::getInstance()->removeAllObservers(this);
}

float BossHpBar::getFrontPercent() const {
    if (curHp_ <= 0) return 0.f;
    // A health right on a bar's border is that bar full, not the next one empty.
    const int inBar = curHp_ % hpPerBar_;
    // With 500 per bar, 750 leaves 250 and shows 50 percent, while 500 leaves 0 and shows 100.
    return (inBar == 0 ? hpPerBar_ : inBar) * 100.f / hpPerBar_;
}

void BossHpBar::UpdateHp(int delta) {
    curHp_ += delta;
    if (front_) front_->setPercentage(getFrontPercent());
    SwitchBar();
}

void BossHpBar::SwitchBar() {
    // With two bars of 500, 1000 gives 2, 999 down to 500 gives 1, and 499 gives 0, where the
    // angry phase starts.
    const int n = curHp_ > 0 ? curHp_ / hpPerBar_ : 0;
    if (n == barsLeft_) return;
    const bool firstShow = barsLeft_ < 0;
    // Stored before Angry is called, so a call that leads back here with the same health returns
    // early.
    barsLeft_ = n;
    if (n < 1) {
        // A hit that ends the boss outright leaves no angry phase behind it.
        BaseBoss* boss = boss_.get();
        if (!firstShow && bars_ > 1 && curHp_ > 0 && boss) {
            boss->Angry();
            EnemyPlaneController::getInstance()->pauseSendGiftPlane();
            NotificationCenter::getInstance()->postNotification(msg::kBossAngry);
        }
        if (back_) back_->setVisible(false);
        if (front_) front_->setSprite(Sprite::create(kHpBarLast.name()));
    } else {
        if (back_) {
            back_->setVisible(true);
            back_->setTexture(kHpBarLast.name());
        }
        if (front_) front_->setSprite(Sprite::create(kHpBarFirst.name()));
    }
    if (front_) front_->setPercentage(getFrontPercent());
}

void BossHpBar::Remove() {
    // Leaving the parent runs onExit and may destroy this node, so nothing may follow this call.
    removeFromParentAndCleanup(true);
}
