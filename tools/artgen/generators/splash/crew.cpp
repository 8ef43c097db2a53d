// The bobbing group of the splash: the hero's jet in the middle, and the two ground crew
// at the bottom corners (a rabbit mechanic on the left, a panda pilot on the right) who rock
// on their feet.
#include "artkit/Cartoon.h"
#include "artkit/Filters.h"
#include "artkit/Save.h"

using namespace artkit;

namespace {

// The default outline for the jet and both crew figures. Small parts pass their own Ink in the
// same colour with a width of 3 or 4, because a 6 pixel line would swamp them.
const Ink kInk{hex(0x141028), 6.f};

// Reflects every point across the vertical line x = axisX and leaves y alone. With axisX 240, a
// wing tip at x 455 lands at 480 - 455 = 25. It works on a copy, so the caller can still use the
// original side.
Shape mirrored(const Shape& shape, float axisX) {
    Shape out = shape;
    for (Polygon& p : out)
        for (Vec& v : p) v.x = 2.f * axisX - v.x;
    return out;
}

// Both sides of a part drawn symmetrically about the jet's spine.
void pair(Canvas& c, const Shape& right, const Paint& paint, const Ink& ink = kInk) {
    // The right side is inked first, then its reflection about x 240, the middle of the 480 wide
    // jet canvas. Only the shape is flipped; both sides receive the same paint and ink.
    inked(c, right, paint, ink);
    inked(c, mirrored(right, 240.f), paint, ink);
}

// Paints the jet back to front, nose up, so the order of the blocks decides what hides what:
// flames, wings and fins, missiles, fuselage, nozzles, canopy, lights. Moving a block changes the
// overlaps.
Canvas jet() {
    Canvas c(480, 580);
    // Engine flames first: they sit under the tail.
    Canvas flames(480, 580);
    // The flames sit 18 pixels either side of the spine at 240. The nozzles further down use the
    // same two x values and span y 500 to 518, so they cover the flat flame tops at 512; move both
    // together.
    for (float x : {222.f, 258.f}) {
        Path flame;
        flame.moveTo(x - 13, 512).quadTo(x - 12, 545, x, 572).quadTo(x + 12, 545, x + 13, 512).close();
        flames.fill(flame.shape(), linearGradient({0, 512}, {0, 572},
                                                  Gradient({{0.f, hex(0xffffff)},
                                                            {0.3f, hex(0x9fe8ff)},
                                                            {0.7f, hex(0x3a7bff, 0.8f)},
                                                            {1.f, hex(0x3a2bff, 0.f)}})));
    }
    // The flames have a canvas of their own so that the glow is made from them alone. Both layers
    // are added to the picture, the halo first and the sharp flames over it.
    c.draw(glow(flames, 10.f, hex(0x4aa8ff), 1.2f), 0, 0, BlendMode::Additive);
    c.draw(flames, 0, 0, BlendMode::Additive);

    Paint steel =
        linearGradient({240, 250}, {460, 420},
                       Gradient({{0.f, hex(0x6a8cf0)}, {0.6f, hex(0x3a56c0)}, {1.f, hex(0x26307a)}}));
    // Wings, tail fins and canards.
    pair(c, polygon({{282, 250}, {455, 392}, {460, 420}, {420, 428}, {286, 394}}), steel);
    // A red band along the wing's leading edge, painted over the steel. Its ink width is 0, unlike
    // the other paired parts, so it reads as paint on the wing and not as a separate piece.
    pair(c, polygon({{283, 266}, {446, 396}, {450, 406}, {284, 292}}), solid(hex(0xe8343c)),
         Ink{hex(0x141028), 0.f});
    pair(c, polygon({{280, 432}, {354, 494}, {354, 510}, {276, 496}}), steel);
    pair(c, polygon({{278, 168}, {332, 204}, {332, 220}, {280, 208}}), solid(hex(0xe8343c)));
    // Missiles under the wings.
    pair(c, Path().moveTo(352, 300).lineTo(352, 378).stroke(15.f),
         linearGradient({344, 0}, {360, 0}, Gradient({{0.f, hex(0xffffff)}, {1.f, hex(0x9aa4c0)}})));
    pair(c, polygon({{345, 298}, {352, 282}, {359, 298}}), solid(hex(0xe8343c)));

    // Fuselage.
    Path body;
    // The outline is written out in full, down the right side and back up the left, so it must be
    // kept symmetrical by hand: each x on one side has its partner at 480 - x, such as 278 and 202
    // or 288 and 192.
    body.moveTo(240, 18)
        .cubicTo(262, 40, 275, 110, 278, 180)
        .cubicTo(282, 260, 290, 330, 288, 420)
        .cubicTo(286, 470, 276, 500, 262, 512)
        .lineTo(218, 512)
        .cubicTo(204, 500, 194, 470, 192, 420)
        .cubicTo(190, 330, 198, 260, 202, 180)
        .cubicTo(205, 110, 218, 40, 240, 18)
        .close();
    Paint white = linearGradient(
        {192, 0}, {290, 0}, Gradient({{0.f, hex(0xffffff)}, {0.45f, hex(0xdfe6f6)}, {1.f, hex(0x8490b4)}}));
    inked(c, body.shape(), white, kInk);
    // Nose cone and racing stripes.
    Path nose;
    // Starts at the same tip as the fuselage and ends at y 80 with x 217 to 263, just within the
    // body's edge, so the red stays on the hull.
    nose.moveTo(240, 18)
        .cubicTo(252, 30, 260, 55, 263, 80)
        .lineTo(217, 80)
        .cubicTo(220, 55, 228, 30, 240, 18)
        .close();
    c.fill(nose.shape(),
           linearGradient({217, 0}, {263, 0}, Gradient({{0.f, hex(0xff5a5a)}, {1.f, hex(0xa01830)}})));
    for (float x : {228.f, 252.f}) c.fill(Path().moveTo(x, 250).lineTo(x, 470).stroke(7.f), hex(0xe8343c));
    // The spine seam and the cross seams are translucent dark lines, so they darken the white hull
    // and the red stripes alike. They have to come after both.
    c.fill(Path().moveTo(240, 260).lineTo(240, 480).stroke(2.f), rgba(0.08f, 0.06f, 0.16f, 0.35f));
    for (float y : {300.f, 380.f, 450.f})
        c.fill(Path().moveTo(200, y).lineTo(280, y).stroke(2.f), rgba(0.08f, 0.06f, 0.16f, 0.3f));
    // Nozzles.
    for (float x : {222.f, 258.f}) inked(c, roundedRect(x - 14, 500, 28, 18, 5), solid(hex(0x4a4a5a)), kInk);
    // Canopy.
    Shape canopy = ellipse(240, 185, 24, 60);
    inked(c, canopy,
          linearGradient({0, 125}, {0, 245},
                         Gradient({{0.f, hex(0x9ff4ff)}, {0.5f, hex(0x2aa0e0)}, {1.f, hex(0x10306a)}})),
          kInk);
    gloss(c, {232, 165}, 7, 28, 0.75f, 8.f);
    gloss(c, {222, 320}, 7, 80, 0.35f, 0.f);
    // Wing-tip lights.
    c.fill(circle(452, 408, 6), hex(0x5aff7a));
    // The two lights mirror each other about x 240 (452 and 28) but differ in colour, so they are
    // drawn one by one instead of through pair().
    c.fill(circle(28, 408, 6), hex(0xff4a4a));
    // Larger discs, radius 10 against 6, are blurred on a separate canvas and added on top.
    // Blurring the jet's own canvas would soften the whole drawing.
    Canvas lights(480, 580);
    lights.fill(circle(452, 408, 10), hex(0x5aff7a));
    lights.fill(circle(28, 408, 10), hex(0xff4a4a));
    gaussianBlur(lights, 8.f);
    c.draw(lights, 0, 0, BlendMode::Additive);

    // The halo is made from the finished jet, so this step must stay last. It goes onto a fresh
    // canvas first, with the jet over it, which keeps the light behind the drawing.
    Canvas out(480, 580);
    out.draw(glow(c, 14.f, hex(0xffd0a0), 0.5f), 0, 0, BlendMode::Additive);
    out.draw(c, 0, 0);
    return out;
}

Canvas rabbitMechanic() {
    Canvas c(240, 320);
    Rgba fur = hex(0xf6efe6), pink = hex(0xff9ab4), denim = hex(0x3f6fd8);
    // Wrench raised in the left paw.
    Paint metal = linearGradient({0, 60}, {0, 200}, Gradient({{0.f, hex(0xeef2ff)}, {1.f, hex(0x7a8298)}}));
    inked(c, Path().moveTo(110, 185).lineTo(48, 88).stroke(16.f), metal, kInk);
    Path jaw;
    jaw.moveTo(20, 60)
        .quadTo(40, 40, 66, 56)
        .lineTo(58, 72)
        .quadTo(44, 64, 36, 76)
        .lineTo(52, 92)
        .quadTo(30, 104, 18, 84)
        .close();
    inked(c, jaw.shape(), metal, kInk);
    // Ears.
    for (auto [x, r] : {std::pair<float, float>{148, -14}, {202, 12}}) {
        // The ears reach down to about y 118, while the head drawn later begins at y 72, so the
        // head hides their roots.
        inked(c, ellipse(x, 62, 19, 56, r), shade(fur, {x - 6, 40}, 70), kInk);
        c.fill(ellipse(x, 66, 9, 40, r), pink);
    }
    // Legs and boots.
    for (float x : {156.f, 198.f})
        inked(c, ellipse(x, 284, 24, 13), shade(hex(0x8a4a2a), {x - 8, 278}, 30), kInk);
    // Body in overalls.
    inked(c, roundedRect(134, 182, 86, 96, 30), shade(denim, {160, 200}, 90), kInk);
    inked(c, roundedRect(150, 214, 54, 40, 10), shade(lighter(denim, 0.15f), {165, 220}, 50),
          Ink{hex(0x141028), 3.f});
    c.fill(circle(154, 200, 4), hex(0xffd75a));
    c.fill(circle(200, 200, 4), hex(0xffd75a));
    // Arms.
    inked(c, Path().moveTo(146, 210).lineTo(112, 182).stroke(22.f), shade(fur, {120, 185}, 40), kInk);
    // The paw is painted after the wrench handle and the arm, covering the ends of both near (110,
    // 185) so that it seems to grip the tool.
    inked(c, circle(108, 180, 14), shade(fur, {104, 175}, 20), kInk);
    inked(c, Path().moveTo(210, 208).lineTo(226, 246).stroke(22.f), shade(fur, {220, 220}, 40), kInk);
    // Head.
    inked(c, circle(176, 132, 60), shade(fur, {160, 110}, 90), kInk);
    c.fill(ellipse(140, 156, 13, 8), rgba(1.f, 0.5f, 0.6f, 0.5f));
    c.fill(ellipse(212, 156, 13, 8), rgba(1.f, 0.5f, 0.6f, 0.5f));
    cartoonEye(c, {154, 130}, 13, hex(0xd0403a), -0.3f, 0.1f, 1.f, Ink{hex(0x141028), 4.f});
    cartoonEye(c, {198, 130}, 13, hex(0xd0403a), -0.3f, 0.1f, 1.f, Ink{hex(0x141028), 4.f});
    c.fill(ellipse(176, 152, 7, 5), pink);
    Path mouth;
    mouth.moveTo(164, 162).quadTo(170, 170, 176, 162).quadTo(182, 170, 188, 162);
    c.fill(mouth.stroke(3.f), hex(0x141028));
    // A smudge of oil on the cheek: a mechanic.
    c.fill(ellipse(206, 112, 7, 4, 20), rgba(0.2f, 0.15f, 0.2f, 0.35f));
    return c;
}

Canvas pandaPilot() {
    Canvas c(240, 320);
    Rgba black = hex(0x24202a), white = hex(0xfbfbf6), leather = hex(0x8a5a34), scarf = hex(0xe8343c);
    // Scarf tail blowing to the right, behind everything.
    Path tail;
    tail.moveTo(100, 188)
        .cubicTo(150, 175, 180, 205, 232, 180)
        .lineTo(222, 210)
        .cubicTo(180, 228, 150, 208, 104, 214)
        .close();
    inked(c, tail.shape(), shade(scarf, {150, 190}, 90), kInk);
    // Feet, body, belly.
    for (float x : {58.f, 104.f}) inked(c, ellipse(x, 284, 24, 14), shade(black, {x - 8, 278}, 30), kInk);
    inked(c, ellipse(80, 236, 50, 52), shade(leather, {64, 220}, 80), kInk);
    c.fill(ellipse(80, 246, 26, 34), shade(white, {72, 236}, 40));
    c.fill(Path().moveTo(80, 200).lineTo(80, 280).stroke(3.f), darker(leather, 0.4f));
    // Thumbs-up arm and the other arm on the hip.
    inked(c, Path().moveTo(118, 222).lineTo(158, 180).stroke(24.f), shade(black, {140, 190}, 40), kInk);
    inked(c, circle(162, 172, 15), shade(black, {158, 166}, 20), kInk);
    // The thumb spans y 146 to 168 and the fist's top is at 157, so the two overlap and join
    // without a gap.
    inked(c, roundedRect(156, 146, 11, 22, 5), shade(black, {160, 150}, 20), Ink{hex(0x141028), 4.f});
    inked(c, Path().moveTo(40, 222).lineTo(26, 254).stroke(24.f), shade(black, {30, 230}, 40), kInk);
    // Scarf around the neck.
    inked(c, roundedRect(40, 178, 82, 26, 12), shade(scarf, {60, 184}, 60), kInk);
    // Ears and head.
    inked(c, circle(34, 78, 22), shade(black, {28, 70}, 30), kInk);
    inked(c, circle(126, 78, 22), shade(black, {120, 70}, 30), kInk);
    inked(c, circle(80, 130, 64), shade(white, {62, 106}, 95), kInk);
    // Leather cap with goggles pushed up.
    Path cap;
    cap.moveTo(18, 118)
        .cubicTo(20, 60, 60, 52, 80, 52)
        .cubicTo(100, 52, 140, 60, 142, 118)
        .quadTo(80, 96, 18, 118)
        .close();
    inked(c, cap.shape(), shade(leather, {60, 70}, 90), kInk);
    c.fill(Path().moveTo(24, 100).quadTo(80, 84, 136, 100).stroke(8.f), darker(leather, 0.35f));
    for (float x : {64.f, 96.f}) {
        inked(c, ellipse(x, 78, 13, 10),
              radialGradient({x - 4, 74}, 14, Gradient({{0.f, hex(0xffe6a8)}, {1.f, hex(0xc0702a)}})),
              Ink{hex(0x141028), 4.f});
        gloss(c, {x - 4, 75}, 4, 4, 0.8f);
    }
    // Eye patches, eyes, nose and grin.
    c.fill(ellipse(56, 140, 20, 15, -25), black);
    c.fill(ellipse(104, 140, 20, 15, 25), black);
    // The eyes must follow the black patches or they would vanish beneath them. They sit 2 pixels
    // nearer the middle than the patch centres.
    cartoonEye(c, {58, 138}, 10, hex(0x3a7bd0), 0.4f, 0.f, 1.f, Ink{hex(0x141028), 3.f});
    cartoonEye(c, {102, 138}, 10, hex(0x3a7bd0), 0.4f, 0.f, 1.f, Ink{hex(0x141028), 3.f});
    c.fill(ellipse(80, 160, 9, 6), black);
    Path grin;
    grin.moveTo(66, 170).quadTo(80, 184, 96, 168);
    c.fill(grin.stroke(3.5f), black);
    c.fill(ellipse(36, 160, 10, 6), rgba(1.f, 0.45f, 0.55f, 0.45f));
    c.fill(ellipse(124, 160, 10, 6), rgba(1.f, 0.45f, 0.55f, 0.45f));
    return c;
}

}  // namespace

