#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/events/NotificationCenter.h"
#include "game/app/MessageNames.h"
#include "game/battle/BasePro.h"
#include "game/battle/GameData.h"
#include "game/battle/PhysicsLayer.h"
#include "game/battle/UIController.h"
#include "game/bosses/BaseBoss.h"
#include "game/bosses/BossAI.h"
#include "game/config/LevelPlaneConfigData.h"
#include "game/planes/MainPlane.h"
#include "game/planes/PlaneFactory.h"
#include "tests/game/support/GameFixture.h"

// A battle with its waves held back, an untouchable player plane, and the bosses made as the
// level runner makes them; the messages of a boss fight are counted.
class BossFixture : public GameFixture {
protected:
    static constexpr int kTough = 100000000;

    void SetUp() override {
        GameFixture::SetUp();
        enterBattle(1);
        holdTheWaves();
        stepSeconds(0.6f);
        if (MainPlane* player = GameData::getInstance()->getMainPlane()) {
            player->setInvincibleAbsolutely(1);
            // Its guns would end the boss under test.
            player->setShootAble(false);
        }
        for (const char* name :
             {msg::kBossAngry, msg::kBossAngryEnd, msg::kCurrentBossDead, msg::kStopAllBullet})
            engine::NotificationCenter::getInstance()->addObserver(
                this, [this, name](void*) { posted_.push_back(name); }, name);
    }
    void TearDown() override {
        engine::NotificationCenter::getInstance()->removeAllObservers(this);
        GameFixture::TearDown();
    }

    static BasePro hit(int hurts) {
        BasePro r;
        r.setHurts(hurts);
        r.setMyId(UnitId_RedWeapon);
        return r;
    }

    // The boss of the type, flying in from above the screen as the level brings it.
    BaseBoss* spawn(int type, int health = kTough) {
        LevelPlaneConfigData* entry = LevelPlaneConfigData::create();
        entry->name = type;
        entry->health = health;
        entry->score = 500;
        entry->attack = 2.f;
        BaseBoss* boss =
            dynamic_cast<BaseBoss*>(GameData::getInstance()->getPlaneFactory()->createEnemyPlane(entry));
        if (!boss) return nullptr;
        boss->setPosition(engine::Vec2(360.f, 1400.f));
        UIController::getInstance()->getPhysicsLayer()->addChild(boss, -1000);
        return boss;
    }
    // The boss once it has reached the middle and its behaviour has started.
    BaseBoss* fighting(int type, int health = kTough) {
        BaseBoss* boss = spawn(type, health);
        stepSeconds(BaseBoss::kEnterTime + 0.1f);
        return boss;
    }

    // Steps until the behaviour starts its next action (or the time is up); the seconds it took.
    float secondsToNextAction(BossAI* ai, float limit) {
        const int before = ai->getActionCount();
        for (int frame = 1; frame <= static_cast<int>(limit * 60.f); ++frame) {
            step(1);
            if (ai->getActionCount() != before) return frame / 60.f;
        }
        return -1.f;
    }
    // The action alone, from now: what ran before stops.
    static void runAlone(BossAI* ai, int tag) {
        ai->stopAllActions();
        ai->getBoss()->stopAllActions();
        ai->SelectAction(tag);
    }
    int countPosted(const std::string& name) const {
        int n = 0;
        for (const std::string& p : posted_) n += p == name;
        return n;
    }

    std::vector<std::string> posted_;
};
