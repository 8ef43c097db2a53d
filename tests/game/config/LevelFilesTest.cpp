/*
 * Covers the loader of the level files: waves of planes, trajectories and barrages, mostly from
 * JSON text passed straight to the parse methods. The return value tells whether the document as a
 * whole was accepted, the getters show what was kept, and the logged warnings name the file and
 * the key of a bad value. The three kinds fail differently: a bad wave voids its whole file, a bad
 * leg ends the reading but leaves earlier trajectories, and bad barrages are dropped one by one.
 * The last test goes through encrypted files on disk, where a failed load also empties the waves
 * read before.
 */
#include <gtest/gtest.h>

#include <string>

#include "ConfigTestSupport.h"
#include "game/config/LevelConfigLoader.h"

using LevelFilesTest = ConfigTest;

// A wave without a proper plane_list makes parseWaves return false and leaves no waves at all,
// even when the wave before it was good. A plane entry that is no object costs just itself: [3,
// plane] loads as a wave of one plane.
TEST_F(LevelFilesTest, WaveFilesFailAsAWhole) {
    const std::string plane = R"({"name": 1, "health": 600})";
    struct Case {
        const char* what;
        std::string text;
        bool loads;
        // One number for each wave that was kept. An empty list stands for no waves, whereas {0,
        // 1} is a wave without planes followed by a wave of one.
        std::vector<std::size_t> planesPerWave;
    } cases[] = {
        {"two waves",
         R"({"list": [{"plane_list": [)" + plane + "," + plane + R"(]}, {"plane_list": [)" + plane + "]}]}",
         true,
         {2, 1}},
        {"a wave of no planes",
         R"({"list": [{"plane_list": []}, {"plane_list": [)" + plane + "]}]}",
         true,
         {0, 1}},
        {"no waves", R"({"list": []})", true, {}},
        {"a plane that is no object is left out",
         R"({"list": [{"plane_list": [3, )" + plane + "]}]}",
         true,
         {1}},
        {"a wave without its plane list", R"({"list": [{"plane_list": []}, {"planes": []}]})", false, {}},
        {"plane_list no array", R"({"list": [{"plane_list": {}}]})", false, {}},
        {"list no array", R"({"list": {}})", false, {}},
        {"no list", R"({"waves": []})", false, {}},
        {"document no object", R"([{"plane_list": []}])", false, {}},
        {"not JSON", R"({"list": [)", false, {}},
        {"empty (failed decryption)", "", false, {}},
    };
    for (const auto& c : cases) {
        // A loader of its own for each case, so waves kept from the previous text cannot pass for
        // the result of this one.
        LevelConfigLoader loader;
        EXPECT_EQ(loader.parseWaves(c.text, "test.enemy"), c.loads) << c.what;
        std::vector<std::size_t> sizes;
        for (const auto& wave : loader.getWaves()) sizes.push_back(wave->planes.size());
        EXPECT_EQ(sizes, c.planesPerWave) << c.what;
    }
}

