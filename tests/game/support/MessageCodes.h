/*
 * Subscribes to one notification for the object's lifetime and appends the code taken from each
 * post, in arrival order.
 */
#pragma once

#include <vector>

#include "engine/events/NotificationCenter.h"
#include "game/app/CProtocolManager.h"

// The codes a screen message carried while this lives.
class MessageCodes {
public:
    explicit MessageCodes(const char* message) {
        engine::NotificationCenter::getInstance()->addObserver(
            this, [this](void* object) { codes.push_back(CProtocolManager::codeOf(object)); }, message);
    }
    // The callback captures this, so it has to be unregistered before codes is destroyed.
    ~MessageCodes() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }
    MessageCodes(const MessageCodes&) = delete;
    MessageCodes& operator=(const MessageCodes&) = delete;

    std::vector<int> codes;
};
