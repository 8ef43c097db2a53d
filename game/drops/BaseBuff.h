#pragma once

#include "engine/scene/Node.h"
#include "game/drops/BuffId.h"

class BuffManager;

// A timed effect on the player plane: a child of the plane that counts its time down in fixed
// steps and takes its effect away at the end. A second start of a running id restarts the
// running buff through the plane's BuffManager instead of adding another.
class BaseBuff : public engine::Node {
public:
    // The chain-lightning layer a lightning buff keeps on the battle layer.
    static constexpr int kLightingLayerTag = 5191802;
    static constexpr int kLightingLayerZ = -2000;
    static constexpr float kCountdownStep = 0.1f;
    static constexpr float kFirstStepDelay = 1.f;
    // The lightning's damage is the yellow card's damage spread over this many strikes.
    static constexpr int kLightingHurtsShare = 24;

    static BaseBuff* create(BuffManager* manager);
    using engine::Node::init;
    bool init(BuffManager* manager);

    // Starts the buff, unless the manager already runs one of this id.
    void ActiveBuff(const BuffId& id, const float& duration);
    void addBUffById(const BuffId& id);
    // One step of the countdown; the last one removes the buff.
    void CutDown(float);
    void removeBuff();
    void removeBuffById(const BuffId& id);
    void resetTime() { leftTime_ = fullTime_; }
    void setManager(BuffManager* manager) { manager_ = manager; }

    BuffId getBuffId() const { return buffId_; }
    float getLeftTime() const { return leftTime_; }

private:
    BuffId buffId_ = BuffId_None;
    float leftTime_ = 0.f;
    float fullTime_ = 0.f;
    BuffManager* manager_ = nullptr;
};
