/*
 * Loads what the chosen role and card need for a battle, then switches to it. initFile fills
 * sheets_ and animations_; LoadResources requests the sheets, and the completion of the last one
 * starts the animations. count_ runs on through both phases and drives the bar. When it reaches
 * total(), a delayed call leads to HideDraw, which waits for the sound worker and changes the
 * scene.
 */
#include "game/app/LoadingLayer.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/WeakRef.h"
#include "engine/core/Director.h"
#include "engine/particles/ParticleCache.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "game/app/AppAssets.h"
#include "game/app/GameSceneMgr.h"
#include "game/app/NewAudio.h"
#include "game/app/StatisticsHelp.h"
#include "game/effects/EffectAssets.h"
#include "game/persistence/NewDataMgr.h"

using namespace engine;
using namespace appassets;

namespace {

constexpr int kTypeOneCard = 1, kTypeTwoCard = 2, kTypeThreeCard = 3;
// The portrait beside the bar is always the third role's.
constexpr int kShownRole = 3;

// Adds nothing and returns null when the picture is missing, so callers that use the result must
// check it.
Sprite* addPicture(Node* parent, const std::string& file, const Vec2& position, float scale = 1.f) {
    Sprite* sprite = Sprite::create(file);
    if (!sprite) return nullptr;
    sprite->setPosition(position);
    sprite->setScale(scale);
    parent->addChild(sprite);
    return sprite;
}

}  // namespace

Scene* LoadingLayer::createScene() {
    Scene* scene = Scene::create();
    if (LoadingLayer* layer = create()) scene->addChild(layer);
    return scene;
}

LoadingLayer* LoadingLayer::create() {
    return createAndInit<LoadingLayer>();
}

LoadingLayer::~LoadingLayer() {
    // A layer thrown away before its switch still never leaves its worker running.
    joinWorker();
}

bool LoadingLayer::init() {
    if (!Layer::init()) return false;
    count_ = 0;
    return true;
}

void LoadingLayer::onEnter() {
    Layer::onEnter();
    // The order matters. Clearing comes before the decoration, whose pictures would otherwise be
    // dropped from the cache again. The bar and both lists must exist before LoadResources,
    // because its completions read them.
    clearCaches();
    addDecoration();
    initProgress();
    initFile();
    LoadResources();
    // Made here, so that the worker only ever finds it.
    NewAudio::getInstance();
    worker_ = std::thread([this] { loadMusic(); });
}

void LoadingLayer::clearCaches() {
    // Frames refer to textures, so they go first and do not keep the textures alive.
    SpriteFrameCache::getInstance()->removeSpriteFrames();
    TextureCache::getInstance()->removeAllTextures();
}

void LoadingLayer::addDecoration() {
    const Size win = Director::getInstance()->getWinSize();
    // The halo is added first and so lies behind the portrait, 5 left of and below its centre. In
    // a 720 x 1280 window they are at (475, 763) and (480, 768).
    addPicture(this, kLoadingRoleHalo.name(), Vec2(win.width * 0.5f - 5.f + 120.f, win.height * 0.6f - 5.f),
               2.3f);
    addPicture(this, effectassets::kRolePicture.at(kShownRole),
               Vec2(win.width * 0.5f + 120.f, win.height * 0.6f), 0.8f);
}

void LoadingLayer::initProgress() {
    const Size win = Director::getInstance()->getWinSize();
    addPicture(this, kLoadingCaption.name(), Vec2(win.width * 0.5f, win.height * 0.25f));
    Sprite* background =
        addPicture(this, kLoadingBarBackground.name(), Vec2(win.width * 0.5f, win.height * 0.3f));
    // Without the background there is neither bar nor cursor. Loading goes on, since
    // refreshProgress checks both pointers.
    if (!background) return;
    const Size frame = background->getContentSize();
    if (Sprite* fill = Sprite::create(kLoadingBar.name())) {
        progressBar_ = ProgressTimer::create(fill);
        progressBar_->setType(ProgressTimer::Type::Bar);
        // A midpoint at the left edge and a change rate in x alone make the bar grow from left to
        // right at full height.
        progressBar_->setMidpoint(Vec2(0.f, 0.5f));
        progressBar_->setBarChangeRate(Vec2(1.f, 0.f));
        progressBar_->setPercentage(0.f);
        progressBar_->setPosition(Vec2(frame.width * 0.5f, frame.height * 0.5f));
        background->addChild(progressBar_);
    }
    // Also flattens the bar and the cursor, which are children; their positions still use the
    // unscaled size.
    background->setScaleY(0.9f);
    cursor_ = addPicture(background, kLoadingCursor.name(), Vec2(20.f, frame.height * 0.45f));
    if (!cursor_) return;
    if (ParticleSystem* sparks = ParticleCache::getInstance()->create(kLoadingCursorSparks.name())) {
        sparks->setPosition(Vec2(9.f, 15.f));
        cursor_->addChild(sparks);
    }
}

