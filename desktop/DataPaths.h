#pragma once

#include <string>

// Where the program finds its assets and keeps its saved data unless told otherwise.
std::string defaultResourcesDir(const char* argv0);
std::string defaultDataDir();
