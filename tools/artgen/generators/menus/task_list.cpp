// The task screen's pictures: its panel, the two tabs with their badges, the title and the back
// button, and the pieces of a list row (the card, the reward slot, the collect button, the
// collected stamp and the larger gold and shield rewards).
#include <string>

#include "MenuArt.h"
#include "artkit/Save.h"
#include "artkit/Text.h"

using namespace menuart;

namespace {

// The recess the list scrolls in: darker than the panel, shaded in from its rim. Nine-sliced
// by the layout (corners of 40).
Canvas listBackground() {
    constexpr int s = 120;
    Canvas c(s, s);
    inked(c, roundedRect(4, 4, s - 8.f, s - 8.f, 26),
          linearGradient({0, 0}, {0, static_cast<float>(s)},
                         Gradient({{0.f, hex(0xb58a56)}, {0.2f, hex(0xd2ab74)}, {1.f, hex(0xdcb884)}})),
          Ink{kPanelInk, 4.f});
    c.fill(outline(roundedRect(12, 12, s - 24.f, s - 24.f, 18), 2.f), hex(0x8a5a2a, 0.5f));
    return c;
}

// A tab standing on the list: rounded on top, square at its foot, its name lettered on it.
Canvas tab(const std::string& name) {
    constexpr int w = 270, h = 84;
    Canvas c(w, h);
    const Shape body = united({roundedRect(6, 6, w - 12.f, h - 6.f, 26), rect(6, 40, w - 12.f, h - 40.f)});
    inked(c, body, shade(hex(0xf0902a), {w * 0.35f, 18}, w * 0.7f), kPanelLine);
    c.fill(roundedRect(26, 14, w - 52.f, 14, 7), rgba(1, 1, 1, 0.32f));
    Canvas word = lettering(name, 38.f, hex(0xffffff), hex(0xffe08a), 6.f, 2.f);
    c.draw(word, (w - word.width()) / 2, (h - word.height()) / 2 + 4);
    return c;
}

// The red dot counting the rewards waiting behind a tab.
Canvas badge() {
    constexpr int s = 52;
    Canvas c(s, s);
    inked(c, circle(26, 26, 21), shade(hex(0xff3a2a), {19, 17}, 30), Ink{hex(0xffffff), 5.f});
    gloss(c, {19, 16}, 8, 5, 0.6f);
    return c;
}

// White digits with a dark rim for the badges: cells of 20 x 28 from '0' to '9'.
Canvas badgeDigits() {
    constexpr int cw = 20, ch = 28;
    Canvas c(cw * 10, ch);
    for (int i = 0; i < 10; ++i) {
        const float cx = cw * (i + 0.5f);
        const Shape glyph = defaultFont().centredText(std::to_string(i), 26.f, cx, 23.f).shape();
        c.fill(outline(glyph, 4.f), hex(0x5a0a06));
        c.fill(glyph, hex(0xffffff));
    }
    return c;
}

// The card behind a row, 300 x 160 with margins of 22 around it; the list stretches the band
// between 200 and 250 across, so the card is the same all along there. A dotted rule parts the
// reward slot from the words.
Canvas rowCard() {
    constexpr int w = 300, h = 160, m = 22;
    Canvas c(w, h);
    Canvas shadow(w, h);
    shadow.fill(roundedRect(m, m + 5.f, w - 2.f * m, h - 2.f * m, 22), hex(0x2a1a08, 0.35f));
    gaussianBlur(shadow, 4.f);
    c.draw(shadow, 0, 0);
    inked(c, roundedRect(m, m, w - 2.f * m, h - 2.f * m, 22),
          linearGradient({0, static_cast<float>(m)}, {0, static_cast<float>(h - m)},
                         Gradient({{0.f, hex(0xfff8e4)}, {0.6f, hex(0xf8e6bc)}, {1.f, hex(0xeed29a)}})),
          Ink{kPanelInk, 4.f});
    c.fill(outline(roundedRect(m + 7.f, m + 7.f, w - 2.f * m - 14.f, h - 2.f * m - 14.f, 16), 2.f),
           hex(0xd0963a, 0.8f));
    for (float y = 44.f; y < 120.f; y += 10.f) c.fill(circle(150, y, 2.f), hex(0xb07a3a, 0.7f));
    return c;
}

// The round slot the reward icon sits in.
Canvas rewardSlot() {
    constexpr int s = 104;
    Canvas c(s, s);
    inked(c, circle(52, 52, 46),
          radialGradient({52, 46}, 48,
                         Gradient({{0.f, hex(0xfff2c0)}, {0.7f, hex(0xe8c07a)}, {1.f, hex(0xc08a40)}})),
          Ink{kPanelInk, 4.f});
    c.fill(outline(circle(52, 52, 39), 3.f), hex(0xffffff, 0.55f));
    return c;
}

// Three coins stacked and one leaning on them: a gold reward.
Canvas coinPile() {
    constexpr int s = 84;
    Canvas c(s, s);
    for (int i = 0; i < 3; ++i) {
        const float y = 62.f - i * 9.f;
        inked(c, ellipse(34, y, 24, 9), shade(hex(0xffc41a), {26, y - 4}, 30), kThinInk);
    }
    inked(c, circle(54, 40, 22), shade(hex(0xffc41a), {46, 32}, 30), kInk);
    c.fill(outline(circle(54, 40, 15), 2.5f), hex(0xb87a0a, 0.85f));
    c.fill(star(54, 41, 9, 4, 5), hex(0xfff2a0));
    gloss(c, {46, 30}, 6, 4, 0.8f);
    return c;
}

// A large shield with a gold star: a shield reward.
Canvas bigShield() {
    constexpr int s = 84;
    Canvas c(s, s);
    inked(c, shieldOutline(42, 43, 2.5f), shade(hex(0x2a9aff), {32, 28}, 48), kInk);
    c.fill(outline(shieldOutline(42, 43, 1.8f), 3.f), hex(0xe0f6ff, 0.9f));
    inked(c, star(42, 42, 14, 6, 5), shade(hex(0xffe04a), {38, 36}, 14), kThinInk);
    gloss(c, {32, 26}, 8, 5, 0.7f);
    return c;
}

// "已领取" in red ink inside a double ring, tilted like a stamp pressed by hand.
Canvas collectedStamp() {
    constexpr int w = 112, h = 76;
    Canvas flat(w, h);
    const Rgba ink = hex(0xd8281a, 0.9f);
    flat.fill(outline(roundedRect(6, 8, w - 12.f, h - 16.f, 30), 4.f), ink);
    flat.fill(outline(roundedRect(13, 15, w - 26.f, h - 30.f, 23), 1.5f), ink);
    flat.fill(defaultFont().centredText("已领取", 27.f, w / 2.f, h / 2.f + 10.f, 1.f).shape(), ink);
    Canvas c(w + 10, h + 28);
    const Affine tilt = Affine::translation((w + 10) / 2.f, (h + 28) / 2.f)
                            .after(Affine::rotation(-12.f))
                            .after(Affine::translation(-w / 2.f, -h / 2.f));
    c.drawTransformed(flat, tilt);
    return c;
}

}  // namespace

