/*
 * Maps an interface tag to the function that opens its screen, so that a caller needs only the tag
 * and not the screen classes.
 */
#include "game/menus/InterfaceScreens.h"

#include "game/menus/CardOptionLayout.h"
#include "game/menus/GameInterfaceMgr.h"
#include "game/menus/GameResultFail.h"
#include "game/menus/GameResultSuccess.h"
#include "game/menus/GameTaskList.h"
#include "game/menus/LevelOptionLayer.h"
#include "game/menus/ShopBuyLayer.h"
#include "game/menus/SignInLayer.h"
#include "game/menus/UpgradeLayer.h"
#include "game/menus/VipLayer.h"
#include "game/menus/VipPresentingLayer.h"

using namespace engine;

namespace {

// The function is a plain pointer, so a screen's showLayout has to be static and take exactly the
// parent and the tag.
struct Screen {
    int tag;
    void (*show)(Node* parent, int tag);
};

// A new screen needs a row here to be opened by tag. Tags should be unique, as the search stops at
// the first match.
const Screen kScreens[] = {
    {GameInterfaceMgr::InterfaceTag_TaskList, &GameTaskList::showLayout},
    {GameInterfaceMgr::InterfaceTag_Shop, &ShopBuyLayer::showLayout},
    {GameInterfaceMgr::InterfaceTag_Upgrade, &UpgradeLayer::showLayout},
    {GameInterfaceMgr::InterfaceTag_CardOption, &CardOptionLayout::showLayout},
    {GameInterfaceMgr::InterfaceTag_SignIn, &SignInLayer::showLayout},
    {GameInterfaceMgr::InterfaceTag_LevelOption, &LevelOptionLayer::showLayout},
    {GameInterfaceMgr::InterfaceTag_Vip, &VipLayer::showLayout},
    {GameInterfaceMgr::InterfaceTag_VipPresenting, &VipPresentingLayer::showLayout},
    {GameInterfaceMgr::InterfaceTag_ResultSuccess, &GameResultSuccess::showLayout},
    {GameInterfaceMgr::InterfaceTag_ResultFail, &GameResultFail::showLayout},
};

}  // namespace

namespace interfacescreens {

// True means that a row was found and its function called, not that the screen appeared; an
// unknown tag does nothing and gives false.
bool show(Node* parent, int tag) {
    for (const Screen& screen : kScreens) {
        if (screen.tag != tag) continue;
        screen.show(parent, tag);
        return true;
    }
    return false;
}

}  // namespace interfacescreens
