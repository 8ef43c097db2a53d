#pragma once

// The sprite sheets of the player plane: its role's idle frames, the shield, the dash's tail and
// the death blast. The loading screen loads them before a battle; a plane made without it (a
// test, the menu's showcase) loads them here, so that it never flies without its pictures.
namespace planesheets {

// Loads whichever of the role's sheets the frame cache lacks; a role outside 1 to 3 has no idle
// sheet.
void loadForRole(int role);

}  // namespace planesheets
