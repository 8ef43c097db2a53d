#pragma once

// What the role, card and upgrade systems need of the goods system: buying one goods item. The
// goods system proper checks the gold, charges nothing itself and, once the item is granted,
// calls the owning system back (GameRoleSystem::onRoleGoodsGranted,
// GameCardSystem::onCardGoodsGranted, GameGradeMsg::onUpgradeGoodsGranted). Until it is
// installed this default buys nothing and says so in the log.
class GoodsPurchase {
public:
    virtual ~GoodsPurchase() = default;
    // Buys count units of goods id; free skips the gold check. False when nothing was granted
    // at once (for the goods system: the gold was short).
    virtual bool buyGoodsWithKey(int goodsId, int count, bool free);
};

// Takes the goods row's gold price from the player's gold and saves the counters.
void payGoldForGoods(int goodsId);