TEST_F(LevelFilesTest, PlaneEntriesReadEveryKeyAndRejectFractionalIntegers) {
    LevelConfigLoader loader;
    // The first plane sets each key once with a valid value. The second spoils five of them, yet
    // the file still loads: a bad value costs its own field, not the plane or the wave.
    ASSERT_TRUE(loader.parseWaves(R"({"list": [{"plane_list": [
        {"attack": 2.5, "barrageArr": "0,201,0,0,0,-40,1", "dropArr": "5,1,100|", "health": 4000, "name": 7,
         "score": 300, "speed": 150, "startPoint": {"x": 360, "y": 1380.5}, "trajectoryID": "dive"},
        {"health": 12.5, "name": "7", "score": 3000000000, "startPoint": {"x": 1}, "attack": null}
    ]}]})",
                                  "test.enemy"));
    const LevelPlaneConfigData& full = *loader.getWaves()[0]->planes[0];
    EXPECT_FLOAT_EQ(full.attack, 2.5f);
    EXPECT_EQ(full.barrageArr, "0,201,0,0,0,-40,1");
    EXPECT_EQ(full.dropArr, "5,1,100|");
    EXPECT_EQ(full.health, 4000);
    EXPECT_EQ(full.name, 7);
    EXPECT_EQ(full.score, 300);
    EXPECT_FLOAT_EQ(full.speed, 150.f);
    EXPECT_FLOAT_EQ(full.startPoint.x, 360.f);
    EXPECT_FLOAT_EQ(full.startPoint.y, 1380.5f);
    EXPECT_EQ(full.trajectoryID, "dive");

    const LevelPlaneConfigData& bad = *loader.getWaves()[0]->planes[1];
    // The fraction is not cut to 12: a health of 12.5 is refused and leaves 0. This differs from
    // the CSV tables, where "2.9" is read as 2.
    EXPECT_EQ(bad.health, 0);
    // A number in quotes is not converted, so "7" leaves the name at 0.
    EXPECT_EQ(bad.name, 0);
    // 3000000000 is a whole number but above 2147483647, so it is refused instead of wrapping
    // round or being held at the limit.
    EXPECT_EQ(bad.score, 0);
    // The point had x but no y, and is refused as a whole: the x of 1 must not survive alone.
    EXPECT_FLOAT_EQ(bad.startPoint.x, 0.f);
    EXPECT_FLOAT_EQ(bad.attack, 0.f);
    EXPECT_TRUE(warned("test.enemy: \"health\" must be an integer, found 12.5"));
    EXPECT_TRUE(warned("test.enemy: \"name\" must be an integer"));
    EXPECT_TRUE(warned("test.enemy: \"score\" must be an integer that fits 32 bits"));
    EXPECT_TRUE(warned("test.enemy: \"startPoint\" must be an object"));
}

// Unlike the waves, trajectories read before the fault stay usable. In the "two points" case a is
// kept, b fails, and c is not reached although its leg is good; the return value is false all the
// same.
TEST_F(LevelFilesTest, TrajectoriesStopAtTheFirstBadLeg) {
    // A complete leg with each optional key set to something other than its default, so that the
    // checks further down can tell a value that was read from one that was left alone.
    const std::string leg = R"({"pointList": [{"x": 0, "y": -100}, {"x": 0, "y": -200}, {"x": 0, "y": -300}],
        "time": 1.5, "stayTime": 0.5, "isLoop": true, "eventList": [{"eventName": "fire", "eventTime": 0.2}]})";
    const std::string twoPoints = R"({"pointList": [{"x": 0, "y": 1}, {"x": 0, "y": 2}]})";
    struct Case {
        const char* what;
        std::string text;
        bool loads;
        std::vector<std::string> names;
    } cases[] = {
        {"good", "{\"a\": [" + leg + "], \"b\": [" + leg + "," + leg + "]}", true, {"a", "b"}},
        {"two points",
         "{\"a\": [" + leg + "], \"b\": [" + twoPoints + "], \"c\": [" + leg + "]}",
         false,
         {"a"}},
        {"no point list", "{\"a\": [" + leg + "], \"b\": [{\"time\": 1}]}", false, {"a"}},
        {"event without name",
         "{\"a\": [" + leg + "], \"b\": [" +
             R"({"pointList": [{"x":0,"y":0},{"x":0,"y":0},{"x":0,"y":0}], "eventList": [{"eventTime": 1}]})" +
             "]}",
         false,
         {"a"}},
        {"trajectory no array", "{\"a\": [" + leg + "], \"b\": 4}", false, {"a"}},
        {"not JSON", "{\"a\": [", false, {}},
    };
    for (const auto& c : cases) {
        LevelConfigLoader loader;
        EXPECT_EQ(loader.parseTrajectories(c.text, "test.track"), c.loads) << c.what;
        std::vector<std::string> names;
        for (const char* name : {"a", "b", "c"}) {
            // The getter returns null for an unknown id, so asking for each of the three names
            // shows how far the reading got.
            if (loader.getTrajectoryConfigDataFromId(name)) names.push_back(name);
        }
        EXPECT_EQ(names, c.names) << c.what;
    }
    EXPECT_TRUE(warned("test.track: a leg needs 3 points in \"pointList\", found 2"));

    LevelConfigLoader loader;
    // The second leg has four points and none of the optional keys. It shows that three points are
    // the least a leg needs and not the exact number, and that a leg without events or loop flag
    // is valid.
    ASSERT_TRUE(loader.parseTrajectories(
        "{\"a\": [" + leg + R"(, {"pointList": [{"x":1,"y":2},{"x":3,"y":4},{"x":5,"y":6},{"x":7,"y":8}]}]})",
        "test.track"));
    const auto& legs = loader.getTrajectoryConfigDataFromId("a")->legs;
    ASSERT_EQ(legs.size(), 2u);
    EXPECT_FLOAT_EQ(legs[0]->time, 1.5f);
    EXPECT_FLOAT_EQ(legs[0]->stayTime, 0.5f);
    EXPECT_TRUE(legs[0]->isLoop);
    ASSERT_EQ(legs[0]->eventList.size(), 1u);
    EXPECT_EQ(legs[0]->eventList[0]->eventName, "fire");
    EXPECT_FLOAT_EQ(legs[0]->eventList[0]->eventTime, 0.2f);
    EXPECT_EQ(legs[1]->pointList.size(), 4u);
    EXPECT_TRUE(legs[1]->eventList.empty());
    EXPECT_FALSE(legs[1]->isLoop);
    EXPECT_EQ(loader.getTrajectoryConfigDataFromId("missing"), nullptr);
}

