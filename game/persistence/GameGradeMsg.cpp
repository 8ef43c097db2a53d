/*
 * Tracks the grade of each upgrade line, sells the next one and turns grades into battle figures.
 * buyObjectGradeWithType remembers the line in pendingType_ and hands a goods id to GameBuySystem,
 * which checks the gold and calls back onUpgradeGoodsGranted to raise the grade, charge for it and
 * refresh the screens. initGradeInfo must have run before, because a line missing from grades_
 * cannot be bought and reads as grade 0.
 */
#include "game/persistence/GameGradeMsg.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "game/app/CProtocolManager.h"
#include "game/app/MessageNames.h"
#include "game/app/StatisticsHelp.h"
#include "game/config/CsvMgr.h"
#include "game/persistence/GameBuySystem.h"
#include "game/persistence/GameTaskSystem.h"
#include "game/persistence/NewDataMgr.h"
#include "game/persistence/SqlStatement.h"
#include "game/persistence/UpgradeLines.h"

namespace {

constexpr int kGoldBonusLine = 3;
constexpr float kAttackPerGrade = 0.1f;
// The share of the collected gold paid on top, by the grade of the gold line.
constexpr double kGoldBonusShare[] = {0.0, 0.2, 0.4, 0.6, 0.8, 1.0};
constexpr int kGoldBonusGrades = sizeof kGoldBonusShare / sizeof kGoldBonusShare[0];

bool addsAttack(int type) {
    return type == 2 || type == 4 || type == 5 || type == 6;
}

}  // namespace

GameGradeMsg::GameGradeMsg(StoreConnection* db) : db_(db) {}

// emplace never overwrites an existing entry, so the saved rows must be read first; the second
// loop then fills only the lines that had none. In the opposite order the defaults would win and
// the saved grades would be ignored.
void GameGradeMsg::initGradeInfo() {
    sqlEachRow(db_, "SELECT type, grade, maxgrade FROM gradeInfo_Table", [this](const SqlStatement& row) {
        grades_.emplace(row.columnInt(0), GradeInfo{row.columnInt(1), row.columnInt(2)});
    });
    for (int i = 0; i < kUpgradeLineCount; ++i) {
        grades_.emplace(upgradeLines()[i].type, GradeInfo{0, upgradeLines()[i].firstMaxGrade});
    }
}

GradeInfo* GameGradeMsg::getObjectGradeWithType(int type) {
    // The saved table may hold types that no upgrade line describes; this test hides them even
    // though they are in the map.
    if (!findUpgradeLine(type)) return nullptr;
    auto entry = grades_.find(type);
    return entry == grades_.end() ? nullptr : &entry->second;
}

const GradeInfo* GameGradeMsg::getObjectGradeWithType(int type) const {
    // The cast is sound because the other overload only looks the entry up and changes nothing.
    return const_cast<GameGradeMsg*>(this)->getObjectGradeWithType(type);
}

int GameGradeMsg::getGradeWithType(int type) const {
    const GradeInfo* grade = getObjectGradeWithType(type);
    return grade ? grade->curGrade : 0;
}

int GameGradeMsg::nextGradeGoodsId(int type) const {
    const UpgradeLine* line = findUpgradeLine(type);
    const GradeInfo* grade = getObjectGradeWithType(type);
    // The goods rows of a line are consecutive, one per grade: a line with a goodsBase of 301
    // standing at grade 2 sells its next grade as goods 303.
    return line && grade ? line->goodsBase + grade->curGrade : 0;
}

csvBuyList_s GameGradeMsg::getObjectUpgradePriceWithType(int type) const {
    const GradeInfo* grade = getObjectGradeWithType(type);
    if (!grade) return {};
    // At the top grade there is no next row, so it steps back by one. With a maximum of 5, grade 5
    // shows goodsBase + 4, the row that sold the last grade.
    int goodsId = nextGradeGoodsId(type) - (grade->curGrade >= grade->maxGrade ? 1 : 0);
    const csvBuyList_s* goods = CsvMgr::GetInst()->GetCsvBuyList()->GetByID(goodsId);
    if (!goods) {
        engine::logWarning("upgrade line %d: no goods row %d", type, goodsId);
        return {};
    }
    return *goods;
}

