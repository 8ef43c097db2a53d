#pragma once

#include <array>
#include <string>

#include "engine/base/WeakRef.h"
#include "game/bosses/BossAI.h"

namespace engine {
class Sprite;
}
class DirectBullet;

// The female gunner: a sweeping gun, machine-gun bursts, and six wing blades she throws at the
// player. Animations: 0 rest, 1 aim, 2 sweep ("start" and "stop" open and close the gun).
class FemaleGunBossAi : public BossAI {
public:
    static constexpr int kWings = 6;
    static constexpr int kSweepGunTag = 15081219;

    static FemaleGunBossAi* create(BaseBoss* boss);

    void StartAI(int level) override;
    std::vector<int> initAction() override;
    void SelectAction(int tag) override;
    // Waits, then the next action, leaving the armature as it is.
    void NextActionDelay(float seconds) override;
    void FuncWhenTargetHpEmpry() override;

    // One second from now the wing bones give way to the blades (hide) or take over again.
    void setArmatWingsHide(bool hide);
    void JiqiangShoot();
    // Throws the blade of a wing at the player.
    void launchWing(int wing, float flightTime);
    // A blade in flight, or null once it is gone.
    DirectBullet* getFlyingWing(int wing) const { return flying_[wing].get(); }
    engine::Sprite* getMachineGun() const { return machineGun_; }

private:
    void beginAction();
    void sweep();
    void addSweepGun();
    void launchPairs(float apart, float flightTime, bool withBursts);

    int sweeps_ = 0;
    std::string bulletFrame_;
    engine::Sprite* machineGun_ = nullptr;                      // a child of the boss
    std::array<engine::Sprite*, kWings> wings_{};               // the blades at rest: children of the boss
    std::array<engine::WeakRef<DirectBullet>, kWings> flying_;  // on the battle layer, die on a hit
};
