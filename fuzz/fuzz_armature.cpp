// An armature description (".ExportJson"): every bone track of every animation sampled, then
// the armature built and each animation played for a few frames.
#include <cstdint>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    prepareFuzzing();
    auto armature = std::make_shared<engine::ArmatureData>();
    if (!engine::parseArmatureData(std::string(reinterpret_cast<const char*>(data), size), "fuzz.ExportJson",
                                   *armature))
        return 0;
    for (const auto& animation : armature->animations) {
        for (const auto& track : animation.tracks) {
            // The sampled frames lie before the start, at zero, halfway, and one past the
            // animation's duration, so a duration of 40 gives -1, 0, 20 and 41.
            for (float frame : {-1.f, 0.f, animation.duration * 0.5f, animation.duration + 1.f})
                engine::sampleTrack(track.keyframes, frame);
        }
    }
    if (engine::Armature* built = engine::Armature::createWithData(armature)) {
        // This reference, given back by the release below, keeps the armature alive through all of
        // its movements.
        built->retain();
        for (int index = 0; index < built->getAnimation()->getMovementCount(); ++index) {
            built->getAnimation()->playWithIndex(index);
            // Five steps of a sixtieth of a second carry each movement about 0.083 seconds on
            // before the next one replaces it.
            for (int frame = 0; frame < 5; ++frame) built->update(1.f / 60.f);
        }
        built->release();
    }
    drainRecords();
    return 0;
}
