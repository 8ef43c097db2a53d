/*
 * Runs a boss from its entrance to its death scene. Entering the scene starts a move to the middle
 * position, and on arrival BossDelayIn attaches the behaviour, switches the body to the fighting
 * masks and starts the rating. Angry suspends the fight for an animated pause that AngryCB ends.
 * When health runs out, FuncHpEmpty shuts the fight down and starts the explosion, while
 * ImpactOfHp revives the boss as an invincible figure so that the explosion has something to play
 * on. RealDead then ends it for good.
 */
#include "game/bosses/BaseBoss.h"

#include "engine/actions/Actions.h"
#include "engine/actions/DelayedCall.h"
#include "engine/armature/Armature.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/events/NotificationCenter.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"
#include "game/app/MessageNames.h"
#include "game/battle/CalculateRating.h"
#include "game/battle/ContactMasks.h"
#include "game/battle/GameData.h"
#include "game/battle/PhysicsLayer.h"
#include "game/battle/UIController.h"
#include "game/bosses/BossAI.h"
#include "game/bosses/BossHpBar.h"
#include "game/bosses/BossTable.h"
#include "game/bosses/BossTimeOut.h"
#include "game/bosses/BossesAssets.h"
#include "game/bosses/WarningOfBoss.h"
#include "game/effects/BossExplosion.h"
#include "game/effects/EffectsManager.h"
#include "game/planes/EnemyPlaneController.h"
#include "game/planes/HpBar.h"
#include "game/planes/MainPlane.h"
#include "game/planes/PlaneProtect.h"
#include "game/weapons/EditorWeaponFactory.h"

using namespace engine;

namespace {

constexpr float kMiddleHeight = 0.75f;
constexpr float kHpBarBelowTop = 50.f;
constexpr float kResumeColorDelay = 0.1f;
constexpr float kContactDistance = 100.f;
constexpr float kAngryAuraScale = 5.f;
constexpr int kAngryAuraZ = 1000;
constexpr float kAngryFrameTime = 1.f / 24.f;
constexpr float kAngryScale = 1.3f;
constexpr float kAngryGrow = 1.f;
constexpr float kAngryHold = 2.f;
constexpr float kAngryShakeDegrees = 3.f;
constexpr float kAngryShakeStep = 0.01f;
constexpr int kAngryShakes = 100;
constexpr float kAngryDrop = 100.f;
constexpr float kAngryDropTime = 0.5f;
constexpr float kAngryDropHold = 3.5f;
constexpr std::uint8_t kDeathOpacity = 200;

// Does nothing while there is no player plane, for example after it left through the outer edge.
void setPlayerShootAble(bool able) {
    if (MainPlane* player = GameData::getInstance()->getMainPlane()) player->setShootAble(able);
}

}  // namespace

BaseBoss* BaseBoss::create(const BossRow& row, const std::string& armatureName, int level) {
    BaseBoss* boss = createUnit<BaseBoss>([&](BaseBoss* b) {
        // Set before anything else because initBody, which createUnit runs after this lambda,
        // reads the box from it. Only the address is kept, so the row must outlive the boss.
        b->row_ = &row;
        if (!b->initWithFile(bossesassets::kBossHolder.name())) return false;
        return b->initBoss(row, armatureName, level);
    });
    return boss;
}

bool BaseBoss::initBoss(const BossRow& row, const std::string& armatureName, int level) {
    armature_ = Armature::create(armatureName);
    // Failing here makes createUnit delete the boss, and create returns null.
    if (!armature_) return false;
    const Size content = getContentSize();
    // Children are placed from the holder's lower left corner, so half its size centres the figure
    // before the offset is added.
    armature_->setPosition(Vec2(content.width * 0.5f, content.height * 0.5f) + getArmatPosOffset());
    addChild(armature_);
    armature_->getAnimation()->playWithIndex(0);
    setSkinSize(armature_->getContentSize());
    bossLvl_ = level;
    setDeadMusic(row.deathSound->name());
    return true;
}

