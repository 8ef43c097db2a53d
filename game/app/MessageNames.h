#pragma once

// Names kept from the game's own vocabulary (FuHuo, MainPl): see docs/glossary.md.

// The names of the game's messages, exactly as they are posted (case, spaces and the tab count).
namespace msg {

// Battle messages: no argument.
constexpr const char* kScreenShake = "screen shake";
constexpr const char* kStopAllBullet = "stop all bullet";
constexpr const char* kCurrentBossDead = "current boss is dead";
constexpr const char* kProtectRemove = "Protect Remove";
constexpr const char* kBossAngry = "Boss Angry";
constexpr const char* kBossAngryEnd = "Boss Angry End";
constexpr const char* kMainPlaneRevive = "MainPl\tFuhuo";

// Screen messages: an EProtocolID travels as the argument.
constexpr const char* kToTaskbar = "to taskbar";
constexpr const char* kToRole = "to Role";
constexpr const char* kToVip = "to VIP";
constexpr const char* kToVipPresenting = "to VIPPresenting";
constexpr const char* kToUpgrader = "to upgrader";
constexpr const char* kToCardInfo = "to cardInfo";
constexpr const char* kToCard = "to card";
constexpr const char* kToShop = "to shop";
constexpr const char* kToGoodsInfo = "to goodsInfo";
constexpr const char* kToTask = "to task";
constexpr const char* kToLevelOption = "to LevelOption";
constexpr const char* kToMainLayer = "to MainLayer";
constexpr const char* kToFuHuo = "to FuHuo";
constexpr const char* kToSucResult = "to SucResult";
constexpr const char* kToFailResult = "to FailResult";
constexpr const char* kToSignIn = "to SignIn";

}  // namespace msg
