/*
 * Grants goods by numeric id and, for goods priced in gold, first checks that the player has
 * enough. buyGoodsWithKey leaves the id and the free flag in curGoodsId_ and free_, and
 * sendBuySuccessMsg reads them back to choose a branch by id range. Roles, cards and upgrades go
 * on to their own systems, which call back into payGoldForGoods to take the gold; packs and
 * bundles are credited to the store here. initBuyData has to run before a pack is granted, since
 * an empty packs_ turns a pack grant into a mere warning.
 */
#include "game/persistence/GameBuySystem.h"

#include <algorithm>
#include <climits>
#include <initializer_list>
#include <utility>

#include "engine/base/Log.h"
#include "game/app/CProtocolManager.h"
#include "game/app/MessageNames.h"
#include "game/config/CsvMgr.h"
#include "game/persistence/GameCardSystem.h"
#include "game/persistence/GameGradeMsg.h"
#include "game/persistence/GameRoleSystem.h"
#include "game/persistence/GameTaskSystem.h"
#include "game/persistence/NewDataMgr.h"
#include "game/persistence/RewardTips.h"

namespace {

// The first id of each range of goods; a range runs up to the next one.
enum GoodsRange {
    Goods_Role2 = 101,
    Goods_Role3 = 102,
    Goods_Card = 201,
    Goods_Upgrade = 301,
    Goods_Pack = 901,
    Goods_ValuePack = 1001,
    Goods_LargePack = 1101,
    Goods_GoldBundle = 1201,
    Goods_ShieldBundle = 1301,
    Goods_SkillBundle = 1401,
    Goods_LifeBundle = 1501,
    Goods_Vip = 1601,
    Goods_VipGift = 1602,
    // No entry follows, so this range is open at the top: sendBuySuccessMsg treats 1701 and every
    // larger id as a revive.
    Goods_Revive = 1701,
};

constexpr int kVipDays = 30;
// The large pack's bonus cards, all of grade 3.
constexpr int kBonusCards[] = {3, 6, 9};

// The static is built on the first call, so hooks can be installed at any point of start-up,
// whatever the order in which globals are initialised.
GameBuySystem::Screens& screens() {
    static GameBuySystem::Screens installed;
    return installed;
}

using Message = std::pair<const char*, EProtocolID>;

void post(std::initializer_list<Message> messages) {
    for (const Message& m : messages) CProtocolManager::sendNotificationMsg(m.first, m.second);
}

void closeCurrentScreen() {
    if (screens().closeCurrentScreen) {
        screens().closeCurrentScreen();
    } else {
        engine::logWarning("goods: the current screen cannot be closed yet; it stays open");
    }
}

}  // namespace

// Replaces both hooks together; one left empty in the argument removes the hook installed before.
void GameBuySystem::installScreens(Screens installed) {
    screens() = std::move(installed);
}

// The values follow the field order of PackGoodsInfo: reserved, gold, life, dazhao, hudun. Pack
// 1001 thus holds 50000 gold, 2 lives and 6 of each of the other two. Calling this again replaces
// the map, which invalidates pointers handed out by getPackGoodsInfoWithKey.
void GameBuySystem::initBuyData() {
    packs_ = {
        {Goods_Pack, {0, 2888, 0, 1, 1}},          {Goods_ValuePack, {0, 50000, 2, 6, 6}},
        {Goods_LargePack, {0, 150000, 2, 12, 12}}, {Goods_Vip, {0, 20000, 0, 3, 3}},
        {Goods_VipGift, {0, 10000, 0, 1, 1}},
    };
}

csvBuyList_s* GameBuySystem::getBuyGoodsDataWithID(int goodsId) const {
    return CsvMgr::GetInst()->GetCsvBuyList()->GetByID(goodsId);
}

const PackGoodsInfo* GameBuySystem::getPackGoodsInfoWithKey(int goodsId) const {
    auto pack = packs_.find(goodsId);
    return pack == packs_.end() ? nullptr : &pack->second;
}

bool GameBuySystem::buyGoodsWithKey(int goodsId, int count, bool free) {
    // Both members are set before any check because showBuyTips and sendBuySuccessMsg take no
    // goods id of their own. After a refused purchase they still describe that attempt.
    curGoodsId_ = goodsId;
    free_ = free;
    const csvBuyList_s* goods = getBuyGoodsDataWithID(goodsId);
    if (!goods) {
        engine::logWarning("goods %d: no row in the goods table; nothing bought", goodsId);
        return false;
    }
    if (goods->payType == kGoldPayType && !free) {
        // Widened before multiplying, since 3 units at 1,000,000,000 would overflow an int. The
        // comparison below is strict, so a player holding exactly the price can buy.
        const long long price = static_cast<long long>(count) * goods->goldPrice;
        if (price > NewDataMgr::getInstance()->getGoodsNumWithID(GoodsID_Gold)) {
            // The tips take an int, so a larger total is capped at INT_MAX instead of wrapping to
            // a negative price.
            showBuyTips(kNotEnoughGold, static_cast<int>(std::min<long long>(price, INT_MAX)));
            return false;
        }
    }
    // The gold has only been checked so far; the role, card and upgrade handlers reached from here
    // take it themselves.
    sendBuySuccessMsg();
    return true;
}