void BaseBoss::initBody() {
    PhysicsBody* body = PhysicsBody::createBox(row_->box, kDefaultPhysicsMaterial, row_->boxOffset);
    body->setGravityEnable(false);
    body->setRotationEnable(false);
    body->setMass(kBodyMass);
    setPhysicsBody(body);
    // The idle masks stay on through the entrance; addAi puts on the fighting masks once the boss
    // has arrived.
    contactmasks::applyMasks(body, contactmasks::kBossIdleMasks);
    // Edge crossings must not kill a boss, whose entrance may lead it across the inner edge.
    setInvincibleAtEdge(1);
    ShowHpBar();
}

BossTimeOut* BaseBoss::getBossTimeOut() const {
    return timeOut_.get();
}

void BaseBoss::setBossTimeOut(BossTimeOut* timeOut) {
    timeOut_ = timeOut;
}

BossHpBar* BaseBoss::getBossHpBar() const {
    return bossHpBar_.get();
}

Vec2 BaseBoss::BeHitEffOffset() const {
    return row_->hitOffset;
}

Vec2 BaseBoss::getMidPos() const {
    return Vec2(windowSize_.width * 0.5f, windowSize_.height * kMiddleHeight);
}

// ---- the entrance ----

void BaseBoss::FuncAfterEnter() {
    // The enter hook runs again if the node is put back into a scene; the entrance must not.
    if (entered_) return;
    entered_ = true;
    if (PhysicsLayer* layer = UIController::getInstance()->getPhysicsLayer())
        layer->BossIn(WarningOfBoss::create());
    // From here on a deadly hit leaves the boss standing for its death scene; see ImpactOfHp.
    setFeignDeath(true);
    runAction(Sequence::create(MoveTo::create(kEnterTime, getMidPos()),
                               CallFunc::create([this] { BossDelayIn(); })));
}

void BaseBoss::BossDelayIn() {
    addAi();
    addRating();
}

void BaseBoss::addAi() {
    ai_ = row_->makeBehaviour(this);
    // A row may yield no behaviour; the boss then still becomes a fighting target below.
    if (ai_) {
        addChild(ai_);
        ai_->StartAI(bossLvl_);
    }
    contactmasks::applyMasks(getPhysicsBody(), contactmasks::kBossFightingMasks);
    if (hpBar_) {
        hpBar_->setHpBarOffset(row_->smallBarOffset);
        hpBar_->setHpBarLengthScale(row_->smallBarLengthScale);
    }
}

void BaseBoss::addRating() {
    // Called on arrival and again from FuncHpEmpty, so a rating that is already running is kept.
    if (rating_) return;
    rating_ = CalculateRating::create();
    rating_->setBossType(getPlaneId());
    addChild(rating_);
    rating_->startRating();
}

// ---- the boss health bar and the time-out ----

void BaseBoss::ShowBossHpBar(int bars, int maxHp) {
    BossHpBar* bar = BossHpBar::create(this);
    PhysicsLayer* layer = UIController::getInstance()->getPhysicsLayer();
    if (!bar || !layer) return;
    bar->setHpNumbers(bars);
    bar->setMaxHp(maxHp);
    bar->setPosition(Vec2(windowSize_.width * 0.5f, windowSize_.height - kHpBarBelowTop));
    // Hung on the battle layer and not on the boss, so the scaling and shaking in Angry do not
    // carry over to the bar.
    layer->addChild(bar);
    bossHpBar_ = bar;
}

void BaseBoss::addTimeOut(float seconds) {
    // A new countdown replaces the old one, so the two never run side by side.
    RemoveTimeOut();
    BossTimeOut* timeOut = BossTimeOut::create();
    timeOut->setMaxTime(seconds);
    timeOut->setInterval(kTimeOutInterval);
    addChild(timeOut);
    timeOut_ = timeOut;
}

