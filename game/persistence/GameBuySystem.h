#pragma once

#include <functional>
#include <map>

#include "game/config/CsvRecords.h"

// What a pack holds. The first field is kept for the record's layout; nothing sets or reads it.
struct PackGoodsInfo {
    int reserved = 0;
    int gold = 0;
    int life = 0;
    int dazhao = 0;
    int hudun = 0;
};

// The single place where goods are bought and granted: roles, cards, upgrade grades, packs,
// bundles, the VIP membership and its daily gift, and the revive. Goods priced in gold
// (payType 1) are checked against the player's gold; every other goods item is granted as soon
// as the player confirms it on screen. Granting changes the store or a progression system, shows
// reward tips and posts the messages that make open screens refresh. Main thread only.
class GameBuySystem {
public:
    static constexpr int kGoldPayType = 1;
    // A shortfall above this opens the goods information screen in its large mode.
    static constexpr int kLargeShortfallPrice = 50000;
    // Modes of the goods information screen opened for a shortfall.
    static constexpr int kShortOfGoldMode = 1;
    static constexpr int kShortOfMuchGoldMode = 2;
    static constexpr int kNotEnoughGold = 1;

    // What buying needs of the screens above it, installed by the menus: the goods information
    // screen for a shortfall (its mode, then the price) and closing the current screen (the VIP
    // purchases). A hook that is not installed logs a warning instead.
    struct Screens {
        std::function<void(int mode, int price)> showGoodsInfo;
        std::function<void()> closeCurrentScreen;
    };
    static void installScreens(Screens screens);

    // Fills the pack contents. Grants are written through the store and the systems that own
    // what they change, so the goods system keeps no handle of its own.
    void initBuyData();
    // Null for an id the goods table lacks.
    csvBuyList_s* getBuyGoodsDataWithID(int goodsId) const;
    // Null for a goods id that is not a pack.
    const PackGoodsInfo* getPackGoodsInfoWithKey(int goodsId) const;

    // Buys count units of a goods item; free skips the gold check (and the charge of an upgrade).
    // False when nothing was granted: the gold was short (the goods information screen opens)
    // or the goods table has no such row.
    bool buyGoodsWithKey(int goodsId, int count, bool free);
    // The not-enough-gold screen for a price (type kNotEnoughGold).
    void showBuyTips(int type, int price);
    // Grants the current goods item.
    void sendBuySuccessMsg();
    // The large pack's first-purchase bonus: one of cards 3, 6 and 9 while it is not used up.
    void firstBuyPackPrc();
    // The bonus is used up once cards 3, 6 and 9 are all unlocked.
    void checkFirstBuyPackState();

    // The VIP daily gift: due on the first visit of the main menu in a process, outside the
    // new-user guide, while VIP days are left and today's gift is not taken. Collecting grants
    // the gift pack and counts the day; false, with nothing counted, when the pack was not granted.
    bool vipGiftDue() const;
    bool collectVipGift();

    int getCurGoodsId() const { return curGoodsId_; }
    bool getFreeState() const { return free_; }
    void setFreeState(bool free) { free_ = free; }

private:
    void grantPack(int packId);
    void grantBundle(int goodsId, int goodsNum);

    std::map<int, PackGoodsInfo> packs_;
    int curGoodsId_ = 0;
    bool free_ = false;
};

// Takes the goods row's gold price from the player's gold and saves the counters.
void payGoldForGoods(int goodsId);
