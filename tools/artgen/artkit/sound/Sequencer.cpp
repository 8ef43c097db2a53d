/*
 * Turns short text patterns and chord names into timed notes, then renders tracks of them into a
 * seamless stereo loop. The builders return note lists with times in beats, which append can join.
 * renderLoop converts beats to seconds, plays each note through its track's instrument, and wraps
 * what rings past the end back to the start.
 */
#include "Sequencer.h"

#include <cctype>
#include <cstdlib>
#include <sstream>

#include "Oscillator.h"

namespace artkit {

std::vector<Note> rhythm(const std::string& steps, float stepBeats, float startBeat, int repeats,
                         float midi) {
    std::vector<Note> notes;
    float length = steps.size() * stepBeats;
    for (int r = 0; r < repeats; ++r) {
        // Cleared for each repeat, so a leading '-' cannot stretch the previous round's note, and
        // notes.back() is reached only after a push. With half-beat steps, "x-X." gives a one-beat
        // note at 0 and an accented half-beat note at 1.
        bool holding = false;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            char c = steps[i];
            if (c == '-' && holding) {
                notes.back().beats += stepBeats;
                continue;
            }
            holding = c == 'x' || c == 'X';
            if (holding)
                notes.push_back(
                    {startBeat + r * length + i * stepBeats, stepBeats, midi, c == 'X' ? 1.f : 0.7f});
        }
    }
    return notes;
}

float noteNumber(const std::string& name) {
    static const int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2) return -1.f;
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (letter < 'A' || letter > 'G') return -1.f;
    int semitone = kSemitone[letter - 'A'];
    std::size_t i = 1;
    if (name[i] == '#')
        semitone += 1, ++i;
    else if (name[i] == 'b')
        semitone -= 1, ++i;
    if (i >= name.size() || !std::isdigit(static_cast<unsigned char>(name[i]))) return -1.f;
    int octave = std::atoi(name.c_str() + i);
    // C4 gives 5 * 12 + 0 = 60 and Bb3 gives 4 * 12 + 10 = 58. A minus sign is refused above and
    // the lowest name, Cb0, gives 11, so -1 can only mean an invalid name.
    return static_cast<float>((octave + 1) * 12 + semitone);
}

std::vector<Note> melody(const std::string& text, float startBeat, float velocity, float* endBeat) {
    std::vector<Note> notes;
    std::istringstream in(text);
    std::string token;
    float beat = startBeat;
    while (in >> token) {
        auto colon = token.find(':');
        std::string name = token.substr(0, colon);
        float beats = colon == std::string::npos ? 1.f : std::strtof(token.c_str() + colon + 1, nullptr);
        if (name != "r") {
            float midi = noteNumber(name);
            if (midi >= 0.f) notes.push_back({beat, beats, midi, velocity});
        }
        // Time moves on for rests and unreadable names too, so the following notes keep their
        // place. From beat 0, "C4:0.5 r E4" puts E4 at 1.5 and the end at 2.5.
        beat += beats;
    }
    if (endBeat) *endBeat = beat;
    return notes;
}

std::vector<float> triad(const std::string& name) {
    if (name.empty()) return {};
    bool minor = name.size() > 1 && name.back() == 'm';
    std::string root = minor ? name.substr(0, name.size() - 1) : name;
    // Roots sit in octave 3: "Am" drops its m, reads A3 as 57 and yields 57, 60, 64. An unreadable
    // root gives an empty chord.
    float r = noteNumber(root + "3");
    if (r < 0.f) return {};
    return {r, r + (minor ? 3.f : 4.f), r + 7.f};
}

std::vector<Note> chord(const std::vector<float>& midis, float beat, float beats, float velocity) {
    std::vector<Note> notes;
    for (float m : midis) notes.push_back({beat, beats, m, velocity});
    return notes;
}

std::vector<Note> arpeggio(const std::vector<float>& midis, float beat, float beats, float stepBeats,
                           int octaves, float velocity) {
    std::vector<float> ladder;
    for (int o = 0; o < octaves; ++o)
        for (float m : midis) ladder.push_back(m + 12.f * o);
    std::vector<Note> notes;
    if (ladder.empty() || stepBeats <= 0.f) return notes;
    // Up the ladder and back down without repeating the ends.
    std::vector<float> cycle = ladder;
    // Walks from the second-last entry down to index 1: four rungs a b c d become a b c d c b, and
    // the next cycle supplies a. One or two rungs add nothing.
    for (std::size_t i = ladder.size() - 1; i-- > 1;) cycle.push_back(ladder[i]);
    // Rounds to the nearest step so that a quotient just under a whole number does not lose a
    // note.
    int steps = static_cast<int>(beats / stepBeats + 0.5f);
    for (int i = 0; i < steps; ++i)
        notes.push_back({beat + i * stepBeats, stepBeats, cycle[i % cycle.size()], velocity});
    return notes;
}

void append(std::vector<Note>& to, const std::vector<Note>& notes) {
    // The two vectors must be different objects, since insert may not take a range from its own
    // container.
    to.insert(to.end(), notes.begin(), notes.end());
}

namespace {

// Adds the part of `src` past `length` samples back onto the start, round and round.
void fold(Signal& s, std::size_t length) {
    // With length 100, sample 250 lands on 50. Writes stay below length while reads stay at or
    // above it, so nothing is added twice; length must not be zero.
    for (std::size_t i = length; i < s.size(); ++i) s[i % length] += s[i];
    s.resize(length);
}

}  // namespace

Stereo renderLoop(const std::vector<Track>& tracks, float bpm, float beats, const ReverbSettings& room) {
    float secondsPerBeat = 60.f / bpm;
    std::size_t length = samplesFor(beats * secondsPerBeat);
    Stereo dry{Signal(length, 0.f), Signal(length, 0.f)};
    Stereo send{Signal(length, 0.f), Signal(length, 0.f)};
    for (const Track& track : tracks)
        for (const Note& n : track.notes) {
            Signal voice = track.instrument(midiToHz(n.midi), n.beats * secondsPerBeat, n.velocity);
            float at = n.beat * secondsPerBeat;
            mixInto(dry, voice, track.gain, track.pan, at);
            // The send is scaled by the track gain too, so changing a track's level keeps its
            // balance of dry and reverberant sound.
            if (track.reverbSend > 0.f) mixInto(send, voice, track.gain * track.reverbSend, track.pan, at);
        }
    // Folding comes before the reverb so that note tails crossing the seam also reach the room at
    // the loop's start.
    for (Signal* s : {&dry.left, &dry.right, &send.left, &send.right}) fold(*s, length);
    // The room hears the loop twice so that its tail from the previous round is in the start.
    Stereo twice{concat({send.left, send.left}), concat({send.right, send.right})};
    ReverbSettings wetOnly = room;
    // The dry mix is already in the output, so the room must return only its tail.
    wetOnly.dry = 0.f;
    Stereo wet = reverb(twice, wetOnly, 0.f);
    for (std::size_t i = 0; i < length; ++i) {
        // Skips the first pass, where the room was still filling, and takes the second, which
        // carries the tail of the first.
        dry.left[i] += wet.left[length + i];
        dry.right[i] += wet.right[length + i];
    }
    return dry;
}

}  // namespace artkit
