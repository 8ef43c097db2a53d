/*
 * Checks the generated asset tree under ARTGEN_OUTPUT_DIR in two ways. Sounds and pictures are
 * opened directly with stb_vorbis and stb_image, so a failure there concerns the file itself.
 * Animation sheets and particle files go through the engine's frame cache and plist reader, which
 * first need the resource root switched with useRoot. Nothing here creates the tree, so it must
 * have been generated beforehand. The names are listed by hand, so a new asset is covered only
 * once it is added to a list.
 */
#include <gtest/gtest.h>

#include <stb_image.h>
// The library carries the decoder; include only its declarations.
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "EngineFrames.h"
#include "engine/platform/Value.h"

// What the game loads by name from the generated tree: every sound of the audio manager and
// every picture, atlas and particle file of the splash.

namespace {

// Gives a full path for the stb functions, which know nothing of the engine's resource root.
// ARTGEN_OUTPUT_DIR is a macro that the build must define as a string.
std::string generated(const std::string& runtimePath) {
    return std::string(ARTGEN_OUTPUT_DIR) + "/" + runtimePath;
}

}  // namespace

TEST(GeneratedAssets, EverySoundDecodesAtFullRateAndIsHeard) {
    const char* effects[] = {"Music_BossIn",
                             "Music_getDrops",
                             "Music_getGolds",
                             "Music_shootAmmo1",
                             "Music_shootAmmo2",
                             "Music_shootAmmo3",
                             "Music_MainPlDeadVoice1",
                             "Music_MainPlDeadVoice2",
                             "Music_MainPlDeadVoice3",
                             "Music_PlDead1",
                             "Music_PlDead2",
                             "Music_PlDead3",
                             "Music_PlDead4",
                             "Music_PlDead5",
                             "Boss1Ready",
                             "Boss1Shoot1",
                             "Boss1Shoot2",
                             "Music_BossKuiJiaDead",
                             "Music_BossKuLouDead",
                             "Music_BossNvQiangDead",
                             "Music_BossHaiShenDead",
                             "Music_BossYiZhiDead",
                             "Music_BossYanJingDead",
                             "Music_BossShuangQiangDead",
                             "Music_BossRenZheDead",
                             "Music_SpeedOver",
                             "Music_Menu",
                             "Music_Tiger",
                             "Music_Dragon",
                             "Music_Feibiao",
                             "Music_Flower",
                             "Music_IceMissile",
                             "Music_Laser",
                             "Music_Clow",
                             "GameStart",
                             "ButtonBack",
                             "UpgradeObject",
                             "ButtonStart",
                             "Role1_Unlock",
                             "Role2_Unlock",
                             "Role3_Unlock",
                             "Role1_Option",
                             "Role2_Option",
                             "Role3_Option",
                             "Music_GameWin",
                             "Music_FinishTask",
                             "ButtonClose",
                             "Music_UserCard",
                             "Music_buyCard"};
    // Both limits are inclusive, as the checks below use GE and LE.
    struct Expect {
        std::string name;
        float minSeconds, maxSeconds;
    };
    std::vector<Expect> sounds;
    // Effects start with a wide range of 0.05 to 5 seconds. The loop after this one narrows it by
    // name: rfind with position 0 matches only at the start, so it acts as a prefix test.
    for (const char* e : effects) sounds.push_back({e, 0.05f, 5.f});
    // The shoot loop repeats quickly: its shots must stay short.
    for (Expect& s : sounds)
        if (s.name.rfind("Music_shootAmmo", 0) == 0) s.maxSeconds = 0.35f;
    // The two long tracks are added apart from the effects because they would break the 5 second
    // limit.
    sounds.push_back({"Music_Bg", 50.f, 90.f});
    sounds.push_back({"Music_Bg_Play", 50.f, 90.f});

    for (const Expect& s : sounds) {
        std::string path = generated("Music/" + s.name + ".ogg");
        int channels = 0, rate = 0;
        short* data = nullptr;
        // The return value counts samples per channel and is negative on failure. The decoder
        // allocates the interleaved buffer with malloc, hence the free below. The ASSERT ends the
        // whole test at the first undecodable file, since the checks after it divide by rate and
        // read data.
        int frames = stb_vorbis_decode_filename(path.c_str(), &channels, &rate, &data);
        ASSERT_GT(frames, 0) << path;
        int peak = 0;
        // The buffer holds frames times channels samples, so the peak is taken over all channels
        // together. Widening to int before abs keeps -32768 correct, as its positive value does
        // not fit in a short.
        for (long i = 0; i < static_cast<long>(frames) * channels; ++i)
            peak = std::max(peak, std::abs(int(data[i])));
        std::free(data);
        EXPECT_EQ(rate, 44100) << s.name;
        // The length uses frames per channel, so the channel count does not matter: 22050 frames
        // at 44100 Hz are 0.5 seconds.
        float seconds = static_cast<float>(frames) / rate;
        EXPECT_GE(seconds, s.minSeconds) << s.name;
        EXPECT_LE(seconds, s.maxSeconds) << s.name;
        // Samples reach at most 32768, so 8000 asks for a peak of about a quarter of full scale.
        EXPECT_GT(peak, 8000) << s.name << " is nearly silent";
    }
}

