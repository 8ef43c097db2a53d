#pragma once

// Names kept from the game's own vocabulary (DaZhao, HuDun, HunDun): see docs/glossary.md.

#include <map>
#include <memory>
#include <string>

#include "engine/base/Ref.h"
#include "game/config/CsvRecords.h"
#include "game/persistence/GoodsID.h"
#include "game/persistence/SignInRewards.h"

class GameCardSystem;
class GameGradeMsg;
class GameRoleSystem;
class GameBuySystem;
class StoreConnection;
class GameTaskSystem;

// Everything the game remembers between runs: the counters, the selected role and cards, level
// progress and star grades, the sign-in rewards and the one-shot flags, in "zuna.db" and the
// engine's settings store; and the progression systems built on them. Every change is written
// through before the call returns. Main thread only.
class NewDataMgr : public engine::Ref {
public:
    static constexpr const char* kDatabaseName = "zuna.db";
    static constexpr int kLevelCount = 16;
    static constexpr int kCardTypes = 3;
    static constexpr int kMostStars = 3;

    // The game's store, built on first use; the database opens at the first initGameData.
    static NewDataMgr* getInstance();
    // Closes the database and forgets the store, so that tests can start again from the files.
    static void destroyInstance();

    // Start-up, run at every entry to the main menu: opens the database if it is not open,
    // creates the missing progression systems, reloads the user data, completes the sign-in
    // table and the level stars, and handles the very first start.
    void initGameData();
    void initUserData(StoreConnection* db);
    void initSignInInfo();
    void initLevelStarToMap();

    // Copies what the database holds in its write-ahead log into its main file, so that the main
    // file alone is the saved game: at the end of a battle and when the game is left. Does
    // nothing while no store or no database is open.
    static void checkpointDatabase();

    // Counters, held within the range of an int. The save writes all four counters from memory.
    int getGoodsNumWithID(int goodsId) const;
    void addGoodsNumWithID(int goodsId, int delta, bool save);
    void setOptionRoleId(int roleId);
    int getOptionRoleId() const { return optionRoleId_; }
    int getGem() const { return gem_; }
    int getNewUser() const { return newUser_; }

    // The selected card of each type 1 to 3 and its star, mirrored from the card option table
    // by the card system.
    int getOptionCardId(int type) const;
    int getOptionCardStar(int type) const;
    void setOptionCardInfo(int type, int cardId, int cardStar);

    // In memory only.
    virtual int getCurLevel() const { return curLevel_; }
    virtual void setCurLevel(int level) { curLevel_ = level; }
    virtual bool getGuideNewUser() const { return guideNewUser_; }
    virtual void setGuideNewUser(bool on) { guideNewUser_ = on; }
    virtual bool getGuideHunDun() const { return guideHunDun_; }
    virtual void setGuideHunDun(bool on) { guideHunDun_ = on; }
    virtual bool getGuideCard() const { return guideCard_; }
    virtual void setGuideCard(bool on) { guideCard_ = on; }
    virtual bool getGuideDaZhao() const { return guideDaZhao_; }
    virtual void setGuideDaZhao(bool on) { guideDaZhao_ = on; }
    virtual bool getGuideState() const { return guideState_; }
    virtual void setGuideState(bool on) { guideState_ = on; }
    virtual bool getFirstEntryState() const { return firstEntryState_; }
    virtual void setFirstEntryState(bool on) { firstEntryState_ = on; }

