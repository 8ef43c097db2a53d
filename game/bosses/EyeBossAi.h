#pragma once

#include <array>

#include "game/bosses/BossAI.h"

class EyeOfBoss;

// The boss of five eyes: four that drop bullets, spray and fire lasers, and the big one under
// them with its sweeping beam, and a figure of beams drawn over the screen.
class EyeBossAi : public BossAI {
public:
    static constexpr int kEyes = 5;

    static EyeBossAi* create(BaseBoss* boss);

    void StartAI(int level) override;
    std::vector<int> initAction() override;
    void SelectAction(int tag) override;
    // Across to 0.7 W or 0.3 W and back, 2 to 3 s a way.
    void MoveLR() override;
    void MoveLRSlowly();
    void FuncWhenTargetHpEmpry() override;

    EyeOfBoss* getEye(int i) const { return eyes_[i]; }

private:
    struct Laser {
        float duration;
        float width;  // 0: the laser's own
        float swing, angle, amplitude;
    };
    void moveAcross(float baseSeconds);
    // The eye opens after delay (with blinks) for openTime and fires the laser.
    void laserFrom(int eye, const Laser& laser, float delay, float openTime, int blinks);
    // The eye opens after delay for 1 s; its gun fires `shots` bullets from then on.
    void sprayFrom(int eye, float delay, BulletType type, int shots, float interval, float speed,
                   float damping, bool gravity);
    void telescopicVolley();

    std::array<EyeOfBoss*, kEyes> eyes_{};  // children of the armature
};
