/*
 * Builds the battle scene and carries the battle from entry to exit. createScene stacks the
 * layers, gives the battle layer its physics world and registers the layers that others look up
 * through UIController. onEnter then sets up walls, music and the level runner, and the player
 * plane follows after a delay; update moves the physics on. Delays run as actions of this layer,
 * so they stand still while it is paused. onExit stops the runner, clears the units and resets the
 * shared GameData for the next battle.
 */
#include "game/battle/PhysicsLayer.h"

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/app/AppAssets.h"
#include "game/app/DrawSpriteUtil.h"
#include "game/app/NewAudio.h"
#include "game/battle/CloudLayer.h"
#include "game/battle/ContactManager.h"
#include "game/battle/FlyDistance.h"
#include "game/battle/GameData.h"
#include "game/battle/GameMainLayer.h"
#include "game/battle/MenuLayer.h"
#include "game/battle/PhysicsUnitManager.h"
#include "game/battle/RollingBg.h"
#include "game/battle/ScreenEdge.h"
#include "game/battle/UIController.h"
#include "game/battle/Wall.h"
#include "game/effects/EffectsManager.h"
#include "game/effects/ParticleManager.h"
#include "game/persistence/NewDataMgr.h"
#include "game/planes/EnemyPlaneController.h"
#include "game/planes/MainPlane.h"
#include "game/planes/PlaneFactory.h"

using namespace engine;

namespace {

// The battle scene's layers, bottom to top.
constexpr int kBackgroundZ = -100;
constexpr int kCloudZ = -99;
constexpr int kContactZ = 0;
// The same as kContactZ, so these two layers have no order of their own by z.
constexpr int kPhysicsZ = 0;
constexpr int kMenuZ = 100;
constexpr int kEffectsZ = 200;
constexpr int kHudZ = 300;
// The darkening goes behind every plane and bullet, in front of the background layers.
constexpr int kBlackZ = -2000;

// The id is what tells the four walls apart, as they share size and material. A wall that cannot
// be created is left out.
void addWall(PhysicsLayer* layer, const Vec2& centre, UnitId id) {
    const float size = PhysicsLayer::kWallSize;
    Wall* wall = Wall::create(Size(size, size), PhysicsMaterial(0.f, 1.f, 0.f));
    if (!wall) return;
    wall->setUnitId(id);
    wall->setPosition(centre);
    layer->addChild(wall);
}

// Centred on the screen, so a size larger than the screen reaches out equally on opposite sides.
void addEdge(PhysicsLayer* layer, const Size& size, UnitId id) {
    ScreenEdge* edge = ScreenEdge::create(size);
    if (!edge) return;
    const Size win = Director::getInstance()->getWinSize();
    edge->setUnitId(id);
    edge->setPosition(Vec2(win.width * 0.5f, win.height * 0.5f));
    layer->addChild(edge);
}

}  // namespace

// The layers are registered before the scene is handed back, so they can be found once it runs:
// delayAddPlane asks the HUD for its shields and doPause needs it to open the settings. A new
// layer that others look up belongs here too.
Scene* PhysicsLayer::createScene() {
    Scene* scene = Scene::createWithPhysics();
    PhysicsWorld* world = scene->getPhysicsWorld();
    world->setGravity(Vec2(0, kGravity));
    // Stepped by the layer's update, so that pausing the layer stops the world too.
    world->setAutoStep(false);
    world->setDebugDrawEnabled(false);

    GameData::getInstance()->GameStart();
    UIController* layers = UIController::getInstance();
    layers->beginBattle();

    RollingBg* background = RollingBg::create();
    scene->addChild(background, kBackgroundZ);
    layers->setGameBgMgr(background);
    CloudLayer* clouds = CloudLayer::create();
    scene->addChild(clouds, kCloudZ);
    layers->setCloudLayer(clouds);
    scene->addChild(ContactManager::create(), kContactZ);
    PhysicsLayer* battle = PhysicsLayer::create();
    // update steps the world through this pointer, and the world's own stepping is off. Without
    // this call the physics would stand still.
    battle->setPhysicsWorld(world);
    scene->addChild(battle, kPhysicsZ);
    layers->setPhysicsLayer(battle);
    MenuLayer* menu = MenuLayer::create();
    scene->addChild(menu, kMenuZ);
    layers->setMenuLayer(menu);
    EffectsManager* effects = EffectsManager::create();
    scene->addChild(effects, kEffectsZ);
    GameMainLayer* hud = GameMainLayer::create();
    scene->addChild(hud, kHudZ);
    layers->setMainUILayer(hud);
    layers->setEffectsLayer(effects);

    // Comes last, so that the Back key starts to work only when the HUD it leads to is in place.
    GameData::getInstance()->setisDisabledKey(false);
    return scene;
}

