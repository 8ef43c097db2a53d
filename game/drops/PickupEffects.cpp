/*
 * Shows the feedback for a collected shield or skill charge. Both entry functions first tell the
 * HUD and then call the shared burst, which finds the player plane's place on the effects layer
 * and starts a glow and particles there. Without a HUD the burst still plays.
 */
#include "game/drops/PickupEffects.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "game/battle/GameData.h"
#include "game/battle/GameMainLayer.h"
#include "game/battle/UIController.h"
#include "game/drops/DropAssets.h"
#include "game/effects/EffectsManager.h"
#include "game/planes/MainPlane.h"

using namespace engine;

namespace {

constexpr int kEffectZ = 10;
constexpr float kSwellTime = 0.15f;
constexpr float kSwellScale = 1.6f;
constexpr float kFadeTime = 0.35f;

}  // namespace

namespace pickupeffects {

void playerEffectGetShield() {
    if (GameMainLayer* hud = UIController::getInstance()->getMainUILayer()) hud->showAddShieldEffect();
    playEffectGetUserItem(dropassets::kShieldPickupGlow.name());
}

void playerEffectGetSkill() {
    if (GameMainLayer* hud = UIController::getInstance()->getMainUILayer()) hud->showAddSkillEffect();
    playEffectGetUserItem(dropassets::kSkillPickupGlow.name());
}

void playEffectGetUserItem(const std::string& picture) {
    MainPlane* plane = GameData::getInstance()->getMainPlane();
    EffectsManager* effects = UIController::getInstance()->getEffectsLayer();
    if (!plane || !effects) return;
    // The burst is a child of the effects layer, not of the plane, so the plane's origin is
    // converted through world space. The glow then stays at that spot while the plane flies on.
    const Vec2 at = effects->convertToNodeSpace(plane->convertToWorldSpaceAR(Vec2()));
    if (Sprite* glow = Sprite::create(picture)) {
        glow->setName(kGlowName);
        glow->setPosition(at);
        effects->addChild(glow, kEffectZ);
        // The glow swells to 1.6 in 0.15 seconds, then shrinks to half size and fades over 0.35,
        // and removes itself after half a second in all. Without the last step invisible glows
        // would pile up on the layer.
        glow->runAction(
            Sequence::create(ScaleTo::create(kSwellTime, kSwellScale),
                             Spawn::create(ScaleTo::create(kFadeTime, 0.5f), FadeOut::create(kFadeTime)),
                             RemoveSelf::create()));
    }
    EffectsManager::addParticle(dropassets::kPickupWhiteParticle.name(), effects, at, true, 0.f, kEffectZ);
    for (const std::string& particles : dropassets::kPickupParticle.names())
        EffectsManager::addParticle(particles, effects, at, true, 0.f, kEffectZ);
}

}  // namespace pickupeffects
