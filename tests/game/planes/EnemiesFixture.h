#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "game/battle/GameData.h"
#include "game/battle/PhysicsLayer.h"
#include "game/battle/UIController.h"
#include "game/config/DecryptUtil.h"
#include "game/drops/DropsFactory.h"
#include "game/planes/EnemyPlane.h"
#include "game/planes/EnemyPlaneController.h"
#include "tests/game/support/GameFixture.h"

// One enemy of a wave, written as the level files have it.
struct PlaneEntry {
    int type = 1;
    float x = 360, y = 900;
    std::string track;
    std::string barrages;
    int health = 100;
};

// One leg of a trajectory: the curve's three points, its time and pause, its event times.
struct LegEntry {
    std::vector<engine::Vec2> points;
    float time = 1.f;
    float stayTime = 0.f;
    bool isLoop = false;
    std::vector<float> events;
};

// A leg of the curve's three points in that time, without events or pause.
inline LegEntry curveLeg(const std::vector<engine::Vec2>& points, float time) {
    LegEntry leg;
    leg.points = points;
    leg.time = time;
    return leg;
}

inline std::string planeJson(const PlaneEntry& p) {
    return "{\"name\":" + std::to_string(p.type) + ",\"health\":" + std::to_string(p.health) +
           ",\"score\":10,\"attack\":1,\"speed\":200,\"startPoint\":{\"x\":" + std::to_string(p.x) +
           ",\"y\":" + std::to_string(p.y) + "},\"trajectoryID\":\"" + p.track + "\",\"barrageArr\":\"" +
           p.barrages + "\",\"dropArr\":\"\"}";
}

inline std::string wavesJson(const std::vector<std::vector<PlaneEntry>>& waves) {
    std::string text = "{\"list\":[";
    for (std::size_t w = 0; w < waves.size(); ++w) {
        text += (w ? ",{\"plane_list\":[" : "{\"plane_list\":[");
        for (std::size_t i = 0; i < waves[w].size(); ++i) text += (i ? "," : "") + planeJson(waves[w][i]);
        text += "]}";
    }
    return text + "]}";
}

inline std::string tracksJson(const std::map<std::string, std::vector<LegEntry>>& tracks) {
    std::string text = "{";
    bool firstTrack = true;
    for (const auto& [name, legs] : tracks) {
        text += (firstTrack ? "\"" : ",\"") + name + "\":[";
        firstTrack = false;
        for (std::size_t l = 0; l < legs.size(); ++l) {
            const LegEntry& leg = legs[l];
            text += l ? ",{\"pointList\":[" : "{\"pointList\":[";
            for (std::size_t i = 0; i < leg.points.size(); ++i)
                text += (i ? ",{\"x\":" : "{\"x\":") + std::to_string(leg.points[i].x) +
                        ",\"y\":" + std::to_string(leg.points[i].y) + "}";
            text += "],\"time\":" + std::to_string(leg.time) +
                    ",\"stayTime\":" + std::to_string(leg.stayTime) +
                    ",\"isLoop\":" + (leg.isLoop ? "true" : "false") + ",\"eventList\":[";
            for (std::size_t e = 0; e < leg.events.size(); ++e)
                text += (e ? ",{\"eventName\":\"fire\",\"eventTime\":"
                           : "{\"eventName\":\"fire\",\"eventTime\":") +
                        std::to_string(leg.events[e]) + "}";
            text += "]}";
        }
        text += "]";
    }
    return text + "}";
}

// A battle whose level files are the test's own: the runner reads the texts given here in place
// of the shipped level and special-stage files.
class EnemiesFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::FileUtils::getInstance()->setReadHook(
            [this](const std::string& name, engine::Bytes raw, engine::FileUtils::ReadMode mode) {
                auto it = files_.find(name);
                if (it != files_.end()) return engine::Bytes(it->second.begin(), it->second.end());
                return DecryptUtil::decryptOnRead(name, std::move(raw), mode);
            });
    }

    void TearDown() override {
        // A test may have watched the drops with a factory of its own.
        GameData::getInstance()->setDropsFactory(nullptr);
        GameFixture::TearDown();
    }

    void setLevelFiles(int level, const std::string& waves, const std::string& tracks = "{}") {
        files_[EnemyPlaneController::getEnemyConfigFileName(level)] = waves;
        files_[EnemyPlaneController::getTrackConfigFileName(level)] = tracks;
    }
    void setSpecialFiles(const std::string& waves, const std::string& tracks = "{}") {
        files_[EnemyPlaneController::getSpecialEnemyConfigFileName()] = waves;
        files_[EnemyPlaneController::getSpecialTrackConfigFileName()] = tracks;
    }

    // The battle of the level, a replay unless asked for a first play. The player's plane stays
    // away unless the test wants it, so that its guns leave the enemies alone.
    void play(int level, bool firstPlay = false) {
        store()->setLevelFinishState(level, !firstPlay);
        enterBattle(level);
        // The plane's arrival is the battle layer's one action at the start.
        if (!keepPlayer_) battle()->stopAllActions();
    }
    // A level of these waves and trajectories, played.
    void playWaves(const std::vector<std::vector<PlaneEntry>>& waves,
                   const std::map<std::string, std::vector<LegEntry>>& tracks = {}, bool firstPlay = false,
                   int level = 1) {
        setLevelFiles(level, wavesJson(waves), tracksJson(tracks));
        play(level, firstPlay);
    }

    static EnemyPlaneController* runner() { return EnemyPlaneController::getInstance(); }
    static PhysicsLayer* battle() { return UIController::getInstance()->getPhysicsLayer(); }
    static EnemyPlane* wavePlane(std::size_t i) {
        const auto& planes = runner()->getWavePlanes();
        return i < planes.size() ? dynamic_cast<EnemyPlane*>(planes[i].get()) : nullptr;
    }
    // Frame by frame until the condition holds; the seconds it took, or -1 past the limit.
    template <class Condition>
    static float secondsUntil(Condition condition, float limit = 30.f) {
        for (int frame = 0; frame <= static_cast<int>(limit * 60.f); ++frame) {
            if (condition()) return frame * kFrame;
            step(1);
        }
        return -1.f;
    }

    bool keepPlayer_ = false;

private:
    std::map<std::string, std::string> files_;
};
