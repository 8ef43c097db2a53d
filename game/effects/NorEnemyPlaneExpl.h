#pragma once

#include "game/effects/BaseExplosion.h"

// An ordinary enemy's end: most blow up on the spot; one in ten spins away and one in ten falls
// out of the sky, trailing blasts.
class NorEnemyPlaneExpl : public BaseExplosion {
public:
    enum class Kind { SpinAway, Fall, InPlace };

    static NorEnemyPlaneExpl* create() { return engine::createAndInit<NorEnemyPlaneExpl>(); }

    void StartExplosion() override;
    Kind getKind() const { return kind_; }

private:
    void spinAway();
    void fall();
    void blastInPlace();
    // One blast at this node's place on the physics layer, then the next after a pause, for as
    // long as the plane lives.
    void trailBlasts(float scale, float scaleVariance, float pause, float pauseVariance);

    Kind kind_ = Kind::InPlace;
};
