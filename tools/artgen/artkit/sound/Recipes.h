#pragma once

#include <cstdint>
#include <vector>

#include "Effects.h"
#include "Signal.h"

namespace artkit {

// Building blocks that several game sounds share.

// The last step of an effect: a room around it, its peak set, and a short fade so that it never
// ends on a click.
Signal inRoom(Signal s, const ReverbSettings& room, float tailSeconds, float peak = 0.85f);

// A blast: a noise burst through a falling low-pass, a sub-bass thump and crackle; `size`
// from 0 (a small plane) to 1 (a boss) sets its length and weight.
Signal explosion(float size, std::uint32_t seed);

// Air moving past: band-passed noise whose centre sweeps from one frequency to another.
Signal whoosh(float seconds, float fromHz, float toHz, std::uint32_t seed);

// Bell-like notes (MIDI numbers) one after another, each ringing on.
Signal chime(const std::vector<float>& notes, float spacingSeconds, float ringSeconds = 0.5f);

// A glittering cloud of short high pings.
Signal sparkle(float seconds, int pings, std::uint32_t seed);

// A fast pitch drop from a square and a saw: arcade lasers and shots.
Signal zap(float fromHz, float toHz, float seconds);

}  // namespace artkit
