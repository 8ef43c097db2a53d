/*
 * Builds small scenes, renders each to an image in software and compares chosen pixels with the
 * expected colours. A test fills the scene, calls render() to refresh the shared frame, then reads
 * it through at() in design coordinates. Sample points sit well inside areas of flat colour where
 * possible, and the comparison is loose, so slight blending or rounding differences do not matter.
 */
#include <functional>

#include "../EngineFixture.h"
#include "engine/backend/sdl/SdlScreenshot.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

// A 20 x 20 picture: red on its left half, green on its right, with a blue top row.
Texture2D* halves() {
    Image img;
    img.width = img.height = 20;
    img.pixels.resize(20 * 20 * 4);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            uint8_t* p = &img.pixels[(y * 20 + x) * 4];
            p[0] = x < 10 ? 255 : 0;
            p[1] = x < 10 ? 0 : 255;
            // Blue is added to the half's own colour, so the top row is magenta on the left and
            // cyan on the right, which exposes a vertical flip.
            p[2] = y == 0 ? 255 : 0;
            p[3] = 255;
        }
    return Texture2D::createWithImage(img);
}

struct Rgb {
    int r, g, b;
};

}  // namespace

class SoftwareRenderTest : public EngineFixture {
protected:
    void render() { ASSERT_TRUE(renderSoftwareImage(frame_, 1.f)); }
    // The pixel at design coordinates (x, y).
    Rgb at(float x, float y) const {
        // Image rows run downwards from design height 1280 and fractions are cut off: y = 109.5
        // gives 1170.5 and reads row 1170.
        int px = static_cast<int>(x), py = static_cast<int>(1280 - y);
        const uint8_t* p = &frame_.pixels[(static_cast<std::size_t>(py) * frame_.width + px) * 4];
        return {p[0], p[1], p[2]};
    }
    Image frame_;
};

// Each channel may be off by up to 39. The pixel expression is evaluated once, and the do-while
// wrapper makes the macro a single statement.
#define EXPECT_RGB(pixel, R, G, B)                                                                       \
    do {                                                                                                 \
        Rgb p_ = (pixel);                                                                                \
        EXPECT_TRUE(std::abs(p_.r - (R)) < 40 && std::abs(p_.g - (G)) < 40 && std::abs(p_.b - (B)) < 40) \
            << "got " << p_.r << "," << p_.g << "," << p_.b;                                             \
    } while (0)

TEST_F(SoftwareRenderTest, SpritesLandWhereTheirTransformSays) {
    Sprite* plain = Sprite::createWithTexture(halves());
    plain->setPosition(100, 100);
    scene()->addChild(plain);
    Sprite* flipped = Sprite::createWithTexture(halves());
    flipped->setPosition(200, 100);
    flipped->setFlippedX(true);
    scene()->addChild(flipped);
    Sprite* turned = Sprite::createWithTexture(halves());
    turned->setPosition(300, 100);
    turned->setRotation(90);  // clockwise: the left (red) half ends up on top
    // Doubled to 40 x 40, the sprite covers y 80 to 120, so 110 and 90 fall in the middle of its
    // two halves.
    turned->setScale(2.f);
    scene()->addChild(turned);
    render();
    EXPECT_RGB(at(95, 100), 255, 0, 0);
    EXPECT_RGB(at(105, 100), 0, 255, 0);
    // The sprite covers y 90 to 110, and this sample hits its topmost row, where red and blue add
    // up to magenta.
    EXPECT_RGB(at(95, 109.5f), 255, 0, 255);  // the picture's top row is on top
    EXPECT_RGB(at(195, 100), 0, 255, 0);
    EXPECT_RGB(at(205, 100), 255, 0, 0);
    EXPECT_RGB(at(300, 110), 255, 0, 0);
    EXPECT_RGB(at(300, 90), 0, 255, 0);
}

TEST_F(SoftwareRenderTest, ColourLayersAndTintsShow) {
    scene()->addChild(LayerColor::create(Color4B(0, 0, 255, 255)), -1);
    Sprite* s = Sprite::createWithTexture(halves());
    s->setPosition(360, 640);
    s->setColor(Color3B(128, 128, 128));
    scene()->addChild(s);
    render();
    EXPECT_RGB(at(10, 10), 0, 0, 255);
    // Five points left of the centre is the red half: 255 * 128 / 255 = 128, and the opaque sprite
    // hides the blue layer.
    EXPECT_RGB(at(355, 640), 128, 0, 0);
}

TEST_F(SoftwareRenderTest, ClippingKeepsOnlyWhatTheStencilCovers) {
    for (bool inverted : {false, true}) {
        // Each pass starts from a reset director and its own scene, so the plain pass leaves
        // nothing behind for the inverted one.
        director()->reset();
        Scene* sc = Scene::create();
        director()->runWithScene(sc);
        step(1);
        auto* stencil = LayerColor::create(Color4B(255, 255, 255, 255), 100, 100);
        ClippingNode* clip = ClippingNode::create(stencil);
        clip->setInverted(inverted);
        clip->addChild(LayerColor::create(Color4B(255, 0, 0, 255), 300, 300));
        sc->addChild(clip);
        render();
        SCOPED_TRACE(inverted ? "inverted" : "plain");
        // (50, 50) lies in both the 100 x 100 stencil and the 300 x 300 content, (200, 200) in the
        // content alone, so inverting swaps which one is red.
        EXPECT_RGB(at(50, 50), inverted ? 0 : 255, 0, 0);
        EXPECT_RGB(at(200, 200), inverted ? 255 : 0, 0, 0);
    }
}

TEST_F(SoftwareRenderTest, ProgressBarShowsItsShare) {
    Sprite* s = Sprite::createWithTexture(halves());
    ProgressTimer* bar = ProgressTimer::create(s);
    bar->setType(ProgressTimer::Type::Bar);
    // Midpoint x 0 anchors the bar at its left edge, and the change rate (1, 0) lets the
    // percentage cut only the width.
    bar->setMidpoint(Vec2(0, 0.5f));
    bar->setBarChangeRate(Vec2(1, 0));
    bar->setPercentage(50);
    bar->setScale(5);
    bar->setPosition(360, 640);
    scene()->addChild(bar);
    render();
    EXPECT_RGB(at(330, 640), 255, 0, 0);
    // At scale 5 the bar spans x 310 to 410 and half of it ends at 360; a full bar would show
    // green here.
    EXPECT_RGB(at(390, 640), 0, 0, 0);
}

TEST_F(SoftwareRenderTest, ChineseTextRendersVisiblePixels) {
    Label* l = Label::createWithSystemFont("战机", "Marker Felt", 60);
    l->setPosition(360, 640);
    scene()->addChild(l);
    EXPECT_GT(l->getContentSize().width, 100.f);
    render();
    int lit = 0;
    for (float x = 300; x < 420; x += 2)
        for (float y = 610; y < 670; y += 2) lit += at(x, y).r > 128;
    EXPECT_GT(lit, 50);
}