// Each key of a barrage entry may be absent or wrong without spoiling the rest: the field then
// keeps its zero, false or empty value. Entries that are no objects and barrages that are no
// arrays are left out, and parseBarrages still returns true.
TEST_F(LevelFilesTest, BarrageEntriesAreOptionalKeyByKey) {
    LevelConfigLoader loader;
    ASSERT_TRUE(loader.parseBarrages(R"({
        "201": [{"barrageType": 1, "fireSpeed": 260, "fireCount": 2, "bulletNumber": 5, "bulletAngle": 12.5,
                 "followWeaponFlag": 1, "fireRightNow": true, "bulletNumberList": "3,4",
                 "bulletRule": {"resIndex": "3", "scaleX": 1.5, "lifeTime": 4, "shrinkNumber": 2},
                 "childBarrageRule": {"barrageType": 2, "bulletRule": {"resIndex": "1"}}},
                {"fireSpeed": 3.5, "childBarrageRule": null}, "not an entry"],
        "bad": 3,
        "201": [{"barrageType": 0}]
    })",
                                     "barrage.json"));
    // The value 3 is no array, so the id is as unknown as if the file had never named it.
    EXPECT_EQ(loader.getWeaponConfigDataFromId("bad"), nullptr);
    const WeaponInfoObjList* barrage = loader.getWeaponConfigDataFromId("201");
    ASSERT_NE(barrage, nullptr);
    ASSERT_EQ(barrage->entries.size(), 2u);  // the later "201" and the string are left out
    const WeaponInfoObj& e = *barrage->entries[0];
    EXPECT_EQ(e.barrageType, 1);
    EXPECT_FLOAT_EQ(e.fireSpeed, 260.f);
    EXPECT_EQ(e.fireCount, 2);
    // Five bullets and not the fallback of 0, which shows that an entry keeps its good keys next
    // to a refused one such as followWeaponFlag.
    EXPECT_EQ(e.bulletNumber, 5);
    EXPECT_FLOAT_EQ(e.bulletAngle, 12.5f);
    EXPECT_FLOAT_EQ(e.bulletGap, 0.f);
    EXPECT_FALSE(e.followWeaponFlag);  // only the literal true is true
    EXPECT_TRUE(e.fireRightNow);
    EXPECT_EQ(e.bulletNumberList, "3,4");
    EXPECT_EQ(e.bulletRule.resIndex, "3");
    EXPECT_FLOAT_EQ(e.bulletRule.scaleX, 1.5f);
    EXPECT_FLOAT_EQ(e.bulletRule.lifeTime, 4.f);
    EXPECT_EQ(e.bulletRule.shrinkNumber, 2);
    ASSERT_TRUE(e.childBarrageRule);
    EXPECT_EQ(e.childBarrageRule->barrageType, 2);
    EXPECT_EQ(e.childBarrageRule->bulletRule.resIndex, "1");

    const WeaponInfoObj& bare = *barrage->entries[1];
    // fireSpeed is stored as a float but accepted only as an integer, so 3.5 is refused and leaves
    // 0.
    EXPECT_FLOAT_EQ(bare.fireSpeed, 0.f);
    // An explicit null means the same as a missing key: no child barrage.
    EXPECT_FALSE(bare.childBarrageRule);
    EXPECT_TRUE(warned("barrage.json: \"fireSpeed\" must be an integer, found 3.5"));
    EXPECT_TRUE(warned("barrage.json: \"201\" is defined twice"));
}

