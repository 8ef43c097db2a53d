#pragma once

#include <string>
#include <vector>

#include "engine/render/Animation.h"

namespace engine {

// Frame names made from a pattern with one number in it: "%d" (or "%0Nd" for zero padding),
// for example "gold_1_%d.png". Only that one placeholder is expanded ("%%" is a percent sign),
// so a pattern read from a data file can never act as a printf format.
std::string frameNameForIndex(const std::string& pattern, int index);

// The cached sprite frames pattern(first) .. pattern(last); frames missing from the cache are
// skipped.
std::vector<SpriteFrame*> collectFrames(const std::string& pattern, int first, int last);
// The cached frames from pattern(first) upward, up to the first missing one.
std::vector<SpriteFrame*> collectFramesUntilMissing(const std::string& pattern, int first);

// A frame animation over those frames (null when none exists), `delay` seconds per frame.
Animation* createFrameAnimation(const std::string& pattern, int first, int last, float delay,
                                unsigned loops = 1);
Animation* createFrameAnimationUntilMissing(const std::string& pattern, int first, float delay,
                                            unsigned loops = 1);

}  // namespace engine