TEST(GeneratedAssets, SplashPicturesAtlasesAndParticlesExist) {
    const char* pictures[] = {"FirstUIRes/firstBg.jpg",  "FirstUIRes/tesral_logo.jpg",
                              "FirstUIRes/tips.png",     "FirstUIRes/spriteWidget1.png",
                              "FirstUIRes/ImgLogo.png",  "FirstUIRes/Sptigeguang.png",
                              "FirstUIRes/imgNong.png",  "FirstUIRes/ImgNongL.png",
                              "FirstUIRes/ImgNongR.png", "weapon.png"};
    // stbi_info reads only the header, so this shows that a picture exists and has a known format
    // without decoding its pixels. EXPECT lets the loop go on and report every bad file in one
    // run.
    for (const char* p : pictures) {
        int w = 0, h = 0, n = 0;
        EXPECT_TRUE(stbi_info(generated(p).c_str(), &w, &h, &n)) << p;
    }
    int w = 0, h = 0, n = 0;
    ASSERT_TRUE(stbi_info(generated("FirstUIRes/firstBg.jpg").c_str(), &w, &h, &n));
    EXPECT_EQ(w, 720);
    EXPECT_EQ(h, 1280);
    // These two pictures must have identical dimensions, whatever those are; a change to the size
    // of one needs the same change to the other.
    int titleW = 0, titleH = 0, stencilW = 0, stencilH = 0;
    ASSERT_TRUE(stbi_info(generated("FirstUIRes/spriteWidget1.png").c_str(), &titleW, &titleH, &n));
    ASSERT_TRUE(stbi_info(generated("FirstUIRes/ImgLogo.png").c_str(), &stencilW, &stencilH, &n));
    EXPECT_EQ(titleW, stencilW);
    EXPECT_EQ(titleH, stencilH);
}

TEST_F(EngineFrames, SplashAnimationsAndParticlesLoadThroughTheEngine) {
    // Must come before any load, because all paths below are relative to this root. TearDown puts
    // the earlier root back.
    useRoot(ARTGEN_OUTPUT_DIR);
    struct Sheet {
        const char* stem;
        const char* frame;
    } sheets[] = {
        {"AnimMaoF1", "AnimMF"}, {"AnimMaoF2", "Anim1Mf"}, {"AnimNongm", "AnimNm"}, {"AnimXiong", "AnimX"}};
    auto* cache = engine::SpriteFrameCache::getInstance();
    for (const Sheet& s : sheets) {
        std::string plist = std::string("animation/FristInterfaceAnim/") + s.stem + ".plist";
        ASSERT_TRUE(cache->addSpriteFramesWithFile(plist)) << plist;
        // Frames are numbered from 1 without leading zeros, so the first sheet must hold
        // AnimMF1.png to AnimMF15.png. The frame prefix differs from the plist's stem, which is
        // why Sheet keeps both.
        for (int i = 1; i <= 15; ++i) {
            std::string name = s.frame + std::to_string(i) + ".png";
            engine::SpriteFrame* f = cache->getSpriteFrameByName(name);
            ASSERT_NE(f, nullptr) << name;
            // The rect is the region within the sheet, not the full source size. In a trimmed
            // sheet a picture with almost nothing drawn leaves a narrow region, which this limit
            // catches.
            EXPECT_GT(f->getRect().size.width, 20.f) << name << " is empty";
        }
    }
    for (const char* fx : {"huo", "test2yanjingyou", "test2yanjingzuo", "testlizi01", "testlizi02",
                           "testlizi03", "testlizi04"}) {
        std::string plist = std::string("particla/FristParticla/") + fx + ".plist";
        engine::ValueMap d = engine::FileUtils::getInstance()->getValueMapFromFile(plist);
        ASSERT_FALSE(d.empty()) << plist;
        EXPECT_GT(engine::valueForKey(d, "maxParticles").asInt(), 0) << plist;
        // The plist names its texture relative to its own folder, so that folder is put in front
        // before the lookup.
        std::string texture =
            "particla/FristParticla/" + engine::valueForKey(d, "textureFileName").asString();
        EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(texture)) << texture;
    }
}
