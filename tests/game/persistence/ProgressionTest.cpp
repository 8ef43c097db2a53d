// The role, upgrade-grade and card systems: prices, purchases through the goods system, grants and
// the figures the battle reads.
#include <set>

#include "StoreFixture.h"
#include "engine/base/Random.h"
#include "game/persistence/GameCardSystem.h"
#include "game/persistence/GameGradeMsg.h"
#include "game/persistence/GameRoleSystem.h"

namespace {

// Starts a store for each test and keeps its three systems at hand. They belong to that store:
// after restart() a test must fetch them again from the new one, and assign it to store_ if it
// goes on using gold().
class ProgressionTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        store_ = start();
        // Drops what the start itself recorded, so that a test can compare the whole list with its
        // own calls.
        shellCalls_.clear();
        roles_ = store_->getGameRoleSystem();
        grades_ = store_->getGameGradeMsg();
        cards_ = store_->getGameCardSystem();
    }

    int gold() const { return store_->getGoodsNumWithID(GoodsID_Gold); }
    int goldPrice(int goodsId) const {
        return CsvMgr::GetInst()->GetCsvBuyList()->GetByID(goodsId)->goldPrice;
    }

    NewDataMgr* store_ = nullptr;
    GameRoleSystem* roles_ = nullptr;
    GameGradeMsg* grades_ = nullptr;
    GameCardSystem* cards_ = nullptr;
};

TEST_F(ProgressionTest, RolePricesComeFromTheirGoodsRows) {
    EXPECT_EQ(roles_->getRolePriceWithID(1), 0);
    EXPECT_EQ(roles_->getRolePriceWithID(2), goldPrice(101));
    EXPECT_EQ(roles_->getRolePriceWithID(3), goldPrice(102));
    // There is no role 4, and its price is 0 like that of role 1, so a zero price alone does not
    // mean that a role can be had for free.
    EXPECT_EQ(roles_->getRolePriceWithID(4), 0);
}

TEST_F(ProgressionTest, AGrantedRoleIsPaidUnlockedAnnouncedAndKept) {
    store_->addGoodsNumWithID(GoodsID_Gold, 100000, true);
    // Goods 102 stand for role 3. The grant itself takes the price, so the caller must not charge
    // for it as well.
    roles_->onRoleGoodsGranted(102);

    EXPECT_EQ(gold(), 120000 - goldPrice(102));
    EXPECT_EQ(roles_->getRoleConfigWithID(3)->isUnlock, 1);
    EXPECT_EQ(tips_, std::vector<std::string>{"6 " + store_->getXmlStringWithKey("rolename3")});
    // The line above looks the name up on the expected side too, so a broken lookup could agree
    // with itself; the literal text rules that out.
    EXPECT_EQ(tips_.front(), "6 炽焰号");
    EXPECT_EQ(messages_, (std::vector<std::string>{"to taskbar 3", "to Role 5", "to Role 6"}));

    store_ = restart();
    EXPECT_EQ(store_->getGameRoleSystem()->getRoleConfigWithID(3)->isUnlock, 1);
    EXPECT_EQ(store_->getGameRoleSystem()->getRoleConfigWithID(2)->isUnlock, 0);
    EXPECT_EQ(gold(), 120000 - goldPrice(102));
}

TEST_F(ProgressionTest, RoleAttackFigureAddsGradesAndSelectedCards) {
    // Role 1 attacks 500; the selected cards 1, 4 and 7 attack 120, 130 and 140.
    EXPECT_EQ(roles_->getRoleAttackFigure(1), 500 + 140 + 120 + 130);
    const int grade[] = {0, 1, 2, 3, 1, 2, 3};
    for (int line = 1; line <= 6; ++line) grades_->setObjectGradeWithType(line, grade[line]);
    EXPECT_EQ(roles_->getRoleGradeWithID(3), 3);
    // 500 × (1 + 0.3 + 0.25 + 1) + 140 × 4 + 120 × 2 + 130 × 3
    EXPECT_EQ(roles_->getRoleAttackFigure(1), 1275 + 560 + 240 + 390);
    // Card 6 takes the place of card 4 in type 2. Its 480 is multiplied by the same 3, and the
    // other terms stay.
    cards_->setOptionCard(2, 6);
    EXPECT_EQ(roles_->getRoleAttackFigure(1), 1275 + 560 + 240 + 480 * 3);
}