bool PhysicsLayer::init() {
    if (!Layer::init()) return false;
    // Without this, update would not be called and nothing would step the world.
    scheduleUpdate();
    return true;
}

PhysicsLayer::PhysicsLayer() = default;

PhysicsLayer::~PhysicsLayer() {
    ParticleManager::getInstance()->releaseAllParticle();
}

void PhysicsLayer::update(float dt) {
    // dt is scaled by the time scale, so slow motion slows the physics too.
    if (world_) world_->step(dt);
}

void PhysicsLayer::onEnter() {
    Layer::onEnter();
    bindTouchHandlers();
    bindKeyHandlers();
    // Only starts the delay. The plane arrives after kPlaneDelay, when the walls and the level
    // runner created below exist; delayAddPlane asks that runner whether this is the guide level.
    addPlane();
    addEdgeBox();
    initEdge();
    NewAudio::getInstance()->playBgMusicForce(appassets::kBattleMusic.name());
    addChild(FlyDistance::create());
    NewDataMgr* store = NewDataMgr::getInstance();
    const int level = store->getCurLevel();
    runner_.reset(new EnemyPlaneController());
    // The second argument is true as long as the store does not have this level marked as
    // finished.
    runner_->startLevelWithConfigFile(level, !store->getLevelFinishState(level));
    DrawSpriteUtil::addBossAnimationWithLevel(level);
}

void PhysicsLayer::onExit() {
    // A battle left while paused (the debug menu can end it then) must not leave the next one
    // paused: the pause would be ignored there, and the frozen timers kept for ever.
    GameData::getInstance()->GameResume();
    // The level runner stops, and goes with the battle.
    runner_.reset();
    // Done after the runner is gone, so that it no longer works with units that are being cleared.
    PhysicsUnitManager::getInstance()->ClearUnits();
    GameData::getInstance()->resetGameData();
    Layer::onExit();
}

// Refusing a touch here also keeps its later moves and its end from this layer, so a drag begun
// during a pause does not carry on after it.
bool PhysicsLayer::onTouchBegan(Touch*, Event*) {
    return !GameData::getInstance()->isGamePaused();
}

void PhysicsLayer::onKeyReleased(KeyCode key, Event*) {
    GameData* data = GameData::getInstance();
    if (data->getisDisabledKey() || data->isGamePaused()) return;
    if (key == KeyCode::Back || key == KeyCode::Backspace) doPause();
}

// A request is dropped when a child with the pause widget's name is already there.
void PhysicsLayer::doPause() {
    if (getChildByName(kPauseWidgetName)) return;
    // The HUD is looked up when the delay ends and not held by the callback, so one that is gone
    // from UIController by then is simply skipped.
    runAction(callAfter(kPauseDelay, [] {
        if (GameMainLayer* hud = UIController::getInstance()->getMainUILayer()) hud->GamePause();
    }));
}

void PhysicsLayer::addPlane() {
    runAction(callAfter(kPlaneDelay, [this] { delayAddPlane(); }));
}