int main(int argc, char** argv) {
    return runGenerator(argc, argv, [](Output& out) {
        if (!defaultFont().loaded()) return out.fail("no font for the task screen's lettering");
        const std::string screen = "ccsRes/resTaskLayer/";
        savePng(out, screen + "panel.png", parchment(240, 240));
        savePng(out, screen + "listBg.png", listBackground());
        savePng(out, screen + "tabDay.png", tab("每日任务"));
        savePng(out, screen + "tabOther.png", tab("成就"));
        savePng(out, screen + "badge.png", badge());
        savePng(out, screen + "numTips.png", badgeDigits());
        savePng(out, screen + "titleBg.png", banner(440, 108, hex(0xe8402a)));
        savePng(out, screen + "title.png", title("任务"));
        savePng(out, screen + "btnBack.png", closeButton(80));

        savePng(out, "TaskRes/ImgItemBg9.png", rowCard());
        savePng(out, "TaskRes/ImgGoodsBg.png", rewardSlot());
        savePng(out, "TaskRes/BtnTaskGet.png", pillButton("领取", hex(0x3ac04a), 136, 66, kPanelLine));
        savePng(out, "TaskRes/ImgFinish.png", collectedStamp());
        savePng(out, "ccsRes/resShopLayer/ImgGold2.png", coinPile());
        savePng(out, "ccsRes/resShopLayer/ImgHuDun2.png", bigShield());
    });
}
