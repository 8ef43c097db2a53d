/*
 * Builds a scene from a widget layout and an animated armature and joins them with callbacks.
 * Pictures are drawn first, then the layout is loaded, and the bird is created under the layout's
 * root before the widgets are wired, because the shoot button needs it. Widgets are looked up by
 * name, and those not found are skipped. Frame events travel from the bird to a shared EventLog,
 * and some also start a particle burst or another movement.
 */
#include "MediaDemo.h"

#include <deque>
#include <memory>
#include <string>

#include "DemoPictures.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/particles/ParticleCache.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/NodeSearch.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"

using namespace engine;

namespace {

const char* kLayout = "demo/MediaDemo.csb";
const char* kArmature = "demo/demo_bird.ExportJson";
const char* kBurst = "demo/demo_burst.plist";

// The pictures the demo files name.
void drawPictures() {
    const Color4B gold(255, 214, 120, 255), dark(20, 24, 50, 255);
    demoFrame(
        demoBox("demo/panel.png", 64, 64, 16, Color4B(48, 58, 120, 235), Color4B(150, 170, 255, 255), 3));
    demoFrame(demoBox("demo/row.png", 48, 48, 12, Color4B(70, 84, 160, 255), Color4B(170, 190, 255, 255), 2));
    demoFrame(demoBox("demo/button.png", 190, 72, 22, Color4B(220, 110, 40, 255), gold, 4));
    demoFrame(demoBox("demo/button_pressed.png", 190, 72, 22, Color4B(150, 60, 20, 255), gold, 4));
    demoFrame(demoBox("demo/button_off.png", 190, 72, 22, Color4B(90, 90, 90, 255),
                      Color4B(140, 140, 140, 255), 4));
    demoFrame(demoBox("demo/box.png", 56, 56, 10, Color4B(30, 36, 70, 255), gold, 4));
    demoFrame(demoBox("demo/tick.png", 30, 30, 8, Color4B(120, 255, 140, 255), Color4B(40, 160, 60, 255), 3));
    demoFrame(demoBox("demo/bar_bg.png", 600, 34, 16, dark, Color4B(110, 120, 180, 255), 3));
    demoFrame(
        demoBox("demo/bar.png", 600, 34, 16, Color4B(90, 220, 255, 255), Color4B(200, 245, 255, 255), 3));
    demoDigits("demo/digits.png", 28, 40, gold, Color4B(120, 40, 0, 255));
    demoFrame(demoOrb("demo/orb_red.png", 110, Color3B(255, 80, 80)));
    demoFrame(demoOrb("demo/orb_green.png", 110, Color3B(80, 255, 120)));
    demoFrame(demoOrb("demo/orb_blue.png", 110, Color3B(120, 140, 255)));
    demoOrb("demo/spark.png", 32, Color3B(255, 160, 60));
    demoFrame(demoEllipse("demo/bird_body.png", 70, 140, Color3B(90, 170, 240)));
    demoFrame(demoEllipse("demo/bird_wing.png", 150, 46, Color3B(70, 130, 210)));
    demoFrame(demoEllipse("demo/bird_head.png", 54, 54, Color3B(250, 200, 80)));
    demoFrame(demoEllipse("demo/bird_tail.png", 40, 70, Color3B(60, 110, 190)));
    // The sizes run 42, 50, 34, 42 and the green channel 120, 150, 180, 210, so the frames differ
    // in both size and colour. A fifth or sixth flame would still fit the byte (240 and 270 do not
    // both: 255 is the limit).
    for (int i = 1; i <= 4; ++i)
        demoFrame(demoOrb("demo/flame_" + std::to_string(i) + ".png", 34 + 8 * (i % 3),
                          Color3B(255, 90 + 30 * i, 20)));
}

// The last few armature events, shown in the layout's event text.
class EventLog {
public:
    // The label is not owned and must outlive the last event that arrives. Null is allowed: lines
    // then go to the log output only.
    explicit EventLog(ui::Text* text) : text_(text) {}
    void add(const std::string& line) {
        log("media demo: armature event %s", line.c_str());
        lines_.push_back(line);
        // Trimmed before the null check, so the queue stays at four lines even without a label.
        if (lines_.size() > 4) lines_.pop_front();
        if (!text_) return;
        std::string all = "armature events:";
        for (const std::string& l : lines_) all += "\n  " + l;
        text_->setString(all);
    }

private:
    ui::Text* text_;
    std::deque<std::string> lines_;
};

void wireWidgets(Node* root, Armature* bird) {
    auto* gold = ui::findNodeByName<ui::TextAtlas>(root, "AtlasLabelGold");
    if (auto* shoot = ui::findNodeByName<ui::Button>(root, "ButtonShoot")) {
        // The count lives inside the callback, hence mutable, and grows even without a bird or a
        // counter label: three clicks make 30. Movement 1 is left for movement 0 by the "end"
        // event handled in makeBird.
        shoot->addClickEventListener([bird, gold, coins = 0](ui::Widget*) mutable {
            if (bird) bird->getAnimation()->playWithIndex(1);
            coins += 10;
            if (gold) gold->setString(std::to_string(coins));
        });
    }
    auto* pages = ui::findNodeByName<ui::PageView>(root, "PageViewDemo");
    auto* pageText = ui::findNodeByName<ui::Text>(root, "TextPage");
    if (pages) {
        // Page indices start at 0, so index 0 of three pages reads "page 1 of 3".
        pages->addPageEventListener([pageText](ui::PageView* p, ui::PageView::EventType) {
            if (pageText)
                pageText->setString("page " + std::to_string(p->getCurrentPageIndex() + 1) + " of " +
                                    std::to_string(p->getPageCount()));
        });
    }
    if (auto* next = ui::findNodeByName<ui::Button>(root, "ButtonNext")) {
        // The remainder wraps the last page to the first: with three pages, index 2 leads to 0.
        // The max keeps an empty page view from dividing by zero.
        next->addClickEventListener([pages](ui::Widget*) {
            if (pages)
                pages->scrollToPage((pages->getCurrentPageIndex() + 1) % std::max(1, pages->getPageCount()));
        });
    }
    if (auto* slow = ui::findNodeByName<ui::CheckBox>(root, "CheckBoxSlow")) {
        slow->addEventListener([](ui::CheckBox* box, ui::CheckBox::EventType) {
            // The scale is set on the Director's scheduler, not on this scene, so it reaches
            // beyond the layout's own widgets.
            Director::getInstance()->getScheduler()->setTimeScale(box->isSelected() ? 0.3f : 1.f);
        });
    }
    if (auto* bar = ui::findNodeByName<ui::LoadingBar>(root, "LoadingBarCharge")) {
        bar->schedule(
            [bar](float dt) {
                // At 40 percent a second the bar fills in 2.5 seconds. The test looks at the old
                // value, so the full bar stays for one call before it restarts at 0.
                bar->setPercent(bar->getPercent() >= 100.f ? 0.f : bar->getPercent() + 40.f * dt);
            },
            "charge");
    }
}

// Returns null when the armature cannot be created; wireWidgets accepts that. The bird belongs to
// root's children, and the caller only borrows the pointer.
Armature* makeBird(Node* root, std::shared_ptr<EventLog> events) {
    // The file has to be registered before create can find the armature by name.
    ArmatureDataManager::getInstance()->addArmatureFileInfo(kArmature);
    Armature* bird = Armature::create("demo_bird");
    if (!bird) return nullptr;
    bird->setPosition(230, 290);
    bird->setScale(1.1f);
    root->addChild(bird, 5);
    // Set before the first playWithIndex, so that no early event is missed. The callback shares
    // ownership of the log, which therefore lives as long as the callback does.
    bird->getAnimation()->setFrameEventCallback(
        [root, events](Armature* a, const std::string& event, int frame) {
            events->add(event + " at frame " + std::to_string(frame));
            if (event == "shoot") {
                if (ParticleSystem* burst = ParticleCache::getInstance()->create(kBurst)) {
                    // The burst is a child of root, not of the bird, so the bone's world position
                    // is converted to root's space. It then stays where the shot was fired, drawn
                    // above the bird (6 over 5).
                    burst->setPosition(root->convertToNodeSpace(a->getBoneWorldPosition("gun")));
                    // Without this, finished bursts would pile up under root, one for each shot.
                    burst->setAutoRemoveOnFinish(true);
                    root->addChild(burst, 6);
                }
            } else if (event == "end") {
                a->getAnimation()->playWithIndex(0);
            }
        });
    bird->getAnimation()->playWithIndex(0);
    return bird;
}

}  // namespace

Scene* createMediaDemoScene() {
    drawPictures();
    Scene* scene = Scene::create();
    Node* root = ui::LayoutLoader::load(kLayout);
    if (!root) {
        logWarning("media demo: the layout %s is missing; showing the armature alone", kLayout);
        // An empty node keeps the remaining steps the same: the lookups find nothing and the bird
        // still has a parent.
        root = Node::create();
    }
    scene->addChild(root);
    auto events = std::make_shared<EventLog>(ui::findNodeByName<ui::Text>(root, "TextEvents"));
    wireWidgets(root, makeBird(root, events));
    return scene;
}
