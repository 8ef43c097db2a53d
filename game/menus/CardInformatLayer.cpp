/*
 * Fills the card information screen from the card table and turns its buttons into a purchase or a
 * selection. onEnter builds the layout, draws the card and only then listens for messages; a
 * refresh message redraws the same screen. The card's record is looked up again at each redraw and
 * each confirm press, so both act on the current lock state. close() tells the opener the outcome
 * before the screen goes.
 */
#include "game/menus/CardInformatLayer.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "game/app/AppAssets.h"
#include "game/app/CProtocolManager.h"
#include "game/app/MessageNames.h"
#include "game/app/NewAudio.h"
#include "game/drops/DropAssets.h"
#include "game/menus/CardScreensAssets.h"
#include "game/menus/HelpFeqLayer.h"
#include "game/persistence/GameCardSystem.h"
#include "game/persistence/NewDataMgr.h"

using namespace engine;

namespace {

// Each creature's place on its card, tuned to its picture.
const CardInformatLayer::RolePlace kRolePlaces[] = {
    {Vec2(-83.f, 10.f), 1.f},   {Vec2(-83.f, 71.f), 1.f},  {Vec2(-83.f, 138.f), 1.f},
    {Vec2(-83.f, 61.f), 1.f},   {Vec2(-83.f, 114.f), 1.f}, {Vec2(-83.f, 80.f), 0.9f},
    {Vec2(-80.f, 95.f), 1.02f}, {Vec2(-83.f, 45.f), 1.f},  {Vec2(-83.f, 91.f), 1.f},
};
constexpr int kPlaceCount = static_cast<int>(sizeof kRolePlaces / sizeof kRolePlaces[0]);

constexpr int kMaxStars = 3;
constexpr float kBallScale = 0.8f;
// The buy icon sits just left of the price, centred on it.
constexpr float kPriceIconGap = -5.f;

const assets::Frame* ballOfType(int type) {
    switch (type) {
        case 1:
            return &dropassets::kRedWpFrame;
        case 2:
            return &dropassets::kBlueWpFrame;
        case 3:
            return &dropassets::kYellowWpFrame;
        default:
            return nullptr;
    }
}

GameCardSystem* cards() {
    return NewDataMgr::getInstance()->getGameCardSystem();
}

}  // namespace

// Card ids start at 1 and the table at 0, so card 9 reads entry 8; ids 0 and 10 fall back to entry
// 0 instead of reading outside the table.
CardInformatLayer::RolePlace CardInformatLayer::rolePlaceOf(int card) {
    return kRolePlaces[card >= 1 && card <= kPlaceCount ? card - 1 : 0];
}

CardInformatLayer* CardInformatLayer::getCardInformatLayer() {
    CardInformatLayer* screen = createAndInit<CardInformatLayer>();
    if (screen) screen->setName(kName);
    return screen;
}

void CardInformatLayer::onEnter() {
    MenuScreen::onEnter();
    if (root_) return;
    // Set before the layout is loaded, so even a failed load counts as an opened card.
    // CardOptionLayout reads this flag to decide whether its hint on card 2 is still due.
    NewDataMgr::getInstance()->setCardUseState(true);
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    // updateSingleCardInfo sets the weapon ball by frame name, so the sheet has to be in the cache
    // before it runs.
    if (!frames->isSpriteFramesWithFileLoaded(dropassets::kDropSheet.name()))
        frames->addSpriteFramesWithFile(dropassets::kDropSheet.name());
    if (!loadLayout(menuassets::kCardInfoLayout)) {
        // Without its buttons the screen could never be closed; it goes once it has entered.
        scheduleOnce([this](float) { close(false); }, 0.f, "close");
        return;
    }
    setEventForNode(menuassets::kCardInfoClose, ButtonTag_Close, ButtonSound::Back);
    setEventForNode(menuassets::kCardInfoConfirm, ButtonTag_Confirm, ButtonSound::Back);
    updateSingleCardInfo();
    observe(msg::kToCardInfo);
}

