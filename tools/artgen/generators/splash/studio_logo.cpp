// The studio's card that covers the splash for its first moments.
#include "artkit/Cartoon.h"
#include "artkit/Filters.h"
#include "artkit/Save.h"
#include "artkit/Text.h"

using namespace artkit;

int main(int argc, char** argv) {
    return runGenerator(argc, argv, [](Output& out) {
        // Checked before anything is drawn, so a run without a font ends in a failure rather than
        // a card with no lettering.
        if (!defaultFont().loaded()) return out.fail("no font for the lettering");
        constexpr int w = 720, h = 1280;
        Canvas c(w, h);
        c.fillAll(radialGradient(
            {360, 600}, 700, Gradient({{0.f, hex(0x1c2a52)}, {0.6f, hex(0x0c1230)}, {1.f, hex(0x04060f)}})));
        // The badge: a hexagon with a winged "T".
        Canvas badge(w, h);
        Shape hexagon = star(360, 560, 150, 150, 6, 30.f);
        // The gold goes down first and the blue body covers what falls inside the hexagon, leaving
        // a border.
        badge.fill(outline(hexagon, 12.f), hex(0xffd75a));
        // The gradient runs over 560 plus and minus the radius of 150, the badge's full height.
        badge.fill(hexagon, linearGradient({0, 410}, {0, 710},
                                           Gradient({{0.f, hex(0x35d0e8)}, {1.f, hex(0x1a4ab0)}})));
        Path wing;
        // One closed path mirrored about x = 360: each point has a partner whose x adds up to 720
        // with its own, as 268 and 452 do. Move both when changing one.
        wing.moveTo(250, 500)
            .cubicTo(300, 470, 420, 470, 470, 500)
            .lineTo(452, 530)
            .cubicTo(420, 515, 395, 512, 378, 514)
            .lineTo(372, 660)
            .lineTo(348, 660)
            .lineTo(342, 514)
            .cubicTo(325, 512, 300, 515, 268, 530)
            .close();
        badge.fill(wing.shape(), hex(0xffffff));
        badge.fill(star(360, 455, 22, 7, 4), hex(0xfff3b0));
        gloss(badge, {320, 470}, 70, 30, 0.3f, -15.f);
        // The badge has its own canvas so that the glow is made from its shape alone, without the
        // background.
        c.draw(glow(badge, 30.f, hex(0x3ab0ff), 0.6f), 0, 0, BlendMode::Additive);
        c.draw(badge, 0, 0);
        // Name and line.
        Path name = defaultFont().centredText("TESRAL", 96.f, 360.f, 850.f, 22.f);
        c.fill(united({name.shape(), name.stroke(3.f)}),
               linearGradient({0, 780}, {0, 860}, Gradient({{0.f, hex(0xffffff)}, {1.f, hex(0xa8c8ff)}})));
        c.fill(rect(220, 885, 280, 3), rgba(1.f, 0.84f, 0.35f, 0.9f));
        Path studio = defaultFont().centredText("游戏工作室", 34.f, 360.f, 935.f, 14.f);
        c.fill(studio.shape(), hex(0xc8d8ff));
        // JPEG stores no transparency; the opaque background fill above leaves none to lose.
        saveJpeg(out, "FirstUIRes/tesral_logo.jpg", c, 92);
    });
}
