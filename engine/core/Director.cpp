#include "engine/core/Director.h"

#include "engine/actions/ActionManager.h"
#include "engine/base/Ref.h"
#include "engine/core/Scheduler.h"
#include "engine/core/View.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {
Director* g_director = nullptr;
}

Director* Director::getInstance() {
    if (!g_director) {
        static Director director;
        g_director = &director;
    }
    return g_director;
}

Director* Director::peekInstance() {
    return g_director;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actionManager_(std::make_unique<ActionManager>()),
      eventDispatcher_(std::make_unique<EventDispatcher>()) {
    // Made first so that it is destroyed last: the director still drains it on its way out at
    // exit, and a label drawn for the first time in the last frame has just autoreleased a
    // texture.
    AutoreleasePool::getInstance();
    scheduleActionManager();
}

Director::~Director() {
    reset();
    view_.reset();
    g_director = nullptr;
}

void Director::setView(View* view) {
    view_ = view;
}

Size Director::getWinSize() const {
    return view_ ? view_->getDesignResolutionSize() : Size(720, 1280);
}
Size Director::getVisibleSize() const {
    return view_ ? view_->getVisibleSize() : getWinSize();
}
Vec2 Director::getVisibleOrigin() const {
    return view_ ? view_->getVisibleOrigin() : Vec2();
}

void Director::runWithScene(Scene* scene) {
    replaceScene(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    nextScene_ = scene;
}

void Director::endRunningScene() {
    if (!runningScene_) return;
    const RefPtr<Scene> old = std::move(runningScene_);
    old->onExitTransitionDidStart();
    old->onExit();
    old->cleanup();
}

void Director::scheduleActionManager() {
    // The action manager steps before every other update, like engine work should.
    scheduler_->scheduleUpdate(actionManager_.get(), kPrioritySystem, false);
}

void Director::setNextScene() {
    RefPtr<Scene> next = std::move(nextScene_);
    eventDispatcher_->cancelAllTouches();
    endRunningScene();
    runningScene_ = std::move(next);
    runningScene_->onEnter();
    runningScene_->onEnterTransitionDidFinish();
}

void Director::mainLoop(float realDt) {
    deltaTime_ = fixedStep_ ? static_cast<float>(animationInterval_) : realDt;
    if (nextScene_) setNextScene();
    if (!paused_) scheduler_->update(deltaTime_);
    if (renderer_ && runningScene_) drawScene(*renderer_);
    AutoreleasePool::getInstance()->drain();
    ++totalFrames_;
}

void Director::drawScene(Renderer& renderer) {
    renderer.beginFrame(clearColor_);
    if (runningScene_) runningScene_->visit(renderer, AffineTransform::identity(), false);
    renderer.endFrame();
}

void Director::reset() {
    nextScene_.reset();
    endRunningScene();
    eventDispatcher_->cancelAllTouches();
    // Whatever outlived the scene (timers of other objects, fixed-priority listeners, actions
    // of nodes kept elsewhere) goes too; only the action manager's own step stays.
    scheduler_->unscheduleAll();
    scheduleActionManager();
    actionManager_->removeAllActions();
    eventDispatcher_->removeAllEventListeners();
    eventDispatcher_->setInputObserver(nullptr);
    AutoreleasePool::getInstance()->drain();
    scheduler_->setTimeScale(1.f);
    endRequested_ = false;
    paused_ = false;
}

}  // namespace engine