void CardInformatLayer::onMessageEvent(int code) {
    if (code == EProtocolID_RefreshCardInfo) {
        NewAudio::getInstance()->playEffect(appassets::kBuyCardSound.name());
        updateSingleCardInfo();
    } else if (code == EProtocolID_CardGuide && getGuideState()) {
        HelpFeqLayer::showHelpFeq(HelpFeqLayer::HelpFeq_Card2_4, node(menuassets::kCardInfoConfirm));
    }
}

// Stops before touching a node when the card has no record, which also keeps an unknown id away
// from the picture patterns, made for ids 1 to 9.
void CardInformatLayer::updateSingleCardInfo() {
    GameCardSystem* system = cards();
    const csvCardAtkPConfig_s* card = system ? system->getCardConfigWithId(card_) : nullptr;
    if (!card) {
        logWarning("card information: card %d is not in the card table", card_);
        return;
    }
    if (auto* picture = node<ui::ImageView>(menuassets::kCardInfoPicture))
        picture->loadTexture(menuassets::kCardDemo.at(card_));
    if (auto* role = node<ui::ImageView>(menuassets::kCardInfoRole))
        role->loadTexture(menuassets::kCardRole.at(card_));
    setCardRolePos();

    if (auto* ball = node<Sprite>(menuassets::kCardInfoBall)) {
        ball->setScale(kBallScale);
        const assets::Frame* frame = ballOfType(card->cardType);
        if (!frame || !ball->setSpriteFrame(frame->name()))
            logWarning("card information: no weapon ball for card type %d", card->cardType);
    }
    if (auto* name = node<ui::Text>(menuassets::kCardInfoName)) name->setString(card->cardName);
    if (auto* text = node<ui::Text>(menuassets::kCardInfoExplain)) text->setString(card->cardExplain);

    // lockState 1 means owned: the use label shows and the price hides. Any other value shows the
    // price instead.
    const bool unlocked = card->lockState == 1;
    if (Node* use = node(menuassets::kCardInfoUse)) use->setVisible(unlocked);
    if (auto* price = node<ui::TextAtlas>(menuassets::kCardInfoPrice)) {
        price->setVisible(!unlocked);
        if (!unlocked) {
            price->setString(std::to_string(system->getCardPriceWithID(card_)));
            if (Node* icon = node(menuassets::kCardInfoPriceIcon))
                icon->setPosition(Vec2(kPriceIconGap, price->getContentSize().height / 2));
        }
    }
    // A card with cardStar 2 shows stars 1 and 2 and hides star 3.
    for (int j = 1; j <= kMaxStars; ++j)
        if (Node* star = node(menuassets::kCardInfoStar, j)) star->setVisible(j <= card->cardStar);
    if (auto* atk = node<ui::TextAtlas>(menuassets::kCardInfoAtk))
        atk->setString(std::to_string(static_cast<int>(card->cardAtk)));
}

void CardInformatLayer::setCardRolePos() {
    Node* role = node(menuassets::kCardInfoRole);
    if (!role) return;
    const RolePlace place = rolePlaceOf(card_);
    role->setPosition(place.position);
    role->setScale(place.scale);
}

void CardInformatLayer::callFuncButtonEvent(ui::Widget*, int tag) {
    if (tag == ButtonTag_Close) {
        close(false);
        return;
    }
    if (tag != ButtonTag_Confirm) return;
    GameCardSystem* system = cards();
    const csvCardAtkPConfig_s* card = system ? system->getCardConfigWithId(card_) : nullptr;
    if (!card) return;
    // A press on a locked card does not select it; that takes another press once the card is
    // owned. When the purchase returns false the screen is removed directly, without calling the
    // opener back.
    if (card->lockState != 1) {
        // Bought, the grant refreshes this screen; otherwise the pack offer takes its place.
        if (!system->buyCardWithID(card_)) removeFromParent();
        return;
    }
    // The selection is stored before close(), because the opener's callback reads the selected
    // cards again to redraw itself.
    system->setOptionCard(card->cardType, card_);
    close(true);
}

void CardInformatLayer::close(bool selected) {
    // The callback or the removal may drop the last reference to this screen; keep holds it until
    // the function ends.
    RefPtr<CardInformatLayer> keep(this);
    if (confirm_) confirm_(selected);
    removeFromParent();
}
