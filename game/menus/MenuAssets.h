#pragma once

#include "game/config/AssetManifest.h"

// The assets of the menu screens: the battle's settings and pause countdown.
namespace menuassets {

using assets::Indices;

inline const assets::Layout kSettingLayout{"ccsRes/SettingLayer.csb"};
inline const assets::LayoutNode kSettingExitGame{kSettingLayout, "ButtonExitGame"};
inline const assets::LayoutNode kSettingClose{kSettingLayout, "ButtonClose"};
inline const assets::LayoutNode kSettingContinue{kSettingLayout, "ButtonContinue"};
inline const assets::LayoutNode kSettingMusicSwitch{kSettingLayout, "CheckBoxMuice"};
inline const assets::LayoutNode kSettingSoundSwitch{kSettingLayout, "CheckBoxSound"};

// The 3-2-1 of the countdown back into the battle.
inline const assets::Picture kPauseNumber{"Effect/pause/%d.png", Indices::range(1, 3)};

}  // namespace menuassets
