// An armature description (".ExportJson"), and every bone track of every animation sampled.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "engine/armature/ArmatureParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    prepareFuzzing();
    engine::ArmatureData armature;
    if (!engine::parseArmatureData(std::string(reinterpret_cast<const char*>(data), size), "fuzz.ExportJson",
                                   armature))
        return 0;
    for (const auto& animation : armature.animations) {
        for (const auto& track : animation.tracks) {
            for (float frame : {-1.f, 0.f, animation.duration * 0.5f, animation.duration + 1.f})
                engine::sampleTrack(track.keyframes, frame);
        }
    }
    return 0;
}
