/*
 * Checks which sheets and animations loadinglist::battleResources names for a role and a type-3
 * card. The first test pins the sizes of both lists and which role sheet is present, the second
 * what the card adds, the third the positions and the three files of an entry. The helpers reduce
 * a list to its first files so that a whole path can be looked up by exact match. The tests
 * compare texts and counts, so a path with a typing error on both sides would pass here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/app/LoadingList.h"

namespace {

// Keeps the first file of each entry, in list order. That is the frame list for a sheet but the
// picture for an animation, so sheets are looked up by .plist and animations by .png.
std::vector<std::string> firstFiles(const std::vector<ResStruct>& resources) {
    std::vector<std::string> files;
    for (const ResStruct& resource : resources) files.push_back(resource.first);
    return files;
}

bool holds(const std::vector<std::string>& files, const std::string& file) {
    return std::find(files.begin(), files.end(), file) != files.end();
}

}  // namespace

// What a battle loads by role and type-3 card. The lightning card (7) brings the chain's bolts and
// the spark of a struck plane; the dragon card (9) brings the dragons of all three sizes and the
// sparks of their breath; the laser card (8) nothing beyond the common sheets.
TEST(LoadingListTest, TheListsFollowTheRoleAndTheTypeThreeCard) {
    // roleSheets names the role sheets that must be in the list; those of the three it leaves out
    // must be absent.
    struct Case {
        int role;
        int card;
        std::size_t sheets;
        std::size_t animations;
        std::vector<std::string> roleSheets;
    };
    const std::string role1 = "animation/MainPl1N/MainPl1.plist";
    const std::string role2 = "animation/MainPl2N/MainPl2.plist";
    const std::string role3 = "animation/MainPl3N/MainPl3.plist";
    // Role 0 with card 8 shows the bare lists, 15 and 15. Roles 1 to 3 add one sheet, card 7 adds
    // two sheets, card 9 one sheet and three animations: role 3 with card 7 gives 15 + 1 + 2 = 18
    // sheets. Roles 0 and 4 bring no role sheet and are still served.
    const Case cases[] = {
        {1, 9, 17, 18, {role1}}, {2, 9, 17, 18, {role2}}, {3, 7, 18, 15, {role3}},
        {1, 8, 16, 15, {role1}}, {0, 8, 15, 15, {}},      {4, 7, 17, 15, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("role " + std::to_string(c.role) + " card " + std::to_string(c.card));
        const LoadingList list = loadinglist::battleResources(c.role, c.card);
        EXPECT_EQ(list.sheets.size(), c.sheets);
        EXPECT_EQ(list.animations.size(), c.animations);
        const std::vector<std::string> sheets = firstFiles(list.sheets);
        for (const std::string& roleSheet : {role1, role2, role3}) {
            const bool wanted =
                std::find(c.roleSheets.begin(), c.roleSheets.end(), roleSheet) != c.roleSheets.end();
            EXPECT_EQ(holds(sheets, roleSheet), wanted) << roleSheet;
        }
    }
}

// The role stays at 1 so that differences come from the card alone. Comparing with card == 7 or
// card == 9 checks both ways: the file is there for its own card and missing for the other two.
TEST(LoadingListTest, EachCardBringsWhatItsWeaponDrawsWith) {
    const std::string lighting = "animation/LightingEff/LightingEff.plist";
    const std::string bolts = "ammo/lighting/longlighting.plist";
    const std::string fireSparks = "animation/FireExpl/FireExpl.plist";
    const std::vector<std::string> dragons = {"animation/FireDragon/xiaolong/xiaolong0.png",
                                              "animation/FireDragon/zhonglong/zhonglong0.png",
                                              "animation/FireDragon/julong/julong0.png"};
    for (int card : {7, 8, 9}) {
        SCOPED_TRACE(card);
        const LoadingList list = loadinglist::battleResources(1, card);
        const std::vector<std::string> sheets = firstFiles(list.sheets);
        const std::vector<std::string> animations = firstFiles(list.animations);
        EXPECT_EQ(holds(sheets, lighting), card == 7);
        EXPECT_EQ(holds(sheets, bolts), card == 7);
        EXPECT_EQ(holds(sheets, fireSparks), card == 9);
        for (const std::string& dragon : dragons) EXPECT_EQ(holds(animations, dragon), card == 9) << dragon;
    }
}

// The order and the files of each kind: sheets as frame list, picture and nothing; animations as
// picture, frame list and description, the card's dragons before the enemies.
TEST(LoadingListTest, SheetsAndAnimationsComeInLoadOrderWithTheirFiles) {
    const LoadingList list = loadinglist::battleResources(2, 9);
    // The size is asserted first because the fixed indexes below would read past the end of a
    // shorter list.
    ASSERT_EQ(list.sheets.size(), 17u);
    EXPECT_EQ(list.sheets.front().first, "ammo/EnemyNorBullet.plist");
    EXPECT_EQ(list.sheets.front().second, "ammo/EnemyNorBullet.png");
    EXPECT_EQ(list.sheets.front().third, "");
    EXPECT_EQ(list.sheets[8].first, "plane/enemy/enemyPlane.plist");
    // The role's sheet follows the common ones at index 8 and before, and the card's sparks at 13
    // come ahead of the boss sheet at 14.
    EXPECT_EQ(list.sheets[9].first, "animation/MainPl2N/MainPl2.plist");
    EXPECT_EQ(list.sheets[13].first, "animation/FireExpl/FireExpl.plist");
    EXPECT_EQ(list.sheets[14].first, "animation/BossAngry/BossAngry.plist");
    // The three dragons take indexes 0 to 2, so the first enemy stands at 3 and 15 enemies follow
    // to make 18.
    ASSERT_EQ(list.animations.size(), 18u);
    EXPECT_EQ(list.animations[2].third, "animation/FireDragon/julong/julong.ExportJson");
    const ResStruct& firstEnemy = list.animations[3];
    EXPECT_EQ(firstEnemy.first, "plane/armat/plane_2/plane_20.png");
    EXPECT_EQ(firstEnemy.second, "plane/armat/plane_2/plane_20.plist");
    EXPECT_EQ(firstEnemy.third, "plane/armat/plane_2/plane_2.ExportJson");
    EXPECT_EQ(list.animations.back().third, "plane/armat/plane_26/plane_26.ExportJson");
}
