/*
 * Keeps the saved game in memory beside its two stores, the database and the settings. Counters
 * and the selected role are read from userData_Table at every menu entry and go back by UPDATE;
 * level stars are read from the settings into a map and written back when they improve. The
 * progression systems work on the one database connection owned here, and the task system reaches
 * back through getInstance, so initGameData must open the database and create the systems before
 * they are used.
 */
#include "game/persistence/NewDataMgr.h"

#include <algorithm>
#include <climits>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "game/app/CProtocolManager.h"
#include "game/app/CppCallJava.h"
#include "game/app/MessageNames.h"
#include "game/app/TimeText.h"
#include "game/config/CsvMgr.h"
#include "game/config/LevelGrade.h"
#include "game/persistence/GameBuySystem.h"
#include "game/persistence/GameCardSystem.h"
#include "game/persistence/GameGradeMsg.h"
#include "game/persistence/GameRoleSystem.h"
#include "game/persistence/GameTaskSystem.h"
#include "game/persistence/SettingsKeys.h"
#include "game/persistence/SqlStatement.h"
#include "game/persistence/StoreDatabase.h"

namespace {

// One slot for all three static functions, so that checkpointDatabase can look for a store without
// creating one.
NewDataMgr*& instanceSlot() {
    static NewDataMgr* instance = nullptr;
    return instance;
}

constexpr const char* kStringsFile = "strings.xml";
// The win screen gives card 2 when the player reaches level 2.
constexpr int kCardGiftLevel = 2;
constexpr int kCardGiftCard = 2;
constexpr int kDayStampField = 3;

}  // namespace

NewDataMgr* NewDataMgr::getInstance() {
    NewDataMgr*& instance = instanceSlot();
    if (!instance) instance = new NewDataMgr();
    return instance;
}

void NewDataMgr::destroyInstance() {
    NewDataMgr*& instance = instanceSlot();
    if (instance) instance->release();
    instance = nullptr;
}

// Leaves the systems to initGameData: GameTaskSystem::initGameTask calls getInstance, which would
// build a second store while the slot is still empty.
NewDataMgr::NewDataMgr() = default;

NewDataMgr::~NewDataMgr() {
    // The systems share the connection, so they go before it closes.
    cardSystem_.reset();
    gradeMsg_.reset();
    roleSystem_.reset();
    buySystem_.reset();
    taskSystem_.reset();
    db_.reset();
}

void NewDataMgr::initGameData() {
    if (!db_) openDatabase();
    createMissingSystems();
    if (databaseStartedFresh_) {
        // Cleared first, so that the rewards are restored once and not at each return to the menu.
        databaseStartedFresh_ = false;
        restoreLevelRewards();
    }
    // Reloading replaces the counters in memory, so an amount added but not saved by then is lost.
    initUserData(db_.get());
    initSignInInfo();
    initLevelStarToMap();
    if (!getNewUserState()) {
        setNewUserState(true);
        setGuideNewUser(true);
        setGuideHunDun(true);
        setGuideCard(true);
        setGuideDaZhao(true);
    }
}

void NewDataMgr::openDatabase() {
    std::string path = engine::FileUtils::getInstance()->getWritablePath() + kDatabaseName;
    StoreOpening opening = openStoreDatabase(path);
    engine::log("open sqlite Resoult[%d]", opening.openResult);
    db_ = std::move(opening.connection);
    databaseStartedFresh_ = opening.startedFresh;
}

void NewDataMgr::restoreLevelRewards() {
    const int highest = getCurMaxLevel();
    if (highest <= 1) return;
    std::string given = "nothing else was given for them";
    if (highest >= kCardGiftLevel && cardSystem_ && cardSystem_->restoreCard(kCardGiftCard))
        given = "card " + std::to_string(kCardGiftCard) + " is given again for reaching level " +
                std::to_string(kCardGiftLevel);
    engine::logWarning(
        "zuna.db started with fresh data beside level progress up to level %d: the levels stay open; %s",
        highest, given.c_str());
}

