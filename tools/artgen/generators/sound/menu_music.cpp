// The main menu's music: a bright, hopeful loop of about a minute (112 bpm, C major).
#include <string>
#include <vector>

#include "artkit/Save.h"
#include "artkit/sound/Sequencer.h"

using namespace artkit;

namespace {

// Builds the menu loop bar by bar from the chord list and renders it into one Ogg file. The bar
// index alone decides which parts play and how busy they are, while melodies, crashes and fills
// are placed at fixed beats. Sections start at beats 0, 32, 64 and 96, so a change to the number
// or order of bars means moving those beats and the bar limits too. The 28 bars make 112 beats,
// exactly 60 seconds at 112 bpm.
constexpr float kBpm = 112.f;
constexpr float kBeatsPerBar = 4.f;

// 28 bars: a calm opening, the tune, the tune lifted an octave, and a turnaround home.
const std::vector<std::string> kBars = {
    "F",  "G", "Em", "Am", "F", "G", "C", "C",  // opening
    "F",  "G", "Em", "Am", "F", "G", "C", "C",  // tune
    "F",  "G", "Em", "Am", "F", "G", "C", "C",  // tune, higher
    "Dm", "G", "Em", "G",                       // turnaround
};

// Fills 32 beats, as do the higher tune, the opening bells and the counter line; the turnaround
// bells fill 16. The higher tune is written out and not derived from this one, so a change here
// does not reach it.
const char* kTune =
    "A4:1 C5:1 F5:1.5 E5:0.5  D5:1 B4:1 G4:1 D5:1  E5:1.5 D5:0.5 B4:1 G4:1  A4:3 r:1 "
    "A4:1 C5:1 F5:1 A5:1  G5:1.5 F5:0.5 D5:1 B4:1  C5:1 E5:1 G5:2  E5:2 r:2";
const char* kHighTune =
    "C6:1.5 A5:0.5 F5:1 A5:1  B5:1.5 G5:0.5 D5:1 G5:1  G5:1 B5:1 E6:1.5 D6:0.5  C6:2 A5:2 "
    "A5:1 C6:1 F6:1.5 E6:0.5  D6:1 B5:1 G5:1 B5:1  C6:2 G5:1 E5:1  C6:4";
const char* kOpeningBells = "r:2 C6:2  r:2 D6:2  r:2 B5:2  r:2 E6:2  r:2 C6:2  r:2 D6:2  E6:4  G5:4";
const char* kTurnaroundBells = "F5:2 A5:2  G5:2 D5:2  E5:2 B4:2  D5:2 G5:1 B5:1";
const char* kCounterLine = "F4:2 A4:2  G4:2 B4:2  G4:2 E4:2  A4:4  F4:2 A4:2  B4:2 D5:2  E5:4  G4:4";

}  // namespace

int main(int argc, char** argv) {
    return runGenerator(argc, argv, [](Output& out) {
        std::vector<Note> pads, arps, bassLine, kicks, snares, hats, crashes, toms;
        for (std::size_t bar = 0; bar < kBars.size(); ++bar) {
            // The position comes from the index, not from a running sum: bar 8 starts at beat 32,
            // where kTune enters.
            float at = bar * kBeatsPerBar;
            std::vector<float> tones = triad(kBars[bar]);
            append(pads, chord(tones, at, kBeatsPerBar, 0.45f));
            std::vector<float> high;
            for (float t : tones) high.push_back(t + 12.f);
            append(arps, arpeggio(high, at, kBeatsPerBar, 0.5f, 2, bar < 8 ? 0.45f : 0.55f));
            float root = tones[0] - 12.f;
            append(bassLine, rhythm(bar < 8 ? "x-------" : "x--xx-x-", 0.5f, at, 1, root));
            // Drums play in bars 8 to 23, under the two tunes. The opening has none, and the
            // turnaround keeps only sparse hats.
            bool drums = bar >= 8 && bar < 24;
            if (drums) {
                append(kicks, rhythm("x.......x.x.....", 0.25f, at));
                append(snares, rhythm("....x.......x...", 0.25f, at));
                append(hats, rhythm(bar >= 16 ? "xxxxxxxxxxxxxxxx" : "x.x.x.x.x.x.x.x.", 0.25f, at));
            } else if (bar >= 24) {
                append(hats, rhythm("x...x...x...x...", 0.25f, at));
            }
        }
        // Crashes mark both tune entries, with a softer one at beat 0 for the calm opening.
        append(crashes, {{32.f, 1.f, 0.f, 0.9f}, {64.f, 1.f, 0.f, 0.9f}, {0.f, 1.f, 0.f, 0.5f}});
        // The fill sits in the last bar, beats 108 to 112: toms for two beats, one beat of space,
        // then eight snare hits of 0.125 that end right at the loop point.
        append(toms, melody("G3:0.5 E3:0.5 C3:0.5 A2:0.5", 108.f, 0.7f));
        append(snares, rhythm("xxxxxxxx", 0.125f, 111.f));

        std::vector<Track> tracks = {
            {pad(), pads, 0.32f, 0.f, 0.5f},
            {pluck(), arps, 0.22f, 0.35f, 0.4f},
            {bass(), bassLine, 0.3f, 0.f, 0.05f},
            {leadSynth(0.7f), melody(kTune, 32.f, 0.75f), 0.3f, -0.1f, 0.35f},
            {leadSynth(0.9f), melody(kHighTune, 64.f, 0.8f), 0.3f, -0.1f, 0.35f},
            {brass(), melody(kCounterLine, 64.f, 0.6f), 0.16f, 0.3f, 0.3f},
            {bell(), melody(kOpeningBells, 0.f, 0.6f), 0.28f, -0.3f, 0.5f},
            {bell(), melody(kTurnaroundBells, 96.f, 0.6f), 0.3f, 0.2f, 0.5f},
            {kick(), kicks, 0.42f, 0.f, 0.f},
            {snare(), snares, 0.3f, 0.05f, 0.2f},
            {hat(false), hats, 0.18f, -0.2f, 0.05f},
            {crash(), crashes, 0.3f, 0.25f, 0.2f},
            {tom(), toms, 0.4f, 0.f, 0.2f},
        };
        // The length follows kBars, but the fixed beats above do not.
        Stereo song = renderLoop(tracks, kBpm, kBeatsPerBar * kBars.size(), {0.8f, 0.45f, 0.28f, 1.f, 1.f});
        normalize(song, 0.8f);
        saveOgg(out, "Music/Music_Bg.ogg", song, 0.2f);
    });
}
