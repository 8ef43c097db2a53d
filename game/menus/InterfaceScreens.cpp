#include "game/menus/InterfaceScreens.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "game/menus/CardOptionLayout.h"
#include "game/menus/GameInterfaceMgr.h"
#include "game/menus/GameResultFail.h"
#include "game/menus/GameResultSuccess.h"
#include "game/menus/GameTaskList.h"
#include "game/menus/LevelOptionLayer.h"
#include "game/menus/UpgradeLayer.h"

using namespace engine;

namespace {

// A screen that is not built yet: a dimmed page saying so, closed by a tap.
template <const char* Name>
void showPlaceholder(Node* parent, int tag) {
    if (!parent || parent->getChildByName(Name)) return;
    logWarning("the %s screen is not built yet; an empty page stands in for it", Name);
    LayerColor* page = LayerColor::create(Color4B(0, 0, 0, 180));
    page->setName(Name);
    page->setTag(tag);
    const Size win = Director::getInstance()->getWinSize();
    Label* note = Label::createWithSystemFont("敬请期待", "", 48);
    note->setPosition(Vec2(win.width * 0.5f, win.height * 0.5f));
    page->addChild(note);
    page->bindTouchHandlers(true);
    parent->addChild(page, 500);
}

constexpr char kShop[] = "ShopBuyLayer";
constexpr char kSignIn[] = "SignInLayer";
constexpr char kVip[] = "VipLayer";
constexpr char kVipPresenting[] = "VipPresentingLayer";

struct Screen {
    int tag;
    void (*show)(Node* parent, int tag);
};

const Screen kScreens[] = {
    {GameInterfaceMgr::InterfaceTag_TaskList, &GameTaskList::showLayout},

    {GameInterfaceMgr::InterfaceTag_Shop, &showPlaceholder<kShop>},

    {GameInterfaceMgr::InterfaceTag_Upgrade, &UpgradeLayer::showLayout},

    {GameInterfaceMgr::InterfaceTag_CardOption, &CardOptionLayout::showLayout},

    {GameInterfaceMgr::InterfaceTag_SignIn, &showPlaceholder<kSignIn>},

    {GameInterfaceMgr::InterfaceTag_LevelOption, &LevelOptionLayer::showLayout},

    {GameInterfaceMgr::InterfaceTag_Vip, &showPlaceholder<kVip>},

    {GameInterfaceMgr::InterfaceTag_VipPresenting, &showPlaceholder<kVipPresenting>},

    {GameInterfaceMgr::InterfaceTag_ResultSuccess, &GameResultSuccess::showLayout},

    {GameInterfaceMgr::InterfaceTag_ResultFail, &GameResultFail::showLayout},
};

}  // namespace

namespace interfacescreens {

bool show(Node* parent, int tag) {
    for (const Screen& screen : kScreens) {
        if (screen.tag != tag) continue;
        screen.show(parent, tag);
        return true;
    }
    return false;
}

}  // namespace interfacescreens
