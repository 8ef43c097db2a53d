#include <gtest/gtest.h>

#include "engine/backend/sdl/SdlScreenshot.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/support/MediaTestSupport.h"

namespace {

using namespace engine;

// Additive pictures (particles, flashes) over a grey background, in the open and inside a
// clipping node whose stencil needs the off-screen layers.
class AdditiveBlendRenderTest : public mediatest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene()->addChild(LayerColor::create(Color4B(100, 100, 100, 255)), -1);
    }
    Sprite* additiveSquare(Node* parent, const Vec2& at) {
        Sprite* s =
            Sprite::createWithTexture(mediatest::solidTexture("add.png", 40, 40, Color4B(120, 0, 0, 255)));
        s->setBlendFunc(BlendFunc::additive());
        s->setPosition(at);
        parent->addChild(s);
        return s;
    }
    Color4B at(float x, float y) {
        Image frame;
        EXPECT_TRUE(renderSoftwareImage(frame, 1.f));
        const uint8_t* p = &frame.pixels[(static_cast<std::size_t>(1280 - y) * frame.width + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
};

TEST_F(AdditiveBlendRenderTest, AddsToWhatIsBehindInTheOpenAndInsideAStencilClip) {
    additiveSquare(scene(), Vec2(100, 100));

    Sprite* stencil = Sprite::createWithTexture(mediatest::solidTexture("stencil.png", 60, 60));
    ClippingNode* clip = ClippingNode::create(stencil);
    clip->setAlphaThreshold(0.5f);  // a picture stencil: drawn through the layers
    clip->setPosition(300, 300);
    scene()->addChild(clip);
    additiveSquare(clip, Vec2());

    Color4B open = at(100, 100);
    EXPECT_NEAR(open.r, 220, 3);
    EXPECT_NEAR(open.g, 100, 3);
    Color4B clipped = at(300, 300);
    EXPECT_NEAR(clipped.r, 220, 3);
    EXPECT_NEAR(clipped.g, 100, 3);
    Color4B outside = at(300, 335);  // beyond the stencil: the background untouched
    EXPECT_NEAR(outside.r, 100, 3);
}

}  // namespace
