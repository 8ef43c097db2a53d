/*
 * Sends a message code through the notification center packed as the object argument, and unpacks
 * it again on the observer's side.
 */
#include "game/app/CProtocolManager.h"

#include "engine/events/NotificationCenter.h"

void CProtocolManager::sendNotificationMsg(const std::string& name, EProtocolID code) {
    engine::NotificationCenter::getInstance()->postNotification(
        name, engine::NotificationCenter::codeToObject(code));
}

EProtocolID CProtocolManager::codeOf(void* object) {
    return static_cast<EProtocolID>(engine::NotificationCenter::objectToCode(object));
}
