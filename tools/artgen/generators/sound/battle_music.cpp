// The battle's music: a driving loop of a little over a minute (150 bpm, A minor).
#include <string>
#include <vector>

#include "artkit/Save.h"
#include "artkit/sound/Sequencer.h"

using namespace artkit;

namespace {

// Builds the battle loop as lists of notes and renders them into one Ogg file. A single cursor,
// at, counts beats: each bar adds its chords, bass and drums there and moves it on by four, and
// once a section's bars are laid, its melody is added from the section's start. Patterns and
// melodies are plain text, so their lengths have to agree with the bars they cover. The 40 bars
// make 160 beats, which is 64 seconds at 150 bpm.
constexpr float kBpm = 150.f;
constexpr float kBeatsPerBar = 4.f;

enum class Part { Intro, Tune, HighTune, Bridge, Build };

struct Section {
    Part part;
    std::vector<std::string> bars;
};

// 40 bars: drums and bass, the tune, the tune higher, a bridge with a rising major turn, and a
// quieter build back into the top.
const std::vector<Section> kSections = {
    {Part::Intro, {"Am", "Am", "F", "F", "C", "C", "G", "G"}},
    {Part::Tune, {"Am", "Am", "F", "F", "C", "C", "G", "G"}},
    {Part::HighTune, {"Am", "Am", "F", "F", "C", "C", "G", "G"}},
    {Part::Bridge, {"F", "G", "Em", "Am", "F", "G", "E", "E"}},
    {Part::Build, {"Am", "Am", "F", "F", "C", "C", "G", "G"}},
};

// A tune has to fill the eight bars of its section, 32 beats in all, rests included. The first bar
// here is 0.5+0.5+1+0.5+0.5+0.5+0.5 = 4. A longer text would run into the next section.
const char* kTune =
    "A4:0.5 C5:0.5 E5:1 D5:0.5 C5:0.5 B4:0.5 C5:0.5  A4:1.5 E4:0.5 A4:1 C5:1 "
    "F5:1 E5:0.5 D5:0.5 C5:1 A4:1  C5:2 A4:1 C5:1 "
    "G5:1 E5:0.5 G5:0.5 C6:1 B5:0.5 A5:0.5  G5:2 E5:2 "
    "D5:1 G5:0.5 F5:0.5 E5:1 D5:1  B4:2 D5:1 G4:1";
const char* kHighTune =
    "E5:0.5 A5:0.5 C6:1 B5:0.5 A5:0.5 G5:0.5 A5:0.5  E5:2 A5:1 C6:1 "
    "D6:1 C6:0.5 A5:0.5 F5:1 A5:1  C6:3 r:1 "
    "E6:1 D6:0.5 C6:0.5 G5:1 C6:1  E6:2 G6:2 "
    "D6:1 B5:0.5 G5:0.5 D6:1 B5:1  D6:4";
const char* kBridgeTune =
    "A5:1 G5:0.5 F5:0.5 C5:2  B5:1 A5:0.5 G5:0.5 D5:2  G5:1 F#5:0.5 E5:0.5 B4:2  C5:1 E5:1 A5:2 "
    "F5:0.5 A5:0.5 C6:1 A5:1 F5:1  G5:0.5 B5:0.5 D6:1 B5:1 G5:1  G#5:1 B5:1 E6:2  D6:1 B5:1 G#5:1 E5:1";
const char* kBuildBells = "A5:4 r:4 F5:4 r:4 E5:4 r:4 D5:4 B4:4";

// Takes the tones by value, so the caller's chord keeps its own pitch for the bass, pads and stabs
// that follow.
std::vector<float> raised(std::vector<float> tones, float semitones) {
    for (float& t : tones) t += semitones;
    return tones;
}

}  // namespace

