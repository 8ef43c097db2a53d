#pragma once

#include <string>

#include "engine/base/WeakRef.h"
#include "game/planes/BasePlane.h"

namespace engine {
class Armature;
class Sprite;
}  // namespace engine
class BossAI;
class BossHpBar;
class BossTimeOut;
class CalculateRating;
struct BossRow;

// A boss: a plane with an armature skin and a large box, a behaviour that picks its attacks, a
// health bar at the top of the screen, a time limit after which stones fall, and a scripted end.
// A boss of two bars turns angry once, when its first bar is gone. The eight bosses differ only
// by their row of the boss table.
class BaseBoss : public BasePlane {
public:
    static constexpr float kEnterTime = 2.f;
    static constexpr float kBodyMass = 20000.f;
    static constexpr float kHitEffRadius = 0.7f;
    static constexpr float kTimeOutInterval = 3.f;

    // The boss of the row with the armature, of stage `level` (1 or 2); null without its armature.
    static BaseBoss* create(const BossRow& row, const std::string& armatureName, int level);

    virtual void addAi();
    virtual float BeHitEffRadius() const { return kHitEffRadius; }
    virtual engine::Vec2 BeHitEffOffset() const;
    virtual int getBossLvl() const { return bossLvl_; }
    virtual void setBossLvl(int level) { bossLvl_ = level; }
    virtual engine::Armature* getArmature() const { return armature_; }
    virtual void setArmature(engine::Armature* armature) { armature_ = armature; }
    virtual BossTimeOut* getBossTimeOut() const;
    virtual void setBossTimeOut(BossTimeOut* timeOut);

    const BossRow& getRow() const { return *row_; }
    BossAI* getBossAI() const { return ai_; }
    CalculateRating* getRating() const { return rating_; }
    bool isAngry() const { return angry_; }

    void ShowBossHpBar(int bars, int maxHp);
    BossHpBar* getBossHpBar() const;
    void addTimeOut(float seconds);
    void RemoveTimeOut();
    engine::Vec2 getMidPos() const;
    void addRating();
    // The boss has reached the middle: its attacks and the fight's clock start.
    void BossDelayIn();
    void Angry();
    void AngryCB();
    void displayBossExplosion();
    void shake();
    void RealDead();
    void resumeColor();

    // ---- the unit hooks ----
    void initBody() override;
    void FuncAfterEnter() override;
    void OtherDealWhenContact(const BasePro& other) override;
    void DoSomethingBeforeDead() override;
    void ImpactOfHp(const BasePro& other) override;
    void FuncHpEmpty(const BasePro& killer) override;

private:
    bool initBoss(const BossRow& row, const std::string& armatureName, int level);
    // The angry phase ends early, with the boss's death: nothing stays frozen behind it.
    void abortAngry();
    void setFighting(bool fighting);

    const BossRow* row_ = nullptr;
    CalculateRating* rating_ = nullptr;  // a child, once the fight is rated
    BossAI* ai_ = nullptr;               // a child, once the boss is in
    int bossLvl_ = 1;
    engine::Armature* armature_ = nullptr;  // a child
    engine::WeakRef<BossTimeOut> timeOut_;  // a child until removed
    engine::WeakRef<BossHpBar> bossHpBar_;  // on the battle layer, which it leaves by itself
    engine::Sprite* angryAura_ = nullptr;   // a child of the armature while angry
    bool angry_ = false;
    bool entered_ = false;
};
