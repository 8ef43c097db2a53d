/*
 * Keeps one list for the whole program, repeats included, until clear empties it.
 */
#include "game/menus/ShownScreens.h"

namespace shownscreens {

namespace {
// Created on first use, so record works however early it is called.
std::vector<std::string>& shown() {
    static std::vector<std::string> names;
    return names;
}
}  // namespace

void record(const std::string& className) {
    shown().push_back(className);
}

const std::vector<std::string>& all() {
    return shown();
}

void clear() {
    shown().clear();
}

}  // namespace shownscreens
