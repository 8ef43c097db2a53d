#pragma once

#include <string>

// What a screen message asks its screen to do.
enum EProtocolID {
    EProtocolID_TaskbarShow = 1,       // show the bottom bar, check finished tasks
    EProtocolID_TaskbarHide = 2,       // hide the bottom bar, check finished tasks
    EProtocolID_RefreshGold = 3,       // refresh the shown gold count
    EProtocolID_CheckTasks = 4,        // check finished tasks, update the task tip
    EProtocolID_RoleGoodsBought = 5,   // posted with role goods; no screen acts on it
    EProtocolID_RoleUnlocked = 6,      // refresh the selected role, play its unlock sound
    EProtocolID_RefreshVip = 7,        // refresh the VIP button and remaining days
    EProtocolID_RefreshRole = 8,       // refresh the role attack figure and the demo role
    EProtocolID_GuidePlayButton = 9,   // show the tutorial pointer on the play button
    EProtocolID_GuideCard = 10,        // posted after the success screen's card guide; no screen acts on it
    EProtocolID_VipGift = 11,          // posted with the daily VIP gift; no screen acts on it
    EProtocolID_RefreshUpgrade = 12,   // refresh the upgrade screen, play its animation
    EProtocolID_RefreshCardInfo = 13,  // play the card sound, refresh the shown card
    EProtocolID_CardGuide = 14,        // show the card tutorial pointer
    EProtocolID_GoodsInfoClose = 16,   // close the goods screen
    EProtocolID_TaskCheck = 17,        // check finished tasks in the task list
    EProtocolID_PackBought = 18,       // the large pack was granted
    EProtocolID_SkillsBought = 19,     // goods bought during a battle
    EProtocolID_ShieldsBought = 20,    // goods bought during a battle
    EProtocolID_ReviveGranted = 21,    // the revive was granted
};

class CProtocolManager {
public:
    // Posts the name with the code as its argument; observers read it back with codeOf.
    static void sendNotificationMsg(const std::string& name, EProtocolID code);
    static EProtocolID codeOf(void* object);
};
