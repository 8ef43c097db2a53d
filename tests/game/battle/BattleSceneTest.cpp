/*
 * Checks the battle scene as a whole: its layers, its physics world, its walls and edges, its
 * music, and what is cleared when it is left. Each test enters a battle through the fixture and
 * most then reach the layers through the UIController singleton, whose pointers are those of the
 * current battle. A pointer taken before another enterBattle therefore belongs to the earlier one.
 * Tests that need movement or a scene change advance time by hand, since nothing runs between
 * steps.
 */
#include <gtest/gtest.h>

#include <typeinfo>

#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/battle/CloudLayer.h"
#include "game/battle/ContactManager.h"
#include "game/battle/ContactMasks.h"
#include "game/battle/GameMainLayer.h"
#include "game/battle/MenuLayer.h"
#include "game/battle/PhysicsLayer.h"
#include "game/battle/PhysicsUnitManager.h"
#include "game/battle/RollingBg.h"
#include "game/battle/ScreenEdge.h"
#include "game/battle/UIController.h"
#include "game/battle/Wall.h"
#include "game/effects/EffectsManager.h"
#include "tests/game/support/GameFixture.h"

using engine::Vec2;

namespace {

// Keeps the order of the parent's child list, which the wall and edge checks rely on when they
// compare by index. Types derived from T are found too.
template <typename T>
std::vector<T*> childrenOf(engine::Node* parent) {
    std::vector<T*> found;
    for (engine::Node* child : parent->getChildren()) {
        if (T* t = dynamic_cast<T*>(child)) found.push_back(t);
    }
    return found;
}

}  // namespace

class BattleSceneTest : public GameFixture {
protected:
    PhysicsLayer* battle() const { return UIController::getInstance()->getPhysicsLayer(); }
};

TEST_F(BattleSceneTest, StacksItsLayersInOrderAndRegistersThem) {
    // Set beforehand so that the check after the registry shows that entering the battle clears
    // the flag, not that it was clear all along.
    GameData::getInstance()->setisDisabledKey(true);
    engine::Scene* scene = enterBattle();
    scene->sortAllChildren();
    const auto& layers = scene->getChildren();
    struct Expected {
        const std::type_info& type;
        int z;
    };
    const Expected expected[] = {{typeid(RollingBg), -100},   {typeid(CloudLayer), -99},
                                 {typeid(ContactManager), 0}, {typeid(PhysicsLayer), 0},
                                 {typeid(MenuLayer), 100},    {typeid(EffectsManager), 200},
                                 {typeid(GameMainLayer), 300}};
    // Must stop the test on a mismatch, because the loop below uses the layer count to index the
    // expected table.
    ASSERT_EQ(layers.size(), std::size(expected));
    for (std::size_t i = 0; i < layers.size(); ++i) {
        // typeid needs the object itself here: applied to the pointer it would give the pointer's
        // static type. The match is exact, so a subclass of an expected layer would fail.
        const engine::Node& layer = *layers[i];
        EXPECT_EQ(typeid(layer), expected[i].type) << i;
        EXPECT_EQ(layers[i]->getLocalZOrder(), expected[i].z) << i;
    }
    UIController* registry = UIController::getInstance();
    // The registry is compared by position in the sorted list; index 2, the ContactManager, is
    // left out.
    EXPECT_EQ(registry->getGameBgMgr(), layers[0]);
    EXPECT_EQ(registry->getCloudLayer(), layers[1]);
    EXPECT_EQ(registry->getPhysicsLayer(), layers[3]);
    EXPECT_EQ(registry->getMenuLayer(), layers[4]);
    EXPECT_EQ(registry->getEffectsLayer(), layers[5]);
    EXPECT_EQ(registry->getMainUILayer(), layers[6]);
    EXPECT_FALSE(GameData::getInstance()->getisDisabledKey());

    engine::PhysicsWorld* world = scene->getPhysicsWorld();
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(battle()->getPhysicsWorld(), world);
    EXPECT_EQ(world->getGravity(), Vec2(0, -500));
    EXPECT_FALSE(world->isAutoStep());
    EXPECT_FALSE(world->isDebugDrawEnabled());
}