TEST_F(ProgressionTest, NextGradeIsPricedByItsGoodsRowAndAFinishedLineShowsItsLast) {
    struct Case {
        int type, grade, goodsId;
    };
    // The goods id is (type + 2) * 100 + grade + 1: type 3 at grade 4 gives 505. At the top grade
    // the id stays at the last row, so grade 5 gives 505 again and not 506.
    const Case cases[] = {{1, 0, 301}, {1, 2, 303}, {1, 3, 303}, {3, 4, 505},
                          {3, 5, 505}, {6, 9, 810}, {6, 10, 810}};
    for (const Case& c : cases) {
        grades_->setObjectGradeWithType(c.type, c.grade);
        EXPECT_EQ(grades_->getObjectUpgradePriceWithType(c.type).id, c.goodsId)
            << c.type << " at " << c.grade;
    }
    // An unknown line gives a row with id 0 here, but a null pointer from
    // getObjectGradeWithType().
    EXPECT_EQ(grades_->getObjectUpgradePriceWithType(7).id, 0);
    EXPECT_EQ(grades_->getObjectGradeWithType(0), nullptr);
    EXPECT_EQ(grades_->getObjectGradeWithType(7), nullptr);
}

TEST_F(ProgressionTest, BuyingAGradeSellsTheNextRowButNotPastTheTopAndSaysWhetherItDid) {
    store_->addGoodsNumWithID(GoodsID_Gold, 100000, true);
    grades_->setObjectGradeWithType(2, 4);
    EXPECT_TRUE(grades_->buyObjectGradeWithType(2, false));  // goods 405: 9000 gold
    EXPECT_EQ(gold(), 120000 - 9000);
    EXPECT_TRUE(grades_->buyObjectGradeWithType(4, true));
    EXPECT_EQ(gold(), 120000 - 9000);
    grades_->setObjectGradeWithType(1, 3);
    EXPECT_FALSE(grades_->buyObjectGradeWithType(1, false));
    EXPECT_FALSE(grades_->buyObjectGradeWithType(9, false));

    EXPECT_EQ(grades_->getGradeWithType(2), 5);
    EXPECT_EQ(grades_->getGradeWithType(4), 1);
    EXPECT_EQ(grades_->getGradeWithType(1), 3);

    // Goods 410 costs 35000: with 34999 nothing moves.
    grades_->setObjectGradeWithType(2, 9);
    // Adds the difference, here a negative one, to land on exactly 34999, one short of the price.
    store_->addGoodsNumWithID(GoodsID_Gold, 34999 - gold(), true);
    EXPECT_FALSE(grades_->buyObjectGradeWithType(2, false));
    EXPECT_EQ(grades_->getGradeWithType(2), 9);
    EXPECT_EQ(gold(), 34999);
}

TEST_F(ProgressionTest, AGrantedUpgradeRaisesTheLineCountsAndChargesUnlessFree) {
    grades_->buyObjectGradeWithType(1, true);
    EXPECT_EQ(grades_->getGradeWithType(1), 1);
    EXPECT_EQ(gold(), 20000);

    grades_->buyObjectGradeWithType(1, false);
    EXPECT_EQ(grades_->getGradeWithType(1), 2);
    EXPECT_EQ(gold(), 20000 - 12000);

    // Counts the free upgrade as well as the paid one.
    EXPECT_EQ(store_->getGameTaskSystem()->getTaskPropertyWithKey(21), 2);
    EXPECT_EQ(messages_,
              (std::vector<std::string>{"to taskbar 3", "to upgrader 12", "to taskbar 3", "to upgrader 12"}));
    // The number at the end of each event is the grade just reached.
    EXPECT_EQ(shellCalls_, (std::vector<std::string>{"onEvent|nvshen_1||", "onEvent|nvshen_2||"}));
    EXPECT_EQ(restart()->getGameGradeMsg()->getGradeWithType(1), 2);
}