void NewDataMgr::checkpointDatabase() {
    NewDataMgr* instance = instanceSlot();
    if (instance && instance->db_) instance->db_->checkpoint();
}

void NewDataMgr::createMissingSystems() {
    if (!taskSystem_) {
        taskSystem_ = std::make_unique<GameTaskSystem>();
        taskSystem_->initGameTask(db_.get());
    }
    if (!buySystem_) {
        buySystem_ = std::make_unique<GameBuySystem>();
        buySystem_->initBuyData();
    }
    if (!roleSystem_) roleSystem_ = std::make_unique<GameRoleSystem>(db_.get());
    if (!gradeMsg_) {
        gradeMsg_ = std::make_unique<GameGradeMsg>(db_.get());
        gradeMsg_->initGradeInfo();
    }
    if (!cardSystem_) cardSystem_ = std::make_unique<GameCardSystem>(db_.get());
}

void NewDataMgr::initUserData(StoreConnection* db) {
    // The column numbers below follow the order of this SELECT; change both together. Without a
    // row the fields keep their present values.
    sqlEachRow(db, "SELECT newUser, life, gold, gem, dazhao, hudun, optionRoleId FROM userData_Table",
               [this](const SqlStatement& row) {
                   newUser_ = row.columnInt(0);
                   life_ = row.columnInt(1);
                   gold_ = row.columnInt(2);
                   gem_ = row.columnInt(3);
                   dazhao_ = row.columnInt(4);
                   hudun_ = row.columnInt(5);
                   optionRoleId_ = row.columnInt(6);
               });
}

void NewDataMgr::initSignInInfo() {
    addMissingSignInDays(signInRewards_);
}

void NewDataMgr::initLevelStarToMap() {
    int highest = getCurMaxLevel();
    // emplace leaves a level already in the map alone, so a later menu entry adds only newly
    // opened levels.
    for (int level = 1; level <= highest; ++level) levelStars_.emplace(level, getLevelStarGrade(level));
}

// The one place that ties a goods id to its field; null tells the callers the id has no counter.
int* NewDataMgr::counterOf(int goodsId) {
    switch (goodsId) {
        case GoodsID_Gold:
            return &gold_;
        case GoodsID_DaZhao:
            return &dazhao_;
        case GoodsID_HuDun:
            return &hudun_;
        case GoodsID_Life:
            return &life_;
        default:
            return nullptr;
    }
}

int NewDataMgr::getGoodsNumWithID(int goodsId) const {
    // The same lookup as for a change; nothing is written through it here.
    const int* counter = const_cast<NewDataMgr*>(this)->counterOf(goodsId);
    return counter ? *counter : 0;
}

// delta may be negative, as when payGoldForGoods charges a price. The sum is formed in long long
// because an int would overflow before the limit applied: 2147483600 plus 100 ends at 2147483647.
void NewDataMgr::addGoodsNumWithID(int goodsId, int delta, bool save) {
    int* counter = counterOf(goodsId);
    if (!counter) return;
    // Held, not wrapped: a full purse stays full.
    *counter =
        static_cast<int>(std::clamp<long long>(static_cast<long long>(*counter) + delta, INT_MIN, INT_MAX));
    if (save) saveCounters();
}

void NewDataMgr::saveCounters() {
    // There is no WHERE, so the statement treats userData_Table as holding a single row. newUser_
    // and gem_ are not part of it.
    sqlRun(db_.get(), "UPDATE userData_Table SET life = ?, gold = ?, dazhao = ?, hudun = ?",
           {life_, gold_, dazhao_, hudun_});
}

void NewDataMgr::setOptionRoleId(int roleId) {
    optionRoleId_ = roleId;
    sqlRun(db_.get(), "UPDATE userData_Table SET optionRoleId = ?", {roleId});
}

int NewDataMgr::getOptionCardId(int type) const {
    // Types 1 to 3 map to entries 0 to 2; any other type reads as 0, the same as a type with no
    // card set.
    return type >= 1 && type <= kCardTypes ? optionCards_[type - 1].cardId : 0;
}

