/*
 * Turns a particle dictionary into a complete emitter configuration. Loading checks that the file
 * exists and names a particle count, then the conversion clamps that count, fills the plain
 * numbers from a table of keys, and derives the modes, colours and emission rate. The texture
 * comes last, looked up among loaded textures, files and sprite frames in turn. A missing key
 * takes a fallback rather than failing the load.
 */
#include "engine/particles/ParticleConfig.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

// More than any effect needs: a larger count is a broken file, and would ask for gigabytes.
constexpr int kMostParticles = 10000;

// Only a null value takes the fallback; a zero written in the file is kept as zero.
float number(const ValueMap& d, const char* key, float fallback = 0.f) {
    const Value& v = valueForKey(d, key);
    return v.isNull() ? fallback : v.asFloat();
}

// The channel name is added to the prefix, so "startColor" reads "startColorRed" and so on. Each
// channel falls back by itself: a file giving only the red keeps the fallback's other three.
Color4F color(const ValueMap& d, const std::string& prefix, const Color4F& fallback) {
    return {
        number(d, (prefix + "Red").c_str(), fallback.r), number(d, (prefix + "Green").c_str(), fallback.g),
        number(d, (prefix + "Blue").c_str(), fallback.b), number(d, (prefix + "Alpha").c_str(), fallback.a)};
}

// The plain numbers of the file, by key, with the value a missing key gives.
struct FloatKey {
    const char* key;
    float ParticleConfig::*field;
    float fallback;
};
// These fallbacks overwrite the defaults in ParticleConfig, and some differ: a file without
// "angle" gets 0, not 90, and one without "finishParticleSize" shrinks its particles to 0 instead
// of keeping their start size. A missing "minRadius" does give -1, which keeps the start radius.
const FloatKey kFloatKeys[] = {
    {"duration", &ParticleConfig::duration, -1.f},
    {"angle", &ParticleConfig::angle, 0.f},
    {"angleVariance", &ParticleConfig::angleVar, 0.f},
    {"particleLifespan", &ParticleConfig::life, 0.f},
    {"particleLifespanVariance", &ParticleConfig::lifeVar, 0.f},
    {"startParticleSize", &ParticleConfig::startSize, 0.f},
    {"startParticleSizeVariance", &ParticleConfig::startSizeVar, 0.f},
    {"finishParticleSize", &ParticleConfig::endSize, 0.f},
    {"finishParticleSizeVariance", &ParticleConfig::endSizeVar, 0.f},
    {"rotationStart", &ParticleConfig::startSpin, 0.f},
    {"rotationStartVariance", &ParticleConfig::startSpinVar, 0.f},
    {"rotationEnd", &ParticleConfig::endSpin, 0.f},
    {"rotationEndVariance", &ParticleConfig::endSpinVar, 0.f},
    {"speed", &ParticleConfig::speed, 0.f},
    {"speedVariance", &ParticleConfig::speedVar, 0.f},
    {"radialAcceleration", &ParticleConfig::radialAccel, 0.f},
    {"radialAccelVariance", &ParticleConfig::radialAccelVar, 0.f},
    {"tangentialAcceleration", &ParticleConfig::tangentialAccel, 0.f},
    {"tangentialAccelVariance", &ParticleConfig::tangentialAccelVar, 0.f},
    {"maxRadius", &ParticleConfig::startRadius, 0.f},
    {"maxRadiusVariance", &ParticleConfig::startRadiusVar, 0.f},
    {"minRadius", &ParticleConfig::endRadius, -1.f},
    {"minRadiusVariance", &ParticleConfig::endRadiusVar, 0.f},
    {"rotatePerSecond", &ParticleConfig::rotatePerSecond, 0.f},
    {"rotatePerSecondVariance", &ParticleConfig::rotatePerSecondVar, 0.f},
};

// The slash is kept so that a file name can be appended directly: "fx/fire.plist" gives "fx/", and
// a bare "fire.plist" gives an empty string.
std::string directoryOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

