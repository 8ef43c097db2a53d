#pragma once

#include <string>
#include <vector>

// Every picture, frame set, armature, particle file and sound the skills name, in one place, so
// that the code and the content check agree on each name.
namespace skillassets {

// ---- the caption of the screen-clear skill ----
// The role's picture and the role's strike name, by role 1 to 3 (empty outside).
std::string rolePicture(int role);
std::string roleCaption(int role);
constexpr const char* kCaptionBand = "Image/SpecialSkillTips/Bg.png";
constexpr const char* kCaptionFrameDown = "Image/SpecialSkillTips/FrameDown.png";
constexpr const char* kCaptionText = "Image/SpecialSkillTips/text.png";

// ---- the phoenix strike ----
constexpr const char* kPhoenixSheet = "animation/FengHuang/FengHuang.plist";
constexpr const char* kPhoenixFrames = "FengHuang_";
constexpr int kPhoenixFrameCount = 8;
constexpr const char* kPhoenixBurstSheet = "animation/FengHuangBaozha/FengHuangBaozha.plist";
constexpr const char* kPhoenixBurstFrames = "FengHuangBaozha_";
constexpr int kPhoenixBurstFrameCount = 10;
constexpr const char* kFireworkShell = "Effect/firework/shell.png";
constexpr const char* kFireworkTrail = "particla/firework/test1.plist";

// ---- the fire dragon, by type 0 (small), 1 (middle), 2 (big) ----
constexpr int kDragonTypes = 3;
// The armature's registered name ("xiaolong", "zhonglong", "julong") and its path stem.
const char* dragonArmature(int type);
std::string dragonArmatureStem(int type);
const char* dragonBreathParticle(int type);
constexpr const char* kDragonSound = "Music/Music_Dragon.ogg";
constexpr const char* kFireCircle = "animation/FireSurround/FireCircle.png";
constexpr const char* kFireSparkSheet = "animation/FireExpl/FireExpl.plist";
constexpr const char* kFireSparkFrames = "FireExpl_";
constexpr int kFireSparkFrameCount = 6;

// ---- the chain lightning: the bolt's frames are named by their path in the sheet ----
constexpr const char* kBoltSheet = "ammo/lighting/longlighting.plist";
constexpr const char* kBoltFrames = "ammo/lighting/longlighting_";
constexpr int kBoltFrameCount = 6;
std::string boltFrame(int index);  // kBoltFrames + index + ".png"

// ---- the falling stones of a boss time-out ----
constexpr const char* kStoneWarning = "Effect/fallingStone/warn.png";
constexpr const char* kStone = "Effect/fallingStone/stone.png";
constexpr const char* kStoneTail = "Effect/fallingStone/stonetail.png";
constexpr const char* kStoneTrail = "particla/FallingStone/par_FallingStone_tail.plist";

// ---- the meteor shower ----
constexpr const char* kMeteor = "Effect/meteor/meteor.png";
constexpr const char* kMeteorTrail = "particla/Meteor/tuowei.plist";
constexpr const char* kMeteorBurst = "particla/Meteor/baokaihuoxing.plist";

// Every file above (armatures as their three files), for the content check.
std::vector<std::string> allFiles();
// Every sprite frame the skills play from their sheets, for the content check.
std::vector<std::string> allFrames();

// Loads the skills' frame sheets the frame cache lacks; the skills call it before they play.
void loadSheets();
// Registers the dragon's armature of the type, once.
bool loadDragonArmature(int type);

}  // namespace skillassets
