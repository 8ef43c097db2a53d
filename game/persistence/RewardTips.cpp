/*
 * Holds the one RewardTips object of the process and logs each tip until install() puts in
 * another.
 */
#include "game/persistence/RewardTips.h"

#include "engine/base/Log.h"

namespace {

std::unique_ptr<RewardTips>& slot() {
    static std::unique_ptr<RewardTips> tips = std::make_unique<RewardTips>();
    return tips;
}

}  // namespace

void RewardTips::addItemTips(int kind, int value) {
    engine::log("reward tip %d: %d", kind, value);
}

void RewardTips::addItemTips(int kind, const std::string& text) {
    engine::log("reward tip %d: %s", kind, text.c_str());
}

RewardTips* RewardTips::get() {
    return slot().get();
}

// A pointer taken from get() before this call dangles afterwards, so callers should fetch it anew.
void RewardTips::install(std::unique_ptr<RewardTips> tips) {
    slot() = tips ? std::move(tips) : std::make_unique<RewardTips>();
}