// Counts of what a barrage makes per shot and per group are held to what a battle can take, and
// a number beyond the float range is left out; each with a warning naming the file and the key.
TEST_F(LevelFilesTest, BarrageCountsAndNumbersAreHeldToSaneRanges) {
    LevelConfigLoader loader;
    ASSERT_TRUE(loader.parseBarrages(R"({
        "flood": [{"fireCount": 100000000, "bulletNumber": 100000000, "fireGap": 0,
                   "bulletNumberList": "3,100000000,-2", "barrageFireGap": 1e300,
                   "bulletRule": {"lifeTime": -1e300},
                   "childBarrageRule": {"fireCount": -4, "bulletNumber": 32}}],
        "fine": [{"fireCount": 4, "bulletNumber": 32, "bulletNumberList": "3,32", "barrageFireGap": 3e38},
                 {"fireCount": 64, "bulletNumber": 2},
                 {"fireCount": 16, "bulletNumber": 1, "childBarrageRule": {"fireCount": 4, "bulletNumber": 4}}],
        "family": [{"fireCount": 64, "bulletNumber": 2, "childBarrageRule": {"fireCount": 8, "bulletNumber": 1}}]
    })",
                                     "level_config/barrage.json"));
    const WeaponInfoObj& flood = *loader.getWeaponConfigDataFromId("flood")->entries[0];
    EXPECT_EQ(flood.bulletNumber, 32);
    // The oversized number inside the list is lowered in place. The 3 and even the -2 stay as
    // written, so the positions in the list do not shift.
    EXPECT_EQ(flood.bulletNumberList, "3,32,-2");
    // The limits apply in turn: 100000000 shots become 64, and as 64 shots of 32 bullets exceed
    // 128, the count falls to 128 / 32 = 4.
    EXPECT_EQ(flood.fireCount, 4);  // 128 bullets a group at most
    EXPECT_FLOAT_EQ(flood.barrageFireGap, 0.f);
    EXPECT_FLOAT_EQ(flood.bulletRule.lifeTime, 0.f);
    ASSERT_TRUE(flood.childBarrageRule);
    EXPECT_EQ(flood.childBarrageRule->fireCount, -4);  // none, as 0 is
    for (const char* warning :
         {"level_config/barrage.json: \"fireCount\" 100000000 is more than 64",
          "level_config/barrage.json: \"bulletNumber\" 100000000 is more than 32",
          "level_config/barrage.json: \"bulletNumberList\" \"3,100000000,-2\"",
          "level_config/barrage.json: \"fireCount\" 64 shots of up to 32 bullets make more than 128",
          "level_config/barrage.json: \"barrageFireGap\" 1e+300 is beyond the float range",
          "level_config/barrage.json: \"lifeTime\" -1e+300",
          "level_config/barrage.json: with its child barrage one group would make more than 1024 bullets"})
        EXPECT_TRUE(warned(warning)) << warning;
    // The exact number proves that the "fine" entries, which sit on the limits, cause no warning:
    // 4 * 32 and 64 * 2 are both exactly 128.
    EXPECT_EQ(engine::loggedWarnings().size(), 7u);

    const auto& fine = loader.getWeaponConfigDataFromId("fine")->entries;
    EXPECT_EQ(fine[0]->fireCount, 4);
    EXPECT_EQ(fine[0]->bulletNumberList, "3,32");
    EXPECT_FLOAT_EQ(fine[0]->barrageFireGap, 3e38f);
    EXPECT_EQ(fine[1]->fireCount, 64);
    // Each of the 16 bullets counts itself and the 4 * 4 = 16 bullets of its child, which makes
    // 272 and stays below 1024.
    EXPECT_EQ(fine[2]->bulletsPerGroup(), 16 * (1 + 16));
    EXPECT_TRUE(fine[2]->childBarrageRule);
    // 128 bullets, each firing 8 of its own.
    EXPECT_FALSE(loader.getWeaponConfigDataFromId("family")->entries[0]->childBarrageRule);
}

