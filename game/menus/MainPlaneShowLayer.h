#pragma once

#include "engine/scene/Layer.h"

// The main menu's demo of the selected role: its player plane firing in a frame on the screen.
// The plane's guns fire into this layer, and a screen edge just outside the frame removes their
// bullets there.
class MainPlaneShowLayer : public engine::Layer {
public:
    static constexpr const char* kName = "MainPlaneShowLayer";
    static constexpr const char* kPlaneName = "mainPlane";
    static constexpr int kPlaneZ = 1000;
    // How much larger than the frame the edge is, each way.
    static constexpr float kEdgeMargin = 40.f;
    // Where the plane stands, as shares of the window, before the offset.
    static constexpr float kPlaneShareX = 0.5f;
    static constexpr float kPlaneShareY = 0.4f;

    static MainPlaneShowLayer* create() { return engine::createAndInit<MainPlaneShowLayer>(); }

    void setFrameSize(const engine::Size& size) { frameSize_ = size; }
    const engine::Size& getFrameSize() const { return frameSize_; }
    void setPosOffset(const engine::Vec2& offset) { posOffset_ = offset; }
    const engine::Vec2& getPosOffset() const { return posOffset_; }

    // The role's plane in place of the one shown, without its fly-in and its firing sound.
    void ShowMainPlane(int role);

    void onEnter() override;

private:
    engine::Size frameSize_;
    engine::Vec2 posOffset_;
};