// The corner figures stand a little smaller than drawn and a little further out, so that the
// hint between them stays clear; they rock close to their feet.
Canvas placedFor(const Canvas& drawn, Vec pivot, float scale, float shiftX) {
    // Read the transform from the last step to the first: move the pivot to the origin, scale,
    // then move it back plus shiftX. The pivot itself lands at pivot.x + shiftX with its height
    // unchanged. For the rabbit, (192, 288) goes to (137, 288), and the wrench's left edge at x 18
    // goes to 137 + 0.74 * (18 - 192), about 8. The canvas keeps its size, so a much larger shift
    // would push the wrench off it.
    Canvas out(drawn.width(), drawn.height());
    out.drawTransformed(drawn, Affine::translation(pivot.x + shiftX, pivot.y)
                                   .after(Affine::scaling(scale, scale))
                                   .after(Affine::translation(-pivot.x, -pivot.y)));
    return out;
}

int main(int argc, char** argv) {
    return runGenerator(argc, argv, [](Output& out) {
        savePng(out, "FirstUIRes/imgNong.png", jet());
        // Pivots: the anchors the scene rocks them on, (0.8, 0.1) and (0.2, 0.1).
        savePng(out, "FirstUIRes/ImgNongR.png", placedFor(rabbitMechanic(), {192, 288}, 0.74f, -55.f));
        // On a 240 x 320 canvas with y pointing down, the anchor (0.2, 0.1) is x 48 and y 320 - 32
        // = 288. The scarf tip at x 232 lands near 239, so there is no room for a larger scale or
        // shift.
        savePng(out, "FirstUIRes/ImgNongL.png", placedFor(pandaPilot(), {48, 288}, 0.74f, 55.f));
    });
}