int main(int argc, char** argv) {
    return runGenerator(argc, argv, [](Output& out) {
        std::vector<Note> pads, arps, bassLine, stabs, kicks, snares, hats, crashes;
        std::vector<Note> lead, bells;
        float at = 0.f;
        for (const Section& section : kSections) {
            float sectionStart = at;
            for (const std::string& name : section.bars) {
                // The E bars are spelled out as a major chord, E, G sharp and B; kBridgeTune plays
                // the same G sharp over them.
                std::vector<float> tones = name == "E" ? std::vector<float>{52.f, 56.f, 59.f} : triad(name);
                bool quiet = section.part == Part::Build;
                append(arps, arpeggio(raised(tones, 12.f), at, kBeatsPerBar, 0.25f, 2, quiet ? 0.45f : 0.6f));
                // Steps times step length must give one bar: 8 x 0.5 here, 16 x 0.25 for the
                // drums. The root drops an octave, so an E bar plays 52 - 12 = 40.
                append(bassLine, rhythm(quiet ? "x-------" : "xxXxxxXx", 0.5f, at, 1, tones[0] - 12.f));
                if (section.part != Part::Intro)
                    append(pads, chord(tones, at, kBeatsPerBar, quiet ? 0.5f : 0.35f));
                if (section.part == Part::HighTune || section.part == Part::Bridge)
                    append(stabs, rhythm("X..X..X.", 0.5f, at, 1, tones[0] + 12.f));
                if (!quiet) {
                    append(kicks, rhythm("X...x...X...x...", 0.25f, at));
                    append(snares, rhythm("....X.......X..x", 0.25f, at));
                    append(hats, rhythm(section.part == Part::Intro ? "x.x.x.x.x.x.x.x." : "xxXxxxXxxxXxxxXx",
                                        0.25f, at));
                } else {
                    append(hats, rhythm("x...x...x...x...", 0.25f, at));
                }
                at += kBeatsPerBar;
            }
            // By now at points past the section, so the tunes start from the saved sectionStart.
            if (section.part == Part::Tune) append(lead, melody(kTune, sectionStart, 0.8f));
            if (section.part == Part::HighTune) append(lead, melody(kHighTune, sectionStart, 0.85f));
            if (section.part == Part::Bridge) append(lead, melody(kBridgeTune, sectionStart, 0.85f));
            if (section.part == Part::Build) append(bells, melody(kBuildBells, sectionStart, 0.7f));
            crashes.push_back({sectionStart, 1.f, 0.f, 0.9f});
        }
        // A snare roll climbing into the loop's start.
        float rollStart = at - 2.f * kBeatsPerBar;
        // The last two bars, beats 152 to 160, belong to the quiet Build section, which has no
        // kicks or snares of its own for the roll to collide with.
        std::vector<Note> roll = rhythm("x.x.x.x.x.x.x.x.xxxxxxxxxxxxxxxx", 0.25f, rollStart);
        // The product is a float before the division, so the climb is smooth: with 24 notes it
        // goes from 0.35 to 0.35 + 0.6 x 23/24 = 0.925.
        for (std::size_t i = 0; i < roll.size(); ++i) roll[i].velocity = 0.35f + 0.6f * i / roll.size();
        append(snares, roll);
        append(kicks, rhythm("x...x...x...x...x...x...x.x.xxxx", 0.25f, rollStart));

        std::vector<Track> tracks = {
            {pad(), pads, 0.22f, 0.f, 0.5f},          {pluck(), arps, 0.2f, 0.4f, 0.3f},
            {bass(), bassLine, 0.32f, 0.f, 0.05f},    {leadSynth(1.f), lead, 0.38f, -0.1f, 0.3f},
            {brass(), stabs, 0.18f, -0.35f, 0.25f},   {bell(), bells, 0.3f, 0.2f, 0.5f},
            {kick(), kicks, 0.45f, 0.f, 0.f},         {snare(), snares, 0.35f, 0.05f, 0.15f},
            {hat(false), hats, 0.16f, -0.25f, 0.05f}, {crash(), crashes, 0.3f, 0.3f, 0.2f},
        };
        // After the last section at is the length of the whole loop in beats, so adding bars to
        // kSections lengthens the render too.
        Stereo song = renderLoop(tracks, kBpm, at, {0.7f, 0.5f, 0.22f, 1.f, 1.f});
        normalize(song, 0.8f);
        saveOgg(out, "Music/Music_Bg_Play.ogg", song, 0.2f);
    });
}