bool GameGradeMsg::buyObjectGradeWithType(int type, bool free) {
    // The goods id is not translated back into a line later on; onUpgradeGoodsGranted and
    // upgradeobjectWithType rely on this member instead.
    pendingType_ = type;
    const GradeInfo* grade = getObjectGradeWithType(type);
    if (!grade) {
        engine::logWarning("there is no upgrade line %d to buy", type);
        return false;
    }
    // The screen disables the button at the top; a call past it would sell a grade no row prices.
    if (grade->curGrade >= grade->maxGrade) {
        engine::logWarning("upgrade line %d is at its top grade %d; nothing to buy", type, grade->maxGrade);
        return false;
    }
    GameBuySystem* goods = NewDataMgr::getInstance()->getGameBuySystem();
    return goods && goods->buyGoodsWithKey(nextGradeGoodsId(type), 1, free);
}

void GameGradeMsg::upgradeobjectWithType() {
    const GradeInfo* grade = getObjectGradeWithType(pendingType_);
    if (!grade) {
        engine::logWarning("no upgrade is being bought (line %d)", pendingType_);
        return;
    }
    // The maximum is not tested again here; buyObjectGradeWithType has done so before the purchase
    // started.
    setObjectGradeWithType(pendingType_, grade->curGrade + 1);
}

// Stores the grade as given, without limiting it to the line's maximum, in memory first and then
// in the database.
void GameGradeMsg::setObjectGradeWithType(int type, int grade) {
    GradeInfo* info = getObjectGradeWithType(type);
    if (!info) return;
    info->curGrade = grade;
    sqlRun(db_, "UPDATE gradeInfo_Table SET grade = ? WHERE type = ?", {grade, type});
}

float GameGradeMsg::getObjectAtkWithCurLv(int type) const {
    return addsAttack(type) ? kAttackPerGrade * static_cast<float>(getGradeWithType(type)) : 0.f;
}

int GameGradeMsg::getRewardGoldWithLv(float gold) const {
    // Clamping keeps the index inside the six shares, so a grade above 5 still earns the full 1.0.
    int grade = std::clamp(getGradeWithType(kGoldBonusLine), 0, kGoldBonusGrades - 1);
    // The fraction is cut off: 99 gold at grade 1 gives 19.8, paid as 19.
    return static_cast<int>(static_cast<double>(gold) * kGoldBonusShare[grade]);
}

void GameGradeMsg::onUpgradeGoodsGranted(int goodsId, bool free) {
    const UpgradeLine* line = findUpgradeLine(pendingType_);
    if (!line) {
        engine::logWarning("goods %d granted while no upgrade is being bought", goodsId);
        return;
    }
    NewDataMgr* store = NewDataMgr::getInstance();
    if (GameTaskSystem* tasks = store->getGameTaskSystem())
        tasks->addTaskPropertyWithKey(GameProperty_UpgradesBought, 1);
    upgradeobjectWithType();
    // The charge uses the goods id passed in, so raising the grade first does not matter. Working
    // the id out again at this point would give the row of the following grade.
    if (!free) payGoldForGoods(goodsId);
    CProtocolManager::sendNotificationMsg(msg::kToTaskbar, EProtocolID_RefreshGold);
    CProtocolManager::sendNotificationMsg(msg::kToUpgrader, EProtocolID_RefreshUpgrade);
    // The last two digits of the goods id go into the event name, so goods 303 appends 3 to the
    // line's prefix.
    StatisticsHelp::onEvent(line->eventPrefix + std::to_string(goodsId % 100));
}
