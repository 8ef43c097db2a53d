#pragma once

#include "engine/base/WeakRef.h"
#include "game/bosses/BossAI.h"

class DartOfBoss3;

// The ninja: a huge spinning dart thrown in three ways, two more darts summoned to cross the
// screen, and a curse of scattered shots. Animations: 0 rest, 1 throw ("pause" holds it while
// the dart is handed over), 2 summon, 3 keep, 4 take back.
class RenzheBossAI : public BossAI {
public:
    static RenzheBossAI* create(BaseBoss* boss);

    void StartAI(int level) override;
    std::vector<int> initAction() override;
    void SelectAction(int tag) override;
    // Its mid-right point is farther right: (0.75 W, 0.75 H).
    engine::FiniteTimeAction* MoveToMidRight() override;
    void FuncWhenTargetHpEmpry() override;

    DartOfBoss3* getHeldDart() const { return dart_.get(); }

private:
    // Hands the dart over, then throws it the given way (1 to 3).
    void readyAndThrow(int throwKind);
    // The throw's handler on animation 1: "shoot" throws, then keep, take back and next.
    void playThrow(int throwKind);
    void throwDart(int throwKind);
    void summonDarts();
    void curse();
    void scatter();
    void burst(int index);

    engine::WeakRef<DartOfBoss3> dart_;  // a child of the boss
    int burstSide_ = 1;
    int burstCount_ = 2;
    float burstSpeed_ = 400.f;
    int burstBullets_ = 4;
};
