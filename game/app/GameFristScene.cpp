/*
 * Builds the animated splash picture and opens the main menu on the first finger lifted after the
 * logo has faded. onEnter registers the frame atlases before initInterface puts the pictures
 * together. The logo's action, or a plain timer when the logo is missing, ends by setting
 * couldTouch_, which onTouchEnded checks before it drops the listener and asks GameSceneMgr for
 * the next scene. A decoration that cannot be loaded is skipped and the rest is still built.
 */
#include "game/app/GameFristScene.h"

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/particles/ParticleCache.h"
#include "engine/render/FrameAnimation.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"
#include "game/app/AppAssets.h"
#include "game/app/GameSceneMgr.h"
#include "game/app/NewAudio.h"

using namespace engine;
using namespace appassets;

namespace {

const assets::Sheet* const kAtlases[] = {&kSplashMaoF1Sheet, &kSplashMaoF2Sheet, &kSplashNongmSheet,
                                         &kSplashXiongSheet};

struct AnimSpot {
    const assets::Frame* frames;
    Vec2 position;
};
// Positions are in the coordinates of the crew group, so these sprites bob along with it.
const AnimSpot kAnimSpots[] = {
    {&kSplashAnimMF, {326, 564}},
    {&kSplashAnim1Mf, {350, 532}},
    {&kSplashAnimX, {384, 442}},
    {&kSplashAnimNm, {460, 277}},
};
// Frames count from 1, so one loop lasts 15 x 0.1 s = 1.5 s.
constexpr int kAnimFrames = 15;
constexpr float kAnimDelay = 0.1f;

struct Emitter {
    std::string file;
    Vec2 position;
    float rotation;
    int z;
};
// An emitter at z 0 is drawn under the title frame and the crew, which are at z 1; one at z 2 is
// drawn over them.
const Emitter kEmitters[] = {
    {kSplashFire.name(), {666, 254}, -35.f, 0},   {kSplashFire.name(), {45, 230}, 35.f, 0},
    {kSplashEyeRight.name(), {400, 999}, 0.f, 0}, {kSplashEyeLeft.name(), {355, 999}, 0.f, 0},
    {kSplashSparks.at(1), {762, 284}, 0.f, 2},    {kSplashSparks.at(1), {734, 32}, 0.f, 2},
    {kSplashSparks.at(2), {138, -21}, 0.f, 2},    {kSplashSparks.at(3), {580, -33}, 0.f, 2},
    {kSplashSparks.at(4), {328, -31}, 0.f, 2},
};

// A picture at a position; null (the file reader has said why) when it is missing.
Sprite* addPicture(Node* parent, const std::string& file, const Vec2& position, int z) {
    Sprite* sprite = Sprite::create(file);
    if (!sprite) return nullptr;
    sprite->setPosition(position);
    parent->addChild(sprite, z);
    return sprite;
}

// The title drops in from five times its size.
void dropIn(Node* node) {
    // Set at once, so that the node does not show at normal size before the action starts. The
    // ease overshoots: the scale dips slightly below 1 before it settles.
    node->setScale(5.f);
    node->runAction(
        Sequence::create(EaseBackOut::create(ScaleTo::create(0.2f, 1.f)), DelayTime::create(0.8f)));
}

// Forever: turn to `degrees` over 2 s, back over 1 s.
void rock(Node* node, float degrees) {
    // Both angles are absolute, so repeating the pair does not make the node drift.
    node->runAction(
        RepeatForever::create(Sequence::create(RotateTo::create(2.f, degrees), RotateTo::create(1.f, 0.f))));
}

}  // namespace

Scene* GameFristScene::createScene() {
    Scene* scene = Scene::create();
    if (GameFristScene* layer = create()) scene->addChild(layer);
    return scene;
}

GameFristScene* GameFristScene::create() {
    return createAndInit<GameFristScene>();
}

void GameFristScene::onEnter() {
    Layer::onEnter();
    loadAtlases();
    initInterface();
    // Music and sound are switched on at every launch.
    NewAudio::getInstance()->setMusicState(true);
    // Both calls also write the stored settings, so an "off" chosen earlier does not survive the
    // splash. No music starts here unless a track is already remembered.
    NewAudio::getInstance()->setSoundEffState(true);
}

void GameFristScene::loadAtlases() {
    for (const assets::Sheet* atlas : kAtlases)
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile(atlas->name());
}

void GameFristScene::initInterface() {
    Sprite* background = Sprite::create(kSplashBackground.name());
    // Stands in for the picture's size when the background is missing, so the tips and the title
    // still get a place.
    Size size = Director::getInstance()->getWinSize();
    if (background) {
        background->setAnchorPoint(Vec2(0, 0));
        background->setPosition(Vec2(0, 0));
        addChild(background);
        size = background->getContentSize();
    }
    addLogo();
    // The cast gives both branches one type, since Sprite* and GameFristScene* do not convert to
    // each other.
    addTouchListener(background ? static_cast<Node*>(background) : this);

    if (Sprite* tips =
            addPicture(this, kSplashTapTips.name(), Vec2(size.width * 0.5f, size.height * 0.25f), 10)) {
        tips->runAction(RepeatForever::create(Sequence::create(FadeIn::create(0.5f), FadeOut::create(0.5f))));
    }
    addTitle(size);
    addCrew();
    addParticles();
}

void GameFristScene::addLogo() {
    auto ready = [this] { setCouldTouch(); };
    // At z 1000 the logo covers everything else here. Taps start to count after 1.5 + 0.3 = 1.8 s;
    // the faded logo stays in the layer, invisible.
    if (Sprite* logo = addPicture(this, kSplashStudioLogo.name(), Vec2(360, 640), 1000)) {
        logo->runAction(Sequence::create(DelayTime::create(kLogoShownSeconds),
                                         FadeOut::create(kLogoFadeSeconds), CallFunc::create(ready)));
    } else {
        // Without the logo the splash still becomes ready at the same moment.
        runAction(callAfter(kLogoShownSeconds + kLogoFadeSeconds, ready));
    }
}

