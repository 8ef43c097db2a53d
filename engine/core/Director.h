#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class Renderer;
class Scene;
class Scheduler;
class View;

// Runs the frame loop: scene swaps, the scheduler (which steps the action manager), drawing and
// the autorelease pool.
class Director {
public:
    static Director* getInstance();
    // The director if it exists, without creating it (for destructors at exit).
    static Director* peekInstance();

    Scheduler* getScheduler() const { return scheduler_.get(); }
    ActionManager* getActionManager() const { return actionManager_.get(); }
    EventDispatcher* getEventDispatcher() const { return eventDispatcher_.get(); }

    void setView(View* view);
    View* getView() const { return view_.get(); }
    // Null renderer: frames are simulated but not drawn.
    void setRenderer(Renderer* renderer) { renderer_ = renderer; }
    Renderer* getRenderer() const { return renderer_; }

    // The first scene, or a replacement: the swap happens at the start of the next frame.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return runningScene_.get(); }
    Scene* getNextScene() const { return nextScene_.get(); }

    // Asks the runner to stop after this frame.
    void end() { endRequested_ = true; }
    bool isEndRequested() const { return endRequested_; }

    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double getAnimationInterval() const { return animationInterval_; }
    void startAnimation() { animating_ = true; }
    void stopAnimation() { animating_ = false; }
    bool isAnimating() const { return animating_; }
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }
    void setDisplayStats(bool show) { displayStats_ = show; }
    bool isDisplayStats() const { return displayStats_; }
    // Every frame lasts exactly the animation interval, whatever the clock says.
    void setFixedStep(bool fixed) { fixedStep_ = fixed; }
    bool isFixedStep() const { return fixedStep_; }

    // The design size (720 x 1280 until a view says otherwise).
    Size getWinSize() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;

    void setClearColor(const Color4B& color) { clearColor_ = color; }

    // One frame: swap in the next scene, update the scheduler by the frame time (scaled by its
    // time scale), draw with the renderer if there is one, drain the autorelease pool.
    void mainLoop(float realDt);
    // Draws the running scene with any renderer (screenshots).
    void drawScene(Renderer& renderer);
    float getDeltaTime() const { return deltaTime_; }
    std::uint64_t getTotalFrames() const { return totalFrames_; }

    // Ends the running scene and clears every timer, action and listener and the input observer
    // (tests, shutdown).
    // The time scale goes back to 1.
    void reset();

    ~Director();

private:
    Director();
    void setNextScene();
    void endRunningScene();
    void scheduleActionManager();

    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<EventDispatcher> eventDispatcher_;
    RefPtr<View> view_;
    Renderer* renderer_ = nullptr;
    RefPtr<Scene> runningScene_;
    RefPtr<Scene> nextScene_;
    double animationInterval_ = 1.0 / 60.0;
    float deltaTime_ = 0.f;
    std::uint64_t totalFrames_ = 0;
    Color4B clearColor_{0, 0, 0, 255};
    bool animating_ = true;
    bool paused_ = false;
    bool displayStats_ = false;
    bool fixedStep_ = false;
    bool endRequested_ = false;
};

}  // namespace engine
