#pragma once

#include "game/bosses/BossAI.h"

// The armoured boss: swords and darts from its arm cannon, dashes at the player, explosions.
// Animations: 0 rest, 1 shoot, 2 ready, 3 move-attack.
class IronManBossAI : public BossAI {
public:
    static IronManBossAI* create(BaseBoss* boss);

    std::vector<int> initAction() override;
    void SelectAction(int tag) override;

    void setGunRotate(float degrees);
    void PlayArmatWithReady();
    // The gun's angle towards the player (straight down without one).
    float aimGunAngle(engine::Vec2* direction = nullptr);

    void shootOneSword();
    void shootThreeSwords();
    void shootThreeDarts();
    void shootTwoDarts();
    void shootMiddleExplosion();
    void shootRandomExplosion();

private:
    void swordVolley();
    void dartVolley();
    void explosionAt(float angle);
    void dashAttack(std::function<void()> then);
    // The next action after the run of `times` calls of `shot`, `interval` apart.
    void shotsThenNext(int times, float interval, void (IronManBossAI::*shot)());
};
