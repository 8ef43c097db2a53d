/*
 * Makes sure the skills' frame sheets and dragon armatures are in the engine's caches, and finds
 * the dragon art for a type. The lookups return pointers to shared asset constants, which the
 * caller does not own, or null for an unknown type. Loading a dragon builds on the same lookup, so
 * a bad type fails there before any cache is touched.
 */
#include "game/effects/SkillSheets.h"

#include "engine/armature/ArmatureDataManager.h"
#include "engine/render/SpriteFrameCache.h"
#include "game/effects/EffectsManager.h"

namespace skillsheets {

namespace {

bool isDragonType(int type) {
    return type >= 0 && type < kDragonTypes;
}

}  // namespace

void load() {
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    using namespace effectassets;
    // The check for each sheet makes repeated calls harmless, so a skill can call this each time
    // it starts.
    for (const assets::Sheet* sheet : {&kPhoenixSheet, &kPhoenixBurstSheet, &kFireSparkSheet, &kBoltSheet})
        if (!cache->isSpriteFramesWithFileLoaded(sheet->name()))
            cache->addSpriteFramesWithFile(sheet->name());
}

engine::Animate* playOnce(const assets::Frame& frames, float delay) {
    // The count comes from the frame set's own index list, so the animation follows when frames
    // are added to the set.
    const int count = static_cast<int>(frames.indices().values().size());
    return EffectsManager::getFramesAnimation(frames.prefix(), count, delay, 0, 1, true);
}

const assets::Armature* dragonArmature(int type) {
    // Entries follow the type numbers, small to big, and the breath table below must keep the same
    // order.
    static const assets::Armature* const kArmatures[kDragonTypes] = {
        &effectassets::kSmallDragon, &effectassets::kMiddleDragon, &effectassets::kBigDragon};
    return isDragonType(type) ? kArmatures[type] : nullptr;
}

const assets::Particle* dragonBreath(int type) {
    static const assets::Particle* const kBreaths[kDragonTypes] = {&effectassets::kSmallDragonBreath,
                                                                   &effectassets::kMiddleDragonBreath,
                                                                   &effectassets::kBigDragonBreath};
    return isDragonType(type) ? kBreaths[type] : nullptr;
}

bool loadDragon(int type) {
    const assets::Armature* armature = dragonArmature(type);
    if (!armature) return false;
    engine::ArmatureDataManager* armatures = engine::ArmatureDataManager::getInstance();
    // Looked up by the registered name, so the three files are read just for the first dragon of a
    // type.
    if (armatures->getArmatureData(armature->armatureName())) return true;
    const assets::ArmatureFiles files = armature->files();
    return armatures->addArmatureFileInfo(files.picture, files.frames, files.description);
}

}  // namespace skillsheets