// Points and times of the level files beyond the float range are refused like any bad value.
TEST_F(LevelFilesTest, LevelNumbersBeyondTheFloatRangeAreRefused) {
    LevelConfigLoader loader;
    ASSERT_TRUE(loader.parseWaves(
        R"({"list": [{"plane_list": [{"name": 1, "attack": 1e300, "startPoint": {"x": 1e300, "y": 5}}]}]})",
        "level_1.json.enemy"));
    const LevelPlaneConfigData& plane = *loader.getWaves()[0]->planes[0];
    EXPECT_FLOAT_EQ(plane.attack, 0.f);
    EXPECT_FLOAT_EQ(plane.startPoint.x, 0.f);
    // The valid y of 5 is given up together with the bad x, so a plane never starts at a point
    // that is half read.
    EXPECT_FLOAT_EQ(plane.startPoint.y, 0.f);
    EXPECT_TRUE(warned("level_1.json.enemy: \"attack\" 1e+300 is beyond the float range"));
    EXPECT_TRUE(warned("level_1.json.enemy: \"startPoint\" must be an object with float numbers"));

    // In a trajectory the same kind of number is fatal: a leg cannot do without one of its points,
    // so the parse returns false.
    EXPECT_FALSE(loader.parseTrajectories(
        R"({"t": [{"pointList": [{"x": 0, "y": 0}, {"x": 0, "y": -1e300}, {"x": 0, "y": 0}]}]})",
        "level_1.json.track"));
}

