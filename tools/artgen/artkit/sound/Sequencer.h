#pragma once

#include <string>
#include <vector>

#include "Effects.h"
#include "Instruments.h"
#include "Signal.h"

namespace artkit {

struct Note {
    float beat;   // start, in beats from the loop's start
    float beats;  // held length
    float midi;   // pitch as a MIDI note number (drums ignore it)
    float velocity = 0.8f;
};

struct Track {
    Instrument instrument;
    std::vector<Note> notes;
    float gain = 1.f;
    float pan = 0.f;
    float reverbSend = 0.2f;
};

// Notes from a compact pattern: one character per step ('x' hit, 'X' accent, '-' holds the
// note before, '.' rest) at
// `stepBeats` per step, starting at `startBeat`, repeated `repeats` times.
std::vector<Note> rhythm(const std::string& steps, float stepBeats, float startBeat = 0.f, int repeats = 1,
                         float midi = 60.f);

// Notes from text: "C5:1 r:0.5 F#4:0.5 Bb3:2" (name, sharp or flat, octave, then beats; "r" is a
// rest), one after another from `startBeat`. Returns the notes; `endBeat` gets where they end.
std::vector<Note> melody(const std::string& text, float startBeat = 0.f, float velocity = 0.8f,
                         float* endBeat = nullptr);
// MIDI number of a note name such as "C4", "F#3" or "Bb5"; -1 when it is not one.
float noteNumber(const std::string& name);

// Root, third and fifth of a chord name ("C", "Am", "F#m", "Bb"), the root between C3 and B3;
// empty when the name is not a chord.
std::vector<float> triad(const std::string& name);

// The notes of one chord held together.
std::vector<Note> chord(const std::vector<float>& midis, float beat, float beats, float velocity = 0.7f);

// A broken chord: the tones (with `octaves` octaves stacked) walked up and down, one per step.
std::vector<Note> arpeggio(const std::vector<float>& midis, float beat, float beats, float stepBeats,
                           int octaves = 2, float velocity = 0.7f);

// Appends notes to a list.
void append(std::vector<Note>& to, const std::vector<Note>& notes);

// A loop `beats` long at `bpm`: every note rendered, the sound that rings past the loop's end
// (note releases and the room) folded back onto its start, so that the file plays seamlessly
// when repeated.
Stereo renderLoop(const std::vector<Track>& tracks, float bpm, float beats, const ReverbSettings& room);

}  // namespace artkit
