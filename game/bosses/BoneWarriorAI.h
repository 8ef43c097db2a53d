#pragma once

#include "game/bosses/BossAI.h"

// The bone warrior: skulls that bounce round the screen, and grenades thrown to both sides.
class BoneWarriorAI : public BossAI {
public:
    static BoneWarriorAI* create(BaseBoss* boss);

    void StartAI(int level) override;
    std::vector<int> initAction() override;
    void SelectAction(int tag) override;
    // Between a third and three fifths of the screen, by the direction sign.
    void randMove() override;

    // A skull at the rotation that survives `bounces` bounces on the bottom wall (0: the skull's
    // own number).
    void shootBounce(float rotation, int bounces = 0);
    // Rotation 90 minus the angle to the player, or to the bottom centre without one.
    float aimAtPlayer() const;

private:
    int repeats_ = 0;
};
