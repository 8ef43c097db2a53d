// A property list read as a particle emitter (which then runs for a few frames) and as the frame
// list of a sprite sheet.
#include <cstdint>

#include "FuzzSupport.h"
#include "engine/particles/ParticleConfig.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Plist.h"
#include "engine/render/SpriteFrameCache.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    prepareFuzzing();
    {
        engine::ValueMap dict =
            engine::parsePlistDictionary(reinterpret_cast<const char*>(data), size, "fuzz.plist");
        engine::ParticleConfig config = engine::particleConfigFromDictionary(dict, "fuzz.plist");
        if (engine::ParticleSystem* particles = engine::ParticleSystem::createWithConfig(config)) {
            particles->retain();
            particles->onEnter();
            for (int frame = 0; frame < 30; ++frame) particles->update(1.f / 60.f);
            particles->onExit();
            particles->release();
        }
    }
    serveAsFile("fuzz.plist", data, size);
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile("fuzz.plist", static_cast<engine::Texture2D*>(nullptr));
    frames->removeSpriteFramesFromFile("fuzz.plist");
    drainRecords();
    return 0;
}
