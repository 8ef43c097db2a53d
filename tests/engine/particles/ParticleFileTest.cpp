/*
 * Writes small plist files into a temporary resource folder and checks what the particle loader
 * and its cache make of them. Some tests read a file straight into a ParticleConfig, others ask
 * the cache for whole systems. The logged warnings are part of the expected result, so their
 * number is checked as well as the values. The cache is shared by the whole process and is
 * therefore cleared around every test.
 */
#include <gtest/gtest.h>

#include "engine/particles/ParticleCache.h"
#include "tests/engine/support/MediaTestSupport.h"

namespace {

std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + body +
           "</dict></plist>";
}

std::string real(const char* key, float v) {
    // std::to_string writes plain decimals without an exponent, so 0.5 becomes 0.500000 and 3e20
    // becomes a long row of digits.
    return std::string("<key>") + key + "</key><real>" + std::to_string(v) + "</real>";
}

class ParticleFileTest : public mediatest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Without this, a prototype cached by an earlier test would be handed out instead of the
        // file written below.
        engine::ParticleCache::getInstance()->clear();
        mediatest::solidTexture("fx/spark.png", 8, 8);
        // The lifespan and count are chosen so that the derived emission rate, 40 / 0.5 = 80,
        // matches no number in the file. No rate is given, which forces the loader to work it out.
        res.write(
            "fx/spark.plist",
            plist(real("maxParticles", 40) + real("duration", 2) + real("emitterType", 1) +
                  real("angle", 45) + real("angleVariance", 5) + real("particleLifespan", 0.5f) +
                  real("startParticleSize", 16) + real("finishParticleSize", 2) + real("rotationEnd", 90) +
                  real("startColorRed", 1) + real("startColorGreen", 0.5f) + real("startColorBlue", 0.25f) +
                  real("startColorAlpha", 1) + real("finishColorAlpha", 0) + real("gravityx", 3) +
                  real("gravityy", -9) + real("maxRadius", 50) + real("minRadius", 5) +
                  real("rotatePerSecond", 90) + real("sourcePositionVariancex", 7) +
                  real("blendFuncSource", 770) + real("blendFuncDestination", 1) + real("positionType", 2) +
                  "<key>textureFileName</key><string>spark.png</string>"));
        res.write("fx/rated.plist",
                  plist(real("maxParticles", 10) + real("particleLifespan", 2) + real("emissionRate", 3) +
                        "<key>textureFileName</key><string>missing.png</string>"));
        // This one breaks off inside the dictionary, while the next is a well-formed plist that
        // has no emitter keys. They fail at different stages but must end the same way.
        res.write("fx/broken.plist", "<plist><dict><key>maxParticles</key>");
        res.write("fx/empty.plist", plist("<key>name</key><string>not an emitter</string>"));
    }
    void TearDown() override {
        // The cache is emptied before the base class tears down, so its prototypes do not outlive
        // the engine state set up for the test.
        engine::ParticleCache::getInstance()->clear();
        EngineTest::TearDown();
    }
    mediatest::TempResources res;
};

TEST_F(ParticleFileTest, ReadsTheEmitterKeys) {
    engine::ParticleConfig c;
    ASSERT_TRUE(engine::loadParticleConfig("fx/spark.plist", c));
    EXPECT_EQ(c.totalParticles, 40);
    EXPECT_FLOAT_EQ(c.duration, 2.f);
    EXPECT_EQ(c.mode, engine::ParticleEmitterMode::Radius);
    EXPECT_EQ(c.positionType, engine::ParticlePositionType::Grouped);
    EXPECT_FLOAT_EQ(c.angle, 45.f);
    EXPECT_FLOAT_EQ(c.angleVar, 5.f);
    EXPECT_FLOAT_EQ(c.startSize, 16.f);
    EXPECT_FLOAT_EQ(c.endSize, 2.f);
    EXPECT_FLOAT_EQ(c.endSpin, 90.f);
    EXPECT_FLOAT_EQ(c.startColor.g, 0.5f);
    EXPECT_FLOAT_EQ(c.endColor.a, 0.f);
    EXPECT_EQ(c.gravity, engine::Vec2(3, -9));
    EXPECT_FLOAT_EQ(c.startRadius, 50.f);
    EXPECT_FLOAT_EQ(c.endRadius, 5.f);
    EXPECT_FLOAT_EQ(c.rotatePerSecond, 90.f);
    // Only the x variance is in the file; the missing y key leaves 0.
    EXPECT_EQ(c.positionVar, engine::Vec2(7, 0));
    EXPECT_TRUE(c.blend.isAdditive());
    EXPECT_FLOAT_EQ(c.emissionRate, 80.f);  // maxParticles / life without an explicit rate
    ASSERT_TRUE(c.texture);                 // found next to the plist
    EXPECT_EQ(c.texture->getKey(), "fx/spark.png");

    engine::ParticleConfig rated;
    ASSERT_TRUE(engine::loadParticleConfig("fx/rated.plist", rated));
    // The explicit rate wins over the derived one, which would be 10 / 2 = 5. A missing picture
    // does not fail the load; it leaves the texture empty.
    EXPECT_FLOAT_EQ(rated.emissionRate, 3.f);
    EXPECT_FALSE(rated.texture);
    EXPECT_EQ(engine::loggedWarnings().size(), 1u);  // the missing texture
}