void LoadingLayer::initFile() {
    NewDataMgr* store = NewDataMgr::getInstance();
    const int role = store->getOptionRoleId();
    const std::string roleKey = StatisticsHelp::getRoleKey(role);
    if (!roleKey.empty()) StatisticsHelp::onEvent(roleKey);
    const int typeThree = store->getOptionCardId(kTypeThreeCard);
    StatisticsHelp::setCards(store->getOptionCardId(kTypeOneCard), store->getOptionCardId(kTypeTwoCard),
                             typeThree);

    const LoadingList list = loadinglist::battleResources(role, typeThree);
    // The fields of ResStruct change meaning here: a sheet has its frame list first, an animation
    // its picture first.
    for (const ResStruct& sheet : list.sheets) addFrameRes(sheet.first, sheet.second);
    for (const ResStruct& armature : list.animations)
        addArmatureRes(armature.first, armature.second, armature.third);
}

void LoadingLayer::addFrameRes(const std::string& plist, const std::string& png) {
    sheets_.push_back({plist, png, ""});
}

void LoadingLayer::addArmatureRes(const std::string& png, const std::string& plist,
                                  const std::string& exportJson) {
    animations_.push_back({png, plist, exportJson});
}

// Runs on worker_ and reads no member of the layer, so it shares none of the loading state with
// the callbacks.
void LoadingLayer::loadMusic() {
    NewAudio::getInstance()->preloadAllFile();
}

void LoadingLayer::LoadResources() {
    // With no sheets no completion would arrive to start the animations, so they are started
    // directly.
    if (sheets_.empty()) {
        loadArmatures();
        return;
    }
    // A request may finish after the layer is gone; the weak reference then turns its callback
    // into nothing.
    WeakRef<LoadingLayer> self(this);
    for (const ResStruct& sheet : sheets_) {
        TextureCache::getInstance()->addImageAsync(sheet.second, [self](Texture2D* texture) {
            if (LoadingLayer* layer = self.get()) layer->LoadResCallback(texture);
        });
    }
}

void LoadingLayer::LoadResCallback(Texture2D* texture) {
    // Keeps a surplus completion from reading past the end of sheets_ or adding to the count of
    // the animations.
    if (count_ >= static_cast<int>(sheets_.size())) return;
    // Completions arrive in the order they were asked for: this one is the sheet at `count`.
    // A picture that failed leaves its sheet unregistered, so that a later use can try again.
    if (texture) SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheets_[count_].first, texture);
    // A failed picture counts as well, otherwise the animations would never start.
    ++count_;
    refreshProgress();
    if (count_ == static_cast<int>(sheets_.size())) loadArmatures();
}

void LoadingLayer::loadArmatures() {
    // With nothing to wait for, the battle starts without the delay.
    if (animations_.empty()) {
        HideDraw();
        return;
    }
    WeakRef<LoadingLayer> self(this);
    auto completed = [self](float percent) {
        if (LoadingLayer* layer = self.get()) layer->LoadArmatureCallback(percent);
    };
    ArmatureDataManager* armatures = ArmatureDataManager::getInstance();
    for (const ResStruct& armature : animations_) {
        // An entry without a picture is loaded from its description file alone.
        if (armature.first.empty()) {
            armatures->addArmatureFileInfoAsync(armature.third, completed);
        } else {
            armatures->addArmatureFileInfoAsync(armature.first, armature.second, armature.third, completed);
        }
    }
}

// Counts one animation per call and ignores the percentage. With 15 sheets and 10 animations,
// count_ goes on from 15, and the call that makes it 25 schedules the switch. The test for
// equality keeps a further call from scheduling it twice.
void LoadingLayer::LoadArmatureCallback(float) {
    ++count_;
    refreshProgress();
    if (count_ == total()) runAction(callAfter(kSwitchDelay, [this] { delayDrawScene(); }));
}

void LoadingLayer::refreshProgress() {
    // For example, 5 of 20 gives 0.25 and a bar at 25 percent. An empty list counts as finished,
    // which avoids dividing by zero.
    const float done = total() > 0 ? static_cast<float>(count_) / static_cast<float>(total()) : 1.f;
    if (!progressBar_) return;
    progressBar_->setPercentage(done * 100.f);
    if (!cursor_) return;
    const float width = progressBar_->getContentSize().width;
    // On a bar 400 wide the cursor stops at 0.95 x 400 = 380 while the fill goes on to the end.
    cursor_->setPositionX(std::min(done, kCursorStop) * width);
}

void LoadingLayer::delayDrawScene() {
    HideDraw();
}

void LoadingLayer::HideDraw() {
    if (switching_) return;
    switching_ = true;
    // Blocks until the sounds are preloaded, so the worker is finished before the effect plays and
    // this layer is replaced.
    joinWorker();
    NewDataMgr::getInstance()->setGuideNewUser(false);
    NewAudio::getInstance()->playEffect(kButtonStartSound.name());
    GameSceneMgr::getInstance()->changeScene(GameSceneType_Battle);
}

void LoadingLayer::joinWorker() {
    // A thread not yet started or already joined is not joinable, so HideDraw and the destructor
    // can both call this. Destroying a std::thread that is still joinable would end the program.
    if (worker_.joinable()) worker_.join();
}
