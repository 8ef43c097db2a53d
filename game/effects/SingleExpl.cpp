/*
 * Plays one blast as children of an otherwise empty sprite and removes the whole node when the
 * frames end. Entering the scene starts it, at once or after the delay. The optional burst and the
 * sound go off at the same moment as the frames, and the length of the frame animation decides how
 * long the node lives.
 */
#include "game/effects/SingleExpl.h"

#include <string>

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "game/app/AppAssets.h"
#include "game/app/NewAudio.h"
#include "game/effects/EffectAssets.h"
#include "game/effects/EffectsManager.h"

using namespace engine;

namespace {
constexpr float kBangChance = 0.2f;
constexpr int kBurstZOrder = 100000;
constexpr float kBurstScale = 1.5f;
constexpr int kBlastZOrder = 100;
constexpr float kBlastScale = 2.f;
}  // namespace

bool SingleExpl::init(float delay, bool withParticle) {
    if (!Sprite::init()) return false;  // shows nothing itself: the blast is its child
    delay_ = delay;
    withParticle_ = withParticle;
    return true;
}

void SingleExpl::onEnter() {
    Sprite::onEnter();
    // A delay of zero or less explodes inside this hook, so the children are added while the node
    // is still entering.
    if (delay_ > 0.f)
        scheduleOnce([this](float) { explode(); }, delay_, "explode");
    else
        explode();
}

void SingleExpl::explode() {
    // About one blast in five makes a sound, picked at random from the death sounds, so a trail of
    // blasts does not become a wall of noise.
    if (rand0To1() < kBangChance)
        NewAudio::getInstance()->playEffect(
            appassets::kPlaneDeathSound.at(randomInt(1, appassets::kPlaneDeathSounds)));
    if (withParticle_) {
        // The burst may be null, and the blast then plays without it; its z order of 100000 puts
        // it above the frames at 100.
        if (ParticleSystem* burst = EffectsManager::addParticle(effectassets::kExplosionParticle.at(9), this,
                                                                Vec2(), false, 0.f, kBurstZOrder))
            burst->setScale(kBurstScale);
    }
    Sprite* blast = Sprite::create();
    // A random turn keeps neighbouring blasts that share the same frames from looking alike.
    blast->setRotation(360.f * rand0To1());
    blast->setScale(kBlastScale);
    addChild(blast, kBlastZOrder);
    Animate* frames = EffectsManager::getFramesAnimation(effectassets::kDeathBlastFrame.prefix(),
                                                         EffectsManager::kDeathBlastFrameTime, 1, true);
    if (!frames) {
        runAction(RemoveSelf::create());  // not at once: this may run inside the parent's enter hook
        return;
    }
    // The action runs on the child, but the callback removes this node, and the burst goes with
    // it.
    blast->runAction(Sequence::create(frames, CallFunc::create([this] { removeFromParent(); })));
}