// A broken file asking for two billion particles must not make the game ask for gigabytes.
TEST_F(ParticleFileTest, AHugeParticleCountIsCutWithALogLine) {
    res.write("fx/huge.plist", plist("<key>maxParticles</key><integer>2000000000</integer>" +
                                     real("particleLifespan", 1) + real("emitterType", 3e20f)));
    engine::ParticleConfig c;
    ASSERT_TRUE(engine::loadParticleConfig("fx/huge.plist", c));
    EXPECT_EQ(c.totalParticles, 10000);
    // The emitter type of 3e20 does not fit an int, and converting such a float directly is
    // undefined in C++. The expected outcome is the gravity mode, without a warning of its own, as
    // the next check shows.
    EXPECT_EQ(c.mode, engine::ParticleEmitterMode::Gravity);
    ASSERT_EQ(engine::loggedWarnings().size(), 1u);
    EXPECT_NE(engine::loggedWarnings()[0].find("fx/huge.plist asks for 2000000000 particles"),
              std::string::npos);
}

TEST_F(ParticleFileTest, UnreadableFilesGiveNoSystemAndOneLogLineEach) {
    engine::ParticleCache* cache = engine::ParticleCache::getInstance();
    for (const char* file : {"fx/none.plist", "fx/broken.plist", "fx/empty.plist"}) {
        engine::clearLoggedWarnings();
        // Two calls may log up to two lines, so these bounds alone would also accept one line per
        // call. The third call below settles it: a failure already reported must add nothing.
        EXPECT_EQ(cache->create(file), nullptr) << file;
        EXPECT_EQ(cache->create(file), nullptr) << file;
        EXPECT_GE(engine::loggedWarnings().size(), 1u) << file;
        EXPECT_LE(engine::loggedWarnings().size(), 2u) << file;  // the plist reader may add its own
        std::size_t once = engine::loggedWarnings().size();
        cache->create(file);
        EXPECT_EQ(engine::loggedWarnings().size(), once) << file;
    }
}

TEST_F(ParticleFileTest, TheCacheHandsOutIndependentCopiesOfItsPrototype) {
    engine::ParticleCache* cache = engine::ParticleCache::getInstance();
    engine::ParticleSystem* a = cache->create("fx/spark.plist");
    engine::ParticleSystem* b = cache->create("fx/spark.plist");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_TRUE(cache->isCached("fx/spark.plist"));

    // Changing one copy must reach neither its sibling nor the prototype. The sibling is checked
    // directly, the prototype through a third copy made after the change, which still has the
    // file's duration of 2.
    a->setPositionType(engine::ParticlePositionType::Free);
    a->setDuration(9.f);
    EXPECT_EQ(b->getPositionType(), engine::ParticlePositionType::Grouped);
    engine::ParticleSystem* c = cache->create("fx/spark.plist");
    EXPECT_FLOAT_EQ(c->getDuration(), 2.f);
    EXPECT_EQ(c->getConfig().texture.get(), a->getConfig().texture.get());  // the picture is shared

    // The file is read once: changing it on disk changes nothing until the cache forgets it.
    res.write("fx/spark.plist", "");
    // The file is now empty, so a system can only come from the cached prototype. After remove the
    // same call has to read the file again and fails.
    EXPECT_NE(cache->create("fx/spark.plist"), nullptr);
    cache->remove("fx/spark.plist");
    EXPECT_EQ(cache->create("fx/spark.plist"), nullptr);
}

}  // namespace