void resolveTexture(ParticleConfig& c, const std::string& plistFile) {
    if (c.textureFile.empty()) return;
    TextureCache* textures = TextureCache::getInstance();
    FileUtils* files = FileUtils::getInstance();
    // The name beside the plist wins over the name as given. For each, the cache is asked before
    // the disk, so a texture already held under that key is found even without a file.
    for (const std::string& candidate : {directoryOf(plistFile) + c.textureFile, c.textureFile}) {
        Texture2D* tex = textures->getTextureForKey(candidate);
        if (!tex && files->isFileExist(candidate)) tex = textures->addImage(candidate);
        if (tex) {
            c.texture = tex;
            c.textureRect = Rect(Vec2(), tex->getContentSize());
            return;
        }
    }
    // Tried only once both paths have failed, so a loose image hides a frame of the same name. The
    // rectangle is then the frame's own region, not the whole texture.
    if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(c.textureFile)) {
        c.texture = frame->getTexture();
        c.textureRect = frame->getRect();
        return;
    }
    logWarning("particle texture %s of %s not found: its particles are not drawn", c.textureFile.c_str(),
               plistFile.c_str());
}

}  // namespace

ParticleConfig particleConfigFromDictionary(const ValueMap& d, const std::string& plistFile) {
    ParticleConfig c;
    const int wanted = saturatedInt(number(d, "maxParticles"));
    // A file asking for 25000 gets 10000 and a warning; a negative count becomes 0 silently.
    c.totalParticles = clampValue(wanted, 0, kMostParticles);
    if (wanted > kMostParticles)
        logWarning("particle file %s asks for %d particles; it gets %d", plistFile.c_str(), wanted,
                   kMostParticles);
    // Must run before the emission rate is worked out below, which needs the life read here.
    for (const FloatKey& k : kFloatKeys) c.*k.field = number(d, k.key, k.fallback);
    c.mode = saturatedInt(number(d, "emitterType")) == 1 ? ParticleEmitterMode::Radius
                                                         : ParticleEmitterMode::Gravity;
    // Any number other than 1 or 2, or no key at all, means Free.
    int type = saturatedInt(number(d, "positionType"));
    c.positionType = type == 1 ? ParticlePositionType::Relative
                               : (type == 2 ? ParticlePositionType::Grouped : ParticlePositionType::Free);
    c.startColor = color(d, "startColor", Color4F(1, 1, 1, 1));
    c.startColorVar = color(d, "startColorVariance", Color4F(0, 0, 0, 0));
    // With neither colour in the file, particles fade from opaque to transparent white.
    c.endColor = color(d, "finishColor", Color4F(1, 1, 1, 0));
    c.endColorVar = color(d, "finishColorVariance", Color4F(0, 0, 0, 0));
    c.positionVar = Vec2(number(d, "sourcePositionVariancex"), number(d, "sourcePositionVariancey"));
    c.gravity = Vec2(number(d, "gravityx"), number(d, "gravityy"));
    c.rotationIsDir = valueForKey(d, "rotationIsDir").asBool();
    c.blend.src = static_cast<uint16_t>(number(d, "blendFuncSource", BlendFunc::SRC_ALPHA));
    c.blend.dst = static_cast<uint16_t>(number(d, "blendFuncDestination", BlendFunc::ONE_MINUS_SRC_ALPHA));
    // Without an explicit rate the pool refills as fast as particles die.
    float rate = number(d, "emissionRate", -1.f);
    // An explicit 0 is kept and emits nothing; only a missing or negative rate is derived. With
    // 200 particles living 4 seconds it is 200 / 4 = 50 per second, from the clamped count. A life
    // of 0 gives a rate of 0 instead of a division by zero.
    c.emissionRate = rate >= 0.f ? rate : (c.life > 0.f ? c.totalParticles / c.life : 0.f);
    c.textureFile = valueForKey(d, "textureFileName").asString();
    resolveTexture(c, plistFile);
    return c;
}

bool loadParticleConfig(const std::string& plistFile, ParticleConfig& out) {
    FileUtils* files = FileUtils::getInstance();
    if (!files->isFileExist(plistFile)) {
        logWarning("particle file not found: %s", plistFile.c_str());
        return false;
    }
    ValueMap dict = files->getValueMapFromFile(plistFile);
    // The particle count is the one key a file must have.
    if (valueForKey(dict, "maxParticles").isNull()) {
        logWarning("particle file %s holds no emitter", plistFile.c_str());
        return false;
    }
    // The caller's config is written only here, so a failed load leaves it untouched. A texture
    // that was not found still counts as success.
    out = particleConfigFromDictionary(dict, plistFile);
    return true;
}

}  // namespace engine
