#pragma once

// Keys of the engine's settings store, exactly as they are saved. A missing key reads as the
// default its reader passes.
namespace settings {

constexpr const char* kNewUserState = "NewUserState";
constexpr const char* kCardUserState = "CardUserState";
constexpr const char* kFirstEntryUpgradeState = "FirstEntryUpgradeState";
constexpr const char* kFirstEntryCardState = "FirstEntryCardState";
constexpr const char* kCurMaxLevel = "getCurLevel";
constexpr const char* kLevelStarFormat = "level_%d";
constexpr const char* kLevelFinishFormat = "levelFinish_%d";
constexpr const char* kVipGetDate = "VipGetDate";
constexpr const char* kVipDay = "VipDay";
constexpr const char* kSignInDay = "SignInDay";
constexpr const char* kSignInDate = "SignInDate";
constexpr const char* kTaskDate = "TaskDate";
constexpr const char* kTyrantPackBuyState = "TyrantPackBuyState";
constexpr const char* kSuccessPassAll = "success_pass_all";
constexpr const char* kMusicState = "MusicState";
constexpr const char* kSoundEffState = "SoundEffState";

}  // namespace settings
