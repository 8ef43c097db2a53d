/*
 * Keeps the unlock state of the cards in step between the card table's records and the database,
 * and sells or gives away cards. A sale and a gift both store the card in pendingCard_ and end in
 * updateCardLock, which unlocks whatever that member names. A sale gets there by way of
 * GameBuySystem, which checks the gold and calls back onCardGoodsGranted. restoreCard stays
 * outside this path and leaves pendingCard_ alone.
 */
#include "game/persistence/GameCardSystem.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "game/app/CProtocolManager.h"
#include "game/app/MessageNames.h"
#include "game/config/CsvMgr.h"
#include "game/persistence/GameBuySystem.h"
#include "game/persistence/NewDataMgr.h"
#include "game/persistence/RewardTips.h"
#include "game/persistence/SqlStatement.h"

namespace {

constexpr int kGradeTwoGoods = 201;
constexpr int kGradeThreeGoods = 202;
constexpr int kLastCardGoods = 300;
// The large pack's bonus is one of the grade-3 cards, 3 × (1, 2 or 3).
constexpr int kPackBonusCardStep = 3;

}  // namespace

GameCardSystem::GameCardSystem(StoreConnection* db) : db_(db) {
    // A virtual call inside a constructor runs this class's version, even when a derived class
    // overrides it.
    setNewUnlockCard(0);
    initCardInfo();
    engine::log("GameCardSystem1");
    initCardOption();
    engine::log("GameCardSystem2");
}

void GameCardSystem::initCardInfo() {
    // Writes straight into the records of the card table, so that table has to be loaded first. A
    // card without a saved row keeps the lock state the table gave it.
    sqlEachRow(db_, "SELECT id, lockstate FROM cardInfo_Table", [this](const SqlStatement& row) {
        csvCardAtkPConfig_s* card = getCardConfigWithId(row.columnInt(0));
        if (!card) {
            engine::logWarning("store: saved card %d is not in the card table", row.columnInt(0));
            return;
        }
        card->lockState = row.columnInt(1);
    });
}

void GameCardSystem::initCardOption() {
    sqlEachRow(db_, "SELECT type, cardid, cardStar FROM cardOption_Table", [](const SqlStatement& row) {
        NewDataMgr::getInstance()->setOptionCardInfo(row.columnInt(0), row.columnInt(1), row.columnInt(2));
    });
}

csvCardAtkPConfig_s* GameCardSystem::getCardConfigWithId(int cardId) const {
    return CsvMgr::GetInst()->GetCsvCardAtkPConfig()->GetByID(cardId);
}

// Zero doubles as the mark for not for sale: buyCardWithID refuses a card whose grade is neither 2
// nor 3.
int GameCardSystem::cardGoodsId(int cardStar) {
    switch (cardStar) {
        case 2:
            return kGradeTwoGoods;
        case 3:
            return kGradeThreeGoods;
        default:
            return 0;
    }
}

int GameCardSystem::getCardPriceWithID(int cardId) const {
    const csvCardAtkPConfig_s* card = getCardConfigWithId(cardId);
    const csvBuyList_s* goods =
        card ? CsvMgr::GetInst()->GetCsvBuyList()->GetByID(cardGoodsId(card->cardStar)) : nullptr;
    return goods ? goods->goldPrice : 0;
}

bool GameCardSystem::buyCardWithID(int cardId) {
    // Must be set before the goods system is called. Goods 202 says only that a grade-3 card was
    // sold, and updateCardLock finds the card here.
    pendingCard_ = cardId;
    const csvCardAtkPConfig_s* card = getCardConfigWithId(cardId);
    int goodsId = card ? cardGoodsId(card->cardStar) : 0;
    if (!goodsId) {
        engine::logWarning("card %d is not for sale", cardId);
        return false;
    }
    // The screens only sell locked cards; paying again for an owned one would buy nothing.
    if (card->lockState == 1) {
        engine::logWarning("card %d is unlocked already; nothing to buy", cardId);
        return false;
    }
    GameBuySystem* goods = NewDataMgr::getInstance()->getGameBuySystem();
    return goods && goods->buyGoodsWithKey(goodsId, 1, false);
}

void GameCardSystem::setOptionCard(int type, int cardId) {
    NewDataMgr* store = NewDataMgr::getInstance();
    // The current star is read and written back because the store's setter takes card and star
    // together.
    store->setOptionCardInfo(type, cardId, store->getOptionCardStar(type));
    sqlRun(db_, "UPDATE cardOption_Table SET cardid = ? WHERE type = ?", {cardId, type});
}

// A lock state of 1 means unlocked. The record, the new-card mark and the database are all updated
// before the tip is queued.
void GameCardSystem::updateCardLock() {
    csvCardAtkPConfig_s* card = getCardConfigWithId(pendingCard_);
    if (!card) {
        engine::logWarning("there is no card %d to unlock", pendingCard_);
        return;
    }
    card->lockState = 1;
    setNewUnlockCard(pendingCard_);
    setCardLockWithId(pendingCard_);
    RewardTips::get()->addItemTips(RewardTips::kCardUnlocked, card->cardStar);
}

// Writes only the database row; callers change the record in memory themselves.
void GameCardSystem::setCardLockWithId(int cardId) {
    sqlRun(db_, "UPDATE cardInfo_Table SET lockstate = ? WHERE id = ?", {1, cardId});
}

bool GameCardSystem::restoreCard(int cardId) {
    csvCardAtkPConfig_s* card = getCardConfigWithId(cardId);
    if (!card || card->lockState == 1) return false;
    card->lockState = 1;
    setCardLockWithId(cardId);
    return true;
}

void GameCardSystem::unLockCard2() {
    pendingCard_ = kWinGiftCard;
    updateCardLock();
}

void GameCardSystem::firstBuyUnlockCard() {
    // Draws 1, 2 or 3 and multiplies by 3, so a draw of 2 gives card 6.
    pendingCard_ = kPackBonusCardStep * engine::randomInt(1, 3);
    updateCardLock();
}

void GameCardSystem::onCardGoodsGranted(int goodsId) {
    // The accepted ids, 201 to 300, are the same range that sendBuySuccessMsg routes here.
    if (goodsId < kGradeTwoGoods || goodsId > kLastCardGoods) {
        engine::logWarning("goods %d does not sell a card", goodsId);
        return;
    }
    // The charge comes from the goods row, not from the card, and precedes the message that
    // refreshes the gold display.
    payGoldForGoods(goodsId);
    updateCardLock();
    CProtocolManager::sendNotificationMsg(msg::kToTaskbar, EProtocolID_RefreshGold);
    CProtocolManager::sendNotificationMsg(msg::kToCardInfo, EProtocolID_RefreshCardInfo);
}
