#pragma once

#include <thread>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "game/app/LoadingList.h"

namespace engine {
class ProgressTimer;
class Sprite;
class Texture2D;
}  // namespace engine

// The way into every battle: it empties the picture caches, loads the battle's sheets and then
// its skeletal animations one after another behind a progress bar, preloads the sound effects on
// a worker, and switches to the battle a second after the last animation.
class LoadingLayer : public engine::Layer {
public:
    // The cursor rides the bar's leading edge, but stops short of its end.
    static constexpr float kCursorStop = 0.95f;
    static constexpr float kSwitchDelay = 1.f;

    static engine::Scene* createScene();
    static LoadingLayer* create();
    ~LoadingLayer() override;

    bool init() override;
    void onEnter() override;

    void addFrameRes(const std::string& plist, const std::string& png);
    void addArmatureRes(const std::string& png, const std::string& plist, const std::string& exportJson);
    void loadMusic();

    void LoadResCallback(engine::Texture2D* texture);
    void LoadArmatureCallback(float percent);
    void refreshProgress();
    void delayDrawScene();
    // Waits for the sounds, clears the new-user guide, and starts the battle; once.
    void HideDraw();

    int getCount() const { return count_; }
    const std::vector<ResStruct>& getSheets() const { return sheets_; }
    const std::vector<ResStruct>& getAnimations() const { return animations_; }
    engine::ProgressTimer* getProgressBar() const { return progressBar_; }
    engine::Sprite* getCursor() const { return cursor_; }

private:
    void clearCaches();
    void addDecoration();
    void initProgress();
    void initFile();
    void LoadResources();
    void loadArmatures();
    void joinWorker();
    int total() const { return static_cast<int>(sheets_.size() + animations_.size()); }

    std::thread worker_;
    int count_ = 0;
    std::vector<ResStruct> sheets_;
    std::vector<ResStruct> animations_;
    engine::ProgressTimer* progressBar_ = nullptr;
    engine::Sprite* cursor_ = nullptr;
    bool switching_ = false;
};