void BaseBoss::RemoveTimeOut() {
    if (BossTimeOut* timeOut = timeOut_.get()) timeOut->removeFromParentAndCleanup(true);
    timeOut_.reset();
}

// ---- hits ----

void BaseBoss::OtherDealWhenContact(const BasePro& other) {
    BasePlane::OtherDealWhenContact(other);
    // An invincible boss, or one touching the screen edge, shows no reaction to the contact.
    if (isInvincible_ || isScreenEdge(other)) return;
    runAction(callAfter(kResumeColorDelay, [this] { resumeColor(); }));
    // ChangeProperty calls this hook before ImpactOfHp, so curHp_ is still the health before this
    // hit. About half of the hits show the effect.
    if (curHp_ > 0 && rand0To1() > 0.5f)
        PlaneProtect::ContactEff(this, kContactDistance, other.getContactPos(), BeHitEffRadius(),
                                 BeHitEffOffset());
    if (BossHpBar* bar = bossHpBar_.get()) bar->UpdateHp(other.getHurts());
}

void BaseBoss::ImpactOfHp(const BasePro& other) {
    if (isDead_) return;
    // With 40 health and a defense of 5, a hit of -60 costs 55 and leaves -15; dieOfHit then runs
    // the hooks and the payout and marks the boss dead.
    PhysicsUnit::ImpactOfHp(other);
    if (!isDead_ || !feignDeath_) return;
    // Paid out, it stays for its death scene, untouchable.
    isDead_ = false;
    setInvincible(1);
    curHp_ = 1;
}

void BaseBoss::resumeColor() {
    if (!armature_) return;
    armature_->setColor(Color3B(255, 255, 255));
    armature_->setOpacity(255);
}

// ---- the angry phase ----

void BaseBoss::setFighting(bool fighting) {
    // Masks, the boss's guns and the player's guns change together, so neither side can shoot
    // while the other is held.
    contactmasks::applyMasks(getPhysicsBody(),
                             fighting ? contactmasks::kBossFightingMasks : contactmasks::kBossIdleMasks);
    setShootAble(fighting);
    setPlayerShootAble(fighting);
}

void BaseBoss::Angry() {
    // A second call during the phase is ignored; otherwise the animations would start over.
    if (angry_ || !armature_) return;
    angry_ = true;
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    if (!frames->isSpriteFramesWithFileLoaded(bossesassets::kAngrySheet.name()))
        frames->addSpriteFramesWithFile(bossesassets::kAngrySheet.name());
    angryAura_ = Sprite::create(bossesassets::kBossHolder.name());
    if (angryAura_) {
        angryAura_->setScale(kAngryAuraScale);
        const Size figure = armature_->getContentSize();
        angryAura_->setPosition(Vec2(figure.width * 0.5f, figure.height * 0.5f));
        // As a child of the figure, the aura follows its scaling, shaking and drop.
        armature_->addChild(angryAura_, kAngryAuraZ);
        if (Animate* aura = EffectsManager::getFramesAnimation(bossesassets::kAngryFrame.prefix(),
                                                               kAngryFrameTime, -1, true))
            angryAura_->runAction(RepeatForever::create(aura));
    }
    armature_->getAnimation()->playWithIndex(0);
    if (ai_) ai_->stopAllActions();
    // This has to come before the new actions below, which it would stop as well. It also ends any
    // movement still under way.
    stopAllActions();
    setFighting(false);
    // Growing to 1.3 for 1 s, holding for 2 s and shrinking for 1 s puts AngryCB 4 s after the
    // start.
    runAction(Sequence::create(ScaleTo::create(kAngryGrow, kAngryScale), DelayTime::create(kAngryHold),
                               ScaleTo::create(kAngryGrow, 1.f), CallFunc::create([this] { AngryCB(); })));
    // One shake is two steps of 0.01 s, so 100 of them last about 2 s and leave the boss tilted by
    // -3 degrees, which abortAngry sets straight.
    runAction(Repeat::create(Sequence::create(RotateTo::create(kAngryShakeStep, kAngryShakeDegrees),
                                              RotateTo::create(kAngryShakeStep, -kAngryShakeDegrees)),
                             kAngryShakes));
    MoveBy* drop = MoveBy::create(kAngryDropTime, Vec2(0.f, -kAngryDrop));
    runAction(Sequence::create(drop, DelayTime::create(kAngryDropHold), drop->reverse()));
}

