// Shots, pickups, explosions, the boss warning and the boss and special-weapon sounds.
#include <cmath>

#include "artkit/Noise.h"
#include "artkit/Save.h"
#include "artkit/sound/Effects.h"
#include "artkit/sound/Envelope.h"
#include "artkit/sound/Filter.h"
#include "artkit/sound/Instruments.h"
#include "artkit/sound/Oscillator.h"
#include "artkit/sound/Recipes.h"
#include "artkit/sound/Voice.h"

using namespace artkit;

namespace {

// Synthesizes the battle's sound effects and saves each as an Ogg file. A sound is built from
// short layers, such as oscillators, filtered noise and explosions, which are shaped on their own
// and then summed with a gain and a start time in seconds. Most functions end in finish, which
// adds the room; the boss death signatures come back dry, because bossDeath puts explosions behind
// them and finishes the whole once. The functions share no changing state, so main can call them
// in any order.
const ReverbSettings kOpenAir{0.6f, 0.45f, 0.2f, 1.f, 1.f};

// Works on a copy of kOpenAir and always replaces its wet value, so the wetness of a sound is set
// by this argument and not by the constant.
Signal finish(Signal s, float tail = 0.3f, float wet = 0.2f) {
    ReverbSettings room = kOpenAir;
    room.wet = wet;
    return inRoom(std::move(s), room, tail, 0.8f);
}

// --- pickups ---

// The classic two-step coin.
Signal coin() {
    // The first note lasts 0.06 s and the second enters at 0.055 s, so they overlap by 5 ms and
    // leave no gap. Notes 83 and 88 are a fourth apart.
    Signal a = oscillator(Wave::Square, midiToHz(83), 0.06f, 0.5f);
    Signal b = oscillator(Wave::Square, midiToHz(88), 0.22f, 0.5f);
    applyEnvelope(a, Envelope({{0.f, 0.7f}, {0.06f, 0.7f}}));
    applyDecay(b, 0.001f, 0.09f);
    Signal s = a;
    mixInto(s, b, 1.f, 0.055f);
    s = filtered(s, FilterType::LowPass, 6000.f);
    return finish(s, 0.15f, 0.12f);
}

// A rising whirl of notes: the weapon got stronger.
Signal powerUp() {
    Signal s = oscillator(
        Wave::Square,
        [](float t) {
            // The pitch jumps every 35 ms. Each step adds five semitones, wrapped within two
            // octaves, plus a slow climb of half a semitone: steps 0 to 5 give 67, 72.5, 78, 83.5,
            // 89 and then 70.5, where 25 has wrapped to 1.
            float step = std::floor(t / 0.035f);
            return midiToHz(67 + std::fmod(step * 5.f, 24.f) + step * 0.5f);
        },
        0.55f, 0.4f);
    s = filtered(s, FilterType::LowPass, 5000.f);
    applyEnvelope(s, Envelope({{0.f, 0.f}, {0.01f, 0.8f}, {0.4f, 0.6f}, {0.55f, 0.f}}));
    mixInto(s, sparkle(0.6f, 10, 71), 0.4f, 0.15f);
    return finish(s, 0.25f);
}

// --- the player's guns: short and light, they repeat all battle long ---

Signal shotLaser() {
    Signal s = zap(1900.f, 420.f, 0.11f);
    return finish(s, 0.05f, 0.08f);
}

// The noise puff dies away much faster than the tone, 0.012 against 0.045, so it colours only the
// start of the shot.
Signal shotPlasma() {
    Signal s = fm(glide(700.f, 240.f, 0.12f), 1.5f, glide(4.f, 0.5f, 0.12f, false), 0.14f);
    applyDecay(s, 0.002f, 0.045f);
    Signal puff = filtered(noise(0.05f, 81), FilterType::BandPass, 1800.f, 1.f);
    applyDecay(puff, 0.f, 0.012f);
    mixInto(s, puff, 0.4f);
    return finish(s, 0.05f, 0.08f);
}

Signal shotBlaster() {
    Signal s;
    // Two cracks 55 ms apart, the second at 0.7 of the level. Each takes its own noise seed, so
    // the second is not a plain copy of the first. The tone is mixed into the crack first, so both
    // are scaled and delayed together.
    for (int i = 0; i < 2; ++i) {
        Signal crack = filtered(noise(0.06f, 90 + i), FilterType::BandPass, 2600.f, 0.9f);
        applyDecay(crack, 0.f, 0.014f);
        Signal tone = oscillator(Wave::Saw, glide(1200.f, 500.f, 0.05f), 0.06f);
        applyDecay(tone, 0.f, 0.02f);
        mixInto(crack, tone, 0.5f);
        mixInto(s, crack, i == 0 ? 1.f : 0.7f, i * 0.055f);
    }
    return finish(s, 0.05f, 0.08f);
}

// --- bosses ---

// Charging up: a rising whine over a rumble.
Signal bossReady() {
    Signal whine = oscillator(Wave::Saw, vibrato(glide(120.f, 900.f, 1.3f), 7.f, 0.4f), 1.4f);
    // The filter opens over the same 1.3 s in which the pitch rises, so the whine gets brighter as
    // it climbs.
    whine = filtered(whine, FilterType::LowPass, glide(400.f, 5000.f, 1.3f), 2.f);
    applyEnvelope(whine, Envelope({{0.f, 0.f}, {1.2f, 0.8f}, {1.4f, 0.f}}));
    Signal rumble = filtered(noise(1.5f, 101, NoiseColor::Brown), FilterType::LowPass, 180.f);
    applyEnvelope(rumble, Envelope({{0.f, 0.f}, {0.3f, 1.f}, {1.2f, 1.f}, {1.5f, 0.f}}));
    mixInto(whine, rumble, 0.8f);
    // The blast comes in at 1.3 s, while the whine is already fading between 1.2 and 1.4 s, and so
    // takes over from it.
    mixInto(whine, explosion(0.1f, 102), 0.5f, 1.3f);
    return finish(whine, 0.4f);
}

// A heavy blast (also the screen-clearing explosion and exploding bullets).
Signal bossBlast() {
    Signal s = explosion(0.8f, 111);
    // The sine sinks from 70 to 28 Hz and puts a deep body under the explosion.
    Signal boom = oscillator(Wave::Sine, glide(70.f, 28.f, 0.8f), 1.2f);
    applyDecay(boom, 0.003f, 0.35f);
    mixInto(s, boom, 0.7f);
    return finish(s, 0.5f, 0.25f);
}

// Three quick cannon rounds.
Signal bossCannon() {
    Signal s;
    for (int i = 0; i < 3; ++i) {
        Signal shot = explosion(0.05f, 120 + i);
        // Each round is cut to 0.3 s to keep the three apart. The fade must come after the cut, or
        // the sound would end abruptly at full level.
        shot.resize(samplesFor(0.3f));
        fadeOut(shot, 0.1f);
        // Later rounds start lower and softer: 900, 780 and 660 Hz at gains 1, 0.9 and 0.8,
        // beginning at 0, 0.14 and 0.28 s.
        Signal pitch = zap(900.f - i * 120.f, 120.f, 0.18f);
        mixInto(shot, pitch, 0.5f);
        mixInto(s, shot, 1.f - i * 0.1f, i * 0.14f);
    }
    return finish(s, 0.4f, 0.25f);
}

// Boss deaths: each a big blast with a signature of its own in front.
Signal metalClanks(std::uint32_t seed) {
    // Starts empty and relies on mixInto to lengthen it as each clank is added. The last starts at
    // 0.33 s and lasts 0.5 s, so the signature runs 0.83 s.
    Signal s;
    for (int i = 0; i < 4; ++i) {
        float hz = 300.f + hash01(i, 1, seed) * 500.f;
        Signal clank = fm(constant(hz), 2.76f, glide(6.f, 0.5f, 0.3f, false), 0.5f);
        applyDecay(clank, 0.001f, 0.09f);
        mixInto(s, clank, 0.6f, i * 0.11f);
    }
    return s;
}

// Eighteen knocks, one per 30 ms slot, each shifted by up to 15 ms so the rattle is uneven but
// keeps its order. The last ends by 0.51 + 0.015 + 0.03 = 0.555 s, inside the 0.6 s of silence
// laid out first.
Signal boneRattle(std::uint32_t seed) {
    Signal s = silence(0.6f);
    for (int i = 0; i < 18; ++i) {
        Signal knock =
            filtered(noise(0.03f, seed + i), FilterType::BandPass, 1500.f + hash01(i, 2, seed) * 2500.f, 6.f);
        applyDecay(knock, 0.f, 0.008f);
        mixInto(s, knock, 1.f, i * 0.03f + hash01(i, 3, seed) * 0.015f);
    }
    return s;
}

// The pitch falls to 55 percent, from 330 to about 181 Hz for the call in main. The phones add up
// to 850 ms, slightly longer than the 0.8 s glide.
Signal scream(float pitch, float formant) {
    Speaker who{glide(pitch, pitch * 0.55f, 0.8f), formant, 0.25f, 5};
    return speak("a:350 @:250 o:250", who);
}

Signal waterRumble(std::uint32_t seed) {
    Signal s = filtered(noise(1.0f, seed), FilterType::BandPass, glide(300.f, 1500.f, 1.f), 2.5f);
    // Smooth noise moves the bubbles' pitch upward from 300 Hz by as much as 500. They have an
    // envelope of their own and then pass through the one for the whole mix, so they are shaped
    // twice.
    Signal bubbles = oscillator(
        Wave::Sine, [seed](float t) { return 300.f + 500.f * valueNoise(t * 25.f, 0.f, seed); }, 1.f);
    applyEnvelope(bubbles, Envelope({{0.f, 0.f}, {0.2f, 0.4f}, {1.f, 0.f}}));
    mixInto(s, bubbles, 0.6f);
    applyEnvelope(s, Envelope({{0.f, 0.f}, {0.3f, 1.f}, {1.f, 0.f}}));
    return s;
}

// The fast, wide wobble on a falling pitch makes the screech; bossDeath turns it down most, to
// 0.6.
Signal insectScreech() {
    Signal s = fm(vibrato(glide(2200.f, 900.f, 0.7f), 28.f, 1.5f), 0.51f, constant(3.f), 0.7f);
    applyEnvelope(s, Envelope({{0.f, 0.f}, {0.05f, 0.7f}, {0.7f, 0.f}}));
    return s;
}

Signal eerieShimmer() {
    Signal s = silence(1.0f);
    for (int i = 0; i < 4; ++i) {
        // Four tones start 210 Hz apart, from 1400 to 2030, and all sink to 300. Their vibrato
        // rates differ, so they drift against each other.
        Signal tone =
            oscillator(Wave::Sine, vibrato(glide(1400.f + i * 210.f, 300.f, 0.9f), 5.f + i, 0.6f), 0.9f);
        applyEnvelope(tone, Envelope({{0.f, 0.f}, {0.2f, 0.5f}, {0.9f, 0.f}}));
        mixInto(s, tone, 0.3f);
    }
    return s;
}

// Six zaps 70 ms apart, each 80 ms long, so neighbours overlap slightly.
Signal twinShots() {
    Signal s;
    for (int i = 0; i < 6; ++i) {
        Signal shot = zap(1300.f, 300.f, 0.08f);
        mixInto(s, shot, 0.6f, i * 0.07f);
    }
    return s;
}

Signal bladeSwish() {
    Signal s = whoosh(0.25f, 1200.f, 6000.f, 141);
    Signal ring = fm(constant(3100.f), 1.003f, constant(0.8f), 0.5f);
    applyDecay(ring, 0.002f, 0.12f);
    // The ring enters at 0.18 s, before the 0.25 s swish is over, so the two join.
    mixInto(s, ring, 0.35f, 0.18f);
    return s;
}

// The first explosion starts 60 percent into the signature, so its opening is heard alone. For the
// 1 s waterRumble the blasts fall at 0.6, 0.95 and 1.4 s. Three seeds in a row are used from the
// one given. The gain is applied before mixing, so it changes the signature and not the
// explosions.
Signal bossDeath(const Signal& signature, float signatureGain, std::uint32_t seed) {
    Signal s = signature;
    scale(s, signatureGain);
    float at = secondsOf(signature) * 0.6f;
    mixInto(s, explosion(0.9f, seed), 1.f, at);
    mixInto(s, explosion(0.5f, seed + 1), 0.6f, at + 0.35f);
    mixInto(s, explosion(0.7f, seed + 2), 0.7f, at + 0.8f);
    return finish(s, 0.8f, 0.28f);
}

// --- the boss warning: a two-tone alarm that matches the 2 s red veil ---
Signal bossWarning() {
    // The tone switches every quarter second, giving four high-low pairs in 2 s. The square wave
    // below plays half these frequencies, an octave lower, and must keep the same timing.
    Signal s = oscillator(
        Wave::Saw, [](float t) { return std::fmod(t, 0.5f) < 0.25f ? 740.f : 554.f; }, 2.0f);
    Signal sq = oscillator(
        Wave::Square, [](float t) { return std::fmod(t, 0.5f) < 0.25f ? 370.f : 277.f; }, 2.0f);
    mixInto(s, sq, 0.5f);
    s = filtered(s, FilterType::LowPass, 3500.f, 1.2f);
    Signal drone = oscillator(Wave::Saw, 55.f, 2.0f);
    mixInto(s, filtered(drone, FilterType::LowPass, 300.f), 0.5f);
    // Applied after all layers are mixed, so alarm and drone fade out together by 2 s.
    applyEnvelope(s, Envelope({{0.f, 0.f}, {0.03f, 1.f}, {1.85f, 1.f}, {2.0f, 0.f}}));
    return finish(s, 0.3f, 0.18f);
}

// --- special weapons ---

// A swelling reversed roar: the screen-clearing bomb appears.
Signal bombAppears() {
    Signal s = whoosh(1.0f, 200.f, 4000.f, 151);
    Signal swell = oscillator(Wave::Saw, glide(60.f, 240.f, 1.0f), 1.0f);
    swell = filtered(swell, FilterType::LowPass, glide(200.f, 3000.f, 1.f));
    // The swell grows for 0.95 s and is gone 50 ms later, which gives the reversed feel.
    applyEnvelope(swell, Envelope({{0.f, 0.f}, {0.95f, 0.8f}, {1.f, 0.f}}));
    mixInto(s, swell, 0.7f);
    mixInto(s, sparkle(0.6f, 12, 152), 0.4f, 0.6f);
    return finish(s, 0.4f);
}

// A big cat's roar: a growling low voice.
Signal tigerRoar() {
    Speaker cat{vibrato(glide(95.f, 70.f, 1.1f), 22.f, 1.8f), 0.85f, 0.5f, 161};
    Signal s = speak("r:120 a:500 o:380 u:150", cat);
    Signal growl = filtered(noise(1.2f, 162, NoiseColor::Brown), FilterType::LowPass, 500.f);
    applyEnvelope(growl, Envelope({{0.f, 0.f}, {0.1f, 0.6f}, {1.f, 0.3f}, {1.2f, 0.f}}));
    mixInto(s, growl, 0.5f);
    // Clipping comes after the mix, so voice and growl are roughened as one sound.
    softClip(s, 2.f);
    return finish(s, 0.5f, 0.25f);
}

// A roar over a rush of flames.
Signal dragonFire() {
    Speaker beast{vibrato(glide(140.f, 80.f, 1.f), 30.f, 2.5f), 0.7f, 0.6f, 171};
    Signal s = speak("g:60 r:100 a:450 o:350", beast);
    Signal flames = filtered(noise(1.5f, 172), FilterType::BandPass, glide(600.f, 2500.f, 1.5f), 0.6f);
    applyEnvelope(flames, Envelope({{0.f, 0.f}, {0.3f, 0.9f}, {1.5f, 0.f}}));
    // The flames start 0.1 s late and run to 1.6 s, well past the 960 ms of phones, so the fire
    // outlasts the roar.
    mixInto(s, flames, 0.8f, 0.1f);
    softClip(s, 1.8f);
    return finish(s, 0.5f, 0.25f);
}

// Swish and whistle fall together over the same 0.3 s. The whistle's level is set by its envelope,
// which peaks at 0.3, hence the mix gain of 1.
Signal dart() {
    Signal s = whoosh(0.3f, 2500.f, 900.f, 181);
    Signal whistle = oscillator(Wave::Sine, glide(3200.f, 1900.f, 0.3f), 0.3f);
    applyEnvelope(whistle, Envelope({{0.f, 0.f}, {0.05f, 0.3f}, {0.3f, 0.f}}));
    mixInto(s, whistle, 1.f);
    return finish(s, 0.15f, 0.15f);
}

// The notes climb a C major seventh chord from C6 to E7.
Signal flower() {
    Signal s = chime({84, 88, 91, 95, 96, 100}, 0.05f, 0.6f);
    mixInto(s, sparkle(0.9f, 20, 191), 0.5f);
    return finish(s, 0.5f, 0.3f);
}

Signal missile() {
    Signal hiss = filtered(noise(1.0f, 201), FilterType::HighPass, glide(1500.f, 4000.f, 1.f), 0.7f);
    applyEnvelope(hiss, Envelope({{0.f, 0.f}, {0.05f, 1.f}, {0.6f, 0.6f}, {1.0f, 0.f}}));
    Signal whistle = oscillator(Wave::Sine, glide(600.f, 2400.f, 0.9f), 1.0f);
    applyEnvelope(whistle, Envelope({{0.f, 0.f}, {0.2f, 0.35f}, {1.0f, 0.f}}));
    // The launch thump is cut to 0.2 s and then faded. It is the base that the longer hiss and
    // whistle are mixed into.
    Signal thunk = explosion(0.f, 202);
    thunk.resize(samplesFor(0.2f));
    fadeOut(thunk, 0.1f);
    Signal s = thunk;
    scale(s, 0.6f);
    mixInto(s, hiss, 0.8f);
    mixInto(s, whistle, 1.f);
    return finish(s, 0.3f);
}

Signal laserBeam() {
    Signal s = fm(vibrato(glide(300.f, 220.f, 1.2f), 12.f, 0.3f), 2.01f, glide(8.f, 3.f, 1.2f, false), 1.2f);
    Signal charge = oscillator(Wave::Saw, glide(400.f, 2400.f, 0.2f), 0.2f);
    applyEnvelope(charge, Envelope({{0.f, 0.f}, {0.18f, 0.7f}, {0.2f, 0.f}}));
    s = filtered(s, FilterType::LowPass, 4000.f);
    // The beam stays silent for 0.18 s while the charge rises, then opens as the charge drops out.
    // The charge must be mixed in after this envelope, or it would be muted as well.
    applyEnvelope(s, Envelope({{0.f, 0.f}, {0.18f, 0.f}, {0.22f, 1.f}, {1.0f, 0.8f}, {1.2f, 0.f}}));
    mixInto(s, charge, 0.8f);
    return finish(s, 0.3f);
}

Signal claw() {
    Signal s;
    for (int i = 0; i < 3; ++i) {
        Signal slash = whoosh(0.16f, 5000.f - i * 500.f, 1200.f, 211 + i);
        Signal scrape = filtered(noise(0.12f, 221 + i), FilterType::BandPass, 3800.f - i * 300.f, 8.f);
        applyDecay(scrape, 0.002f, 0.04f);
        // The scrape starts 0.04 s in and lasts 0.12 s, so it ends together with its 0.16 s slash.
        // Slashes begin 0.12 s apart and overlap a little.
        mixInto(slash, scrape, 0.8f, 0.04f);
        mixInto(s, slash, 1.f, i * 0.12f);
    }
    return finish(s, 0.25f);
}

}  // namespace

