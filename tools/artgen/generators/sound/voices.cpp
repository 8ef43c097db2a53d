// The three roles' calls: picked, unlocked, and the groan when their plane is lost.
#include <algorithm>

#include "artkit/Save.h"
#include "artkit/sound/Effects.h"
#include "artkit/sound/Filter.h"
#include "artkit/sound/Oscillator.h"
#include "artkit/sound/Recipes.h"
#include "artkit/sound/Voice.h"

using namespace artkit;

namespace {

// Pitch curve of a call: a rise to the stressed syllable, then a fall.
Curve intonation(float base, float peak, float peakAt, float end, float length) {
    return [=](float t) {
        if (t < peakAt) return base + (peak - base) * (t / peakAt);
        float k = std::min(1.f, (t - peakAt) / std::max(0.01f, length - peakAt));
        return peak + (end - peak) * k;
    };
}

// Role 1: a young man. Role 2: a young woman. Role 3: a child.
Speaker role(int id, Curve pitch) {
    const float formants[] = {1.f, 1.17f, 1.3f};
    const float breath[] = {0.06f, 0.09f, 0.07f};
    return Speaker{vibrato(pitch, 5.5f, 0.15f), formants[id - 1], breath[id - 1],
                   static_cast<std::uint32_t>(id * 31)};
}

Signal voiced(const std::string& phones, const Speaker& speaker) {
    Signal s = speak(phones, speaker);
    // A touch of presence for small speakers, and a little room.
    s = filtered(s, FilterType::HighPass, 120.f);
    return inRoom(std::move(s), ReverbSettings{0.35f, 0.5f, 0.12f, 1.f, 1.f}, 0.25f);
}

struct Call {
    const char* file;
    int role;
    const char* phones;
    float base, peak, peakAt, end;
};

// What each says, as sounds: "Let's go!", "Hi-ya!", "Yay!"; "All right!", "Hooray!", "Wow!";
// "Oh no...", "Help!", "No-o-o!".
const Call kCalls[] = {
    {"Music/Role1_Option.ogg", 1, "l:70 e:130 t:60 s:110 g:60 o:200 u:120", 140, 190, 0.45f, 120},
    {"Music/Role2_Option.ogg", 2, "h:70 a:140 i:110 y:60 a:260", 230, 330, 0.4f, 250},
    {"Music/Role3_Option.ogg", 3, "y:90 e:200 i:220", 300, 420, 0.25f, 330},
    {"Music/Role1_Unlock.ogg", 1, "o:150 l:70 r:80 a:170 i:130 t:70", 130, 200, 0.35f, 125},
    {"Music/Role2_Unlock.ogg", 2, "h:60 u:120 r:80 e:220 i:200", 220, 360, 0.45f, 260},
    {"Music/Role3_Unlock.ogg", 3, "w:90 a:250 u:230", 290, 440, 0.3f, 300},
    {"Music/Music_MainPlDeadVoice1.ogg", 1, "o:260 u:90 n:90 o:330 u:200", 150, 160, 0.1f, 95},
    {"Music/Music_MainPlDeadVoice2.ogg", 2, "h:60 e:160 l:80 p:90", 290, 360, 0.15f, 260},
    {"Music/Music_MainPlDeadVoice3.ogg", 3, "n:90 o:300 o:300 u:250", 380, 400, 0.1f, 240},
};

}  // namespace

int main(int argc, char** argv) {
    return runGenerator(argc, argv, [](Output& out) {
        for (const Call& c : kCalls) {
            Speaker probe = role(c.role, constant(c.base));
            float length = secondsOf(speak(c.phones, probe));
            Speaker who = role(c.role, intonation(c.base, c.peak, length * c.peakAt, c.end, length));
            saveOgg(out, c.file, voiced(c.phones, who));
        }
    });
}