// A plane's lists are checked as its file is read, and a trajectory the track file lacks is told
// once, when a plane asks for it.
TEST_F(LevelFilesTest, GarbageListsAndUnknownTrajectoriesAreWarnedAbout) {
    LevelConfigLoader loader;
    // Plane 3 has sound lists and must stay silent. For plane 4, "zzz" is no barrage description,
    // and its drop list lacks the "|" that ends a section; with one warning for each, the total is
    // two.
    ASSERT_TRUE(loader.parseWaves(R"({"list": [{"plane_list": [
        {"name": 3, "barrageArr": "0,201,0,0,0,-40,1", "dropArr": "5,1,100|"},
        {"name": 4, "barrageArr": "zzz", "dropArr": "5,1,100"}]}]})",
                                  "level_2.json.enemy"));
    EXPECT_TRUE(warned("level_2.json.enemy: plane type 4: \"barrageArr\" \"zzz\""));
    EXPECT_TRUE(warned("level_2.json.enemy: plane type 4: \"dropArr\" \"5,1,100\""));
    EXPECT_EQ(engine::loggedWarnings().size(), 2u);

    engine::clearLoggedWarnings();
    // The file name given here has to be remembered by the loader, because the warning about an
    // unknown trajectory comes later, when a plane looks it up.
    ASSERT_TRUE(loader.parseTrajectories(
        R"({"dive": [{"pointList": [{"x": 0, "y": 0}, {"x": 0, "y": -10}, {"x": 0, "y": -20}]}]})",
        "level_2.json.track"));
    EXPECT_NE(loader.findPlaneTrajectory("dive"), nullptr);
    // An empty id means a plane without a trajectory. It returns null like an unknown one, but
    // without a warning.
    EXPECT_EQ(loader.findPlaneTrajectory(""), nullptr);
    EXPECT_TRUE(engine::loggedWarnings().empty());
    EXPECT_EQ(loader.findPlaneTrajectory("loop"), nullptr);
    // The repeated question is deliberate: many planes may share one wrong id, and the count below
    // allows a single warning for it.
    EXPECT_EQ(loader.findPlaneTrajectory("loop"), nullptr);
    EXPECT_TRUE(warned("level_2.json.track has no trajectory \"loop\""));
    EXPECT_EQ(engine::loggedWarnings().size(), 1u);
}

// The text wraps an entry 20 times, which makes 21 levels. Levels beyond the limit are cut off
// without failing the parse, so nested data cannot drive the reading arbitrarily deep.
TEST_F(LevelFilesTest, ChildBarragesNestOnlySoDeep) {
    std::string entry = R"({"barrageType": 1})";
    for (int i = 0; i < 20; ++i) entry = R"({"barrageType": 1, "childBarrageRule": )" + entry + "}";
    LevelConfigLoader loader;
    ASSERT_TRUE(loader.parseBarrages("{\"deep\": [" + entry + "]}", "barrage.json"));
    int depth = 0;
    for (const WeaponInfoObj* e = loader.getWeaponConfigDataFromId("deep")->entries[0].get(); e;
         e = e->childBarrageRule.get()) {
        ++depth;
    }
    // The walk counts the outermost entry as well, which has no parent; hence one more than the
    // number of child levels allowed.
    EXPECT_EQ(depth, WeaponInfoObj::kMaxChildDepth + 1);
}

TEST_F(LevelFilesTest, LoadersReadEncryptedFilesAndFailOnMissingOnes) {
    writeFile("level_config/level_4.json.enemy", R"({"list": [{"plane_list": [{"name": 2}]}]})", true);
    // The JSON is valid as it stands, so the failure expected below comes from the missing
    // encryption alone.
    writeFile("level_config/level_4.json.track", R"({"t": []})", false);  // not encrypted: no JSON
    LevelConfigLoader loader;
    EXPECT_TRUE(loader.loadWaves(LevelConfigLoader::getEnemyConfigFileName(4)));
    EXPECT_EQ(loader.getWaves()[0]->planes[0]->name, 2);
    EXPECT_FALSE(loader.loadTrajectories(LevelConfigLoader::getTrackConfigFileName(4)));
    EXPECT_FALSE(loader.loadWaves(LevelConfigLoader::getEnemyConfigFileName(5)));
    // Level 4 had been loaded into this same loader. The failed load of level 5 must clear those
    // waves, or level 5 would be played with the planes of level 4.
    EXPECT_TRUE(loader.getWaves().empty());
    EXPECT_FALSE(loader.loadBarrages());
    EXPECT_TRUE(warned("level file level_config/level_5.json.enemy is missing"));
    EXPECT_EQ(LevelConfigLoader::getSpecialEnemyConfigFileName(), "level_config/level_special.json.enemy");
    EXPECT_EQ(LevelConfigLoader::getSpecialTrackConfigFileName(), "level_config/level_special.json.track");
}
