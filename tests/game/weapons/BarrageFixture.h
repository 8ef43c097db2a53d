#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/physics/PhysicsBody.h"
#include "game/battle/UIController.h"
#include "game/effects/EffectsManager.h"
#include "game/weapons/EditorBullet.h"
#include "game/weapons/EditorWeapon.h"
#include "game/weapons/EditorWeaponFactory.h"
#include "rapidjson/document.h"
#include "tests/game/weapons/WeaponsFixture.h"

// One barrage bullet as it was launched.
struct Launch {
    std::uint64_t frame;
    engine::RefPtr<EditorBullet> bullet;  // kept, so that its values can be read after it has gone
    engine::Vec2 at;
    // The rotation of its launch velocity: clockwise degrees, 0 up.
    float angle;
    // The entry it flies by (a dead bullet forgets it).
    const WeaponInfoObj* entry;
};

// The battle's effects layer, writing down every barrage bullet launched into it.
class LaunchRecorder : public EffectsManager {
public:
    static LaunchRecorder* create() { return engine::createAndInit<LaunchRecorder>(); }
    using Layer::addChild;
    void addChild(engine::Node* child, int z) override {
        if (EditorBullet* bullet = dynamic_cast<EditorBullet*>(child)) {
            const engine::Vec2 v = bullet->getLaunchVelocity();
            launches.push_back({engine::Director::getInstance()->getTotalFrames(), bullet,
                                bullet->getPosition(), std::atan2(v.x, v.y) * 57.29578f, bullet->getEntry()});
        }
        EffectsManager::addChild(child, z);
    }
    // The bullets of one entry: the battle's own enemies may fire too.
    std::vector<Launch> of(const WeaponInfoObj* entry) const {
        std::vector<Launch> found;
        for (const Launch& launch : launches)
            if (launch.entry == entry) found.push_back(launch);
        return found;
    }
    std::vector<Launch> launches;
};

// Angles compared on the circle.
inline float angleGap(float a, float b) {
    float d = std::fmod(a - b, 360.f);
    if (d > 180.f) d -= 360.f;
    if (d < -180.f) d += 360.f;
    return std::fabs(d);
}

// A battle whose effects layer records the barrage bullets, with entries written as the barrage
// file writes them and plain carriers for the weapons.
class BarrageFixture : public WeaponsFixture {
protected:
    void SetUp() override {
        WeaponsFixture::SetUp();
        launches = LaunchRecorder::create();
        director()->getRunningScene()->addChild(launches);
        UIController::getInstance()->setEffectsLayer(launches);
    }

    // A barrage entry from its JSON text, with bullet picture 1 unless it names one; the fixture
    // keeps it.
    WeaponInfoObj* entry(const std::string& json) {
        rapidjson::Document document;
        document.Parse(json.c_str());
        WeaponInfoObj* made = WeaponInfoObj::create();
        const std::size_t warnings = engine::loggedWarnings().size();
        EXPECT_TRUE(made->initData(document)) << json;
        EXPECT_EQ(engine::loggedWarnings().size(), warnings) << json;
        if (made->bulletRule.resIndex.empty()) made->bulletRule.resIndex = "1";
        entries_.emplace_back(made);
        return made;
    }

    // A plain node on the battle layer with a holder node for weapons.
    engine::Node* carrier(const engine::Vec2& at, float rotation = 0.f) {
        engine::Node* owner = engine::Node::create();
        owner->setPosition(at);
        owner->setRotation(rotation);
        EditorWeaponFactory::obtainWeaponHolder(owner);
        battle()->addChild(owner);
        return owner;
    }
    // A weapon of the entry in the owner's holder, firing from there on.
    EditorWeapon* arm(engine::Node* owner, WeaponInfoObj* made, bool oneTime = false, int aim = 0,
                      const engine::Vec2& offset = engine::Vec2()) {
        EditorWeapon* weapon = EditorWeaponFactory::createWeaponWithType(made, oneTime, true, false);
        weapon->setAimFlag(aim);
        weapon->setPosition(offset);
        EditorWeaponFactory::getWeaponHolder(owner)->addChild(weapon);
        return weapon;
    }

    // Seconds from a frame to a launch.
    static float secondsAfter(std::uint64_t frame, const Launch& launch) {
        return static_cast<float>(launch.frame - frame) * kFrame;
    }
    static bool warned(const std::string& part) {
        for (const std::string& line : engine::loggedWarnings())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    LaunchRecorder* launches = nullptr;

private:
    std::vector<engine::RefPtr<WeaponInfoObj>> entries_;
};
