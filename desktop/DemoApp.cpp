#include "DemoApp.h"

#include "demo/CoreDemo.h"
#include "demo/MediaDemo.h"
#include "demo/PhysicsDemo.h"
#include "engine/core/Director.h"
#include "engine/core/View.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {
Scene* createDemo(const std::string& name) {
    if (name == "media") return createMediaDemoScene();
    if (name == "physics") return createPhysicsDemoScene();
    return createCoreDemoScene();
}
}  // namespace

bool DemoApp::isKnownDemo(const std::string& name) {
    return name == "core" || name == "media" || name == "physics";
}

bool DemoApp::applicationDidFinishLaunching() {
    Director* director = Director::getInstance();
    if (!director->getView()) director->setView(View::create("Zuna demo", Size(720, 1280)));
    director->getView()->setDesignResolutionSize(720, 1280, ResolutionPolicy::ExactFit);
    director->setAnimationInterval(1.0 / 60.0);
    Scene* scene = createDemo(demo_);
    if (!scene) return false;
    director->runWithScene(scene);
    return true;
}

void DemoApp::applicationDidEnterBackground() {
    Director::getInstance()->stopAnimation();
}
void DemoApp::applicationWillEnterForeground() {
    Director::getInstance()->startAnimation();
}