void GameBuySystem::showBuyTips(int type, int price) {
    // The price passed in is the full one, not the missing part: 50000 still gives the ordinary
    // mode, 50001 the large one. The type appears only in the warning.
    const int mode = price > kLargeShortfallPrice ? kShortOfMuchGoldMode : kShortOfGoldMode;
    if (screens().showGoodsInfo) {
        screens().showGoodsInfo(mode, price);
        return;
    }
    engine::logWarning("goods %d: not enough gold (tips %d, %d needed, mode %d); the tips are not shown yet",
                       curGoodsId_, type, price, mode);
}

// The branches test upper bounds in ascending order, and each relies on the earlier ones having
// failed. Id 1250 falls through to the test against 1301 and is credited as a gold bundle. A new
// range must be inserted at its sorted place, or an earlier branch will swallow its ids.
void GameBuySystem::sendBuySuccessMsg() {
    NewDataMgr* store = NewDataMgr::getInstance();
    const int g = curGoodsId_;
    const csvBuyList_s* goods = getBuyGoodsDataWithID(g);
    const int goodsNum = goods ? goods->goodsNum : 0;
    if (g < Goods_Role2) {
        engine::logWarning("goods %d grants nothing", g);
    } else if (g < Goods_Card) {
        if (GameRoleSystem* roles = store->getGameRoleSystem()) roles->onRoleGoodsGranted(g);
    } else if (g < Goods_Upgrade) {
        // The goods id tells only the grade of the card; which card to unlock is remembered by
        // GameCardSystem as its pending card.
        if (GameCardSystem* cards = store->getGameCardSystem()) cards->onCardGoodsGranted(g);
    } else if (g < Goods_Pack) {
        // The free flag travels along because the upgrade system decides there whether to charge.
        if (GameGradeMsg* grades = store->getGameGradeMsg()) grades->onUpgradeGoodsGranted(g, free_);
    } else if (g < Goods_ValuePack) {
        // The range's first id is passed, not g, so any id from 901 to 1000 grants the contents of
        // pack 901.
        grantPack(Goods_Pack);
        post({{msg::kToTaskbar, EProtocolID_RefreshGold}, {msg::kToRole, EProtocolID_RoleGoodsBought}});
    } else if (g < Goods_LargePack) {
        grantPack(Goods_ValuePack);
        post({{msg::kToTaskbar, EProtocolID_RefreshGold},
              {msg::kToRole, EProtocolID_RoleGoodsBought},
              {msg::kToGoodsInfo, EProtocolID_GoodsInfoClose}});
    } else if (g < Goods_GoldBundle) {
        grantPack(Goods_LargePack);
        firstBuyPackPrc();
        post({{msg::kToTaskbar, EProtocolID_RefreshGold},
              {msg::kToRole, EProtocolID_RoleGoodsBought},
              {msg::kToGoodsInfo, EProtocolID_GoodsInfoClose},
              {msg::kToMainLayer, EProtocolID_PackBought},
              {msg::kToShop, EProtocolID_PackBought},
              {msg::kToLevelOption, EProtocolID_PackBought}});
    } else if (g < Goods_ShieldBundle) {
        if (GameTaskSystem* tasks = store->getGameTaskSystem())
            tasks->addTaskPropertyWithKey(GameProperty_GoldBought, 1);
        grantBundle(GoodsID_Gold, goodsNum);
        post({{msg::kToTaskbar, EProtocolID_RefreshGold},
              {msg::kToRole, EProtocolID_RoleGoodsBought},
              {msg::kToGoodsInfo, EProtocolID_GoodsInfoClose}});
    } else if (g < Goods_SkillBundle) {
        grantBundle(GoodsID_HuDun, goodsNum);
        post({{msg::kToRole, EProtocolID_RoleGoodsBought},
              {msg::kToGoodsInfo, EProtocolID_GoodsInfoClose},
              {msg::kToMainLayer, EProtocolID_ShieldsBought}});
    } else if (g < Goods_LifeBundle) {
        grantBundle(GoodsID_DaZhao, goodsNum);
        post({{msg::kToRole, EProtocolID_RoleGoodsBought},
              {msg::kToGoodsInfo, EProtocolID_GoodsInfoClose},
              {msg::kToMainLayer, EProtocolID_SkillsBought}});
    } else if (g < Goods_Vip) {
        grantBundle(GoodsID_Life, goodsNum);
        post({{msg::kToRole, EProtocolID_RoleGoodsBought}, {msg::kToGoodsInfo, EProtocolID_GoodsInfoClose}});
    } else if (g == Goods_Vip) {
        closeCurrentScreen();
        // Sets the count to 30 instead of adding to what is left. It comes before the RefreshVip
        // messages so that screens reading the days on refresh find the new value.
        store->setVipDay(kVipDays);
        grantPack(Goods_Vip);
        post({{msg::kToTaskbar, EProtocolID_RefreshGold},
              {msg::kToRole, EProtocolID_RoleGoodsBought},
              {msg::kToTaskbar, EProtocolID_RefreshVip},
              {msg::kToRole, EProtocolID_RefreshVip},
              {msg::kToVip, EProtocolID_RefreshVip}});
    } else if (g < Goods_Revive) {
        closeCurrentScreen();
        // Here g itself is the pack id; 1602 is the only id of this range that initBuyData fills.
        grantPack(g);
        post({{msg::kToTaskbar, EProtocolID_RefreshGold}, {msg::kToVipPresenting, EProtocolID_VipGift}});
    } else {
        store->addGoodsNumWithID(GoodsID_Life, goodsNum, true);
        post({{msg::kToFuHuo, EProtocolID_ReviveGranted}});
    }
}