TEST_F(BattleSceneTest, PlacesFourWallsAndTwoScreenEdgesAroundTheScreen) {
    enterBattle();
    struct ExpectedWall {
        UnitId id;
        Vec2 centre;
    };
    // Each centre lies 1500 points beyond one side of the 720 x 1280 screen and is centred along
    // it: the top wall is at 1280 + 1500 = 2780 and the right one at 720 + 1500 = 2220. The rows
    // follow the order of the walls among the layer's children.
    const ExpectedWall walls[] = {{UnitId_WallBottom, {360, -1500}},
                                  {UnitId_WallTop, {360, 2780}},
                                  {UnitId_WallLeft, {-1500, 640}},
                                  {UnitId_WallRight, {2220, 640}}};
    const auto placed = childrenOf<Wall>(battle());
    ASSERT_EQ(placed.size(), 4u);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        EXPECT_EQ(placed[i]->getMyId(), walls[i].id);
        EXPECT_EQ(placed[i]->getPosition(), walls[i].centre);
        engine::PhysicsBody* body = placed[i]->getPhysicsBody();
        ASSERT_NE(body, nullptr);
        EXPECT_FALSE(body->isDynamic());
        EXPECT_EQ(body->getCategoryBitmask(), 0x1000000u);
        EXPECT_EQ(body->getContactTestBitmask(), 0x10100020u);
        EXPECT_TRUE(placed[i]->getIsInvincible() && placed[i]->getIsIgnoreScreenEdge());
    }
    const auto edges = childrenOf<ScreenEdge>(battle());
    ASSERT_EQ(edges.size(), 2u);
    EXPECT_EQ(edges[0]->getMyId(), UnitId_InnerEdge);
    EXPECT_EQ(edges[0]->getSize(), engine::Size(820, 1380));
    EXPECT_EQ(edges[1]->getMyId(), UnitId_OuterEdge);
    EXPECT_EQ(edges[1]->getSize(), engine::Size(2880, 3840));
    // Both edges share the screen's centre and differ only in size: the inner one reaches 50
    // points past each side of the screen, (820 - 720) / 2. With an empty collision mask an edge
    // has no category to collide with, while its category still shares bits with the walls'
    // contact mask.
    for (ScreenEdge* edge : edges) {
        EXPECT_EQ(edge->getPosition(), Vec2(360, 640));
        EXPECT_EQ(edge->getPhysicsBody()->getCategoryBitmask(), 0x11111111u);
        EXPECT_EQ(edge->getPhysicsBody()->getCollisionBitmask(), 0u);
    }
}

// The world moves only when the battle layer steps it, so a paused battle stands still.
TEST_F(BattleSceneTest, TheBattleLayerStepsTheWorldAndAPauseStopsIt) {
    enterBattle();
    PhysicsUnit* falling = PhysicsUnit::createWithFile("weapon.png");
    ASSERT_NE(falling, nullptr);
    falling->setPosition(Vec2(360, 900));
    battle()->addChild(falling);
    // Free fall for 0.5 s under a gravity of 500 covers about 62 points, so asking for more than
    // 40 leaves room for the way the time is cut into steps.
    stepSeconds(0.5f);
    const float afterFall = falling->getPositionY();
    EXPECT_LT(afterFall, 900.f - 40.f);
    GameData::getInstance()->GamePause();
    EXPECT_FLOAT_EQ(director()->getRunningScene()->getPhysicsWorld()->getSpeed(), 0.f);
    stepSeconds(0.5f);
    EXPECT_FLOAT_EQ(falling->getPositionY(), afterFall);
    GameData::getInstance()->GameResume();
    stepSeconds(0.1f);
    EXPECT_LT(falling->getPositionY(), afterFall);
}

TEST_F(BattleSceneTest, PlaysTheBattleMusicOnceAcrossBattles) {
    // Music is switched on explicitly so the request does not depend on a stored setting. Two
    // battles are entered, yet the list of requests must hold one entry.
    NewAudio::getInstance()->setMusicState(true);
    enterBattle();
    enterBattle();
    EXPECT_EQ(audio_->filesOf(engine::AudioRequest::Kind::PlayMusic),
              std::vector<std::string>{"Music/Music_Bg_Play.ogg"});
}

// A new battle replaces every entry; once the battle has left, nothing points into it.
TEST_F(BattleSceneTest, TheRegistryFollowsTheBattleSceneAndTheUnitRegistryEmptiesWithIt) {
    enterBattle();
    // Kept for comparing addresses only; it must not be dereferenced after the next enterBattle,
    // which replaces this layer.
    PhysicsLayer* first = battle();
    enterBattle();
    ASSERT_NE(battle(), nullptr);
    EXPECT_NE(battle(), first);
    EXPECT_EQ(battle()->getScene(), director()->getRunningScene());

    // The RefPtr keeps the unit alive on its own reference, and the step drops the one held by the
    // autorelease pool. The count of 2 after AddUnit is thus the RefPtr and the unit registry, and
    // the count of 1 at the end proves that the registry gave its reference back.
    engine::RefPtr<PhysicsUnit> kept(PhysicsUnit::create());
    step(1);  // only this test and the registry hold it now
    PhysicsUnitManager::getInstance()->AddUnit(kept.get());
    ASSERT_EQ(kept->getReferenceCount(), 2u);
    GameSceneMgr::getInstance()->changeScene(GameSceneType_Role);
    // The scene change needs a step to take effect; the registry is read only after it.
    step(1);
    UIController* registry = UIController::getInstance();
    EXPECT_EQ(registry->getPhysicsLayer(), nullptr);
    EXPECT_EQ(registry->getMainUILayer(), nullptr);
    EXPECT_EQ(registry->getMenuLayer(), nullptr);
    EXPECT_EQ(registry->getCloudLayer(), nullptr);
    EXPECT_EQ(registry->getEffectsLayer(), nullptr);
    EXPECT_EQ(registry->getGameBgMgr(), nullptr);
    EXPECT_EQ(PhysicsUnitManager::getInstance()->getUnitCount(), 0u);
    EXPECT_EQ(kept->getReferenceCount(), 1u);
}
