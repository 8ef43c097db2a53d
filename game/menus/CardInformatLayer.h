#pragma once

#include <functional>

#include "engine/base/Types.h"
#include "game/menus/MenuScreen.h"

// The card information screen, opened by the card selection screen over the menu: one card's
// picture, weapon ball, name, text, stars and attack, with a button that buys the card while it
// is locked and selects it once it is owned. The opener hears whether the card was selected.
class CardInformatLayer : public MenuScreen {
public:
    static constexpr const char* kName = "CardInformatLayer";
    static constexpr int kZOrder = 1000;
    enum ButtonTag { ButtonTag_Close = 0, ButtonTag_Confirm = 1 };
    using ConfirmCallback = std::function<void(bool selected)>;

    // Where the creature stands on the card picture, and its scale.
    struct RolePlace {
        engine::Vec2 position;
        float scale;
    };
    // Card ids outside 1 to 9 get the place of card 1.
    static RolePlace rolePlaceOf(int card);

    // A new screen, named for its kind.
    static CardInformatLayer* getCardInformatLayer();
    void setCardIndex(int card) { card_ = card; }
    int getCardIndex() const { return card_; }
    virtual bool getGuideState() const { return guide_; }
    virtual void setGuideState(bool guide) { guide_ = guide; }
    void addConfirmCallFunc(ConfirmCallback callback) { confirm_ = std::move(callback); }

    void onEnter() override;
    void callFuncButtonEvent(engine::ui::Widget* sender, int tag) override;
    void onMessageEvent(int code) override;

    void updateSingleCardInfo();
    void setCardRolePos();

private:
    // Calls the opener back and leaves.
    void close(bool selected);

    int card_ = 1;
    bool guide_ = false;
    ConfirmCallback confirm_;
};
