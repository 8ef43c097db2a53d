/*
 * Makes the visual effects the battle shares, out of frame animations, particle systems and
 * sequences of moves. Both forms of getFramesAnimation finish in animateOf and hand back an action
 * for the caller to run; the form without a count also keeps what it builds in the AnimationCache,
 * where either form can find it by prefix. The display methods put short-lived sprites on the
 * physics layer, the target or the player's plane, and these sprites remove themselves at the end
 * of their sequences. Where a parent, target or frame is missing, the effect is skipped.
 */
#include "game/effects/EffectsManager.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Animation.h"
#include "engine/render/FrameAnimation.h"
#include "engine/scene/Sprite.h"
#include "game/app/FrameSheets.h"
#include "game/battle/GameData.h"
#include "game/battle/PhysicsLayer.h"
#include "game/battle/UIController.h"
#include "game/effects/EffectAssets.h"
#include "game/effects/ParticleManager.h"
#include "game/planes/MainPlane.h"

using namespace engine;

namespace {

constexpr float kParticleLinger = 0.2f;
constexpr float kScreenJolt = 0.02f;  // each way
constexpr int kScreenJoltsByDefault = 10;
constexpr float kNodeJolt = 0.04f;  // each way

// The frame pattern of a prefix, any '%' in the prefix taken literally.
std::string framePattern(const std::string& prefix) {
    std::string pattern;
    for (char ch : prefix) {
        pattern += ch;
        // Doubles the sign so that formatting prints it once: the prefix "50%_" becomes
        // "50%%_%d.png".
        if (ch == '%') pattern += '%';
    }
    return pattern + "%d.png";
}

Animate* animateOf(Animation* animation, float delay, int loops) {
    if (!animation) return nullptr;
    // Writes into the animation it is given, so a kept one must come in as a clone or every later
    // user would inherit this timing.
    animation->setDelayPerUnit(delay);
    // Negative loops run for ever; 0 is raised to 1, so the frames play at least once.
    animation->setLoops(loops < 0 ? Animation::kLoopForever : static_cast<unsigned>(std::max(loops, 1)));
    animation->setRestoreOriginalFrame(true);
    return Animate::create(animation);
}

// The kept animation of a prefix, as a copy the caller may time as it likes.
Animation* cachedCopy(const std::string& prefix) {
    Animation* kept = AnimationCache::getInstance()->getAnimation(prefix);
    return kept ? kept->clone() : nullptr;
}

// A one-shot effect: a sprite at a random turn that plays the frames once and goes. It is made
// blank, so that it shows nothing but its frames.
void playOnce(Node* parent, const Vec2& at, Animate* frames) {
    // frames is null when getFramesAnimation found no pictures, and then no blank sprite is left
    // behind.
    if (!parent || !frames) return;
    Sprite* sprite = Sprite::create();
    sprite->setPosition(at);
    sprite->setRotation(360.f * rand0To1());
    parent->addChild(sprite);
    sprite->runAction(Sequence::create(frames, CallFuncN::create(&EffectsManager::removeAnimation)));
}

// n there-and-back moves; each move draws its own offset.
template <typename Offset>
Sequence* jolts(int n, float each, Offset offset) {
    std::vector<FiniteTimeAction*> moves;
    for (int i = 0; i < n; ++i) {
        // Drawn once per pair, so the way back cancels the way out exactly and a finished shake
        // leaves the node where it began. Drawing again for the second move would make it drift.
        Vec2 by = offset();
        moves.push_back(MoveBy::create(each, by));
        moves.push_back(MoveBy::create(each, -by));
    }
    return Sequence::create(moves);
}

// How many whole steps fit in the duration; the small allowance keeps 0.12 / 0.04 at 3.
int stepsIn(float duration, float step) {
    // The cast drops a part step: 0.3 s in steps of 0.08 is 3.75, which gives 3 jolts. Without the
    // allowance, a quotient a hair under 3 would fall to 2.
    return static_cast<int>(duration / step + 1e-4f);
}

struct RewardFlash {
    const assets::Picture* big;
    const assets::Picture* small;
};
// In the order of the colour numbers; playEffGetRewards looks up colour - 1.
const RewardFlash kRewardFlashes[] = {
    {&effectassets::kRewardFlashRedBig, &effectassets::kRewardFlashRedSmall},
    {&effectassets::kRewardFlashYellowBig, &effectassets::kRewardFlashYellowSmall},
    {&effectassets::kRewardFlashBlueBig, &effectassets::kRewardFlashBlueSmall},
};

}  // namespace

Animate* EffectsManager::getFramesAnimation(const std::string& prefix, int count, float delay, int first,
                                            int loops, bool useCache) {
    // A kept animation is taken as it is, so first and count have no effect on a hit.
    Animation* animation = useCache ? cachedCopy(prefix) : nullptr;
    // count is one past the last frame's number, not an amount counted from first: first = 1 and
    // count = 3 ask for frames 1 and 2.
    if (!animation) animation = createFrameAnimation(framePattern(prefix), first, count - 1, delay);
    return animateOf(animation, delay, loops);
}

