#pragma once

#include "game/config/AssetManifest.h"

// The assets of the application shell: every sound of the game (the loading screen preloads the
// effects, so they are all named here), the splash screen's art and the loading screen's.
namespace appassets {

using assets::Indices;

inline const assets::Sound kMenuMusic{"Music/Music_Bg.ogg"};
inline const assets::Sound kBattleMusic{"Music/Music_Bg_Play.ogg"};

inline const assets::Sound kBossInSound{"Music/Music_BossIn.ogg"};
inline const assets::Sound kGetDropsSound{"Music/Music_getDrops.ogg"};
inline const assets::Sound kGetGoldsSound{"Music/Music_getGolds.ogg"};
// The player's shot, by role 1 to 3.
inline const assets::Sound kShootSound{"Music/Music_shootAmmo%d.ogg", Indices::range(1, 3)};
inline const assets::Sound kMainPlaneDeadVoice{"Music/Music_MainPlDeadVoice%d.ogg", Indices::range(1, 3)};
// The five blasts of a plane dying.
constexpr int kPlaneDeathSounds = 5;
inline const assets::Sound kPlaneDeathSound{"Music/Music_PlDead%d.ogg", Indices::range(1, kPlaneDeathSounds)};
inline const assets::Sound kBoss1ReadySound{"Music/Boss1Ready.ogg"};
inline const assets::Sound kBoss1ShootSound{"Music/Boss1Shoot%d.ogg", Indices::range(1, 2)};
inline const assets::Sound kSpeedOverSound{"Music/Music_SpeedOver.ogg"};
inline const assets::Sound kMenuSound{"Music/Music_Menu.ogg"};
inline const assets::Sound kTigerSound{"Music/Music_Tiger.ogg"};
inline const assets::Sound kDragonSound{"Music/Music_Dragon.ogg"};
inline const assets::Sound kFeibiaoSound{"Music/Music_Feibiao.ogg"};
inline const assets::Sound kFlowerSound{"Music/Music_Flower.ogg"};
inline const assets::Sound kIceMissileSound{"Music/Music_IceMissile.ogg"};
inline const assets::Sound kLaserSound{"Music/Music_Laser.ogg"};
inline const assets::Sound kClowSound{"Music/Music_Clow.ogg"};
inline const assets::Sound kGameStartSound{"Music/GameStart.ogg"};
inline const assets::Sound kButtonBackSound{"Music/ButtonBack.ogg"};
inline const assets::Sound kUpgradeObjectSound{"Music/UpgradeObject.ogg"};
inline const assets::Sound kButtonStartSound{"Music/ButtonStart.ogg"};
// The role voices, by role 1 to 3: each one cuts off whatever effect still sounds.
inline const assets::Sound kRoleUnlockVoice{"Music/Role%d_Unlock.ogg", Indices::range(1, 3)};
inline const assets::Sound kRoleOptionVoice{"Music/Role%d_Option.ogg", Indices::range(1, 3)};
inline const assets::Sound kGameWinSound{"Music/Music_GameWin.ogg"};
inline const assets::Sound kFinishTaskSound{"Music/Music_FinishTask.ogg"};
inline const assets::Sound kButtonCloseSound{"Music/ButtonClose.ogg"};
inline const assets::Sound kUserCardSound{"Music/Music_UserCard.ogg"};
inline const assets::Sound kBuyCardSound{"Music/Music_buyCard.ogg"};

// The splash screen.
inline const assets::Picture kSplashBackground{"FirstUIRes/firstBg.jpg"};
inline const assets::Picture kSplashTitle{"FirstUIRes/spriteWidget1.png"};
inline const assets::Picture kSplashTitleStencil{"FirstUIRes/ImgLogo.png"};
inline const assets::Picture kSplashTitleGlare{"FirstUIRes/Sptigeguang.png"};
inline const assets::Picture kSplashTapTips{"FirstUIRes/tips.png"};
inline const assets::Picture kSplashStudioLogo{"FirstUIRes/tesral_logo.jpg"};
inline const assets::Picture kSplashCrew{"FirstUIRes/imgNong.png"};
inline const assets::Picture kSplashCrewLeft{"FirstUIRes/ImgNongL.png"};
inline const assets::Picture kSplashCrewRight{"FirstUIRes/ImgNongR.png"};
// The blank sprite the crew's frame animations run on.
inline const assets::Picture kSplashAnimHolder{"weapon.png"};
inline const assets::Sheet kSplashMaoF1Sheet{"animation/FristInterfaceAnim/AnimMaoF1.plist"};
inline const assets::Sheet kSplashMaoF2Sheet{"animation/FristInterfaceAnim/AnimMaoF2.plist"};
inline const assets::Sheet kSplashNongmSheet{"animation/FristInterfaceAnim/AnimNongm.plist"};
inline const assets::Sheet kSplashXiongSheet{"animation/FristInterfaceAnim/AnimXiong.plist"};
inline const assets::Frame kSplashAnimMF{"AnimMF%d.png", Indices::range(1, 15)};
inline const assets::Frame kSplashAnim1Mf{"Anim1Mf%d.png", Indices::range(1, 15)};
inline const assets::Frame kSplashAnimX{"AnimX%d.png", Indices::range(1, 15)};
inline const assets::Frame kSplashAnimNm{"AnimNm%d.png", Indices::range(1, 15)};
inline const assets::Particle kSplashFire{"particla/FristParticla/huo.plist"};
inline const assets::Particle kSplashEyeRight{"particla/FristParticla/test2yanjingyou.plist"};
inline const assets::Particle kSplashEyeLeft{"particla/FristParticla/test2yanjingzuo.plist"};
inline const assets::Particle kSplashSparks{"particla/FristParticla/testlizi0%d.plist", Indices::range(1, 4)};

// The loading screen: the halo behind the third role's portrait, the caption, the bar with its
// cursor and sparks.
inline const assets::Picture kLoadingRoleHalo{"loadRes/imgRoleGuang.png"};
inline const assets::Picture kLoadingCaption{"loadRes/imgLoading.png"};
inline const assets::Picture kLoadingBarBackground{"loadRes/imgProgressBg.png"};
inline const assets::Picture kLoadingBar{"loadRes/imgProgress.png"};
inline const assets::Picture kLoadingCursor{"loadRes/imgCurPr.png"};
inline const assets::Particle kLoadingCursorSparks{"particla/LoadBar/LoadBar.plist"};
// The aura of an angry boss, which the loading screen loads with the battle's other sheets.
inline const assets::Sheet kBossAngrySheet{"animation/BossAngry/BossAngry.plist"};

}  // namespace appassets
