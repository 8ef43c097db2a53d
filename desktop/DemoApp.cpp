/*
 * Runs one engine demo, picked by name from a table, as the whole application. At launch it
 * prepares the view, creates the chosen scene and hands it to the Director; going to the
 * background and coming back stop and restart the Director's animation.
 */
#include "DemoApp.h"

#include "demo/CoreDemo.h"
#include "demo/MediaDemo.h"
#include "demo/PhysicsDemo.h"
#include "engine/core/Director.h"
#include "engine/core/View.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {
struct Demo {
    const char* name;
    Scene* (*create)();
};
// The first row doubles as the fallback for names that are not found, so the table must not be
// empty.
constexpr Demo kDemos[] = {
    {"core", createCoreDemoScene},
    {"media", createMediaDemoScene},
    {"physics", createPhysicsDemoScene},
};

const Demo* findDemo(const std::string& name) {
    for (const Demo& demo : kDemos)
        if (name == demo.name) return &demo;
    return nullptr;
}
}  // namespace

bool DemoApp::isKnownDemo(const std::string& name) {
    return findDemo(name) != nullptr;
}

bool DemoApp::applicationDidFinishLaunching() {
    Director* director = Director::getInstance();
    // A view that already exists is kept; only its design resolution is set.
    if (!director->getView()) director->setView(View::create("Zuna demo", Size(720, 1280)));
    director->getView()->setDesignResolutionSize(720, 1280, ResolutionPolicy::ExactFit);
    director->setAnimationInterval(1.0 / 60.0);
    // An unknown name (main refuses those) shows the core demo.
    const Demo* demo = findDemo(demo_);
    Scene* scene = (demo ? demo : &kDemos[0])->create();
    // Without a scene the launch fails before the Director is given anything to run.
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
