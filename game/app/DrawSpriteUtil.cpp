/*
 * Puts a resource's picture or frame animation on a sprite and registers the armature files of a
 * level's boss. The resource's kind chooses the path: a single frame is looked up and set
 * directly, while a sequence goes through the shared animation cache and then runs as an action.
 * Both paths take their frames from the sprite frame cache, so the sheets holding them have to be
 * loaded beforehand.
 */
#include "game/app/DrawSpriteUtil.h"

#include "engine/actions/Actions.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/render/Animation.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"
#include "game/app/GameResource.h"
#include "game/config/AssetManifest.h"
#include "game/config/AssetNames.h"

using namespace engine;

void DrawSpriteUtil::addBossAnimationWithLevel(int level) {
    const std::string path = assetnames::bossArmaturePathOfLevel(level);
    // An empty path means the level has no boss armature, so nothing is registered.
    if (path.empty()) return;
    const assets::ArmatureFiles files = assets::armatureFiles(path);
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(files.picture, files.frames,
                                                                    files.description);
}

namespace {

// The sequence's animation from the cache, built and cached on first use (showing its first
// frame on the sprite at once).
Animation* sequenceAnimation(Sprite* sprite, GameResource* resource) {
    AnimationCache* cache = AnimationCache::getInstance();
    if (Animation* cached = cache->getAnimation(resource->getName())) return cached;
    Animation* animation = Animation::create();
    // Frames count from 1: a stem "boom" with three frames looks up "boom_1.png", "boom_2.png" and
    // "boom_3.png".
    for (int i = 1; i <= resource->getFrameCount(); ++i) {
        SpriteFrame* frame = DrawSpriteUtil::getSpriteFrameFromResource(resource, i);
        if (!frame) continue;
        // Only the building call sets the first frame here; with a cached animation the picture
        // changes once the action runs.
        if (i == 1) sprite->setSpriteFrame(frame);
        animation->addSpriteFrame(frame);
    }
    cache->addAnimation(animation, resource->getName());
    return animation;
}

void runSequence(Sprite* sprite, GameResource* resource) {
    Animation* animation = sequenceAnimation(sprite, resource);
    // With every frame missing there is nothing to animate, so no action is started and the sprite
    // keeps its picture.
    if (animation->getFrames().empty()) return;
    // The cached animation is shared: the latest resource's timing is the one it keeps.
    animation->setDelayPerUnit(resource->getDelayPerUnit());
    animation->setRestoreOriginalFrame(resource->getRestoreFrame());
    if (resource->getLoops() < 1) {
        // The endless repeat comes from the wrapping action, so the animation's own loop count is
        // left alone.
        sprite->runAction(RepeatForever::create(Animate::create(animation)));
        return;
    }
    // The count is at least 1 here, so the conversion to unsigned cannot wrap.
    animation->setLoops(static_cast<unsigned>(resource->getLoops()));
    sprite->runAction(Animate::create(animation));
}

}  // namespace

void DrawSpriteUtil::setSpriteWithGameResource(Sprite* sprite, GameResource* resource) {
    if (!sprite || !resource) return;
    switch (resource->getKind()) {
        case GameResource::Kind_Frame:
            if (SpriteFrame* frame = getSpriteFrameFromResource(resource)) sprite->setSpriteFrame(frame);
            break;
        case GameResource::Kind_Sequence:
            runSequence(sprite, resource);
            break;
        default:
            break;
    }
}

SpriteFrame* DrawSpriteUtil::getSpriteFrameFromResource(GameResource* resource) {
    if (!resource) return nullptr;
    // The name is used as it stands, unlike the indexed overload, which adds the number and
    // extension.
    return SpriteFrameCache::getInstance()->getSpriteFrameByName(resource->getName());
}

SpriteFrame* DrawSpriteUtil::getSpriteFrameFromResource(GameResource* resource, int i) {
    if (!resource) return nullptr;
    return SpriteFrameCache::getInstance()->getSpriteFrameByName(resource->getName() + "_" +
                                                                 std::to_string(i) + ".png");
}