void GameBuySystem::grantPack(int packId) {
    // An unknown pack returns before any counter is touched, so a grant is never partly applied
    // for want of pack data.
    const PackGoodsInfo* pack = getPackGoodsInfoWithKey(packId);
    if (!pack) {
        engine::logWarning("goods %d: there is no pack %d; nothing granted", curGoodsId_, packId);
        return;
    }
    NewDataMgr* store = NewDataMgr::getInstance();
    // One save of all four counters.
    store->addGoodsNumWithID(GoodsID_Gold, pack->gold, false);
    store->addGoodsNumWithID(GoodsID_Life, pack->life, false);
    store->addGoodsNumWithID(GoodsID_HuDun, pack->hudun, false);
    // The saving call has to stay last: a counter added after it with false would not be part of
    // this save.
    store->addGoodsNumWithID(GoodsID_DaZhao, pack->dazhao, true);
    const std::pair<int, int> tips[] = {{RewardTips::kGold, pack->gold},
                                        {RewardTips::kLives, pack->life},
                                        {RewardTips::kSkills, pack->dazhao},
                                        {RewardTips::kShields, pack->hudun}};
    // Zero amounts get no tip; pack 901 holds no lives, so it announces gold, skills and shields
    // only.
    for (const auto& [kind, amount] : tips)
        if (amount != 0) RewardTips::get()->addItemTips(kind, amount);
}

void GameBuySystem::grantBundle(int goodsId, int goodsNum) {
    NewDataMgr::getInstance()->addGoodsNumWithID(goodsId, goodsNum, true);
    // The tip kinds of the four counters are their goods ids.
    RewardTips::get()->addItemTips(goodsId, goodsNum);
}

void GameBuySystem::firstBuyPackPrc() {
    NewDataMgr* store = NewDataMgr::getInstance();
    // The flag is shared with checkFirstBuyPackState, so the bonus ends either by being given here
    // or by the cards being unlocked already.
    if (store->getTyrantPackBuyState()) return;
    if (GameCardSystem* cards = store->getGameCardSystem()) cards->firstBuyUnlockCard();
    // A first-purchase bonus is given once, wherever the pack was bought.
    store->setTyrantPackBuyState(true);
}

void GameBuySystem::checkFirstBuyPackState() {
    NewDataMgr* store = NewDataMgr::getInstance();
    const GameCardSystem* cards = store->getGameCardSystem();
    if (store->getTyrantPackBuyState() || !cards) return;
    // One card that is unknown or still locked is enough to keep the bonus open: with 3 and 6
    // unlocked and 9 locked, the flag stays unset.
    for (int card : kBonusCards) {
        const csvCardAtkPConfig_s* record = cards->getCardConfigWithId(card);
        if (!record || record->lockState != 1) return;
    }
    store->setTyrantPackBuyState(true);
}

bool GameBuySystem::vipGiftDue() const {
    const NewDataMgr* store = NewDataMgr::getInstance();
    // The stamps are compared only for being different, so a gift taken on any other day does not
    // block today's.
    return store->getFirstEntryState() && !store->getGuideNewUser() && store->getVipDay() != 0 &&
           store->getVipGetDate() != store->getTodayStamp();
}

// Relies on vipGiftDue having been asked first, since neither the days left nor the date is
// checked here.
bool GameBuySystem::collectVipGift() {
    NewDataMgr* store = NewDataMgr::getInstance();
    // A gift that was not granted leaves the day to be taken.
    if (!buyGoodsWithKey(Goods_VipGift, 1, false)) return false;
    store->setVipDay(store->getVipDay() - 1);
    store->setVipGetDate(store->getTodayStamp());
    return true;
}

// Charges the price of one unit as a negative addition: a row priced 800 turns 1000 gold into 200.
// The balance is not looked at, so buyGoodsWithKey must have checked it before.
void payGoldForGoods(int goodsId) {
    const csvBuyList_s* goods = CsvMgr::GetInst()->GetCsvBuyList()->GetByID(goodsId);
    if (!goods) {
        engine::logWarning("goods %d: no row in the goods table; nothing charged", goodsId);
        return;
    }
    NewDataMgr::getInstance()->addGoodsNumWithID(GoodsID_Gold, -goods->goldPrice, true);
}
