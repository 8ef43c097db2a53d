/*
 * Keeps a plain list of running buffs and finds them by id. The pointers are not owned, so a buff
 * has to be taken out with DelBuff before it is destroyed, as BaseBuff::removeBuff does.
 */
#include "game/drops/BuffManager.h"

#include <algorithm>

#include "game/drops/BaseBuff.h"

BaseBuff* BuffManager::findBuff(const BuffId& id) const {
    auto it =
        std::find_if(buffs_.begin(), buffs_.end(), [id](const BaseBuff* b) { return b->getBuffId() == id; });
    return it == buffs_.end() ? nullptr : *it;
}

bool BuffManager::isBuffActive(const BuffId& id) const {
    return findBuff(id) != nullptr;
}

void BuffManager::resetBuff(const BuffId& id) {
    if (BaseBuff* buff = findBuff(id)) buff->resetTime();
}

void BuffManager::addBuff(BaseBuff* buff) {
    // Duplicates are not checked here; BaseBuff::ActiveBuff asks isBuffActive first.
    if (buff) buffs_.push_back(buff);
}

void BuffManager::DelBuff(BaseBuff* buff) {
    if (!buff) return;
    const BuffId id = buff->getBuffId();
    auto it =
        std::find_if(buffs_.begin(), buffs_.end(), [id](const BaseBuff* b) { return b->getBuffId() == id; });
    if (it != buffs_.end()) buffs_.erase(it);
}