void GameFristScene::addTouchListener(Node* priorityNode) {
    touchListener_ = EventListenerTouchOneByOne::create();
    touchListener_->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    touchListener_->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    touchListener_->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener_,
                                                                                          priorityNode);
}

void GameFristScene::addTitle(const Size& background) {
    // For example, a 720 x 1280 background gives (360, 1126.4), and the frame sits 17 higher.
    const Vec2 titleAt(background.width * 0.5f, background.height * 0.88f);
    Sprite* frame = addPicture(this, kSplashTitle.name(), titleAt + Vec2(0, 17), 1);
    if (frame) dropIn(frame);

    // The shining title: a glare sweeps across the title, clipped to the logo's shape.
    Sprite* stencil = Sprite::create(kSplashTitleStencil.name());
    // The plain title stays when only the stencil is missing. The frame is needed too, because its
    // size sets the length of the glare's sweep.
    if (!stencil || !frame) return;
    ClippingNode* shine = ClippingNode::create(stencil);
    // Stencil pixels with almost no alpha do not let the children through, so the clip follows the
    // drawn shape and not the picture's rectangle.
    shine->setAlphaThreshold(0.05f);
    shine->setContentSize(frame->getContentSize());
    shine->setPosition(titleAt);
    addChild(shine, 5);
    // Same action as the frame, so both reach scale 1 together. The title copy inside has the same
    // offset of 17 as the frame behind it.
    dropIn(shine);
    addPicture(shine, kSplashTitleStencil.name(), Vec2(0, 0), 1);
    addPicture(shine, kSplashTitle.name(), Vec2(0, 17), 4);
    const float width = frame->getContentSize().width;
    // The glare starts one title width to the left, waits 1.5 s, crosses to one width on the right
    // in 2 s and jumps back almost at once. With a width of 600 it runs from -600 to 600. The
    // first pass climbs from y -50 to 0; later passes stay level at 0.
    if (Sprite* glare = addPicture(shine, kSplashTitleGlare.name(), Vec2(-width, -50), 5)) {
        glare->runAction(RepeatForever::create(Sequence::create(DelayTime::create(1.5f),
                                                                MoveTo::create(2.f, Vec2(width, 0)),
                                                                MoveTo::create(0.01f, Vec2(-width, 0)))));
    }
}

void GameFristScene::addCrew() {
    Node* group = Node::create();
    addChild(group, 1);
    // Moves the whole group, so the crew, its side pieces and the frame animations stay together.
    // One cycle takes 1.2 + 1.5 = 2.7 s.
    group->runAction(RepeatForever::create(
        Sequence::create(MoveTo::create(1.2f, Vec2(0, -8)), MoveTo::create(1.5f, Vec2(0, 0)))));
    addPicture(group, kSplashCrew.name(), Vec2(360, 640), 2);
    if (Sprite* left = addPicture(group, kSplashCrewLeft.name(), Vec2(474, 207), 0)) {
        // The anchor is the point that sits at the given position and the pivot for rock. Moving
        // it shifts the picture as well as the centre of the turn. The right piece mirrors it with
        // 0.8 and the opposite angle.
        left->setAnchorPoint(Vec2(0.2f, 0.1f));
        rock(left, 4.f);
    }
    if (Sprite* right = addPicture(group, kSplashCrewRight.name(), Vec2(192, 183), 0)) {
        right->setAnchorPoint(Vec2(0.8f, 0.1f));
        rock(right, -4.f);
    }
    for (const AnimSpot& spot : kAnimSpots)
        addAnimNode(spot.frames->prefix(), kAnimFrames, kAnimDelay, spot.position, group);
}

void GameFristScene::addAnimNode(const std::string& name, int frameCount, float delay, const Vec2& position,
                                 Node* parent) {
    Animation* animation =
        createFrameAnimation(name + "%d.png", 1, frameCount, delay, Animation::kLoopForever);
    // The holder picture gives the sprite something to show before the first frame, and stays as a
    // still picture when there is no animation.
    Sprite* sprite = Sprite::create(kSplashAnimHolder.name());
    if (!sprite) return;
    sprite->setPosition(position);
    parent->addChild(sprite, 50);
    if (animation) sprite->runAction(Animate::create(animation));
}

void GameFristScene::addParticles() {
    for (const Emitter& emitter : kEmitters) {
        ParticleSystem* particles = ParticleCache::getInstance()->create(emitter.file);
        // A missing effect costs only its own entry; the emitters after it are still made.
        if (!particles) continue;
        particles->setPosition(emitter.position);
        particles->setRotation(emitter.rotation);
        addChild(particles, emitter.z);
    }
}

// Claims the touch: a one-by-one listener gets the moved and ended calls only for touches it
// claimed here.
bool GameFristScene::onTouchBegan(Touch*, Event*) {
    return true;
}

void GameFristScene::onTouchMoved(Touch*, Event*) {}

void GameFristScene::onTouchEnded(Touch*, Event*) {
    // Checked when the finger lifts, so a touch that began under the logo counts if it ends after
    // the fade.
    if (!couldTouch_) return;
    // Removed before switching, so that a second tap finds nobody listening.
    Director::getInstance()->getEventDispatcher()->removeEventListener(touchListener_);
    // Cleared because the removed listener may no longer exist.
    touchListener_ = nullptr;
    GameSceneMgr::getInstance()->changeScene(GameSceneType_Role);
}
