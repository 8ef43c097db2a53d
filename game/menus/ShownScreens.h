#pragma once

#include <string>
#include <vector>

// The class names of the screens and widgets shown during this run, in the order they came up;
// scripted runs report them.
namespace shownscreens {

void record(const std::string& className);
const std::vector<std::string>& all();
void clear();

}  // namespace shownscreens
