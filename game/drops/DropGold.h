#pragma once

#include "game/battle/PhysicsUnit.h"
#include "game/drops/DropMod.h"
#include "game/drops/DropPro.h"

namespace engine {
class SpriteFrame;
}

// A pickup: pops out of a wreck, is drawn to the player plane once the plane is near enough
// (the magnet) and is collected by touching it. A coin pays its score and gold on the touch;
// what the subclasses give comes when the pickup has left the scene.
class DropGold : public PhysicsUnit {
public:
    static constexpr float kDefaultMagnetDis = 150.f;
    static constexpr float kPopMagnetDis = 800.f;
    static constexpr float kFallMagnetDis = 400.f;
    static constexpr float kMagnetSpeed = 1800.f;
    // Near the plane the pull slows so that the last frame does not overshoot.
    static constexpr float kMagnetLandingSpeed = 200.f;
    static constexpr float kFallSpeed = 1400.f;
    static constexpr const char* kMagnetKey = "MoveToMainPl";

    // A pickup showing the frame (a blank one for null); not yet on the battle layer.
    static DropGold* createWithSpriteFrame(engine::SpriteFrame* frame) { return make<DropGold>(frame); }

    // ---- the pickup's own hooks ----
    // The first push: a pop to the side and up, or a straight fall.
    virtual void InitSpeed();
    // What a collected pickup gives besides its score, gold and buff.
    virtual void Rewards() {}
    virtual void initMagnetDis();
    virtual DropMod getDropMod() const { return dropMod_; }
    virtual void setDropMod(const DropMod& mode) { dropMod_ = mode; }
    virtual bool getIsFlyToPlane() const { return isFlyToPlane_; }
    virtual void setIsFlyToPlane(bool fly) { isFlyToPlane_ = fly; }
    virtual float getMagnetDis() const { return magnetDis_; }
    virtual void setMagnetDis(float distance) { magnetDis_ = distance; }

    // ---- the unit hooks ----
    // A circle of radius 1 and mass 1 that falls only when it popped out.
    void initBody() override;
    void PlayMusicWhenDead() override;
    void OtherDealWhenContact(const BasePro&) override {}
    void DoSomethingBeforeDead() override;
    void DeathImpactOfDrops() override;
    void onEnter() override;

    // Waits for the next player plane ("MainPl\tFuhuo") before it can be collected.
    virtual void ListenMainplFuhuo();
    // Collectable again, and the magnet runs.
    void startCheckO(void*);
    // One frame of the magnet.
    void MoveToMainPl(float dt);
    bool isMagnetStarted() const { return isScheduled(kMagnetKey); }
    float getMagnetDelay() const { return magnetDelay_; }

    void setRewardsInfo(int gold, int score);
    DropPro& getReward() { return reward_; }
    const DropPro& getReward() const { return reward_; }
    void setSpawnPosition(const engine::Vec2& position) { spawnPosition_ = position; }

    // Starts the reward's buff on the player plane, or restarts it there.
    void ImpactOfBuff();

protected:
    template <typename T>
    static T* make(engine::SpriteFrame* frame) {
        T* drop = new T();
        const bool ready = frame ? drop->initWithSpriteFrame(frame) : drop->init();
        if (!ready) {
            delete drop;
            return nullptr;
        }
        drop->autorelease();
        return drop;
    }

    // The random wait the magnet keeps after it has started.
    void newMagnetDelay();
    // Seconds from entering to the magnet's start: more valuable coins linger longer.
    float magnetStartDelay() const;
    // Counts a collected weapon power-up for the daily tasks.
    void StatictisNum();

private:
    DropMod dropMod_ = DropMod_Pop;
    DropPro reward_;
    engine::Vec2 spawnPosition_;
    bool isFlyToPlane_ = true;
    float magnetDis_ = kDefaultMagnetDis;
    float magnetDelay_ = 0.f;
};