void PhysicsLayer::addPlaneWithProtect() {
    runAction(callAfter(kPlaneDelay, [this] { delayAddPlaneWithProtect(); }));
}

// The layer owns the plane as its child. A null result means that no plane was made and nothing
// was added, so both callers stop there.
MainPlane* PhysicsLayer::createMainPlane() {
    const int role = NewDataMgr::getInstance()->getOptionRoleId();
    MainPlane* plane = GameData::getInstance()->getPlaneFactory()->CreateMainPlane(role, true, true);
    if (!plane) return nullptr;
    plane->setNeedTrackParticle(true);
    addChild(plane);
    return plane;
}

void PhysicsLayer::delayAddPlane() {
    MainPlane* plane = createMainPlane();
    if (!plane) return;
    GameMainLayer* hud = UIController::getInstance()->getMainUILayer();
    // This plane gets a shield only if the HUD still counts one and GameData knows a main plane;
    // otherwise it flies without.
    if (!hud || !hud->shieldIsEnough() || !GameData::getInstance()->getMainPlane()) return;
    if (runner_ && runner_->isGuideLevel()) plane->setInvincibleAbsolutely(1);
    plane->AddProtect();
}

// Differs from delayAddPlane in two ways: the plane is set as the main plane here, and it gets its
// shield whatever the HUD's count says.
void PhysicsLayer::delayAddPlaneWithProtect() {
    MainPlane* plane = createMainPlane();
    if (!plane) return;
    GameData::getInstance()->setMainPlane(plane);
    plane->AddProtect();
}

// Each wall's inner face lies on a border of the screen, so the area around it is solid wall.
void PhysicsLayer::addEdgeBox() {
    const Size win = Director::getInstance()->getWinSize();
    const float half = kWallSize * 0.5f;
    // A wall is placed by its centre. At y -half it reaches from -kWallSize up to 0, so it touches
    // the screen's bottom edge without covering any of it; the other three follow the same sum.
    addWall(this, Vec2(win.width * 0.5f, -half), UnitId_WallBottom);
    addWall(this, Vec2(win.width * 0.5f, win.height + half), UnitId_WallTop);
    addWall(this, Vec2(-half, win.height * 0.5f), UnitId_WallLeft);
    addWall(this, Vec2(win.width + half, win.height * 0.5f), UnitId_WallRight);
}

void PhysicsLayer::initEdge() {
    const Size win = Director::getInstance()->getWinSize();
    // Doubled because the edge is centred: each side then lies kInnerEdgeMargin outside the
    // screen.
    const float margin = kInnerEdgeMargin * 2.f;
    addEdge(this, Size(win.width + margin, win.height + margin), UnitId_InnerEdge);
    // On a screen of 720 by 1280 this is 2880 by 3840, which leaves 1080 to the left and right and
    // 1280 above and below.
    addEdge(this, Size(win.width * 4.f, win.height * 3.f), UnitId_OuterEdge);
}

// t is the length in real seconds, split into 1 percent fading in, 50 percent dark and 40 percent
// fading out. With t 2 and a time scale of 0.5 the dark part is set to 2 * 0.5 * 0.5 = 0.5 s,
// which at half speed lasts 1 real second. The scale is read once, so changing it during the
// effect changes how long the rest takes.
void PhysicsLayer::ToBlack(float t) {
    // The durations are real seconds: the time scale of the moment is taken out of them.
    const float s = Director::getInstance()->getScheduler()->getTimeScale();
    const Size win = Director::getInstance()->getWinSize();
    LayerColor* black = LayerColor::create(Color4B(0, 0, 0, 255), win.width, win.height);
    black->setOpacity(0);
    addChild(black, kBlackZ);
    black->runAction(Sequence::create(FadeIn::create(t * 0.01f * s), DelayTime::create(t * 0.5f * s),
                                      FadeOut::create(t * 0.4f * s), RemoveSelf::create()));
}
