#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "game/battle/BattleStats.h"
#include "game/battle/BossGrade.h"

namespace engine {
class Node;
}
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
// pointers of their own. The battle scene fills it when it is built; the entries of a scene are
// cleared when it leaves, so outside a battle the getters return null.
class UIController : public engine::Ref {
public:
    static UIController* getInstance();

    void setMainUILayer(GameMainLayer* layer) { mainUILayer_ = layer; }
    GameMainLayer* getMainUILayer() const { return mainUILayer_; }
    void setCloudLayer(CloudLayer* layer) { cloudLayer_ = layer; }
    CloudLayer* getCloudLayer() const { return cloudLayer_; }
    void setPhysicsLayer(PhysicsLayer* layer) { physicsLayer_ = layer; }
    PhysicsLayer* getPhysicsLayer() const { return physicsLayer_; }
    void setMenuLayer(MenuLayer* layer) { menuLayer_ = layer; }
    MenuLayer* getMenuLayer() const { return menuLayer_; }
    void setEffectsLayer(EffectsManager* layer) { effectsLayer_ = layer; }
    EffectsManager* getEffectsLayer() const { return effectsLayer_; }
    void setGameBgMgr(RollingBg* layer) { gameBgMgr_ = layer; }
    RollingBg* getGameBgMgr() const { return gameBgMgr_; }

    // Puts a pickup at a world position on the battle layer, over everything else there.
    // Without a battle the pickup is not placed.
    void addScore(DropGold* drop, const engine::Vec2& position);

    // Clears the entries that belong to a scene that is leaving.
    void forgetLayersOf(const engine::Node* scene);

    // A battle scene was built: its result is still to be recorded.
    void beginBattle() { resultPending_ = true; }
    // The end of a level: gold, counters and level progress are recorded, the result screen is
    // queued and the main menu comes back. Gold is banked only on a win. Acts once per battle,
    // so that a level ended twice in one frame does not bank its gold twice.
    void ShowResultLayer(bool win);
    const BattleResult& getLastResult() const { return lastResult_; }

private:
    UIController() = default;

    GameMainLayer* mainUILayer_ = nullptr;
    CloudLayer* cloudLayer_ = nullptr;
    PhysicsLayer* physicsLayer_ = nullptr;
    MenuLayer* menuLayer_ = nullptr;
    EffectsManager* effectsLayer_ = nullptr;
    RollingBg* gameBgMgr_ = nullptr;
    BattleResult lastResult_;
    bool resultPending_ = false;
};
