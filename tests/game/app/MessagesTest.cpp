#include <gtest/gtest.h>

#include "engine/events/NotificationCenter.h"
#include "game/app/CProtocolManager.h"
#include "game/app/MessageNames.h"

// A screen hears its code; an observer that has left hears nothing, and a code it does not
// handle reaches it unchanged, for it to ignore.
TEST(MessagesTest, ScreenMessagesCarryTheirCodeToCurrentObserversOnly) {
    auto* nc = engine::NotificationCenter::getInstance();
    int screen;
    std::vector<EProtocolID> heard;
    nc->addObserver(
        &screen, [&](void* o) { heard.push_back(CProtocolManager::codeOf(o)); }, msg::kToMainLayer);
    CProtocolManager::sendNotificationMsg(msg::kToMainLayer, EProtocolID_SkillsBought);
    CProtocolManager::sendNotificationMsg(msg::kToTaskbar, EProtocolID_RefreshGold);
    CProtocolManager::sendNotificationMsg(msg::kToMainLayer, EProtocolID_RefreshVip);
    nc->removeAllObservers(&screen);
    CProtocolManager::sendNotificationMsg(msg::kToMainLayer, EProtocolID_ShieldsBought);
    EXPECT_EQ(heard, std::vector<EProtocolID>({EProtocolID_SkillsBought, EProtocolID_RefreshVip}));
}
