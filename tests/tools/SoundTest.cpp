/*
 * Checks artkit's sound code by its results. Signals written as Ogg files are decoded again with
 * stb_vorbis and compared with their source in length, rate and pitch. The sequencer, the text
 * notation and the voice are checked in memory, through the samples or notes they return.
 */
#include <gtest/gtest.h>

// The library carries the decoder; include only its declarations.
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <cmath>
#include <cstdlib>

#include "TempDir.h"
#include "artkit/sound/OggWriter.h"
#include "artkit/sound/Oscillator.h"
#include "artkit/sound/Sequencer.h"
#include "artkit/sound/Voice.h"

using namespace artkit;

namespace {

// frames counts samples per channel, while samples holds the channels interleaved. After a failed
// decode frames is not positive and samples is empty.
struct Decoded {
    int channels = 0, rate = 0, frames = 0;
    std::vector<short> samples;
};

Decoded decode(const std::string& path) {
    Decoded d;
    short* data = nullptr;
    d.frames = stb_vorbis_decode_filename(path.c_str(), &d.channels, &d.rate, &data);
    // Copying into the vector lets the malloc'd buffer be freed here. If nothing was allocated
    // data is still null, which free accepts.
    if (d.frames > 0) d.samples.assign(data, data + static_cast<std::size_t>(d.frames) * d.channels);
    std::free(data);
    return d;
}

// Zero crossings per second of one channel, halved: the pitch of a pure tone.
float pitchOf(const Decoded& d, int channel) {
    // A sine changes sign twice per period: 440 Hz over 1.5 seconds gives about 1320 crossings,
    // and half of that divided by 1.5 is 440 again.
    int crossings = 0;
    for (int i = 1; i < d.frames; ++i)
        if ((d.samples[(i - 1) * d.channels + channel] < 0) != (d.samples[i * d.channels + channel] < 0))
            ++crossings;
    return crossings * 0.5f * d.rate / d.frames;
}

}  // namespace

TEST(OggWriter, DecodesToTheSameLengthRateAndPitch) {
    TempDir dir;
    Signal mono = oscillator(Wave::Sine, 440.f, 1.5f);
    scale(mono, 0.5f);
    // A different pitch in each channel makes swapped or mixed channels show up in the pitch
    // checks.
    Stereo stereo{oscillator(Wave::Sine, 330.f, 0.37f), oscillator(Wave::Sine, 660.f, 0.37f)};
    ASSERT_TRUE(writeOgg(mono, dir.file("mono.ogg")));
    ASSERT_TRUE(writeOgg(stereo, dir.file("stereo.ogg")));

    Decoded m = decode(dir.file("mono.ogg"));
    EXPECT_EQ(m.channels, 1);
    EXPECT_EQ(m.rate, 44100);
    EXPECT_EQ(m.frames, static_cast<int>(mono.size()));
    EXPECT_NEAR(pitchOf(m, 0), 440.f, 3.f);

    Decoded s = decode(dir.file("stereo.ogg"));
    EXPECT_EQ(s.channels, 2);
    EXPECT_EQ(s.frames, static_cast<int>(stereo.size()));
    EXPECT_NEAR(pitchOf(s, 0), 330.f, 4.f);
    EXPECT_NEAR(pitchOf(s, 1), 660.f, 4.f);

    // The writer must report failure when the target folder does not exist.
    EXPECT_FALSE(writeOgg(mono, dir.file("missing-folder/x.ogg")));
}

TEST(Sequencer, SoundPastTheLoopEndRingsAtItsStart) {
    // A long note struck on the loop's last beat must be heard at the top of the loop (the
    // file repeats without a cut), and the loop keeps its exact length.
    Instrument tone = [](float hz, float seconds, float velocity) {
        Signal s = oscillator(Wave::Sine, hz, seconds);
        scale(s, velocity);
        return s;
    };
    Track track{tone, {{3.f, 2.f, 69.f, 1.f}}, 1.f, 0.f, 0.f};
    // At 120 beats per minute the 4 beats last 2 seconds. The note starts at beat 3, or 1.5
    // seconds, and lasts 1 second, so its second half wraps round to 0 to 0.5 seconds. The start
    // must therefore be loud and the stretch around 1 second silent.
    Stereo loop = renderLoop({track}, 120.f, 4.f, ReverbSettings{});
    ASSERT_EQ(loop.size(), samplesFor(2.f));
    float start = 0.f, middle = 0.f;
    for (std::size_t i = 0; i < samplesFor(0.2f); ++i) start = std::max(start, std::fabs(loop.left[i]));
    for (std::size_t i = samplesFor(0.8f); i < samplesFor(1.2f); ++i)
        middle = std::max(middle, std::fabs(loop.left[i]));
    EXPECT_GT(start, 0.5f);
    EXPECT_LT(middle, 1e-4f);
}

TEST(Sequencer, TextNotation) {
    EXPECT_EQ(noteNumber("A4"), 69.f);
    EXPECT_EQ(noteNumber("C4"), 60.f);
    EXPECT_EQ(noteNumber("F#3"), 54.f);
    EXPECT_EQ(noteNumber("Bb5"), 82.f);
    // -1 marks text that is not a note: H is no accepted letter, and C lacks its octave.
    EXPECT_EQ(noteNumber("H2"), -1.f);
    EXPECT_EQ(noteNumber("C"), -1.f);

    float end = 0.f;
    // Starting at beat 8, C5 takes one beat and the rest half a beat, which puts E5 at 9.5. The
    // unknown word yields no note but still uses up its beat, so G5 starts at 11 and ends at 13.
    std::vector<Note> notes = melody("C5:1 r:0.5 E5:0.5 nonsense:1 G5:2", 8.f, 0.8f, &end);
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_EQ(notes[1].beat, 9.5f);
    EXPECT_EQ(notes[2].beat, 11.f);
    EXPECT_EQ(end, 13.f);

    // Each character is a step of 0.5 beats. The x with two dashes lasts 1.5 beats, and X is a
    // louder hit on step 4, beat 2. The pattern is 3 beats long, so its second round puts X at
    // beat 5.
    std::vector<Note> hits = rhythm("x--.X.", 0.5f, 0.f, 2, 40.f);
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_EQ(hits[0].beats, 1.5f);
    EXPECT_EQ(hits[1].beat, 2.f);
    EXPECT_EQ(hits[3].beat, 5.f);
    EXPECT_GT(hits[1].velocity, hits[0].velocity);
    EXPECT_EQ(triad("Am"), (std::vector<float>{57.f, 60.f, 64.f}));
    EXPECT_TRUE(triad("Q").empty());
}

TEST(Voice, LastsAsLongAsItsSoundsAndSkipsUnknownOnes) {
    Speaker who;
    Signal call = speak("h:60 a:200 zz:500 i:140", who);
    // The known sounds add up to 60 + 200 + 140 = 400 ms; the unknown zz is dropped together with
    // its 500 ms.
    EXPECT_NEAR(secondsOf(call), 0.4f + 0.05f, 0.01f);
    EXPECT_GT(peakOf(call), 0.5f);
    EXPECT_TRUE(speak("zz:100 ?:20", who).empty());
}
