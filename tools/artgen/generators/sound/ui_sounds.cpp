// Buttons, rewards and screen sounds of the menus.
#include "artkit/Save.h"
#include "artkit/sound/Effects.h"
#include "artkit/sound/Envelope.h"
#include "artkit/sound/Filter.h"
#include "artkit/sound/Instruments.h"
#include "artkit/sound/Oscillator.h"
#include "artkit/sound/Recipes.h"
#include "artkit/sound/Sequencer.h"

using namespace artkit;

namespace {

const ReverbSettings kSmallRoom{0.45f, 0.5f, 0.18f, 1.f, 1.f};

Signal finish(Signal s, float tail = 0.3f) {
    return inRoom(std::move(s), kSmallRoom, tail);
}

// A soft tick with a short pitched pop: the common button.
Signal menuClick() {
    Signal pop = oscillator(Wave::Sine, glide(1500.f, 700.f, 0.05f), 0.08f);
    applyDecay(pop, 0.001f, 0.018f);
    Signal tick = filtered(noise(0.02f, 3), FilterType::HighPass, 3000.f);
    applyDecay(tick, 0.f, 0.004f);
    mixInto(pop, tick, 0.5f);
    return finish(pop, 0.1f);
}

// Two falling blips: going back.
Signal backBlip() {
    Signal out;
    Signal a = oscillator(Wave::Square, 880.f, 0.07f, 0.25f),
           b = oscillator(Wave::Square, 587.f, 0.1f, 0.25f);
    applyDecay(a, 0.002f, 0.03f);
    applyDecay(b, 0.002f, 0.045f);
    mixInto(out, filtered(a, FilterType::LowPass, 3500.f));
    mixInto(out, filtered(b, FilterType::LowPass, 3000.f), 1.f, 0.07f);
    return finish(out, 0.15f);
}

// A falling swish ending in a soft thud: a panel closing.
Signal closeSwish() {
    Signal s = whoosh(0.18f, 3500.f, 600.f, 21);
    Signal thud = oscillator(Wave::Sine, glide(220.f, 90.f, 0.08f), 0.12f);
    applyDecay(thud, 0.002f, 0.035f);
    mixInto(s, thud, 0.9f, 0.14f);
    return finish(s, 0.15f);
}

// A bright rising two-note chime: start, countdown steps, loading done.
Signal startChime() {
    Signal s = chime({84, 91}, 0.06f, 0.35f);
    Signal body = pluck()(midiToHz(72), 0.1f, 0.7f);
    mixInto(s, body, 0.5f);
    return finish(s, 0.25f);
}

// A launch: a rising sweep into a bright chord hit.
Signal gameStart() {
    Signal rise = oscillator(Wave::Saw, glide(200.f, 1600.f, 0.35f), 0.35f);
    rise = filtered(rise, FilterType::LowPass, glide(800.f, 6000.f, 0.35f), 1.5f);
    applyEnvelope(rise, Envelope({{0.f, 0.f}, {0.3f, 0.7f}, {0.36f, 0.f}}));
    Signal out = rise;
    for (float n : {60.f, 64.f, 67.f, 72.f}) mixInto(out, brass()(midiToHz(n), 0.35f, 0.8f), 0.35f, 0.33f);
    mixInto(out, sparkle(0.6f, 10, 5), 0.6f, 0.35f);
    mixInto(out, kick()(0.f, 0.f, 1.f), 0.8f, 0.33f);
    return finish(out, 0.5f);
}

// A quick rising arpeggio with shimmer: something got stronger.
Signal upgrade() {
    Signal s = chime({72, 76, 79, 84, 88}, 0.07f, 0.45f);
    mixInto(s, sparkle(0.8f, 14, 9), 0.5f, 0.2f);
    Signal swell = oscillator(Wave::Triangle, glide(300.f, 1200.f, 0.4f), 0.45f);
    applyEnvelope(swell, Envelope({{0.f, 0.f}, {0.3f, 0.3f}, {0.45f, 0.f}}));
    mixInto(s, swell, 0.4f);
    return finish(s, 0.4f);
}

// A short fanfare: the level is won.
Signal victory() {
    std::vector<Track> tracks;
    tracks.push_back(
        {brass(), melody("G4:0.33 G4:0.33 G4:0.33 C5:1 G4:0.5 C5:0.5 E5:2.5", 0.f, 0.9f), 0.5f, 0.f, 0.3f});
    tracks.push_back({brass(), melody("r:1 E4:1 r:1 G4:2.5"), 0.35f, -0.3f, 0.3f});
    tracks.push_back({bell(), melody("r:1 C6:0.5 E6:0.5 G6:0.5 r:0.5 C7:2"), 0.3f, 0.3f, 0.4f});
    tracks.push_back({bass(), melody("C3:1 r:1 G2:1 C3:2.5"), 0.45f, 0.f, 0.1f});
    tracks.push_back({kick(), rhythm("x...x...x.......", 0.25f), 0.6f, 0.f, 0.f});
    tracks.push_back({crash(), {{2.f, 1.f, 0.f, 1.f}}, 0.5f, 0.f, 0.2f});
    Stereo st = renderLoop(tracks, 120.f, 10.f, {0.7f, 0.4f, 0.25f, 1.f, 1.f});
    Signal mono(st.size());
    for (std::size_t i = 0; i < mono.size(); ++i) mono[i] = (st.left[i] + st.right[i]) * 0.5f;
    mono.resize(samplesFor(3.2f));
    fadeOut(mono, 0.5f);
    normalize(mono, 0.85f);
    return mono;
}

// Two bell notes and falling coins: a task reward.
Signal taskDone() {
    Signal s = chime({79, 86}, 0.12f, 0.6f);
    mixInto(s, chime({96, 93, 98, 91, 95}, 0.05f, 0.2f), 0.3f, 0.25f);
    return finish(s, 0.3f);
}

// A swish and a magic ding: a card picked.
Signal cardChosen() {
    Signal s = whoosh(0.22f, 900.f, 5000.f, 31);
    scale(s, 0.6f);
    mixInto(s, chime({88, 95}, 0.05f, 0.5f), 0.8f, 0.15f);
    mixInto(s, sparkle(0.5f, 8, 13), 0.5f, 0.18f);
    return finish(s, 0.3f);
}

// Register bell and coins: a card bought.
Signal cardBought() {
    Signal clunk = filtered(noise(0.05f, 41), FilterType::BandPass, 1200.f, 1.5f);
    applyDecay(clunk, 0.f, 0.01f);
    Signal s = clunk;
    Signal ding = fm(constant(2093.f), 1.41f, glide(2.f, 0.3f, 0.5f, false), 0.7f);
    applyDecay(ding, 0.001f, 0.22f);
    mixInto(s, ding, 0.7f, 0.06f);
    mixInto(s, chime({100, 96, 103, 98}, 0.045f, 0.18f), 0.35f, 0.08f);
    return finish(s, 0.3f);
}

}  // namespace

int main(int argc, char** argv) {
    return runGenerator(argc, argv, [](Output& out) {
        saveOgg(out, "Music/Music_Menu.ogg", menuClick());
        saveOgg(out, "Music/ButtonBack.ogg", backBlip());
        saveOgg(out, "Music/ButtonClose.ogg", closeSwish());
        saveOgg(out, "Music/ButtonStart.ogg", startChime());
        saveOgg(out, "Music/GameStart.ogg", gameStart());
        saveOgg(out, "Music/UpgradeObject.ogg", upgrade());
        saveOgg(out, "Music/Music_GameWin.ogg", victory());
        saveOgg(out, "Music/Music_FinishTask.ogg", taskDone());
        saveOgg(out, "Music/Music_UserCard.ogg", cardChosen());
        saveOgg(out, "Music/Music_buyCard.ogg", cardBought());
    });
}
