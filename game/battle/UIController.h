#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/base/WeakRef.h"
#include "game/battle/BattleStats.h"
#include "game/battle/BossGrade.h"

class CloudLayer;
class DropGold;
class EffectsManager;
class GameMainLayer;
class MenuLayer;
class PhysicsLayer;
class RollingBg;

// How the last battle ended, as its bookkeeping recorded it.
struct BattleResult {
    bool recorded = false;
    bool won = false;
    int level = 0;
    int score = 0;
    int gold = 0;       // picked up in the battle
    int goldBonus = 0;  // added on a win by the gold upgrade
    int stars = 0;      // the level's star grade after a win
    float seconds = 0;  // how long the battle lasted
    BattleStats stats;
    std::vector<BossGrade> bossRecords;
};

// The layers of the running battle, for battle objects that must reach them without holding
// pointers of their own. The battle scene fills it when it is built; the entries do not keep the
// layers alive and read as null once their scene is gone, so outside a battle the getters
// return null.
class UIController : public engine::Ref {
public:
    static UIController* getInstance();

    void setMainUILayer(GameMainLayer* layer);
    GameMainLayer* getMainUILayer() const { return mainUILayer_.get(); }
    void setCloudLayer(CloudLayer* layer);
    CloudLayer* getCloudLayer() const { return cloudLayer_.get(); }
    void setPhysicsLayer(PhysicsLayer* layer);
    PhysicsLayer* getPhysicsLayer() const { return physicsLayer_.get(); }
    void setMenuLayer(MenuLayer* layer);
    MenuLayer* getMenuLayer() const { return menuLayer_.get(); }
    void setEffectsLayer(EffectsManager* layer);
    EffectsManager* getEffectsLayer() const { return effectsLayer_.get(); }
    void setGameBgMgr(RollingBg* layer);
    RollingBg* getGameBgMgr() const { return gameBgMgr_.get(); }

    // Puts a pickup at a world position on the battle layer, over everything else there.
    // Without a battle the pickup is not placed, and stopped so that it dies with its frame.
    void addScore(DropGold* drop, const engine::Vec2& position);

    // A battle scene was built: its result is still to be recorded.
    void beginBattle() { resultPending_ = true; }
    // The end of a level: gold, counters and level progress are recorded, the result screen is
    // queued and the main menu comes back. Gold is banked only on a win. Acts once per battle,
    // so that a level ended twice in one frame does not bank its gold twice.
    void ShowResultLayer(bool win);
    const BattleResult& getLastResult() const { return lastResult_; }

private:
    UIController() = default;

    engine::WeakRef<GameMainLayer> mainUILayer_;
    engine::WeakRef<CloudLayer> cloudLayer_;
    engine::WeakRef<PhysicsLayer> physicsLayer_;
    engine::WeakRef<MenuLayer> menuLayer_;
    engine::WeakRef<EffectsManager> effectsLayer_;
    engine::WeakRef<RollingBg> gameBgMgr_;
    BattleResult lastResult_;
    bool resultPending_ = false;
};
