#pragma once

// Names kept from the game's own vocabulary (FengHuang): see docs/glossary.md.

#include "engine/base/WeakRef.h"
#include "engine/scene/Layer.h"

class MainPlane;

// The phoenix strike, the screen-clear skill: the plane fires a stream of fireworks up the
// screen, then fades while a phoenix dives, soars and bursts over the whole field. When the
// burst is over the skill button starts its cooldown and the plane comes back.
class FengHuangSkill : public engine::Layer {
public:
    // The firework loop's actions.
    static constexpr int kFireworkTag = 150925;
    static constexpr float kPlaneMoveTime = 0.5f;
    static constexpr float kFlyAt = 1.5f;
    static constexpr float kDiveTime = 0.5f;
    static constexpr float kSoarTime = 0.1f;
    static constexpr float kPhoenixFrameTime = 1.f / 16.f;
    static constexpr float kPhoenixScale = 4.f;
    static constexpr float kBurstLifetime = 0.15f;

    static FengHuangSkill* create() { return engine::createAndInit<FengHuangSkill>(); }
    bool init() override;
    void onEnter() override;

    void setMainPlane(MainPlane* plane) { plane_ = plane; }
    int getBulletHurts() const { return bulletHurts_; }
    int getAreaHurts() const { return areaHurts_; }

    // The plane fades, the fireworks stop and the phoenix dives.
    void FenghuangFly();
    void FenghuangBaozha();
    void removeMe();

private:
    void launchFirework();
    // The plane, while it is still the battle's player plane.
    MainPlane* livePlane() const;

    int bulletHurts_ = 0;
    int areaHurts_ = 0;
    engine::Size window_;
    // The plane may be gone before the strike ends (the battle left in the middle of it).
    engine::WeakRef<MainPlane> plane_;
};
