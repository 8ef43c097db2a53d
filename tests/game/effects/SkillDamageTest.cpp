/*
 * Sets a role and an upgrade grade in the store, then reads back the shell and burst damage that
 * DataConfig works out from them. Damage is negative, and each grade adds a tenth of the base, as
 * in -3500 x 1.5 = -5250 at grade 5.
 */
#include <gtest/gtest.h>

#include "game/config/DataConfig.h"
#include "game/persistence/GameGradeMsg.h"
#include "tests/game/support/GameFixture.h"

class SkillDamageTest : public GameFixture {};

TEST_F(SkillDamageTest, ShellAndBurstDamageFollowTheRoleAndTheSkillUpgrade) {
    const struct {
        int role, grade, shell, burst;
    } cases[] = {
        {1, 0, -3500, -21000},   // 5 x -500 + 500000 / -500; 30 x -500 + 3000000 / -500
        {2, 0, -5500, -33000},   // -5000 - 500; -30000 - 3000
        {3, 0, -10250, -61500},  // -10000 - 250; -60000 - 1500
        {1, 5, -5250, -31500},   // x 1.5
        {3, 2, -12300, -73800},  // x 1.2
        // No base damage: nothing to divide by, and no damage.
        {0, 0, 0, 0},
        {4, 3, 0, 0},
    };
    // Both settings are written on every pass, so no case inherits the role or grade before it.
    for (const auto& c : cases) {
        store()->setOptionRoleId(c.role);
        store()->getGameGradeMsg()->setObjectGradeWithType(2, c.grade);
        EXPECT_EQ(DataConfig::getDazhaoHurtOfBullet(), c.shell) << "role " << c.role << " grade " << c.grade;
        EXPECT_EQ(DataConfig::getDazhaoHurtOfLaser(), c.burst) << "role " << c.role << " grade " << c.grade;
    }
}
