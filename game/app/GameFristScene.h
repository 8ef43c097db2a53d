#pragma once

// Names kept from the game's own vocabulary (Frist): see docs/glossary.md.

#include <string>

#include "engine/events/EventListener.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

// The splash: the studio logo fades out over the title picture, and the first tap after that
// opens the main menu. It waits for that tap as long as it takes.
class GameFristScene : public engine::Layer {
public:
    // Taps are ignored until the logo has faded: 1.5 s shown, 0.3 s fading.
    static constexpr float kLogoShownSeconds = 1.5f;
    static constexpr float kLogoFadeSeconds = 0.3f;

    static engine::Scene* createScene();
    static GameFristScene* create();

    void onEnter() override;
    void initInterface();
    // A looping animation of the frames name1.png .. name<frameCount>.png on a sprite at z 50.
    void addAnimNode(const std::string& name, int frameCount, float delay, const engine::Vec2& position,
                     engine::Node* parent);
    void setCouldTouch() { couldTouch_ = true; }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

private:
    void loadAtlases();
    void addLogo();
    void addTouchListener(engine::Node* priorityNode);
    void addTitle(const engine::Size& background);
    void addCrew();
    void addParticles();

    engine::EventListenerTouchOneByOne* touchListener_ = nullptr;
    bool couldTouch_ = false;
};
