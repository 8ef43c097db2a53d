/*
 * Shows a still screen with a fixed title and the message it was given, using the game's own
 * design size and view title. It loads no game images, drawing just a plain colour and two system
 * font labels.
 */
#include "MissingDataApp.h"

#include "engine/core/Director.h"
#include "engine/core/View.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "game/app/AppDelegate.h"

using namespace engine;

namespace {
// Space kept free on each side of the message, in design points.
constexpr float kMargin = 60.f;
}  // namespace

bool MissingDataApp::applicationDidFinishLaunching() {
    Director* director = Director::getInstance();
    const Size design(AppDelegate::kDesignWidth, AppDelegate::kDesignHeight);
    if (!director->getView()) director->setView(View::create(AppDelegate::kViewTitle, design));
    director->getView()->setDesignResolutionSize(design.width, design.height, ResolutionPolicy::ExactFit);
    director->setAnimationInterval(1.0 / 60.0);

    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(Color4B(24, 28, 40, 255)));
    Label* title = Label::createWithSystemFont("Zuna cannot start", "Arial", 52);
    title->setTextColor(Color4B(255, 210, 90, 255));
    title->setPosition(Vec2(design.width / 2, design.height * 0.62f));
    scene->addChild(title);
    Label* text = Label::createWithSystemFont(message_, "Arial", 30);
    text->setMaxLineWidth(design.width - 2 * kMargin);
    text->setHorizontalAlignment(TextHAlignment::Center);
    // Anchored at its top edge, so a message that wraps onto more lines grows downwards, away from
    // the title 70 points above.
    text->setAnchorPoint(Vec2(0.5f, 1.f));
    text->setPosition(Vec2(design.width / 2, design.height * 0.62f - 70.f));
    scene->addChild(text);
    director->runWithScene(scene);
    return true;
}
