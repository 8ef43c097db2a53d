#pragma once

#include "engine/base/Types.h"
#include "engine/scene/Node.h"

class BasePlane;

// A behaviour that moves a plane: a node added to the plane it drives. Enemy planes get the
// hovering attack; bosses build theirs on this too.
class PlaneAI : public engine::Node {
public:
    static constexpr float kDefaultAggression = 0.3f;

    // Reads the window size.
    bool init() override;
    virtual void StartAI(int level) = 0;
    virtual void NextAction() {}
    virtual void DeathAction() {}
    virtual void FuncWhenTargetHpEmpry() {}
    virtual BasePlane* getTarget() const { return target_; }
    virtual void setTarget(BasePlane* plane) { target_ = plane; }

    // How hard the behaviour presses; faster moves for higher values.
    float getAggression() const { return aggression_; }
    void setAggression(float aggression) { aggression_ = aggression; }
    // The plane goes back to the upper middle of the screen in 0.5 s, then the next action runs.
    void FixPositionBeforeNext();

protected:
    engine::Size windowSize_;
    float aggression_ = kDefaultAggression;
    BasePlane* target_ = nullptr;  // the parent
};
