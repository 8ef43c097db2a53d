/*
 * Follows GameSceneMgr::changeScene through its effects on the running scene, the time scale, the
 * recorded type, the list of visited scenes and the screen queue. Some effects are there as soon
 * as the call returns, such as the time scale, the closed queue and the first-entry flag. The new
 * scene itself is looked at after one more frame. Slow motion and the queue's link to the menu are
 * checked across a switch, as both could outlive the scene they belong to.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/app/GameFristScene.h"
#include "game/app/LoadingLayer.h"
#include "game/battle/PhysicsLayer.h"
#include "game/menus/GameRoleScene.h"
#include "tests/game/support/GameFixture.h"

namespace {

// Looks at direct children only, so a layer nested deeper is not found. Subclasses of Layer count,
// and a null scene holds nothing.
template <typename Layer>
bool sceneHolds(engine::Scene* scene) {
    if (!scene) return false;
    for (engine::Node* child : scene->getChildren()) {
        if (dynamic_cast<Layer*>(child)) return true;
    }
    return false;
}

}  // namespace

class SceneSwitchTest : public GameFixture {};

// Every switch restores normal speed and records its type; the types without a scene leave the
// screen as it was.
TEST_F(SceneSwitchTest, EachTypeShowsItsSceneResetsTheTimeScaleAndIsRecorded) {
    store();
    // shows gets the scene from before the switch as well as the one after, so a row can ask
    // either for a certain layer or for an unchanged scene.
    struct Case {
        int type;
        int recorded;
        std::function<bool(engine::Scene* before, engine::Scene* after)> shows;
    };
    // The rows run in one go and each starts from the scene the previous one left. None follows
    // the battle and 9 follows loading, so both have a scene to leave in place. The type is
    // recorded even then: after 9, getCurScen gives 9 while the loading scene is still running.
    const Case cases[] = {
        {GameSceneType_Frist, GameSceneType_Frist,
         [](auto*, auto* s) { return sceneHolds<GameFristScene>(s); }},
        {GameSceneType_Role, GameSceneType_Role, [](auto*, auto* s) { return sceneHolds<GameRoleScene>(s); }},
        {GameSceneType_Battle, GameSceneType_Battle,
         [](auto*, auto* s) { return sceneHolds<PhysicsLayer>(s); }},
        {GameSceneType_None, GameSceneType_None, [](auto* before, auto* after) { return before == after; }},
        {GameSceneType_Role, GameSceneType_Role, [](auto*, auto* s) { return sceneHolds<GameRoleScene>(s); }},
        {GameSceneType_Loading, GameSceneType_Loading,
         [](auto*, auto* s) { return sceneHolds<LoadingLayer>(s); }},
        {9, 9, [](auto* before, auto* after) { return before == after; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        engine::Scene* before = director()->getRunningScene();
        // Slowed down again for every row, so that the 1 read after the switch proves a reset by
        // that very switch.
        scheduler()->setTimeScale(0.3f);
        GameSceneMgr::getInstance()->changeScene(static_cast<GameSceneType>(c.type));
        EXPECT_FLOAT_EQ(scheduler()->getTimeScale(), 1.f);
        // The frame lets the requested scene become the running one.
        step(1);
        EXPECT_TRUE(c.shows(before, director()->getRunningScene()));
        EXPECT_EQ(GameSceneMgr::getInstance()->getCurScen(), c.recorded);
    }
}

// No frame is stepped here: closing the queue and ending the first entry happen inside changeScene
// itself. Loading is tried first to show that it leaves the flag alone, then the battle clears it.
TEST_F(SceneSwitchTest, LoadingClosesTheQueuedScreensAndOnlyTheBattleEndsTheFirstEntry) {
    NewDataMgr* data = store();
    GameInterfaceMgr::getInstance()->addInterfaceToList(GameInterfaceMgr::InterfaceTag_ResultFail, false,
                                                        nullptr);
    ASSERT_TRUE(data->getFirstEntryState());
    GameSceneMgr::getInstance()->changeScene(GameSceneType_Loading);
    EXPECT_EQ(GameInterfaceMgr::getInstance()->getCurInterfaceNum(), 0);
    EXPECT_TRUE(data->getFirstEntryState());
    GameSceneMgr::getInstance()->changeScene(GameSceneType_Battle);
    EXPECT_FALSE(data->getFirstEntryState());
}

// The report's road: every scene shown, in order, and nothing for the types without a scene.
TEST_F(SceneSwitchTest, TheVisitedScenesListEveryShownSceneInOrder) {
    store();
    GameSceneMgr* scenes = GameSceneMgr::getInstance();
    // Entries may already be there, so growth is measured from this size.
    const std::size_t before = scenes->getVisitedScenes().size();
    // Six switches add four entries, because two of these types, 9 among them, show no scene. Role
    // is listed at both ends: a repeated visit gets its own entry.
    for (int type : {2, 1, 4, 3, 9, 2}) scenes->changeScene(static_cast<GameSceneType>(type));
    const std::vector<GameSceneType>& visited = scenes->getVisitedScenes();
    // Asserted because stepping back four from the end needs at least four entries.
    ASSERT_EQ(visited.size(), before + 4);
    EXPECT_EQ(std::vector<GameSceneType>(visited.end() - 4, visited.end()),
              (std::vector<GameSceneType>{GameSceneType_Role, GameSceneType_Loading, GameSceneType_Battle,
                                          GameSceneType_Role}));
}

TEST_F(SceneSwitchTest, ABattleLeftInSlowMotionLeavesTheMenuAtNormalSpeed) {
    enterBattle();
    GameData::getInstance()->GameSlowDown(5.f, true);
    // Makes sure the slow motion is really running; otherwise the checks after the switch would
    // pass without testing anything.
    ASSERT_FLOAT_EQ(scheduler()->getTimeScale(), GameData::kSlowMotionScale);
    GameSceneMgr::getInstance()->changeScene(GameSceneType_Role);
    step(1);
    EXPECT_FLOAT_EQ(scheduler()->getTimeScale(), 1.f);
    // Six seconds reach past the five that were asked for, so a timer left over from the battle
    // would have run out by now and shown itself in the time scale.
    stepSeconds(6.f);
    EXPECT_FLOAT_EQ(scheduler()->getTimeScale(), 1.f);
}

// The screen queue shows its screens on the main menu while it stands, and forgets it once the
// menu is gone: closing a screen then touches nothing.
TEST_F(SceneSwitchTest, TheScreenQueueForgetsTheMenuOnceItIsGone) {
    store();
    GameInterfaceMgr* screens = GameInterfaceMgr::getInstance();
    GameSceneMgr::getInstance()->changeScene(GameSceneType_Role);
    step(1);
    ASSERT_NE(screens->getParentNode(), nullptr);
    EXPECT_EQ(screens->getParentNode(), director()->getRunningScene());

    enterBattle();
    step(1);
    EXPECT_EQ(screens->getParentNode(), nullptr);
    // The menu may have queued the day's sign-in before the battle: only the shop comes and goes.
    const int queued = screens->getCurInterfaceNum();
    screens->addInterfaceToList(GameInterfaceMgr::InterfaceTag_Shop, true, nullptr);
    // With no parent node the screen still enters and leaves the queue, so the count comes back to
    // the value taken before.
    screens->closeCurInterface();
    EXPECT_EQ(screens->getCurInterfaceNum(), queued);
}
