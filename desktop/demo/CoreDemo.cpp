/*
 * Builds a scene that shows the engine's drawing, actions, clipping, timers, labels and touch
 * input side by side. Everything is set up once in the layer's init; from then on the repeating
 * actions and one scheduled callback keep it moving, and the touch handlers move the ship. The
 * pictures are generated by the demo's own helpers under texture names. Children are ordered by
 * their z values, from the sky at -10 to the labels at 5.
 */
#include "CoreDemo.h"

#include <cmath>
#include <string>

#include "DemoPictures.h"

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

// Orbs are cached by size and colour.
Texture2D* orbTexture(int size, const Color3B& tint) {
    return demoOrb("demo/orb" + std::to_string(size) + "_" + std::to_string(tint.r) + std::to_string(tint.g) +
                       std::to_string(tint.b),
                   size, tint);
}

// The ship's shapes are drawn around its centre; the node's anchor sits there too.
Node* makeShip() {
    // The size gives the holder a bounding box, which the touch test needs. The shapes hang from
    // its middle, (60, 55), so the nose at 60 stands 5 points above the box and cannot be grabbed
    // there.
    Node* holder = Node::create();
    holder->setContentSize(Size(120, 110));
    holder->setAnchorPoint(Vec2(0.5f, 0.5f));
    DrawNode* ship = DrawNode::create();
    ship->setPosition(60, 55);
    holder->addChild(ship, 1);
    const Color4F hull(0.75f, 0.82f, 0.95f, 1.f), trim(0.2f, 0.45f, 0.95f, 1.f), glass(0.4f, 0.9f, 1.f, 1.f);
    ship->drawPolygon({{0, 60},
                       {14, 20},
                       {60, -20},
                       {60, -34},
                       {12, -22},
                       {8, -46},
                       {-8, -46},
                       {-12, -22},
                       {-60, -34},
                       {-60, -20},
                       {-14, 20}},
                      hull, 3.f, trim);
    ship->drawPolygon({{0, 40}, {7, 18}, {0, 6}, {-7, 18}}, glass, 0, glass);
    ship->drawDot(Vec2(0, -52), 8, Color4F(1.f, 0.6f, 0.1f, 0.9f));
    return holder;
}

// Owns the demo's nodes as children and remembers only the ship, which the touch handlers need.
class DemoLayer : public Layer {
public:
    static DemoLayer* create() { return createAndInit<DemoLayer>(); }

