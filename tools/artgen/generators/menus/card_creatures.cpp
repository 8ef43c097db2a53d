/*
 * Draws the card creatures as vector shapes in local coordinates and gives the colours that go
 * with a card's type. drawCreature picks one painter by card number, and the painter works from
 * back to front through the Pen, whose part, fill, shine and eye turn local positions and sizes
 * into canvas ones before calling the art kit. The canvas behind the pen is the only thing
 * changed, so the order of calls is the depth order. Where a layer has to be cut or faded, the
 * painter uses a temporary canvas of the same size and then lays it on the pen's canvas.
 * typeOfCard and typeColours stand apart from the drawing and serve the backgrounds and frames.
 */
#include "card_creatures.h"

#include <algorithm>
#include <cmath>

namespace cardart {

namespace {

const Rgba kCreatureInk = hex(0x1d1030);
const Rgba kWhite = hex(0xffffff);

// Since y grows downwards, angles turn clockwise on the picture: 0 points right, 90 down and -90
// straight up. The painters below rely on this for their fans and rings.
Vec polar(Vec centre, float radius, float degrees) {
    const float a = degrees * kPi / 180.f;
    return {centre.x + std::cos(a) * radius, centre.y + std::sin(a) * radius};
}

// A straight blade from the hilt at `base` pointing along `degrees`.
Shape blade(Vec base, float length, float width, float degrees) {
    // The edges run parallel up to 80% of the length and then narrow to the tip. With length 76
    // and width 14 the shoulders sit 60.8 from the base, 7 to either side of the middle line.
    const Vec tip = polar(base, length, degrees);
    const Vec side = polar({0, 0}, width / 2, degrees + 90.f);
    const Vec mid = polar(base, length * 0.8f, degrees);
    return polygon({base + side, mid + side, tip, mid - side, base - side});
}

// The point (x, y) is the middle of the height, and the bolt reaches half of `size` above and
// below it, so a bolt of 30 spans 15 each way.
Shape zigzagBolt(float x, float y, float size) {
    return polygon({{x + 0.1f * size, y - 0.5f * size},
                    {x - 0.25f * size, y + 0.05f * size},
                    {x, y + 0.05f * size},
                    {x - 0.12f * size, y + 0.5f * size},
                    {x + 0.28f * size, y - 0.1f * size},
                    {x + 0.02f * size, y - 0.1f * size}});
}

// 1 烈焰之环: a flame sprite inside its ring of fire.
void flameRing(const Pen& pen) {
    // One ring shape is drawn twice, cut at y = 112 each time: the upper part goes behind the
    // sprite and the lower part in front. Both masks must share that cut, or the ring would show a
    // gap or a doubled band.
    const Shape ring = outline(ellipse(100, 112, 84, 34, -8), 14.f);
    // The back half of the ring behind the sprite.
    Canvas back(pen.c.width(), pen.c.height());
    // The temporary canvas has the same size, origin and scale as the target, so drawing it back
    // at (0, 0) lands exactly in place. Masking the target itself would also cut away whatever had
    // been painted there before.
    Pen behind{back, pen.origin, pen.scale};
    behind.part(ring, hex(0xff6a1a), {90, 80}, 90, 4);
    back.maskWith(pen.t(rect(0, 0, 200, 112)));
    pen.c.draw(back, 0, 0);
    // The outline leaves the main tip at (100, 20), goes clockwise round the body and comes back
    // over a second, smaller tip at (78, 52), with the dip between the two flames at (90, 74).
    const Shape body = Path()
                           .moveTo(100, 20)
                           .cubicTo(118, 44, 150, 70, 146, 112)
                           .cubicTo(142, 150, 120, 164, 100, 164)
                           .cubicTo(80, 164, 58, 150, 54, 112)
                           .cubicTo(52, 86, 70, 72, 78, 52)
                           .cubicTo(84, 62, 86, 70, 90, 74)
                           .cubicTo(92, 56, 96, 38, 100, 20)
                           .close()
                           .shape();
    pen.part(body, hex(0xff8a1a), {92, 100}, 80);
    pen.fill(ellipse(100, 128, 28, 30), hex(0xffe070, 0.85f));
    pen.eye({84, 110}, 11, hex(0x7a2a00), 0.2f, 0.1f);
    pen.eye({116, 110}, 11, hex(0x7a2a00), 0.2f, 0.1f);
    // An open path has no area to fill, so the smile is turned into a shape by stroking it.
    pen.fill(Path().moveTo(90, 134).quadTo(100, 146, 110, 134).stroke(3.5f), kCreatureInk);
    pen.fill(ellipse(74, 128, 7, 4), hex(0xff4a4a, 0.5f));
    pen.fill(ellipse(126, 128, 7, 4), hex(0xff4a4a, 0.5f));
    pen.shine({84, 70}, 10, 18, 0.5f, 20.f);
    // The front half of the ring over the sprite.
    Canvas front(pen.c.width(), pen.c.height());
    Pen over{front, pen.origin, pen.scale};
    over.part(ring, hex(0xffa01a), {100, 140}, 90, 4);
    over.fill(outline(ellipse(100, 112, 84, 34, -8), 3.f), hex(0xfff4a0, 0.8f));
    front.maskWith(pen.t(rect(0, 112, 200, 90)));
    pen.c.draw(front, 0, 0);
}

// 2 花雨纷飞: a flower fairy with a crown of petals and leaf wings, petals falling round her.
void flowerFairy(const Pen& pen) {
    // `side` mirrors a part about x = 100, the middle of the box; here the wings are centred at x
    // = 54 and 146. The other painters use the same loop for their pairs.
    for (int side : {-1, 1}) {
        const float x = 100 + side * 46.f;
        pen.part(ellipse(x, 118, 34, 16, side * -35.f), hex(0x6ad04a), {x, 110}, 30, 4);
        pen.fill(Path().moveTo(100 + side * 18.f, 124).lineTo(x + side * 26.f, 104).stroke(2.5f),
                 hex(0x2a7a1a, 0.8f));
    }
    pen.part(Path().moveTo(78, 176).cubicTo(80, 140, 120, 140, 122, 176).close().shape(), hex(0xff7ab8),
             {96, 150}, 40);
    // The petals stand 60 degrees apart, starting from the top. Turning each ellipse by the same k
    // * 60 keeps its long axis pointing outwards: petal 1 sits at -30 degrees and is turned by 60.
    for (int k = 0; k < 6; ++k) {
        const Vec at = polar({100, 86}, 40, -90.f + k * 60.f);
        pen.part(ellipse(at.x, at.y, 22, 30, k * 60.f), hex(0xff8ac8), at, 30, 4);
        pen.fill(ellipse(at.x, at.y, 8, 14, k * 60.f), hex(0xffe0f0, 0.7f));
    }
    // The face comes after the petals and covers their inner halves, which turns six whole
    // ellipses into a crown.
    pen.part(circle(100, 92, 40), hex(0xffe0c0), {90, 80}, 50);
    pen.eye({86, 92}, 10, hex(0xd02a7a), 0.f, 0.2f);
    pen.eye({114, 92}, 10, hex(0xd02a7a), 0.f, 0.2f);
    pen.fill(Path().moveTo(92, 112).quadTo(100, 120, 108, 112).stroke(3.f), kCreatureInk);
    pen.fill(ellipse(76, 106, 6, 4), hex(0xff5a8a, 0.55f));
    pen.fill(ellipse(124, 106, 6, 4), hex(0xff5a8a, 0.55f));
    pen.part(circle(100, 50, 9), hex(0xffd84a), {97, 47}, 10, 3);
    const Vec petals[] = {{28, 40}, {170, 56}, {20, 150}, {176, 160}, {46, 186}, {156, 20}};
    // The count 6 is written out here and also sets the turn of each petal, so it has to change
    // together with the table above.
    for (int k = 0; k < 6; ++k)
        pen.part(ellipse(petals[k].x, petals[k].y, 9, 5, k * 50.f), hex(0xffa0d8), petals[k], 10, 2.5f);
    pen.shine({86, 70}, 10, 6, 0.6f);
}

// 3 追魂飞镖: a fox spirit with three tails and a spinning throwing star.
void foxSpirit(const Pen& pen) {
    // Three fluffy tails fanned up behind it, white at the tips.
    for (int k = 0; k < 3; ++k) {
        // The angles are 10, -20 and -50 degrees, a fan that opens to the right and upwards from
        // (116, 152).
        const float a = 10.f - k * 30.f;
        const Vec mid = polar({116, 152}, 48, a);
        const Vec tip = polar({116, 152}, 80, a);
        pen.part(ellipse(mid.x, mid.y, 46, 17, a), hex(0xff7a2a), mid, 50, 4);
        // The white tip ends flush with its tail: the tail reaches 48 + 46 = 94 from the root and
        // the tip 80 + 14 = 94. Changing one length means changing the other.
        pen.part(ellipse(tip.x, tip.y, 14, 12, a), hex(0xfff0e0), tip, 16, 3);
    }
    // Painted over the tails to hide the place where their roots meet.
    pen.part(ellipse(100, 150, 36, 30), hex(0xff8a3a), {90, 140}, 40);
    for (int side : {-1, 1}) {
        // The ears come before the head, so that its outline runs across their lower corners.
        pen.part(polygon({{100 + side * 16.f, 70}, {100 + side * 54.f, 22}, {100 + side * 52.f, 84}}),
                 hex(0xff7a2a), {100 + side * 40.f, 50}, 30, 4);
        pen.fill(polygon({{100 + side * 26.f, 72}, {100 + side * 48.f, 38}, {100 + side * 46.f, 78}}),
                 hex(0xffd0b0));
    }
    const Shape head = Path()
                           .moveTo(56, 84)
                           .cubicTo(56, 56, 144, 56, 144, 84)
                           .cubicTo(144, 108, 118, 124, 100, 132)
                           .cubicTo(82, 124, 56, 108, 56, 84)
                           .close()
                           .shape();
    pen.part(head, hex(0xff8a3a), {88, 78}, 60);
    pen.fill(Path()
                 .moveTo(72, 100)
                 .cubicTo(86, 96, 96, 112, 100, 130)
                 .cubicTo(104, 112, 114, 96, 128, 100)
                 .cubicTo(120, 118, 110, 126, 100, 132)
                 .cubicTo(90, 126, 80, 118, 72, 100)
                 .close()
                 .shape(),
             hex(0xfff0e0));
    // Both eyes get the same look offset, so the gaze stays parallel instead of crossing.
    pen.eye({82, 90}, 9, hex(0xffb000), 0.4f, 0.f);
    pen.eye({118, 90}, 9, hex(0xffb000), 0.4f, 0.f);
    pen.part(ellipse(100, 124, 6, 4), hex(0x2a1a1a), {98, 122}, 6, 2);
    // The throwing star, spinning at the fox's side.
    const Shape shuriken = star(34, 140, 28, 8, 4, 20.f);
    pen.part(shuriken, hex(0xd8e0f0), {28, 132}, 30, 4);
    pen.fill(circle(34, 140, 6), hex(0x3a3a5a));
    for (int k = 0; k < 2; ++k)
        pen.fill(Path().moveTo(40.f + k * 6, 176.f - k * 4).quadTo(62, 186, 76, 172.f - k * 6).stroke(3.f),
                 hex(0xffffff, 0.6f));
    pen.shine({80, 68}, 12, 6, 0.5f);
}

// 4 冰霜导弹: a snowy owl with a frost missile under each wing.
void frostOwl(const Pen& pen) {
    for (int side : {-1, 1}) {
        const float x = 100 + side * 66.f;
        // The missile is built in layers: the tube first, then the nose and fins over its rounded
        // ends, then the band.
        pen.part(roundedRect(x - 11, 90, 22, 70, 11), hex(0xe0f0ff), {x - 4, 100}, 30, 4);
        pen.part(polygon({{x - 11, 100}, {x, 70}, {x + 11, 100}}), hex(0x3aa8ff), {x, 84}, 16, 4);
        pen.part(polygon({{x - 11, 150}, {x - 20, 170}, {x + 20, 170}, {x + 11, 150}}), hex(0x3a7ad8),
                 {x, 160}, 16, 3);
        pen.fill(rect(x - 11, 118, 22, 6), hex(0x3aa8ff, 0.9f));
    }
    // The wings have to come between the missiles and the body. Before they are tilted they span
    // 22 to each side of x = 56 and 144, which overlaps the inner edge of the missiles, and the
    // body then covers the wings' own inner edge.
    for (int side : {-1, 1})
        pen.part(ellipse(100 + side * 44.f, 124, 22, 44, side * 15.f), hex(0x8acaff),
                 {100 + side * 40.f, 110}, 40, 4);
    pen.part(ellipse(100, 116, 48, 60), hex(0xf0f8ff), {86, 96}, 70);
    // Each arc begins where the one before ended, at x = 84, 96 and 108, so the three read as one
    // scalloped row of feathers.
    for (int k = 0; k < 3; ++k)
        pen.fill(
            Path().moveTo(84 + k * 12.f, 146).quadTo(90 + k * 12.f, 152, 96 + k * 12.f, 146).stroke(2.5f),
            hex(0x8ab8e0));
    for (int side : {-1, 1})
        pen.part(polygon({{100 + side * 22.f, 64}, {100 + side * 44.f, 44}, {100 + side * 42.f, 74}}),
                 hex(0xd0e8ff), {100 + side * 36.f, 56}, 20, 4);
    pen.fill(circle(82, 96, 17), hex(0xffffff));
    pen.fill(circle(118, 96, 17), hex(0xffffff));
    pen.eye({82, 96}, 12, hex(0x2a8aff), 0.f, 0.1f);
    pen.eye({118, 96}, 12, hex(0x2a8aff), 0.f, 0.1f);
    pen.part(polygon({{93, 112}, {107, 112}, {100, 126}}), hex(0xffb01a), {98, 114}, 10, 3);
    pen.fill(star(60, 40, 10, 3, 6), hex(0xffffff, 0.9f));
    pen.fill(star(150, 30, 7, 2, 6), hex(0xffffff, 0.9f));
    pen.shine({84, 76}, 14, 8, 0.6f);
}

// 5 寒冰剑阵: a crystal knight spirit with six ice swords fanned behind it.
void iceSwords(const Pen& pen) {
    for (int k = 0; k < 6; ++k) {
        // The angles run from -165 to -15 in steps of 30, which is symmetrical about -90, straight
        // up.
        const float a = -165.f + k * 30.f;
        const Vec base = polar({100, 118}, 30, a);
        pen.part(blade(base, 76, 14, a), hex(0x9adcff), polar(base, 30, a), 40, 3.5f);
        // A narrower and shorter blade from the same base makes the bright core, leaving the blue
        // edge visible all round.
        pen.fill(blade(base, 60, 4, a), hex(0xffffff, 0.7f));
        // The hilt is a short line across the blade, from 4 on one side of the base to 4 on the
        // other.
        pen.part(line(polar(base, 4, a - 90.f).x, polar(base, 4, a - 90.f).y, polar(base, 4, a + 90.f).x,
                      polar(base, 4, a + 90.f).y, 6.f),
                 hex(0x3a6ad8), base, 10, 2.f);
    }
    // The hilts lie 30 from (100, 118), inside this body, so painting it now makes the swords
    // appear to come from behind the knight.
    pen.part(polygon({{100, 60}, {138, 104}, {124, 170}, {76, 170}, {62, 104}}), hex(0x6ac0ff), {88, 96}, 80);
    pen.fill(polygon({{100, 70}, {120, 104}, {100, 160}, {80, 104}}), hex(0xd8f4ff, 0.55f));
    pen.part(polygon({{100, 40}, {130, 70}, {120, 108}, {80, 108}, {70, 70}}), hex(0xbfe8ff), {90, 64}, 50);
    pen.fill(roundedRect(76, 74, 48, 18, 8), hex(0x1a2a5a));
    // The eyes are plain glowing slits on the dark visor, so pen.eye is not used here.
    pen.fill(ellipse(88, 83, 7, 4), hex(0x7af4ff));
    pen.fill(ellipse(112, 83, 7, 4), hex(0x7af4ff));
    pen.part(star(100, 36, 12, 5, 4), hex(0xffffff), {98, 34}, 10, 2.5f);
    pen.shine({86, 58}, 10, 6, 0.7f);
}

// 6 猛虎下山: a frost tiger leaping with a twin at its shoulder.
void tigers(const Pen& pen) {
    // The second tiger, smaller and behind.
    const auto tigerHead = [&](const Pen& p, Rgba fur) {
        // Everything in this lambda must be drawn through `p`, not the outer `pen`, because each
        // tiger has its own place and scale.
        for (int side : {-1, 1}) {
            p.part(circle(100 + side * 42.f, 46, 16), fur, {100 + side * 40.f, 42}, 16, 4);
            p.fill(circle(100 + side * 42.f, 48, 7), hex(0xffc0c0));
        }
        p.part(ellipse(100, 96, 62, 56), fur, {84, 76}, 80);
        for (int side : {-1, 1}) {
            // The stripes are wedges with their base at the side of the face and their point
            // inwards. For the right side and k = 1 the corners are (160, 96), (138, 102) and
            // (160, 106).
            for (int k = 0; k < 3; ++k)
                p.fill(polygon({{100 + side * (62.f - k * 2.f), 80.f + k * 16.f},
                                {100 + side * (40.f - k * 2.f), 86.f + k * 16.f},
                                {100 + side * (62.f - k * 2.f), 90.f + k * 16.f}}),
                       hex(0x1a2040));
        }
        p.fill(polygon({{100, 44}, {90, 60}, {100, 70}, {110, 60}}), hex(0x1a2040));
        p.fill(polygon({{78, 48}, {84, 64}, {92, 50}}), hex(0x1a2040));
        p.fill(polygon({{122, 48}, {116, 64}, {108, 50}}), hex(0x1a2040));
        p.part(ellipse(100, 122, 34, 24), hex(0xffffff), {94, 114}, 30, 4);
        p.eye({78, 92}, 11, hex(0x3ad0ff), 0.f, 0.f);
        p.eye({122, 92}, 11, hex(0x3ad0ff), 0.f, 0.f);
        // Fierce brows.
        p.fill(line(64, 74, 90, 82, 6.f), hex(0x1a2040));
        p.fill(line(136, 74, 110, 82, 6.f), hex(0x1a2040));
        p.part(polygon({{90, 108}, {110, 108}, {100, 118}}), hex(0xff7a8a), {98, 110}, 8, 3);
        // Two curves with the same ends make the crescent: halfway along, the lower one passes y =
        // 138 and the upper one y = 130, so the mouth is 8 deep there.
        p.part(Path().moveTo(82, 126).quadTo(100, 150, 118, 126).quadTo(100, 134, 82, 126).close().shape(),
               hex(0x8a1a2a), {100, 132}, 20, 3);
        p.fill(polygon({{86, 127}, {90, 138}, {94, 129}}), kWhite);
        p.fill(polygon({{114, 127}, {110, 138}, {106, 129}}), kWhite);
        p.shine({80, 70}, 14, 8, 0.5f);
    };
    // The snowy mountain they come down, fading into the mist at its foot.
    Canvas hill(pen.c.width(), pen.c.height());
    // The hill needs a canvas of its own, because the fade below acts on a whole canvas and would
    // otherwise take the background with it.
    const Pen onHill{hill, pen.origin, pen.scale};
    onHill.fill(polygon({{0, 196}, {46, 120}, {70, 146}, {112, 92}, {160, 150}, {178, 132}, {200, 196}}),
                hex(0x8ab8e8));
    onHill.fill(polygon({{46, 120}, {58, 134}, {52, 140}, {40, 132}}), hex(0xffffff, 0.9f));
    onHill.fill(polygon({{112, 92}, {130, 114}, {118, 120}, {106, 112}, {96, 114}}), hex(0xffffff, 0.9f));
    // Follows the same corners as the filled polygon above, so a moved peak has to be changed in
    // both, and in its snow cap. The path stays open to leave the foot without a line.
    onHill.fill(Path()
                    .moveTo(0, 196)
                    .lineTo(46, 120)
                    .lineTo(70, 146)
                    .lineTo(112, 92)
                    .lineTo(160, 150)
                    .lineTo(178, 132)
                    .lineTo(200, 196)
                    .stroke(4.f),
                kCreatureInk);
    Canvas fade(pen.c.width(), pen.c.height());
    // The ends of the gradient pass through pen.p so that the fade moves and scales with the hill.
    // It runs from full at y = 130 to nothing at 192, just above the flat foot at 196.
    fade.fillAll(linearGradient(pen.p(0, 130), pen.p(0, 192),
                                Gradient({{0.f, hex(0xffffff)}, {1.f, hex(0xffffff, 0.f)}})));
    hill.maskWithAlpha(fade);
    pen.c.draw(hill, 0, 0);
    // A pen made from a pen: the origin is placed through the outer pen and the scales multiply,
    // so the pair keeps its arrangement at any size. The far tiger has to come first for the near
    // one to overlap it.
    tigerHead(Pen{pen.c, pen.p(62, 0), pen.scale * 0.62f}, hex(0xb8d8ff));
    tigerHead(Pen{pen.c, pen.p(6, 38), pen.scale * 0.9f}, hex(0xf0f6ff));
}

// 7 雷霆护体: a round thunder sprite with bolt horns inside a crackling shield.
void thunderSprite(const Pen& pen) {
    pen.fill(circle(100, 104, 86), hex(0xffe04a, 0.16f));
    pen.fill(outline(circle(100, 104, 84), 4.f), hex(0xfff4a0, 0.8f));
    // Eight bolts stand 45 degrees apart, centred on the shield's line at radius 84; the extra 10
    // degrees keeps them off the exact top and sides.
    for (int k = 0; k < 8; ++k) {
        const Vec at = polar({100, 104}, 84, k * 45.f + 10.f);
        pen.part(zigzagBolt(at.x, at.y, 30), hex(0xffe04a), at, 14, 2.5f);
    }
    // Only the position changes with `side`; the bolt itself is not mirrored, so both horns zigzag
    // the same way.
    for (int side : {-1, 1})
        pen.part(zigzagBolt(100 + side * 30.f, 46, 46), hex(0xffd02a), {100 + side * 30.f, 40}, 20, 4);
    pen.part(circle(100, 108, 50), hex(0xffc81a), {86, 92}, 70);
    pen.fill(Path().moveTo(64, 132).quadTo(100, 160, 136, 132).quadTo(100, 150, 64, 132).close().shape(),
             hex(0xff9a1a, 0.5f));
    pen.eye({82, 104}, 12, hex(0x6a2ad8), 0.2f, 0.f);
    pen.eye({118, 104}, 12, hex(0x6a2ad8), 0.2f, 0.f);
    pen.fill(Path().moveTo(88, 130).quadTo(100, 140, 112, 130).stroke(3.5f), kCreatureInk);
    for (int side : {-1, 1})
        pen.part(ellipse(100 + side * 56.f, 120, 12, 8, side * 30.f), hex(0xffc81a), {100 + side * 54.f, 116},
                 10, 4);
    pen.shine({84, 82}, 14, 8, 0.7f);
}

// 8 光能射线: a winged eye of light firing three rays.
void lightEye(const Pen& pen) {
    for (int k = -1; k <= 1; ++k) {
        // The angles are 66, 90 and 114 degrees, so the rays spread downwards. They start within
        // the round body painted later, which hides their blunt ends.
        const float a = 90.f + k * 24.f;
        const Vec from = polar({100, 110}, 30, a);
        const Vec to = polar({100, 110}, 110, a);
        // The wide beam adds its light to what lies beneath, and the narrow white core then goes
        // over it with normal blending.
        pen.fill(line(from.x, from.y, to.x, to.y, 18.f), hex(0xfff08a, 0.45f), BlendMode::Additive);
        pen.fill(line(from.x, from.y, to.x, to.y, 7.f), hex(0xffffff, 0.9f));
    }
    for (int side : {-1, 1}) {
        for (int k = 0; k < 3; ++k) {
            // Going outwards, each feather sits 14 further from the middle and 10 higher, is
            // shorter and leans 15 degrees more: the half-lengths are 34, 30 and 26, the tilts 40,
            // 55 and 70.
            const float x = 100 + side * (56.f + k * 14.f);
            pen.part(ellipse(x, 92.f - k * 10.f, 12, 34.f - k * 4.f, side * (40.f + k * 15.f)), hex(0xfff8e0),
                     {x, 80}, 30, 3.5f);
        }
    }
    pen.part(circle(100, 100, 44), hex(0xffd84a), {88, 86}, 60);
    pen.fill(outline(circle(100, 100, 36), 3.f), hex(0xfff4a0, 0.9f));
    pen.part(ellipse(100, 100, 30, 22), hex(0xffffff), {96, 96}, 30, 3.5f);
    // This eye is assembled from iris, pupil and glint, each laid on the last, so the three have
    // to stay in this order.
    pen.fill(circle(100, 101, 14), hex(0x8a4ad8));
    pen.fill(circle(100, 101, 7), kCreatureInk);
    pen.fill(circle(95, 95, 4), kWhite);
    pen.part(star(100, 46, 14, 5, 4), hex(0xfff4a0), {98, 44}, 10, 3);
    pen.shine({86, 78}, 12, 7, 0.6f);
}

// 9 炎龙咆哮: a golden dragon's head roaring fire.
void dragon(const Pen& pen) {
    // The fire it roars, a cone out of the open jaws to the lower left.
    const Rgba fire[] = {hex(0xff3a1a), hex(0xff9a1a), hex(0xfff08a)};
    for (int k = 0; k < 3; ++k) {
        // w takes the values 1, 0.72 and 0.44. All three flames leave the mouth at the same place,
        // while the far left end draws in from x = 4 to 12 and 20.
        const float w = 1.f - k * 0.28f;
        const Shape cone =
            Path()
                .moveTo(70, 124)
                .cubicTo(50, 110 - 20 * w, 10, 120 - 30 * w, 4 + k * 8.f, 150 - 20 * w)
                .cubicTo(0 + k * 10.f, 172, 20 + k * 8.f, 196 - 10 * w, 40 + k * 6.f, 190 - 12 * w)
                .cubicTo(50, 176, 60, 150, 70, 130)
                .close()
                .shape();
        // Only the outermost flame is inked, so no dark lines separate the colours inside the
        // fire.
        if (k == 0) {
            pen.part(cone, fire[k], {40, 150}, 50, 3);
        } else {
            pen.fill(cone, fire[k]);
        }
    }
    // The sparks alternate between y = 120 and 190, above and below the flames, with radii of 3,
    // 4, 5, 3 and 4.
    for (int k = 0; k < 5; ++k)
        pen.fill(circle(10.f + k * 9, 120.f + (k % 2) * 70, 3.f + k % 3), hex(0xffe070, 0.9f));
    // The horns are painted before the head so that it covers their roots; the second is the first
    // one shifted by (18, 12).
    for (int horn = 0; horn < 2; ++horn) {
        const float dx = horn * 18.f, dy = horn * 12.f;
        pen.part(Path()
                     .moveTo(118 + dx, 60 + dy)
                     .quadTo(140 + dx, 20 + dy, 176 + dx, 8 + dy)
                     .quadTo(154 + dx, 36 + dy, 138 + dx, 68 + dy)
                     .close()
                     .shape(),
                 horn == 0 ? hex(0xf0e0b0) : hex(0xfff4d0), {150 + dx, 30 + dy}, 30, 3.5f);
    }
    // The dragon faces left. The open jaws are the notch that runs from (56, 124) in to (96, 118)
    // and back out to (60, 108), and the mouth and teeth below are placed to fit it.
    const Shape head = Path()
                           .moveTo(150, 60)
                           .cubicTo(180, 80, 178, 130, 150, 146)
                           .lineTo(80, 150)
                           .cubicTo(60, 150, 50, 136, 56, 124)
                           .lineTo(96, 118)
                           .lineTo(60, 108)
                           .cubicTo(54, 92, 66, 78, 86, 76)
                           .cubicTo(104, 62, 126, 54, 150, 60)
                           .close()
                           .shape();
    pen.part(head, hex(0xffc02a), {110, 84}, 90);
    pen.part(polygon({{62, 124}, {96, 118}, {86, 136}}), hex(0x8a1a1a), {80, 126}, 16, 3);
    for (int k = 0; k < 3; ++k) {
        // The upper teeth point down to y = 118 and the lower ones up to 122, in three pairs set
        // 10 apart.
        pen.fill(polygon({{66.f + k * 10, 110}, {70.f + k * 10, 118}, {74.f + k * 10, 110.5f}}), kWhite);
        pen.fill(polygon({{66.f + k * 10, 130}, {70.f + k * 10, 122}, {74.f + k * 10, 129}}), kWhite);
    }
    for (int k = 0; k < 4; ++k)
        pen.part(polygon({{150.f + k * 2, 70.f + k * 18},
                          {178.f + k * 2, 74.f + k * 18},
                          {156.f + k * 2, 86.f + k * 18}}),
                 hex(0xff7a1a), {160, 76.f + k * 18}, 14, 3);
    pen.fill(Path().moveTo(96, 100).quadTo(118, 112, 146, 104).stroke(3.f), hex(0xb87a0a, 0.7f));
    // The eye is drawn by hand to get a slit pupil, 4 wide and 12 high before scaling.
    pen.part(ellipse(120, 86, 13, 10, -10), hex(0xfffbe0), {116, 82}, 12, 3);
    pen.fill(ellipse(122, 86, 5, 8), hex(0xff3a1a));
    pen.fill(ellipse(122, 86, 2, 6), kCreatureInk);
    pen.fill(Path().moveTo(104, 74).quadTo(120, 66, 136, 76).stroke(4.5f), kCreatureInk);
    pen.fill(circle(70, 92, 3.5f), kCreatureInk);
    pen.shine({122, 70}, 14, 6, 0.6f);
}

}  // namespace

Ink Pen::ink(float width) const {
    // Lines scale with the drawing but never go below 1.5 on the canvas, so small heads keep
    // readable outlines. At a scale of 0.56 a width of 5 becomes 2.8, while a width of 2 would be
    // 1.12 and is raised to 1.5.
    return Ink{kCreatureInk, std::max(1.5f, width * scale)};
}

void Pen::part(const Shape& local, Rgba base, Vec light, float radius, float inkWidth) const {
    // The shape, the light and the radius must all be converted, since the shading is worked out
    // in canvas coordinates; a light left in local ones would fall in the wrong spot.
    inked(c, t(local), shade(base, p(light.x, light.y), d(radius)), ink(inkWidth));
}

void Pen::fill(const Shape& local, Rgba colour, BlendMode mode) const {
    c.fill(t(local), colour, mode);
}

void Pen::shine(Vec centre, float rx, float ry, float opacity, float rotation) const {
    // The rotation is passed on as it is, because the pen only moves and scales evenly, which
    // leaves angles unchanged.
    gloss(c, p(centre.x, centre.y), d(rx), d(ry), opacity, rotation);
}

void Pen::eye(Vec centre, float r, Rgba iris, float lookX, float lookY) const {
    // lookX and lookY are not scaled, unlike the centre and the radius. The outline goes through
    // ink and so keeps the minimum width.
    cartoonEye(c, p(centre.x, centre.y), d(r), iris, lookX, lookY, 1.f, ink(3.f));
}

void drawCreature(int card, const Pen& pen) {
    // The default draws card 9, and also any number outside 1 to 9, so a wrong card number gives a
    // dragon rather than an error.
    switch (card) {
        case 1:
            return flameRing(pen);
        case 2:
            return flowerFairy(pen);
        case 3:
            return foxSpirit(pen);
        case 4:
            return frostOwl(pen);
        case 5:
            return iceSwords(pen);
        case 6:
            return tigers(pen);
        case 7:
            return thunderSprite(pen);
        case 8:
            return lightEye(pen);
        default:
            return dragon(pen);
    }
}

TypeColours typeColours(int type) {
    // The values fill TypeColours by position, as main, light, deep and sky, so the order of its
    // fields matters here. The default serves type 3 and any unknown type.
    switch (type) {
        case 1:
            return {hex(0xff5a1a), hex(0xffd84a), hex(0x6a1408), hex(0xff9a4a)};
        case 2:
            return {hex(0x2a8aff), hex(0xd8f4ff), hex(0x0a1a5a), hex(0x5ac8ff)};
        default:
            return {hex(0xffc81a), hex(0xfff4a0), hex(0x2a0a5a), hex(0x9a5ae8)};
    }
}

int typeOfCard(int card) {
    // Integer division groups the cards in threes: 1 to 3 give type 1, 4 to 6 type 2 and 7 to 9
    // type 3. Card 3 gives 2 / 3 + 1 = 1 and card 4 gives 3 / 3 + 1 = 2. The range is not checked,
    // so card 10 would give 4.
    return (card - 1) / 3 + 1;
}

}  // namespace cardart