TEST_F(ProgressionTest, GoldBonusAndAttackFollowTheGrades) {
    // Each grade adds a fifth of the gold, with the fraction cut off, not rounded: grade 1 gives
    // 246.8 and pays 246. Grade 5 pays the full amount once more.
    const int bonusByGrade[] = {0, 246, 493, 740, 987, 1234};
    for (int grade = 0; grade <= 5; ++grade) {
        grades_->setObjectGradeWithType(3, grade);
        EXPECT_EQ(grades_->getRewardGoldWithLv(1234.f), bonusByGrade[grade]) << grade;
    }
    for (int line = 1; line <= 6; ++line) grades_->setObjectGradeWithType(line, 3);
    const float attackByLine[] = {0.f, 0.f, 0.3f, 0.f, 0.3f, 0.3f, 0.3f, 0.f};
    for (int line = 0; line <= 7; ++line)
        EXPECT_FLOAT_EQ(grades_->getObjectAtkWithCurLv(line), attackByLine[line]) << line;
}

TEST_F(ProgressionTest, CardPricesByGrade) {
    // Grades repeat in threes: cards 2 and 8 are both grade 2 and share goods 201, card 3 is grade
    // 3 with goods 202. Grade 1 and the unknown card 10 cost 0.
    const std::pair<int, int> cases[] = {
        {1, 0}, {4, 0}, {2, goldPrice(201)}, {8, goldPrice(201)}, {3, goldPrice(202)}, {10, 0}};
    for (const auto& [card, price] : cases) EXPECT_EQ(cards_->getCardPriceWithID(card), price) << card;
}

TEST_F(ProgressionTest, BuyingACardChargesItsGradesGoodsUnlocksItAndSaysWhetherItDid) {
    EXPECT_FALSE(cards_->buyCardWithID(1));  // grade 1: never sold
    EXPECT_EQ(gold(), 20000);
    EXPECT_TRUE(cards_->buyCardWithID(5));
    EXPECT_EQ(cards_->getPendingCard(), 5);
    EXPECT_EQ(gold(), 20000 - 8000);
    EXPECT_EQ(cards_->getCardConfigWithId(5)->lockState, 1);
    EXPECT_EQ(cards_->getNewUnlockCard(), 5);
    EXPECT_EQ(tips_, std::vector<std::string>{"7 2"});
    EXPECT_EQ(messages_, (std::vector<std::string>{"to taskbar 3", "to cardInfo 13"}));

    EXPECT_FALSE(cards_->buyCardWithID(5));  // owned now
    EXPECT_EQ(gold(), 20000 - 8000);
    // A grade-3 card costs 20000.
    EXPECT_FALSE(cards_->buyCardWithID(3));
    EXPECT_EQ(cards_->getCardConfigWithId(3)->lockState, 0);
    EXPECT_EQ(restart()->getGameCardSystem()->getCardConfigWithId(5)->lockState, 1);
}

TEST_F(ProgressionTest, GrantedCards) {
    cards_->unLockCard2();
    EXPECT_EQ(cards_->getCardConfigWithId(2)->lockState, 1);
    EXPECT_EQ(cards_->getNewUnlockCard(), 2);

    // The pack's bonus draws among 3, 6 and 9 even when the card is owned already.
    cards_->setCardLockWithId(6);
    cards_->getCardConfigWithId(6)->lockState = 1;
    std::set<int> drawn;
    // Forty seeds give each of the three cards room to turn up; the set then shows that none is
    // left out and no other card is drawn.
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        engine::seedRandom(seed);
        cards_->firstBuyUnlockCard();
        drawn.insert(cards_->getNewUnlockCard());
    }
    EXPECT_EQ(drawn, (std::set<int>{3, 6, 9}));
    store_ = restart();
    for (int card : {2, 3, 6, 9})
        EXPECT_EQ(store_->getGameCardSystem()->getCardConfigWithId(card)->lockState, 1) << card;
    // The newly unlocked card is remembered for the current run only, while the unlock itself is
    // saved.
    EXPECT_EQ(store_->getGameCardSystem()->getNewUnlockCard(), 0);
}

}  // namespace
