#pragma once

#include "engine/events/NotificationCenter.h"
#include "game/app/CProtocolManager.h"
#include "game/app/GameSceneMgr.h"
#include "game/app/MessageNames.h"
#include "game/config/CsvMgr.h"
#include "game/menus/GameInterfaceMgr.h"
#include "game/menus/ShowGoodsLayer.h"
#include "tests/game/support/WidgetFixture.h"

// The main menu with nothing over it, for the screens the queue shows there: the day's sign-in
// already offered and the new-user guide over, so only what a test opens comes up.
class SignInShopFixture : public WidgetFixture {
protected:
    static constexpr int kToday = 17;  // the day field of the recording shell's time

    void enterMenu() {
        store()->setGuideNewUser(false);
        store()->setSignInDate(kToday);
        GameSceneMgr::getInstance()->changeScene(GameSceneType_Role);
        step(1);
        GameInterfaceMgr::getInstance()->closeAllInterface();
    }
    static engine::Node* menu() { return GameInterfaceMgr::getInstance()->getParentNode(); }
    // Queues the screen of the tag and shows it, as the menu's buttons do.
    template <typename T>
    static T* open(int tag) {
        GameInterfaceMgr::getInstance()->addInterfaceToList(tag, true, nullptr);
        return shownScreen<T>();
    }
    template <typename T>
    static T* shownScreen() {
        return menu() ? dynamic_cast<T*>(menu()->getChildByName(T::kName)) : nullptr;
    }
    static bool visible(engine::Node* root, const char* name) {
        engine::Node* node = nodeOf(root, name);
        return node && node->isVisible();
    }
    // The goods information screens on the running scene (the menu's screens are shown there too).
    static int goodsScreenCount() {
        engine::Scene* scene = director()->getRunningScene();
        int n = 0;
        if (scene)
            for (engine::Node* child : scene->getChildren())
                n += dynamic_cast<ShowGoodsLayer*>(child) != nullptr;
        return n;
    }
};

// A goods row priced in gold beyond what the player has, put back as shipped when it goes.
class GoldPricedGoods {
public:
    GoldPricedGoods(int goodsId, int goldPrice)
        : row_(CsvMgr::GetInst()->GetCsvBuyList()->GetByID(goodsId)), shipped_(*row_) {
        row_->payType = 1;
        row_->goldPrice = goldPrice;
    }
    ~GoldPricedGoods() { *row_ = shipped_; }
    GoldPricedGoods(const GoldPricedGoods&) = delete;
    GoldPricedGoods& operator=(const GoldPricedGoods&) = delete;

private:
    csvBuyList_s* row_;
    csvBuyList_s shipped_;
};

// The codes a screen message carried while this lives.
class MessageCodes {
public:
    explicit MessageCodes(const char* message) {
        engine::NotificationCenter::getInstance()->addObserver(
            this, [this](void* object) { codes.push_back(CProtocolManager::codeOf(object)); }, message);
    }
    ~MessageCodes() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }
    MessageCodes(const MessageCodes&) = delete;
    MessageCodes& operator=(const MessageCodes&) = delete;

    std::vector<int> codes;
};
