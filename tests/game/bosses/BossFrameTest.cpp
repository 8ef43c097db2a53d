#include <set>

#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/physics/PhysicsBody.h"
#include "game/bosses/BossHpBar.h"
#include "game/bosses/BossTimeOut.h"
#include "game/bosses/IronManBossAI.h"
#include "game/effects/FallingStone.h"
#include "game/planes/EnemyPlaneController.h"
#include "game/weapons/Bullet.h"
#include "game/weapons/WeaponAssets.h"
#include "tests/game/bosses/BossFixture.h"

using engine::Vec2;

namespace {

bool canBeHit(BaseBoss* boss) {
    engine::PhysicsBody* body = boss->getPhysicsBody();
    return body->getCollisionBitmask() == 0x10000010u && body->getContactTestBitmask() == 0x10000110u;
}

}  // namespace

class BossFrameTest : public BossFixture {};

// Every boss type is built from its row: its armature, box, bars, level and what the level
// entry gives it; it comes in behind its warning and starts to fight in the middle.
TEST_F(BossFrameTest, EveryBossTypeEntersWithItsWarningAndFights) {
    const struct {
        int type;
        const char* armature;
        int bars;
        int level;
    } cases[] = {
        {1001, "kaijia", 2, 1},       {1002, "kaijia", 2, 2},     {1003, "boss-siling", 2, 1},
        {1006, "renzheboss-2", 2, 2}, {1007, "boss-meinv", 2, 1}, {1010, "boss-nvpaoshou", 1, 2},
        {1011, "boss-siyan", 1, 1},   {1013, "boss-yizhi", 1, 1}, {1016, "boss-haidao", 1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        BaseBoss* boss = spawn(c.type, 4000);
        ASSERT_TRUE(boss);
        EXPECT_EQ(boss->getArmature()->getArmatureName(), c.armature);
        EXPECT_EQ(boss->getBossLvl(), c.level);
        EXPECT_EQ(static_cast<int>(boss->getMyId()), 39);
        EXPECT_EQ(boss->getHurts(), -2);
        EXPECT_EQ(boss->getMaxHp(), 4000);
        ASSERT_TRUE(boss->getBossHpBar());
        EXPECT_EQ(boss->getBossHpBar()->getMaxHpNum(), c.bars);
        EXPECT_FALSE(canBeHit(boss));
        step(1);
        EXPECT_TRUE(UIController::getInstance()->getPhysicsLayer()->getChildByName(BossHpBar::kName));
        stepSeconds(BaseBoss::kEnterTime - 0.05f);
        EXPECT_NEAR(boss->getPositionX(), 360.f, 1.f);
        EXPECT_NEAR(boss->getPositionY(), 960.f, 15.f);
        EXPECT_FALSE(boss->getBossAI());
        stepSeconds(0.15f);
        ASSERT_TRUE(boss->getBossAI());
        EXPECT_TRUE(canBeHit(boss));
        EXPECT_TRUE(boss->getRating());
        boss->RealDead();
        step(2);
    }
    EXPECT_TRUE(engine::loggedWarnings().empty());
}

// Maximum 1000 on two bars: -300 and -199 leave it calm at 501, -2 makes it angry, and no hit
// in the last bar makes it angry again. While angry nothing hits it and nobody fires; 4 s later
// it fights on.
TEST_F(BossFrameTest, ATwoBarBossTurnsAngryOnceBelowHalfAndCannotBeHitMeanwhile) {
    BaseBoss* boss = fighting(1001, 1000);
    ASSERT_TRUE(boss);
    boss->ChangeProperty(hit(-300));
    boss->ChangeProperty(hit(-199));
    EXPECT_EQ(boss->getCurHp(), 501);
    EXPECT_FALSE(boss->isAngry());
    EXPECT_EQ(countPosted(msg::kBossAngry), 0);
    boss->ChangeProperty(hit(-2));
    EXPECT_TRUE(boss->isAngry());
    EXPECT_EQ(countPosted(msg::kBossAngry), 1);
    EXPECT_TRUE(EnemyPlaneController::getInstance()->isGiftPaused());
    EXPECT_FALSE(canBeHit(boss));
    EXPECT_FALSE(GameData::getInstance()->getMainPlane()->getIsShootAble());
    EXPECT_FALSE(boss->getIsShootAble());
    boss->ChangeProperty(hit(-100));
    EXPECT_EQ(countPosted(msg::kBossAngry), 1);
    stepSeconds(4.1f);
    EXPECT_FALSE(boss->isAngry());
    EXPECT_EQ(countPosted(msg::kBossAngryEnd), 1);
    EXPECT_TRUE(canBeHit(boss));
    EXPECT_TRUE(GameData::getInstance()->getMainPlane()->getIsShootAble());
    EXPECT_FALSE(EnemyPlaneController::getInstance()->isGiftPaused());
    boss->ChangeProperty(hit(-100));
    stepSeconds(1.f);
    EXPECT_EQ(countPosted(msg::kBossAngry), 1);
}

// A hit from above half straight to nothing, or the death of a boss in its angry phase, leaves
// no angry phase running, nothing frozen and the death messages in their order.
TEST_F(BossFrameTest, ADeathLeavesNoAngryPhaseBehind) {
    for (bool angryFirst : {false, true}) {
        SCOPED_TRACE(angryFirst ? "dies angry" : "one hit");
        posted_.clear();
        GameData::getInstance()->setIsBossDead(false);
        BaseBoss* boss = fighting(1003, 1000);
        ASSERT_TRUE(boss);
        if (angryFirst) boss->ChangeProperty(hit(-600));
        boss->ChangeProperty(hit(-1000));
        EXPECT_FALSE(boss->isAngry());
        EXPECT_FALSE(EnemyPlaneController::getInstance()->isGiftPaused());
        const std::vector<std::string> expected =
            angryFirst ? std::vector<std::string>{msg::kBossAngry, msg::kBossAngryEnd, msg::kCurrentBossDead,
                                                  msg::kStopAllBullet}
                       : std::vector<std::string>{msg::kCurrentBossDead, msg::kStopAllBullet};
        EXPECT_EQ(posted_, expected);
        stepSeconds(5.f);
    }
}

// The boss's end: its bar and time-out go, its bullets are cleared, the fight is rated and
// recorded, and the killer is kept.
TEST_F(BossFrameTest, TheDeathClearsTheBarTheTimeOutAndTheBossBullets) {
    BaseBoss* boss = fighting(1009, 1000);
    ASSERT_TRUE(boss);
    stepSeconds(3.f);
    PhysicsLayer* layer = UIController::getInstance()->getPhysicsLayer();
    Bullet* bossShot = Bullet::create(weaponassets::kBoss1DartFrame.name());
    ASSERT_TRUE(bossShot);
    bossShot->setBelongTo(UnitId_EnemySide);
    bossShot->setPosition(Vec2(100.f, 600.f));
    layer->addChild(bossShot);
    step(1);
    engine::WeakRef<Bullet> shot(bossShot);
    boss->ChangeProperty(hit(-2000));
    step(2);
    EXPECT_FALSE(layer->getChildByName(BossHpBar::kName));
    EXPECT_FALSE(boss->getBossTimeOut());
    EXPECT_FALSE(shot.get());
    EXPECT_TRUE(GameData::getInstance()->getIsBossDead());
    EXPECT_EQ(boss->getPlanePro().getKiller(), UnitId_RedWeapon);
    ASSERT_EQ(GameData::getInstance()->getBossRecords().size(), 1u);
    EXPECT_EQ(GameData::getInstance()->getBossRecords()[0].bossType, 1009);
    EXPECT_EQ(countPosted(msg::kCurrentBossDead), 1);
    EXPECT_FALSE(boss->getIsShootAble());
    EXPECT_FALSE(GameData::getInstance()->getMainPlane()->getIsShootAble());
}

// The front bar shows the health within the current bar; a health right on a bar's border is
// that bar full, not empty.
TEST_F(BossFrameTest, TheFrontBarIsFullOnABarsBorder) {
    const struct {
        int bars, maxHp, damage;
        float percent;
        int barsLeft;
    } cases[] = {
        {2, 1000, 0, 100.f, 2},  {2, 1000, 250, 50.f, 1}, {2, 1000, 500, 100.f, 1}, {2, 1000, 750, 50.f, 0},
        {2, 1000, 1000, 0.f, 0}, {1, 1000, 700, 30.f, 0}, {1, 1000, 0, 100.f, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bars << " bars, " << c.damage << " off");
        BossHpBar* bar = BossHpBar::create(nullptr);
        ASSERT_TRUE(bar);
        bar->setHpNumbers(c.bars);
        bar->setMaxHp(c.maxHp);
        UIController::getInstance()->getPhysicsLayer()->addChild(bar);
        bar->UpdateHp(-c.damage);
        EXPECT_FLOAT_EQ(bar->getFrontPercent(), c.percent);
        EXPECT_EQ(bar->getCurHpNum(), c.barsLeft);
        bar->Remove();
    }
}

// A time-out of 30 s with the boss's 3 s interval: the first stone 33 s in, then faster and
// faster, never closer than 0.3 s, and never twice in a column.
TEST_F(BossFrameTest, TimeOutStonesStartAfterTheLimitAndComeNoCloserThanAThirdOfASecond) {
    BossTimeOut* timeOut = BossTimeOut::create();
    timeOut->setMaxTime(30.f);
    timeOut->setInterval(3.f);
    UIController::getInstance()->getPhysicsLayer()->addChild(timeOut);
    std::vector<float> stones;
    int column = timeOut->getLastColumn();
    for (int frame = 1; frame <= 120 * 60; ++frame) {
        step(1);
        if (timeOut->getLastColumn() != column) {
            column = timeOut->getLastColumn();
            stones.push_back(frame / 60.f);
        }
    }
    ASSERT_GT(stones.size(), 20u);
    EXPECT_NEAR(stones[0], 33.f, 0.05f);
    for (std::size_t i = 1; i < stones.size(); ++i) EXPECT_GE(stones[i] - stones[i - 1], 0.3f - 0.02f);
    EXPECT_NEAR(stones.back() - stones[stones.size() - 2], 0.3f, 0.05f);

    int last = timeOut->getLastColumn();
    for (int i = 0; i < 200; ++i) {
        const Vec2 at = timeOut->randPos();
        EXPECT_NE(timeOut->getLastColumn(), last);
        last = timeOut->getLastColumn();
        EXPECT_NEAR(at.x, 36.f * last, 10.f);
        EXPECT_FLOAT_EQ(at.y, 1280.f + 70.f);
    }
}

// The gun turns to the player: 270 minus the angle towards it, straight down (360) without one;
// the dash goes to (360, 100) then.
TEST_F(BossFrameTest, AttacksAimAtThePlayerOrStraightDown) {
    IronManBossAI* ai = dynamic_cast<IronManBossAI*>(fighting(1001)->getBossAI());
    ASSERT_TRUE(ai);
    MainPlane* player = GameData::getInstance()->getMainPlane();
    ASSERT_TRUE(player);
    runAlone(ai, 1);
    ai->getBoss()->stopAllActions();
    const Vec2 gunPoint = ai->getBossMidPos() + Vec2(-100.f, 50.f);
    player->setPosition(player->getParent()->convertToNodeSpace(gunPoint + Vec2(200.f, 0.f)));
    EXPECT_NEAR(ai->aimGunAngle(), 270.f, 0.01f);
    player->setPosition(player->getParent()->convertToNodeSpace(gunPoint + Vec2(0.f, -300.f)));
    EXPECT_NEAR(ai->aimGunAngle(), 360.f, 0.01f);

    GameData::getInstance()->setMainPlane(nullptr);
    player->removeFromParent();
    EXPECT_NEAR(ai->aimGunAngle(), 360.f, 0.01f);
    ai->getBoss()->runAction(ai->MoveToMainPl());
    stepSeconds(0.5f);
    EXPECT_NEAR(ai->getBossMidPos().x, 360.f, 2.f);
    EXPECT_NEAR(ai->getBossMidPos().y, 100.f, 2.f);
    for (int tag : {1, 3, 4, 7}) {
        runAlone(ai, tag);
        stepSeconds(4.f);
    }
}
