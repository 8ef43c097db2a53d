/*
 * Checks how a weapon card's damage is worked out: a coefficient chosen by colour and k, times the
 * role's base damage, times 1 plus 0.02 for each grade of the upgrade. Grade 5 thus gives 1.1 and
 * grade 10 gives 1.2. A coin, a k outside 0 to 2 and role 0 give 0.
 */
#include <gtest/gtest.h>

#include "game/config/DataConfig.h"
#include "game/persistence/GameGradeMsg.h"
#include "tests/game/support/GameFixture.h"

class CardHurtsTest : public GameFixture {};

TEST_F(CardHurtsTest, CardDamageScalesWithTheRoleAndTheCardUpgrade) {
    const struct {
        DropGoodsType kind;
        int k, role, grade, hurts;
    } cases[] = {
        {DropGoodsType_RedWeapon, 0, 1, 0, -1545},      // 3.09 x -500
        {DropGoodsType_RedWeapon, 1, 2, 0, -320},       // 0.32 x -1000
        {DropGoodsType_RedWeapon, 2, 3, 0, -8300},      // 4.15 x -2000
        {DropGoodsType_BlueWeapon, 1, 1, 0, -4440},     // 8.88 x -500
        {DropGoodsType_BlueWeapon, 0, 2, 5, -3366},     // 3.06 x 1.1 x -1000
        {DropGoodsType_YellowWeapon, 0, 3, 2, -10524},  // 5.06 x 1.04 x -2000, truncated
        {DropGoodsType_YellowWeapon, 2, 1, 10, -2280},  // 3.8 x 1.2 x -500
        {DropGoodsType_Gold1, 0, 1, 0, 0},
        {DropGoodsType_RedWeapon, 3, 1, 0, 0},
        {DropGoodsType_RedWeapon, -1, 1, 0, 0},
        {DropGoodsType_BlueWeapon, 1, 0, 0, 0},
    };
    for (const auto& c : cases) {
        store()->setOptionRoleId(c.role);
        store()->getGameGradeMsg()->setObjectGradeWithType(5, c.grade);
        // The star is passed along but must not change the result, so three values share one
        // expected number.
        for (int star : {0, 3, 5})
            EXPECT_EQ(DataConfig::getCardHurts(c.kind, c.k, star), c.hurts)
                << c.kind << " k " << c.k << " role " << c.role << " grade " << c.grade << " star " << star;
    }
}
