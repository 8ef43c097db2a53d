#pragma once

#include "engine/ui/Widget.h"
#include "game/menus/MenuScreen.h"

// The card selection screen: the card selected for each of the three card types on top (their
// slots are the type filter too), the nine cards below in three rows by type with their locks
// and the marker of the card unlocked last. Touching a card opens its information screen, where
// it is bought or selected. Walks the player through the card tutorial on the early levels.
class CardOptionLayout : public MenuScreen {
public:
    static constexpr const char* kName = "CardOptionLayout";
    static constexpr int kZOrder = 500;
    static constexpr int kCardButtonZOrder = 100;
    enum ButtonTag { ButtonTag_Back = 0 };

    static void showLayout(engine::Node* parent, int tag) { showOn<CardOptionLayout>(parent, tag, kZOrder); }

    void onEnter() override;
    void callFuncButtonEvent(engine::ui::Widget* sender, int tag) override;
    void onMessageEvent(int code) override;

    // The selected card of each type: its picture, stars and attack.
    void updateOptionCard();
    // The nine card buttons: pictures by lock state, the selected cards' markers, the new-card
    // marker, the locks and the frames.
    void updateCardList();
    // Marks the button as the selected card of the type, behind it in the buttons' parent.
    void setOptionState(engine::ui::Widget* button, int type);
    // Shows only the cards of the type, or all of them again on the next use.
    void optionCardTypePro(int type);
    // Whether the player owns any card beyond the starting ones and the first reward.
    static bool checkCardIsUnlock();
    // Opens the information screen of the card last touched.
    void showConfirmOption();
    // The information screen closed; selected says whether it selected its card.
    void callFuncChangeOptionCard(bool selected);
    void callFuncCardOptionEvent(engine::ui::Widget* sender, engine::ui::TouchEventType event);
    void callFuncCardTypeOptionEvent(engine::ui::Widget* sender, engine::ui::TouchEventType event);

    int getOptionCard() const { return optionCard_; }
    bool getAllTypesState() const { return allTypes_; }
    bool getCardGuideState() const { return cardGuide_; }

private:
    void showTutorial(int maxLevel, bool anyCardUnlocked, bool firstEntryDone, bool cardOpened);
    engine::Node* cardButtonsParent() const;

    int optionCard_ = 0;
    bool allTypes_ = false;
    bool cardGuide_ = false;
};