int main(int argc, char** argv) {
    return runGenerator(argc, argv, [](Output& out) {
        saveOgg(out, "Music/Music_getGolds.ogg", coin());
        saveOgg(out, "Music/Music_getDrops.ogg", powerUp());
        saveOgg(out, "Music/Music_shootAmmo1.ogg", shotLaser());
        saveOgg(out, "Music/Music_shootAmmo2.ogg", shotPlasma());
        saveOgg(out, "Music/Music_shootAmmo3.ogg", shotBlaster());
        // One size per plane type, in file order and not sorted. The loop count has to match this
        // array, and index 0 becomes Music_PlDead1.
        const float planeSizes[] = {0.15f, 0.3f, 0.45f, 0.25f, 0.6f};
        for (int i = 0; i < 5; ++i) {
            Signal blast = explosion(planeSizes[i], 300 + i * 17);
            saveOgg(out, "Music/Music_PlDead" + std::to_string(i + 1) + ".ogg", finish(blast, 0.4f, 0.2f));
        }
        saveOgg(out, "Music/Boss1Ready.ogg", bossReady());
        saveOgg(out, "Music/Boss1Shoot1.ogg", bossBlast());
        saveOgg(out, "Music/Boss1Shoot2.ogg", bossCannon());
        saveOgg(out, "Music/Music_BossKuiJiaDead.ogg", bossDeath(metalClanks(401), 0.8f, 410));
        saveOgg(out, "Music/Music_BossKuLouDead.ogg", bossDeath(boneRattle(421), 0.9f, 430));
        saveOgg(out, "Music/Music_BossNvQiangDead.ogg", bossDeath(scream(330.f, 1.2f), 0.7f, 450));
        saveOgg(out, "Music/Music_BossHaiShenDead.ogg", bossDeath(waterRumble(461), 0.8f, 470));
        saveOgg(out, "Music/Music_BossYiZhiDead.ogg", bossDeath(insectScreech(), 0.6f, 490));
        saveOgg(out, "Music/Music_BossYanJingDead.ogg", bossDeath(eerieShimmer(), 0.7f, 510));
        saveOgg(out, "Music/Music_BossShuangQiangDead.ogg", bossDeath(twinShots(), 0.7f, 530));
        saveOgg(out, "Music/Music_BossRenZheDead.ogg", bossDeath(bladeSwish(), 0.8f, 550));
        saveOgg(out, "Music/Music_BossIn.ogg", bossWarning());
        saveOgg(out, "Music/Music_SpeedOver.ogg", bombAppears());
        saveOgg(out, "Music/Music_Tiger.ogg", tigerRoar());
        saveOgg(out, "Music/Music_Dragon.ogg", dragonFire());
        saveOgg(out, "Music/Music_Feibiao.ogg", dart());
        saveOgg(out, "Music/Music_Flower.ogg", flower());
        saveOgg(out, "Music/Music_IceMissile.ogg", missile());
        saveOgg(out, "Music/Music_Laser.ogg", laserBeam());
        saveOgg(out, "Music/Music_Clow.ogg", claw());
    });
}
