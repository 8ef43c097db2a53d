// The ordinary enemies that wear an armature ("plane/armat/plane_<n>/plane_<n>"): a hull that
// bobs, a gun under the nose that recoils, and for the big ones two turrets that sweep.
// Animation 0 is the rest loop, 1 the shot (frame events "shoot" when the gun kicks and "end"
// when it has settled), 2 the dive of the hovering attackers (a lunge forward, "end" when back).
#include <cmath>
#include <string>

#include "PlaneKit.h"
#include "RigKit.h"

using namespace battleart;

namespace {

// Builds one rig per row of kKinds. A shape function gives the outline at scale 1, with points on
// one side only, x from 0 outwards and the nose at negative y; enemyArmature scales it, paints the
// hull, hangs gun and turrets on it, adds the three animations and saves. The first fuselage point
// must be the nose, because the gun's position is read from it. Pictures are drawn nose up and
// turned round, so in the rig negative y is forward, down the screen.
PlaneShape arrow() {
    PlaneShape s;
    s.fuselage = {{0, -48}, {8, -38}, {11, -12}, {10, 22}, {5, 32}};
    s.wing = {{9, -20}, {46, 20}, {44, 28}, {9, 18}};
    s.tail = {{6, 20}, {18, 32}, {5, 32}};
    s.canopy = {0, -22}, s.canopySize = {5.5f, 10};
    s.wingTip = {45, 24};
    s.centreEngine = true, s.engineWidth = 6, s.flameLength = 22;
    return s;
}

PlaneShape heavy() {
    PlaneShape s;
    s.fuselage = {{0, -46}, {13, -36}, {18, -8}, {17, 24}, {10, 36}};
    s.wing = {{16, -14}, {58, -6}, {62, 8}, {56, 16}, {16, 16}};
    s.tail = {{12, 24}, {30, 30}, {30, 38}, {10, 36}};
    s.engines = {{36, 12}};
    s.engineWidth = 7, s.flameLength = 22;
    s.canopy = {0, -24}, s.canopySize = {7, 10};
    s.wingTip = {60, 6};
    return s;
}

PlaneShape forward() {
    PlaneShape s;
    s.fuselage = {{0, -44}, {9, -36}, {12, -10}, {11, 24}, {6, 34}};
    s.wing = {{10, 4}, {44, -18}, {50, -14}, {40, 10}, {10, 20}};
    s.tail = {{8, 24}, {22, 34}, {20, 38}, {6, 36}};
    s.engines = {{20, 26}};
    s.engineWidth = 5, s.flameLength = 20;
    s.canopy = {0, -20}, s.canopySize = {6, 10};
    s.wingTip = {47, -16};
    return s;
}

struct EnemyKind {
    int type;
    PlaneShape (*shape)();
    float scale;
    Livery livery;
    bool turrets;
};

// Must stay above kKinds: objects at this level are initialised in the order they are written, and
// the table reads both.
const Rgba kGlass = hex(0xff3a4a), kFlame = hex(0xfff0c0);

// The type number becomes the folder and file name, so it must be unique; a repeated one would
// write over the earlier rig. The scale also sets the hull canvas: type 21 at 1.6 gets 256 pixels.
const EnemyKind kKinds[] = {
    {2, arrow, 1.f, {hex(0x6a8090), hex(0xe83a3a), hex(0x4a6070), kGlass, kFlame, hex(0xff7a1a)}, false},
    {3, forward, 1.f, {hex(0x8a5a3a), hex(0xffc83a), hex(0x6a4a2a), kGlass, kFlame, hex(0xff7a1a)}, false},
    {4, arrow, 1.1f, {hex(0x4a5a8a), hex(0xff6a3a), hex(0x3a4a7a), kGlass, kFlame, hex(0xff5a1a)}, false},
    {5, heavy, 1.f, {hex(0x5a6a4a), hex(0xe8d03a), hex(0x4a5a3a), kGlass, kFlame, hex(0xff8a1a)}, false},
    {8, forward, 1.1f, {hex(0x7a3a5a), hex(0x3ae0c8), hex(0x5a2a4a), kGlass, kFlame, hex(0xc84aff)}, false},
    {9, arrow, 1.2f, {hex(0x3a3a4a), hex(0xff2a2a), hex(0x2a2a3a), kGlass, kFlame, hex(0xff3a1a)}, false},
    {10, heavy, 1.15f, {hex(0x8a7a5a), hex(0xd83a2a), hex(0x6a5a3a), kGlass, kFlame, hex(0xff7a1a)}, true},
    {15, heavy, 1.45f, {hex(0x4a5060), hex(0xff9a1a), hex(0x3a4050), kGlass, kFlame, hex(0xff6a1a)}, true},
    {20, forward, 1.2f, {hex(0x3a6a6a), hex(0xff5aa0), hex(0x2a5a5a), kGlass, kFlame, hex(0x4affd0)}, false},
    {21, heavy, 1.6f, {hex(0x5a3a3a), hex(0xffd03a), hex(0x4a2a2a), kGlass, kFlame, hex(0xff5a1a)}, true},
    {22, arrow, 1.5f, {hex(0x3a4a6a), hex(0x5ae8ff), hex(0x2a3a5a), kGlass, kFlame, hex(0x3ab0ff)}, true},
    {23, forward, 1.5f, {hex(0x6a4a7a), hex(0xffe04a), hex(0x5a3a6a), kGlass, kFlame, hex(0xd04aff)}, true},
    {24, heavy, 1.55f, {hex(0x2a4a3a), hex(0xff6a3a), hex(0x1a3a2a), kGlass, kFlame, hex(0xff7a1a)}, true},
    {25, arrow, 1.55f, {hex(0x6a6a72), hex(0xe82a4a), hex(0x4a4a52), kGlass, kFlame, hex(0xff4a2a)}, true},
    {26, forward, 1.6f, {hex(0x4a2a2a), hex(0xff8a1a), hex(0x3a1a1a), kGlass, kFlame, hex(0xff5a1a)}, true},
};

Canvas gunBarrel(float k) {
    int w = static_cast<int>(20 * k), h = static_cast<int>(40 * k);
    Canvas c(w, h);
    // Ends at h - 8, while the block below starts at h - 14, so the overlap of 6 pixels hides the
    // joint.
    inked(c, roundedRect(w * 0.3f, 2, w * 0.4f, h - 10.f, w * 0.15f),
          metal(w * 0.3f, w * 0.7f, hex(0x707888)), kThinInk);
    inked(c, roundedRect(w * 0.18f, h - 14.f, w * 0.64f, 12, 4), metal(w * 0.18f, w * 0.82f, hex(0x505868)),
          kThinInk);
    return c;
}

Canvas turret(float k, Rgba trim) {
    int s = static_cast<int>(34 * k);
    float h = s * 0.5f;
    Canvas c(s, s);
    // Reaches down to the middle of the dome, which is painted afterwards and covers the barrel's
    // end.
    inked(c, roundedRect(h - 3 * k, 2, 6 * k, h, 2), metal(h - 3 * k, h + 3 * k, hex(0x808898)), kThinInk);
    inked(c, circle(h, h + 2, h * 0.62f), shade(hex(0x6a7080), {h - 3, h - 3}, h), kThinInk);
    c.fill(circle(h, h + 2, h * 0.25f), trim);
    return c;
}

void enemyArmature(Output& out, const EnemyKind& kind) {
    std::string name = "plane_" + std::to_string(kind.type);
    RigKit rig(name);
    PlaneShape shape = scaled(kind.shape(), kind.scale);
    int size = static_cast<int>(160 * kind.scale);
    Canvas hull(size, size);
    drawPlane(hull, shape, kind.livery, 0.f, 0);
    float nose = -shape.fuselage.front().y;  // the nose points down once turned around
    // Sits 12 scaled units behind the nose tip and, at depth 1, beneath the hull at depth 2, so
    // just the front of the barrel sticks out. For type 2 the nose is at 48 and the gun at -36.
    rig.part("gun", turnedAround(gunBarrel(kind.scale)), 0, -(nose - 12 * kind.scale), 1);
    rig.part("body", turnedAround(hull), 0, 0, 2);
    // Measured from the gun, so the muzzle follows the recoil; 20 scaled units is half the barrel
    // picture, which puts it at the tip.
    rig.marker("muzzle", 0, -20 * kind.scale, "gun");
    if (kind.turrets) {
        for (float dir : {-1.f, 1.f}) {
            // Turned to face down the screen like the hull.
            ArmatureBone& t = rig.part(dir < 0 ? "turretL" : "turretR", turret(kind.scale, kind.livery.trim),
                                       dir * shape.wingTip.x * 0.55f, -shape.wingTip.y * 0.4f, 3);
            t.rotation = 180.f;
        }
    }

    // The animations are numbered 0, 1 and 2 in the order of these calls, so a new one belongs
    // after dive.
    ArmatureAnimation& rest = rig.animation("rest", 60, true);
    bob(rest, "body", 3.f, 60);
    // Starts and ends at the same pose, as the loop needs.
    rest.tracks["gun"] = {eased(at(0)), eased(at(30, 0, 2.f)), at(60)};
    if (kind.turrets) {
        swing(rest, "turretL", 25.f, 60);
        swing(rest, "turretR", -25.f, 60);
    }

    ArmatureAnimation& shoot = rig.animation("shoot", 36, false);
    // The gun pushes 6 forward by frame 6, then kicks back to 8 behind its rest place by frame 8,
    // the frame of the "shoot" event. Move the key and the event together.
    shoot.tracks["gun"] = {at(0), eased(at(6, 0, -6.f), "easeOut"), at(8, 0, 8.f), eased(at(20), "easeOut"),
                           at(36)};
    shoot.tracks["body"] = {at(0), at(8, 0, 3.f), eased(stretched(at(10), 1.04f, 0.96f)), at(24)};
    // The "end" event falls on the last of the 36 frames, after the hull has settled at 24 and the
    // gun at 20.
    shoot.events = {{8, "shoot"}, {36, "end"}};

    ArmatureAnimation& dive = rig.animation("dive", 50, false);
    // Draws back 10 while shrinking to 0.92, then lunges to 24 forward at 1.18 by frame 26, and
    // takes the remaining 24 frames to return.
    dive.tracks["body"] = {at(0), eased(at(12, 0, 10.f, 0.f, 0.92f), "easeOut"),
                           eased(at(26, 0, -24.f, 0.f, 1.18f), "easeIn"), eased(at(50), "easeInOut")};
    // The gun is a part of its own and does not follow the hull, so it needs the same keys or it
    // would stay behind.
    dive.tracks["gun"] = dive.tracks["body"];
    dive.events = {{50, "end"}};

    rig.save(out, "plane/armat/" + name + "/" + name);
}

}  // namespace

int main(int argc, char** argv) {
    return runGenerator(argc, argv, [](Output& out) {
        for (const EnemyKind& kind : kKinds) enemyArmature(out, kind);
    });
}
