#pragma once

// Names kept from the game's own vocabulary (SurvivlaTime, MainPl): see docs/glossary.md.

#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/base/WeakRef.h"
#include "game/battle/BattleStats.h"
#include "game/battle/BossGrade.h"

namespace engine {
class Node;
}
class BulletFactory;
class DropsFactory;
class EnterAction;
class MainPlane;
class PhysicsUnit;
class PlaneAIFactory;
class PlaneFactory;
class WeaponFactory;

// The state of the battle in progress: score, gold picked up, the live enemies, the player plane,
// the object factories, pause, slow motion and the end of the level. One for the whole process;
// GameStart and resetGameData reset the part that belongs to one battle.
class GameData : public engine::Ref {
public:
    static constexpr float kNormalScrollSpeed = 5.f;
    static constexpr float kDashScrollSpeed = 30.f;
    static constexpr float kFlyOutScrollSpeed = 1.f;
    static constexpr float kSlowMotionScale = 0.3f;

    static GameData* getInstance();

    // A new battle: gold, score and the battle's counts to 0, then resetGameData.
    void GameStart();
    // Everything of one battle but gold, score, the result, the boss-hurt flag and the fight time.
    void resetGameData();

    int getGolds() const { return golds_; }
    void setGolds(int golds) { golds_ = golds; }
    int getGoldNum() const { return golds_; }
    // Adds to the battle's gold and tells the HUD the amount just added.
    void addGoldNum(const int& n);
    int getScoreNum() const { return scoreNum_; }
    void setScoreNum(int score) { scoreNum_ = score; }
    // Adds to the score and shows the new total on the HUD.
    void addScore(const int& n);

    bool getisDisabledKey() const { return isDisabledKey_; }
    void setisDisabledKey(bool disabled) { isDisabledKey_ = disabled; }
    float getUpdateSpeed() const { return updateSpeed_; }
    void setUpdateSpeed(float speed) { updateSpeed_ = speed; }
    bool getGameResult() const { return gameResult_; }
    void setGameResult(bool won) { gameResult_ = won; }
    bool getisGamePlaying() const { return isGamePlaying_; }
    void setisGamePlaying(bool playing) { isGamePlaying_ = playing; }
    bool getIsBossDead() const { return isBossDead_; }
    void setIsBossDead(bool dead) { isBossDead_ = dead; }
    bool getIsHurtByBoss() const { return isHurtByBoss_; }
    void setIsHurtByBoss(bool hurt) { isHurtByBoss_ = hurt; }
    float getSurvivlaTime() const { return survivalTime_; }
    void setSurvivlaTime(float seconds) { survivalTime_ = seconds; }
    bool getIsJustShowMainPlane() const { return isJustShowMainPlane_; }
    void setIsJustShowMainPlane(bool on) { isJustShowMainPlane_ = on; }
    bool getIsRewardValid() const { return isRewardValid_; }
    void setIsRewardValid(bool valid) { isRewardValid_ = valid; }
    // Null once the plane is destroyed, whoever forgot to clear it.
    MainPlane* getMainPlane() const { return mainPlane_.get(); }
    void setMainPlane(MainPlane* plane);
    // Whether the unit is the battle's player plane itself.
    bool isMainPlane(const PhysicsUnit* unit) const;
    BulletFactory* getBulletFactory() const { return bulletFactory_.get(); }
    WeaponFactory* getWeaponFactory() const { return weaponFactory_.get(); }
    PlaneFactory* getPlaneFactory() const { return planeFactory_.get(); }
    DropsFactory* getDropsFactory() const { return dropsFactory_.get(); }
    // Tests watch what a battle drops through a factory of their own.
    void setDropsFactory(std::unique_ptr<DropsFactory> factory);
    const PlaneAIFactory* getPlaneAIFactory() const { return planeAIFactory_.get(); }
    const EnterAction* getEnterAction() const { return enterAction_.get(); }

    // ---- the live enemies, in the order they were made; not owned ----
    // An enemy destroyed without leaving the list is skipped by every use of it.
    void AddEnemyPlane(PhysicsUnit* enemy);
    // Removes the first entry of that enemy; nothing when it is not listed.
    void DelEnemyPlane(PhysicsUnit* enemy);
    std::vector<PhysicsUnit*> getEnemyPlanes() const;
    void setAllEnemyPlaneInvincible(bool invincible);
    // The world position of the listed enemy nearest to pos (never one 100000 or more away);
    // (0, 0) when there is none.
    engine::Vec2 getNearTargetByPos(const engine::Vec2& pos) const;
    // From pos to the player plane, or to the bottom centre of the screen when there is none.
    float getDistance(const engine::Vec2& pos) const;
    // Nearest to the player plane first.
    void SortByDis();
    // The vulnerable enemy with the largest maximum health (the first listed on a tie), or null.
    PhysicsUnit* getEnemyPlaneByMaxHp() const;

    // ---- pause and speed ----
    // Freezes every timer and action running now and the physics world; timers and actions
    // started while paused (the pause menu's, the dialogs') keep running.
    void GamePause();
    void GameResume();
    bool isGamePaused() const { return paused_; }
    // Time runs at 0.3 for t real seconds, the screen darkening too when asked.
    void GameSlowDown(float t, bool toBlack);
    void GameResumeScale();
    void GameSpeedUp();
    // Ends the level; only the first call after GameStart or a granted revive acts. A win flies
    // the player plane out, and a win with no plane on the field ends at once.
    void GameOver(bool win);
    // How a won level ends, once the plane has flown out: the slow scroll, the HUD's counts
    // written back, the result recorded.
    void finishWonLevel();

    // ---- counts of the battle, kept until the next one starts ----
    BattleStats& getStats() { return stats_; }
    const BattleStats& getStats() const { return stats_; }
    // Seconds of frames since the battle began; 0 before any battle.
    float getBattleSeconds() const;

    // ---- boss fights ----
    void addBossRecord(int bossType, BossRating rating, float seconds);
    const std::vector<BossGrade>& getBossRecords() const { return bossRecords_; }

    ~GameData() override;

private:
    GameData();
    // Steps the action manager by hand while the scheduler has it paused.
    void update(float dt);

    engine::Size windowSize_;
    int golds_ = 0;
    bool isDisabledKey_ = false;
    int scoreNum_ = 0;
    float updateSpeed_ = kNormalScrollSpeed;
    bool gameResult_ = false;
    bool isGamePlaying_ = true;
    bool isBossDead_ = false;
    bool isHurtByBoss_ = false;
    float survivalTime_ = 0.f;
    bool isJustShowMainPlane_ = false;
    bool isRewardValid_ = true;
    std::vector<engine::WeakRef<PhysicsUnit>> enemies_;
    std::vector<BossGrade> bossRecords_;
    BattleStats stats_;
    std::unique_ptr<BulletFactory> bulletFactory_;
    std::unique_ptr<WeaponFactory> weaponFactory_;
    std::unique_ptr<PlaneFactory> planeFactory_;
    std::unique_ptr<DropsFactory> dropsFactory_;
    std::unique_ptr<PlaneAIFactory> planeAIFactory_;
    std::unique_ptr<EnterAction> enterAction_;
    engine::WeakRef<MainPlane> mainPlane_;
    bool paused_ = false;
    std::vector<engine::RefPtr<engine::Node>> pausedActionTargets_;
    std::vector<void*> pausedSchedulerTargets_;
};
