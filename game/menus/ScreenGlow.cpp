/*
 * Starts endless light effects on nodes; neither call stops one already running, so start each
 * once per node.
 */
#include "game/menus/ScreenGlow.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace {
constexpr float kPulseSeconds = 0.6f;
constexpr uint8_t kPulseDim = 110;
constexpr float kTurnSeconds = 8.f;
}  // namespace

void pulseGlow(Node* node) {
    if (!node) return;
    // Each pulse ends at full opacity, 255, so the repeats join without a jump.
    node->runAction(RepeatForever::create(
        Sequence::create(FadeTo::create(kPulseSeconds, kPulseDim), FadeTo::create(kPulseSeconds, 255))));
}

void spinGlow(Node* node) {
    if (!node) return;
    node->runAction(RepeatForever::create(RotateBy::create(kTurnSeconds, 360.f)));
}