    bool init() override {
        Layer::init();
        const Size win = Director::getInstance()->getWinSize();

        auto* sky = LayerColor::create(Color4B(12, 18, 46, 255));
        addChild(sky, -10);
        // Stars drift down and wrap, like a scrolling field.
        for (int i = 0; i < 60; ++i) {
            Sprite* star = Sprite::createWithTexture(orbTexture(16, Color3B(150, 190, 255)));
            // Large steps taken modulo the window scatter the stars without a random source, so
            // the field is the same at each start. In a window 720 wide, star 6 is at 822 - 720 =
            // 102.
            float x = std::fmod(i * 137.f, win.width), y = std::fmod(i * 311.f, win.height);
            star->setPosition(x, y);
            star->setScale(0.3f + (i % 5) * 0.15f);
            // The remainders give seven speeds, from 60 to 210 points a second, and five sizes,
            // from 0.3 to 0.9, so that the stars do not move as one sheet.
            float speed = 60.f + (i % 7) * 25.f;
            // The first fall is shorter than the later ones, so it gets its own time to keep the
            // star's speed: from y = 280 at speed 60 it takes 300 / 60 = 5 seconds.
            float first = (y + 20) / speed;
            // The first fall runs once, and its last step starts the endless loop from the top
            // edge. The 20 points beyond each edge keep the jump back out of sight. The lambda
            // captures by value because it runs long after init has returned.
            star->runAction(Sequence::create(MoveTo::create(first, Vec2(x, -20)),
                                             Place::create(Vec2(x, win.height + 20)),
                                             CallFunc::create([star, x, win, speed] {
                                                 star->runAction(RepeatForever::create(Sequence::create(
                                                     MoveTo::create((win.height + 40) / speed, Vec2(x, -20)),
                                                     Place::create(Vec2(x, win.height + 20)))));
                                             })));
            addChild(star, -5);
        }

        Label* title = Label::createWithSystemFont("战机来袭 · 引擎演示", "Marker Felt", 56);
        title->setTextColor(Color4B(255, 236, 160, 255));
        title->enableOutline(Color4B(150, 40, 10, 255), 3);
        title->setPosition(win.width * 0.5f, win.height - 110);
        title->runAction(
            RepeatForever::create(Sequence::create(EaseSineInOut::create(ScaleTo::create(1.2f, 1.06f)),
                                                   EaseSineInOut::create(ScaleTo::create(1.2f, 1.f)))));
        addChild(title, 5);

        Label* hint = Label::createWithSystemFont("拖动战机 — drag the ship", "Arial", 30);
        hint->setPosition(win.width * 0.5f, 80);
        // Fades to 90 and not to 0, so the hint stays readable.
        hint->runAction(
            RepeatForever::create(Sequence::create(FadeTo::create(0.6f, 90), FadeTo::create(0.6f, 255))));
        addChild(hint, 5);

        ship_ = makeShip();
        ship_->setPosition(win.width * 0.5f, 330);
        addChild(ship_, 2);
        // A child of the holder, so it follows the drag and the scaling; -1 puts it behind the
        // hull at 1. Its place is counted from the holder's corner: 5 is 50 below the middle at
        // 55, near the tail.
        Sprite* flame = Sprite::createWithTexture(orbTexture(48, Color3B(255, 120, 20)));
        flame->setPosition(60, 5);
        flame->setBlendFunc(BlendFunc::additive());
        flame->runAction(RepeatForever::create(
            Sequence::create(ScaleTo::create(0.08f, 1.2f, 1.6f), ScaleTo::create(0.08f, 1.f))));
        ship_->addChild(flame, -1);

        // Orbs on Bezier paths, rotating, with eased scale: the action kinds at a glance.
        for (int i = 0; i < 3; ++i) {
            Sprite* orb = Sprite::createWithTexture(orbTexture(64, i == 0   ? Color3B(255, 80, 80)
                                                                   : i == 1 ? Color3B(80, 255, 120)
                                                                            : Color3B(120, 140, 255)));
            orb->setPosition(120 + i * 240.f, 760);
            orb->setBlendFunc(BlendFunc::additive());
            BezierConfig path{Vec2(-90, 160), Vec2(90, 160), Vec2(0, 0)};
            // The delay is part of the repeated sequence, so it comes back in each round. The
            // rounds last 2.8, 3.1 and 3.4 seconds, and the orbs drift out of step.
            orb->runAction(RepeatForever::create(
                Sequence::create(DelayTime::create(i * 0.3f), BezierBy::create(2.f, path),
                                 EaseBackOut::create(ScaleTo::create(0.4f, 1.4f)),
                                 EaseExponentialIn::create(ScaleTo::create(0.4f, 1.f)))));
            addChild(orb, 1);
        }

        // A radial cooldown and a bar, as the HUD uses them.
        Sprite* dial = Sprite::createWithTexture(orbTexture(120, Color3B(60, 200, 255)));
        ProgressTimer* radial = ProgressTimer::create(dial);
        radial->setPosition(150, 560);
        // Runs from full to empty in 3 seconds, then starts again at full without a pause.
        radial->runAction(RepeatForever::create(ProgressFromTo::create(3.f, 100, 0)));
        addChild(radial, 1);
        Sprite* barPicture = Sprite::createWithTexture(orbTexture(120, Color3B(255, 200, 60)));
        ProgressTimer* bar = ProgressTimer::create(barPicture);
        bar->setType(ProgressTimer::Type::Bar);
        // The midpoint on the left edge and a change rate along x alone make the bar grow from
        // left to right at full height.
        bar->setMidpoint(Vec2(0, 0.5f));
        bar->setBarChangeRate(Vec2(1, 0));
        bar->setPosition(360, 560);
        // The pause holds the full bar for half a second before it starts again from empty.
        bar->runAction(RepeatForever::create(
            Sequence::create(ProgressFromTo::create(1.5f, 0, 100), DelayTime::create(0.5f))));
        addChild(bar, 1);

        // A shining disc: the glare shows only inside the clipping stencil.
        Sprite* stencil = Sprite::createWithTexture(orbTexture(120, Color3B(255, 255, 255)));
        ClippingNode* clip = ClippingNode::create(stencil);
        // Stencil pixels with less alpha than this do not count, so the clip follows the picture's
        // shape and not its square.
        clip->setAlphaThreshold(0.05f);
        clip->setPosition(570, 560);
        Sprite* disc = Sprite::createWithTexture(orbTexture(120, Color3B(200, 60, 255)));
        clip->addChild(disc);
        DrawNode* glare = DrawNode::create();
        // A slanted band 40 wide, whose top lies 40 to the right of its bottom.
        glare->drawPolygon({{-20, -80}, {20, -80}, {60, 80}, {20, 80}}, Color4F(1, 1, 1, 0.85f), 0,
                           Color4F());
        // At -120 the band covers x from -140 to -60, and at 120 from 100 to 180. The disc reaches
        // only from -60 to 60, so the glare is outside it at both ends, and neither the pause nor
        // the jump back shows.
        glare->setPosition(-120, 0);
        glare->runAction(RepeatForever::create(Sequence::create(
            MoveTo::create(1.2f, Vec2(120, 0)), DelayTime::create(0.6f), Place::create(Vec2(-120, 0)))));
        clip->addChild(glare, 1);
        addChild(clip, 1);

        // Makes the digit picture under the name that the label asks for next, so it has to come
        // first. Both calls must agree on the cell size of 40 by 56.
        demoDigits("demo/digits", 40, 56, Color4B(255, 220, 90, 255), Color4B(120, 40, 0, 255));
        if (LabelAtlas* score = LabelAtlas::create("0", "demo/digits", 40, 56, '0')) {
            score->setPosition(win.width * 0.5f, win.height - 200);
            addChild(score, 5);
            // The count lives inside the lambda, which is why it is mutable. It grows by 7 every
            // 0.05 seconds, about 140 a second.
            schedule([score, n = 0](float) mutable { score->setString(std::to_string(n += 7)); }, 0.05f,
                     "score");
        }

        // The handlers use ship_ without a null check, so it must be set by this point.
        auto* listener = bindTouchHandlers(true);
        (void)listener;
        return true;
    }

    bool onTouchBegan(Touch* touch, Event*) override {
        // The answer decides whether this touch is followed: a touch that begins beside the ship
        // is refused and brings no moves and no end.
        dragging_ = ship_->getBoundingBox().containsPoint(touch->getLocation());
        if (dragging_) ship_->runAction(EaseBackOut::create(ScaleTo::create(0.15f, 1.15f)));
        return dragging_;
    }
    void onTouchMoved(Touch* touch, Event*) override {
        // Adds the finger's movement instead of taking its place, so the ship does not jump when
        // it is grabbed off centre.
        if (dragging_) ship_->setPosition(ship_->getPosition() + touch->getDelta());
    }
    void onTouchEnded(Touch*, Event*) override {
        dragging_ = false;
        // Undoes the growth from the grab, starting from whatever scale the ship has reached.
        ship_->runAction(ScaleTo::create(0.15f, 1.f));
    }

private:
    // Set in init and not owned here: the ship lives as a child of the layer.
    Node* ship_ = nullptr;
    bool dragging_ = false;
};

}  // namespace

Scene* createCoreDemoScene() {
    Scene* scene = Scene::create();
    scene->addChild(DemoLayer::create());
    return scene;
}
