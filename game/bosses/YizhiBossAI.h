#pragma once

#include <string>

#include "game/bosses/BossAI.h"

namespace engine {
class Sprite;
}

// The four-eyed gunner Yizhi: bombs from a held gun, spiral missiles and rings from its eye
// pods, cyclotrons. Animations: 0 rest, 1 shoot, 2 to 5 a missile from eye 1 to 4, 6 eye bombs.
class YizhiBossAI : public BossAI {
public:
    static YizhiBossAI* create(BaseBoss* boss);

    void StartAI(int level) override;
    std::vector<int> initAction() override;
    void SelectAction(int tag) override;

    // Turns the held gun and the arm's gun bone at the player (nothing without one).
    void GunRotation();
    void shootOneAutoExposion();
    void shootOneAutoExposion(const std::string& bone, float angle, float time);
    void shootOneSpiralMissile(const std::string& bone);
    void shootDanmu(const std::string& bone);
    void shootHuiXuan();
    engine::Sprite* getGun() const { return gun_; }
    int getPasses() const { return passes_; }

private:
    // Three bombs 3 s apart, the next action 3 s after the third.
    void bombSequence();
    // Animations 2 to 5 in turn, a missile at each "shoot"; again while passes are left.
    void missilePasses(float firstSpeed);
    void missileStep(int eye, float speed);
    void ringSteps(int eye);
    // Where a bone stands in the armature's space.
    engine::Vec2 bonePoint(const std::string& bone) const;

    int passes_ = 0;
    int passLimit_ = 1;
    int shoots_ = 0;
    engine::Sprite* gun_ = nullptr;  // a child of the armature
};