Animate* EffectsManager::getFramesAnimation(const std::string& prefix, float delay, int loops,
                                            bool useCache) {
    Animation* animation = useCache ? cachedCopy(prefix) : nullptr;
    if (!animation) {
        animation = createFrameAnimationUntilMissing(framePattern(prefix), 0, delay);
        // Returns before the cache is touched, so a set with no frames is not kept.
        if (!animation) return nullptr;
        // Happens even when useCache is false; that flag only decides whether the cache is read.
        AnimationCache::getInstance()->addAnimation(animation, prefix);
        // Leaves the kept animation untouched, as animateOf is about to change the one it
        // receives.
        animation = animation->clone();
    }
    return animateOf(animation, delay, loops);
}

ParticleSystem* EffectsManager::addParticle(const std::string& fileName, Node* parent, const Vec2& position,
                                            bool autoRemove, float duration, int z) {
    if (!parent) return nullptr;
    ParticleSystem* particle = ParticleManager::getInstance()->getParticle(fileName);
    if (!particle) return nullptr;
    particle->setPosition(position);
    parent->addChild(particle, z);
    // Without autoRemove nothing here takes the system away. BaseExplosion::PlayParticle relies on
    // this and lets its particles stay with their holder.
    if (autoRemove) {
        if (duration > 0.f)
            particle->runAction(
                Sequence::create(DelayTime::create(duration + kParticleLinger), RemoveSelf::create()));
        else
            particle->setAutoRemoveOnFinish(true);
    }
    return particle;
}

void EffectsManager::removeAnimation(Node* node) {
    if (node) node->removeFromParent();
}

void EffectsManager::ScreenShake(Node* node, float duration) {
    if (!node) return;
    int n = duration > 0.f ? stepsIn(duration, 2 * kScreenJolt) : kScreenJoltsByDefault;
    // A positive duration shorter than one jolt of 0.04 s comes to 0 and gives no shake.
    if (n <= 0) return;
    // The random 1 or 2 becomes -75 or 75, and up to 20 either way is added, so a jolt is never
    // close to zero.
    node->runAction(jolts(
        n, kScreenJolt, [] { return Vec2((randomInt(1, 2) - 1.5f) * 150.f + 20.f * randMinus1To1(), 0.f); }));
}

void EffectsManager::NodeShake(Node* node, float duration) {
    if (!node) return;
    // Unlike in ScreenShake, a duration of 0 means no shake here; only a negative one picks a
    // random number of jolts.
    int n = duration < 0.f ? randomInt(7, 10) : stepsIn(duration, 2 * kNodeJolt);
    if (n <= 0) return;
    node->runAction(jolts(n, kNodeJolt, [] { return Vec2(20.f + 10.f * rand0To1(), 0.f); }));
}

void EffectsManager::displayDeathExplosion(const Vec2& position) {
    Node* layer = UIController::getInstance()->getPhysicsLayer();
    // The position is converted for whichever node is chosen, so the blast lands on the same spot
    // either way.
    if (!layer) layer = this;
    playOnce(layer, layer->convertToNodeSpace(position),
             getFramesAnimation(effectassets::kDeathBlastFrame.prefix(), kDeathBlastFrameTime, 1, true));
}

void EffectsManager::displayLightingEff(Node* target) {
    if (!target) return;
    // The battle may have started without the loading screen's sheets.
    if (!framesheets::frameFromSheets(effectassets::kLightingFrame.at(0),
                                      {effectassets::kLightingSheet.c_str()}, "hit spark"))
        return;
    // The spark becomes a child of the target, so its place is measured in the target's own space
    // and it moves along with it.
    const Size& size = target->getContentSize();
    playOnce(target, Vec2(size.width * 0.5f, size.height * 0.5f),
             getFramesAnimation(effectassets::kLightingFrame.prefix(), 3, 1.f / 72.f, 0, 1, true));
}

void EffectsManager::playEffGetRewards(int colour) {
    MainPlane* plane = GameData::getInstance()->getMainPlane();
    // The range check also guards the table lookup below.
    if (!plane || colour < 1 || colour > 3) return;
    const RewardFlash& flash = kRewardFlashes[colour - 1];
    const Size& size = plane->getContentSize();
    const Vec2 at(size.width * 0.5f, size.height * 0.8f);

    if (Sprite* big = Sprite::create(flash.big->name())) {
        big->setPosition(at);
        big->setOpacity(200);
        plane->addChild(big, 1);
        // Grows for 0.1 s, then shrinks and fades together for 0.5 s, and is gone after 0.6 s.
        big->runAction(Sequence::create(ScaleTo::create(0.1f, 5.f),
                                        Spawn::create(ScaleTo::create(0.5f, 0.2f), FadeOut::create(0.5f)),
                                        RemoveSelf::create()));
        // A separate action, so the turning runs alongside the sequence above; it has no end of
        // its own and stops when RemoveSelf takes the sprite away.
        big->runAction(RepeatForever::create(RotateBy::create(0.5f, 30.f)));
    }
    if (Sprite* small = Sprite::create(flash.small->name())) {
        small->setPosition(at);
        // The negative z-order draws this one behind the plane's own picture, while the big one at
        // 1 lies in front.
        plane->addChild(small, -2);
        small->runAction(Sequence::create(ScaleTo::create(0.1f, 3.f),
                                          Spawn::create(ScaleTo::create(0.3f, 0.2f), FadeOut::create(0.3f)),
                                          RemoveSelf::create()));
    }
}