    // Settings, one key each.
    bool getNewUserState() const;
    void setNewUserState(bool on);
    bool getCardUseState() const;
    void setCardUseState(bool on);
    bool getFirstEntryUpgradeState() const;
    void setFirstEntryUpgradeState(bool on);
    bool getFirstEntryCardState() const;
    void setFirstEntryCardState(bool on);
    int getCurMaxLevel() const;
    // Stored as at most the last level.
    void setCurMaxLevel(int level);
    int getVipGetDate() const;
    void setVipGetDate(int day);
    int getVipDay() const;
    void setVipDay(int days);
    int getSignInDay() const;
    void setSignInDay(int day);
    // Day stamps of the current daily task list and of the last sign-in offer.
    int getTaskDate() const;
    void setTaskDate(int day);
    int getSignInDate() const;
    void setSignInDate(int day);
    bool getTyrantPackBuyState() const;
    void setTyrantPackBuyState(bool on);
    int getLevelStarGrade(int level) const;
    bool getLevelFinishState(int level) const;
    void setLevelFinishState(int level, bool finished);

    // Progress. A level's grade never goes down.
    void setLevelStarGrade(int level, int stars);
    // Grades a won level by its boss-fight time in whole seconds and keeps the better grade.
    void conversionLevelGrade(int level, int seconds);
    // The stars held for levels 1 to 16.
    int getCountStarNum() const;
    // Days above 7 read as day 7.
    SignInRewardInfo getSignInRewardInfo(int day) const;
    // Grants the reward of day + 1, where day is the count collected so far, and stores day + 1.
    void getSignInReward(int day);

    // Field 1 to 6 of the app shell's time text.
    int convertTimeStrToNumber(const std::string& text, int field) const;
    // Today's day stamp: the day of the month the app shell reports, 0 when it cannot tell.
    int getTodayStamp() const;

    // Look-ups into the balance tables and "strings.xml".
    csvEnemyPlanetype_s* getEnemyPlaneWithKey(int id) const;
    csvBulletConfig_s* getBulletConfigWithId(int id) const;
    csvBossProConfig_s* getBossProConfigWithId(int id) const;
    // "" when the key is missing.
    std::string getXmlStringWithKey(const std::string& key) const;

    // The progression systems, null before the first initGameData.
    GameTaskSystem* getGameTaskSystem() const { return taskSystem_.get(); }
    GameBuySystem* getGameBuySystem() const { return buySystem_.get(); }
    GameRoleSystem* getGameRoleSystem() const { return roleSystem_.get(); }
    GameCardSystem* getGameCardSystem() const { return cardSystem_.get(); }
    GameGradeMsg* getGameGradeMsg() const { return gradeMsg_.get(); }

    // The open database, or null.
    StoreConnection* getDatabase() const { return db_.get(); }

private:
    NewDataMgr();
    ~NewDataMgr() override;

    // "level_%d" and "levelFinish_%d" for one level.
    static std::string levelKey(const char* format, int level);
    void openDatabase();
    // A database started afresh beside level progress kept in the settings: the levels stay open,
    // and what reaching them gave is given again, so that the two stores agree.
    void restoreLevelRewards();
    void createMissingSystems();
    void saveCounters();
    int* counterOf(int goodsId);

    int curLevel_ = 0;
    bool guideNewUser_ = false;
    bool guideHunDun_ = false;
    bool guideCard_ = false;
    bool guideDaZhao_ = false;
    bool guideState_ = false;
    bool firstEntryState_ = true;
    std::unique_ptr<GameTaskSystem> taskSystem_;
    std::unique_ptr<GameBuySystem> buySystem_;
    std::unique_ptr<GameRoleSystem> roleSystem_;
    std::unique_ptr<GameCardSystem> cardSystem_;
    std::unique_ptr<GameGradeMsg> gradeMsg_;
    int optionRoleId_ = 1;
    struct OptionCard {
        int cardId = 0;
        int cardStar = 0;
    };
    OptionCard optionCards_[kCardTypes];
    int newUser_ = 0;
    int life_ = 0;
    int gold_ = 0;
    int gem_ = 0;
    int dazhao_ = 0;
    int hudun_ = 0;
    std::map<int, SignInRewardInfo> signInRewards_;
    std::map<int, int> levelStars_;
    std::unique_ptr<StoreConnection> db_;
    bool databaseStartedFresh_ = false;
};