void BaseBoss::abortAngry() {
    // Shared by the regular end and by death. Outside the phase it does nothing, so the end
    // message goes out once for each Angry. It leaves the masks and guns alone: AngryCB turns the
    // fight back on, while FuncHpEmpty keeps it off.
    if (!angry_) return;
    angry_ = false;
    stopAllActions();
    setScale(1.f);
    setRotation(0.f);
    if (angryAura_) angryAura_->removeFromParentAndCleanup(true);
    angryAura_ = nullptr;
    EnemyPlaneController::getInstance()->resumeSendGiftPlane();
    NotificationCenter::getInstance()->postNotification(msg::kBossAngryEnd);
}

void BaseBoss::AngryCB() {
    // The phase is cleared first, so Angry can be started again once the behaviour resumes.
    abortAngry();
    setFighting(true);
    if (ai_) {
        ai_->changeDirect();
        ai_->FixPositionBeforeNext();
    }
}

// ---- the end ----

void BaseBoss::FuncHpEmpty(const BasePro& killer) {
    GameData* battle = GameData::getInstance();
    // Taken off the enemy list now, because the boss stays in the scene until its explosion is
    // over.
    battle->DelEnemyPlane(this);
    abortAngry();
    if (armature_) {
        // Red is full and blue is zero, so the random green gives a tint between red (0) and
        // yellow (255).
        armature_->setColor(Color3B(255, static_cast<std::uint8_t>(randomInt(0, 255)), 0));
        armature_->setOpacity(kDeathOpacity);
    }
    contactmasks::applyMasks(getPhysicsBody(), contactmasks::kBossIdleMasks);
    // The deadly hit has just scheduled a resumeColor in OtherDealWhenContact; stopping it here
    // keeps the death tint.
    stopAllActions();
    RemoveTimeOut();
    setShootAble(false);
    setPlayerShootAble(false);
    EditorWeaponFactory::removeAllWeapons(this);
    // The behaviour's actions run on its own node, so stopping the boss's actions did not reach
    // them. They must end before DeathAction starts new ones.
    if (ai_) {
        ai_->stopAllActions();
        ai_->FuncWhenTargetHpEmpry();
        ai_->DeathAction();
    }
    planePro_.setKiller(killer.getMyId());
    // A boss ended before its fight was timed still gets its record.
    addRating();
    rating_->showRating();
    NotificationCenter* messages = NotificationCenter::getInstance();
    messages->postNotification(msg::kCurrentBossDead);
    messages->postNotification(msg::kStopAllBullet);
    battle->setIsBossDead(true);
    battle->setIsHurtByBoss(false);
    displayBossExplosion();
}

void BaseBoss::displayBossExplosion() {
    BossExplosion* explosion = BossExplosion::create();
    explosion->setPlane(this);
    // The explosion is a child of the boss and would go with it, which is why the boss must not be
    // removed before it ends.
    addChild(explosion);
    explosion->StartExplosion();
}

void BaseBoss::shake() {
    EffectsManager::NodeShake(this, -1.f);
}

void BaseBoss::RealDead() {
    // ImpactOfHp cleared the dead flag, so the boss has to be marked dead again to be removed. Its
    // death type stays DeadType_Killed, since DeathForce replaces only DeadType_Alive.
    DeathForce();
}

void BaseBoss::DoSomethingBeforeDead() {
    // Repeats part of FuncHpEmpty for a boss that is forced to die without losing its health
    // first.
    GameData::getInstance()->DelEnemyPlane(this);
    RemoveTimeOut();
    BasePlane::DoSomethingBeforeDead();
}
