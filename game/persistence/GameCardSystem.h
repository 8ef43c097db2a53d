#pragma once

#include "game/config/CsvRecords.h"

class StoreConnection;

// The nine attack cards: which are unlocked, which one of each type is selected, and the sale of
// locked cards. The card table's records are the live copies of the unlock state;
// cardInfo_Table and cardOption_Table keep the state and the selection between runs.
class GameCardSystem {
public:
    static constexpr int kCardCount = 9;
    // The card the win screen gives once the second level is reached.
    static constexpr int kWinGiftCard = 2;

    // Loads the unlock states into the card records and the selection into the store.
    explicit GameCardSystem(StoreConnection* db);
    virtual ~GameCardSystem() = default;

    void initCardInfo();
    void initCardOption();
    csvCardAtkPConfig_s* getCardConfigWithId(int cardId) const;
    // The gold price of a grade-2 or grade-3 card; 0 for any other.
    int getCardPriceWithID(int cardId) const;
    // Buys a locked card of grade 2 or 3 through the goods system. True when it was unlocked;
    // false when the gold was short or the card is not for sale.
    bool buyCardWithID(int cardId);
    // Selects a card for its type; the saved star of the type is left as it is.
    void setOptionCard(int type, int cardId);
    // Unlocks the pending card, marks it new and announces it.
    void updateCardLock();
    void setCardLockWithId(int cardId);
    // Unlocks a card the player had earned before the database was started afresh, without the
    // tip and the new-card mark of a new unlock; false when it was unlocked already or is unknown.
    bool restoreCard(int cardId);
    // Grants card 2 (the win screen's gift).
    void unLockCard2();
    // Grants card 3, 6 or 9 at random (the large pack's first-purchase bonus), whether or not it
    // is unlocked already.
    void firstBuyUnlockCard();

    // The goods system granted goods 201 or 202 for the pending card: pays and unlocks.
    void onCardGoodsGranted(int goodsId);

    // The card unlocked last and not yet seen on the card screen, 0 for none.
    virtual int getNewUnlockCard() const { return newUnlockCard_; }
    virtual void setNewUnlockCard(int cardId) { newUnlockCard_ = cardId; }
    int getPendingCard() const { return pendingCard_; }

    // The goods row that sells cards of a grade, 0 for none.
    static int cardGoodsId(int cardStar);

private:
    int newUnlockCard_ = 0;
    StoreConnection* db_;
    int pendingCard_ = 0;
};
