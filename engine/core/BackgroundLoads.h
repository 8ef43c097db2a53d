#pragma once

namespace engine {

// Waits until the background loads asked for so far have been read, so that their completions
// arrive on the next frame in every run, however busy the machine is: a run whose frames must
// be repeatable (headless, or a recording in a window) calls it before each frame.
void finishBackgroundLoads();

}  // namespace engine