int NewDataMgr::getOptionCardStar(int type) const {
    return type >= 1 && type <= kCardTypes ? optionCards_[type - 1].cardStar : 0;
}

void NewDataMgr::setOptionCardInfo(int type, int cardId, int cardStar) {
    if (type < 1 || type > kCardTypes) return;
    optionCards_[type - 1] = {cardId, cardStar};
}

void NewDataMgr::setLevelStarGrade(int level, int stars) {
    auto entry = levelStars_.find(level);
    // A level that was not loaded (above the unlocked one, or a battle entered without the menu)
    // starts from its saved grade, so that a worse run cannot overwrite a better one.
    if (entry == levelStars_.end()) entry = levelStars_.emplace(level, getLevelStarGrade(level)).first;
    // With 2 stars held, a run worth 1 or 2 changes nothing and one worth 3 is stored and saved.
    if (stars <= entry->second) return;
    entry->second = stars;
    engine::UserDefault::getInstance()->setIntegerForKey(levelKey(settings::kLevelStarFormat, level), stars);
}

void NewDataMgr::conversionLevelGrade(int level, int seconds) {
    // The level number is also the id of the boss row.
    setLevelStarGrade(level, levelStarGrade(level, seconds, getBossProConfigWithId(level)));
}

int NewDataMgr::getCountStarNum() const {
    int sum = 0;
    for (const auto& [level, stars] : levelStars_) {
        // setLevelStarGrade accepts any level number, so the map can hold entries outside 1 to 16,
        // which must not count.
        if (level >= 1 && level <= kLevelCount) sum += stars;
    }
    return sum;
}

SignInRewardInfo NewDataMgr::getSignInRewardInfo(int day) const {
    // Day 9 is looked up as day 7. A day with no entry gives a default SignInRewardInfo.
    auto entry = signInRewards_.find(std::min(day, kSignInDays));
    return entry == signInRewards_.end() ? SignInRewardInfo() : entry->second;
}

void NewDataMgr::getSignInReward(int day) {
    // Completes the table here as well, so the lookup below does not depend on an earlier
    // initGameData.
    initSignInInfo();
    // With 2 days collected, day 3 is granted and 3 stored; with 9, the day 7 reward is granted
    // and 10 stored.
    SignInRewardInfo reward = getSignInRewardInfo(day + 1);
    const std::pair<int, int> grants[] = {{GoodsID_Gold, reward.gold},
                                          {GoodsID_DaZhao, reward.dazhao},
                                          {GoodsID_HuDun, reward.hudun},
                                          {GoodsID_Life, reward.life}};
    for (const auto& [goodsId, amount] : grants) {
        if (amount != 0) addGoodsNumWithID(goodsId, amount, true);
    }
    CProtocolManager::sendNotificationMsg(msg::kToTaskbar, EProtocolID_RefreshGold);
    setSignInDay(day + 1);
}

int NewDataMgr::convertTimeStrToNumber(const std::string& text, int field) const {
    return timeTextField(text, field);
}

int NewDataMgr::getTodayStamp() const {
    return convertTimeStrToNumber(CppCallJava::getInstance()->getSystemTime(), kDayStampField);
}

csvEnemyPlanetype_s* NewDataMgr::getEnemyPlaneWithKey(int id) const {
    return CsvMgr::GetInst()->GetCsvEnemyPlanetype()->GetByID(id);
}

csvBulletConfig_s* NewDataMgr::getBulletConfigWithId(int id) const {
    return CsvMgr::GetInst()->GetCsvBulletConfig()->GetByID(id);
}

csvBossProConfig_s* NewDataMgr::getBossProConfigWithId(int id) const {
    return CsvMgr::GetInst()->GetCsvBossProConfig()->GetByID(id);
}

std::string NewDataMgr::getXmlStringWithKey(const std::string& key) const {
    // The file is asked for at each call and no copy is kept here, so frequent callers should hold
    // on to the text.
    engine::ValueMap texts = engine::FileUtils::getInstance()->getValueMapFromFile(kStringsFile);
    return engine::valueForKey(texts, key).asString();
}
