/*
 * Builds the card selection screen and keeps it in step with the stored cards. onEnter wires the
 * buttons, draws the selected cards and the card list, then picks a tutorial step. A touched card
 * goes through showConfirmOption to a CardInformatLayer, whose callback returns to
 * callFuncChangeOptionCard, where the lists are drawn again. Button tags carry the card id or the
 * type from the setup to the touch handlers, and the glow and particles of a selected card are
 * found again by name.
 */
#include "game/menus/CardOptionLayout.h"

#include <cstdio>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextAtlas.h"
#include "game/app/AppAssets.h"
#include "game/app/CProtocolManager.h"
#include "game/app/MessageNames.h"
#include "game/app/NewAudio.h"
#include "game/menus/CardInformatLayer.h"
#include "game/menus/CardScreensAssets.h"
#include "game/menus/GameInterfaceMgr.h"
#include "game/menus/HelpFeqLayer.h"
#include "game/persistence/GameCardSystem.h"
#include "game/persistence/NewDataMgr.h"

using namespace engine;

namespace {

constexpr int kCardCount = GameCardSystem::kCardCount;
constexpr int kCardTypes = NewDataMgr::kCardTypes;
constexpr int kMaxStars = 3;
// Cards the player can own beyond the starting cards 1, 4, 7 and the first reward, card 2.
constexpr int kLaterCards[] = {3, 5, 6, 8, 9};
// The guided card of the second card tutorial.
constexpr int kGuidedCard = 2;
// The highest unlocked level at which the second card tutorial runs: card 2 is won on level 1.
constexpr int kCardRewardLevel = 2;
// Cards 1 to 3 are of type 1, 4 to 6 of type 2, 7 to 9 of type 3; their frames follow.
constexpr int kCardsPerType = 3;

// Names of what the screen adds at run time.
constexpr const char* kNewCardTips = "newCardTips";
// The number is the card type, not the card id: the glow of type 2 is "Cardbg2". Each type thus
// has one glow and one particle effect, which setOptionState can find and replace.
constexpr const char* kSelectedGlowName = "Cardbg%d";
constexpr const char* kSelectedParticlesName = "cardParticle%d";

constexpr float kTint = 0.1f;
// The tag of the filter's tint, so that a new press replaces one still running.
constexpr int kTintAction = 1892;
const Color3B kShown(255, 255, 255);
const Color3B kDimmed(74, 74, 74);
constexpr float kMarkerBlink = 0.4f;
const Vec2 kSelectedGlowOffset(-2.f, 0.f);
constexpr float kSelectedGlowScale = 0.9f;
constexpr float kSelectedParticlesScale = 2.f;
// Below kCardButtonZOrder, so the glow and particles are drawn behind the card buttons they share
// a parent with.
constexpr int kSelectedMarkerZ = -1;
constexpr int kNewCardTipsZ = 1;
constexpr float kFlashIn = 0.5f;
constexpr float kFlashOut = 1.f;

std::string markerName(const char* pattern, int type) {
    char name[32];
    std::snprintf(name, sizeof name, pattern, type);
    return name;
}

GameCardSystem* cards() {
    return NewDataMgr::getInstance()->getGameCardSystem();
}

const csvCardAtkPConfig_s* cardOf(int id) {
    GameCardSystem* system = cards();
    return system ? system->getCardConfigWithId(id) : nullptr;
}

// A card without a record counts as locked, so callers need no null check of their own.
bool isUnlocked(const csvCardAtkPConfig_s* card) {
    return card && card->lockState == 1;
}

// Stopping the running tint first keeps two of them from pulling the node towards different
// colours when the filter is pressed again within 0.1 seconds.
void tint(Node* node, const Color3B& colour) {
    if (!node) return;
    node->stopActionByTag(kTintAction);
    Action* action = TintTo::create(kTint, colour.r, colour.g, colour.b);
    action->setTag(kTintAction);
    node->runAction(action);
}

}  // namespace

void CardOptionLayout::onEnter() {
    MenuScreen::onEnter();
    if (root_) return;
    // The tutorial's inputs are read up front; the first-entry flag in particular must be read
    // before it is set to true at the end of this method.
    NewDataMgr* store = NewDataMgr::getInstance();
    const int maxLevel = store->getCurMaxLevel();
    const bool anyCardUnlocked = checkCardIsUnlock();
    const bool firstEntryDone = store->getFirstEntryCardState();
    const bool cardOpened = store->getCardUseState();

    if (!loadLayout(menuassets::kCardOptionLayout)) {
        // Without its back button the screen could never be left; it goes once it has entered.
        scheduleOnce(
            [this](float) {
                // The close runs later, so the current screen may be another one by then;
                // comparing tags makes sure that only this screen is closed.
                GameInterfaceMgr* screens = GameInterfaceMgr::getInstance();
                if (screens->getCurInterfaceTag() == getTag()) screens->closeCurInterface();
            },
            0.f, "close");
        return;
    }
    setEventForNode(menuassets::kCardOptionBack, ButtonTag_Back, ButtonSound::Back);
    for (int t = 1; t <= kCardTypes; ++t) {
        auto* filter = node<ui::Widget>(menuassets::kCardTypeButton, t);
        if (!filter) continue;
        // The tag is the card type. callFuncCardTypeOptionEvent reads it back from the touched
        // widget, and optionCardTypePro compares it with the type to show.
        filter->setTag(t);
        filter->setCascadeColorEnabled(true);
        filter->setTouchEnabled(true);
        filter->addTouchEventListener([this](ui::Widget* sender, ui::TouchEventType event) {
            callFuncCardTypeOptionEvent(sender, event);
        });
    }
    updateOptionCard();
    updateCardList();

    showTutorial(maxLevel, anyCardUnlocked, firstEntryDone, cardOpened);
    // Reached only when the layout has loaded, so a failed load does not use up the first entry
    // and its tutorial.
    store->setFirstEntryCardState(true);
    observe(msg::kToCard);
}

// Picks at most one step. With highest level 1, the first entry shows Card1. With level 2, a first
// entry shows Card1Again; a later one points at card 2, provided no later card is owned and no
// card information was opened yet. Both level 2 steps set cardGuide_, which is handed on to the
// information screen. From level 3 on nothing is shown.
void CardOptionLayout::showTutorial(int maxLevel, bool anyCardUnlocked, bool firstEntryDone,
                                    bool cardOpened) {
    if (maxLevel <= 1 && !firstEntryDone) {
        HelpFeqLayer::showHelpFeq(HelpFeqLayer::HelpFeq_Card1, nullptr);
    } else if (maxLevel == kCardRewardLevel && !firstEntryDone) {
        cardGuide_ = true;
        HelpFeqLayer::showHelpFeq(HelpFeqLayer::HelpFeq_Card1Again, nullptr);
    } else if (maxLevel == kCardRewardLevel && !anyCardUnlocked && !cardOpened) {
        cardGuide_ = true;
        HelpFeqLayer::showHelpFeq(HelpFeqLayer::HelpFeq_Card2_2, node(menuassets::kCardButton, kGuidedCard));
    }
}

void CardOptionLayout::callFuncButtonEvent(ui::Widget*, int tag) {
    if (tag == ButtonTag_Back) GameInterfaceMgr::getInstance()->closeCurInterface();
}

void CardOptionLayout::onMessageEvent(int code) {
    if (code == EProtocolID_CardGuide)
        HelpFeqLayer::showHelpFeq(HelpFeqLayer::HelpFeq_Card2_2, node(menuassets::kCardButton, kGuidedCard));
}

bool CardOptionLayout::checkCardIsUnlock() {
    for (int id : kLaterCards)
        if (isUnlocked(cardOf(id))) return true;
    return false;
}

// A type whose selected card has no record is skipped with a warning and its slot stays as it was;
// the other types are still drawn. Types count from 1 but the star patterns from 0, so type 2 uses
// entry 1.
void CardOptionLayout::updateOptionCard() {
    NewDataMgr* store = NewDataMgr::getInstance();
    for (int t = 1; t <= kCardTypes; ++t) {
        const int id = store->getOptionCardId(t);
        const csvCardAtkPConfig_s* card = cardOf(id);
        if (!card) {
            logWarning("card screen: the selected card %d of type %d is not in the card table", id, t);
            continue;
        }
        for (int k = 1; k <= kMaxStars; ++k)
            if (Node* star = node(menuassets::kCardSelectedStars[t - 1], k))
                star->setVisible(k <= card->cardStar);
        if (auto* picture = node<ui::ImageView>(menuassets::kCardSelectedImg, t))
            picture->loadTexture(menuassets::kCardPicture.at(id));
        if (auto* atk = node<ui::TextAtlas>(menuassets::kCardSelectedAtk, t))
            atk->setString(std::to_string(static_cast<int>(card->cardAtk)));
    }
}

void CardOptionLayout::updateCardList() {
    GameCardSystem* system = cards();
    // Card ids start at 1, so 0 stands for no new card and matches no button in the loop.
    const int newCard = system ? system->getNewUnlockCard() : 0;
    NewDataMgr* store = NewDataMgr::getInstance();
    for (int i = 1; i <= kCardCount; ++i) {
        const bool unlocked = isUnlocked(cardOf(i));
        auto* button = node<ui::Button>(menuassets::kCardButton, i);
        if (button) {
            button->loadTextures(menuassets::kCardHead.at(i), menuassets::kCardHead.at(i),
                                 menuassets::kCardHeadGrey.at(i));
            button->setTag(i);
            button->setLocalZOrder(kCardButtonZOrder);
            button->addTouchEventListener([this](ui::Widget* sender, ui::TouchEventType event) {
                callFuncCardOptionEvent(sender, event);
            });
            // Only the look follows the lock. Touch is not switched off here, since a locked card
            // must still open its information screen to be bought.
            button->setBright(unlocked);
            // If card 4 is the selected card of type 2, the button of card 4 gets the markers of
            // type 2. The loop stops at the first match.
            for (int t = 1; t <= kCardTypes; ++t) {
                if (store->getOptionCardId(t) != i) continue;
                setOptionState(button, t);
                break;
            }
            // The list is redrawn on the same buttons after each visit to the information screen,
            // so an earlier marker is removed first; otherwise markers would pile up or stay on a
            // card that is no longer new.
            button->removeChildByName(kNewCardTips);
            if (i == newCard) {
                if (Sprite* marker = Sprite::create(menuassets::kNewCardMarker.name())) {
                    const Size size = button->getContentSize();
                    marker->setPosition(Vec2(size.width, size.height));
                    marker->setName(kNewCardTips);
                    button->addChild(marker, kNewCardTipsZ);
                    marker->runAction(RepeatForever::create(
                        Sequence::create(FadeOut::create(kMarkerBlink), FadeIn::create(kMarkerBlink))));
                }
            }
        }
        if (Node* lock = node(menuassets::kCardLock, i)) lock->setVisible(!unlocked);
        if (auto* frame = node<ui::Button>(menuassets::kCardFrame, i)) {
            // The division turns a card id into its type: card 4 gives 3 / 3 + 1 = 2, and card 9
            // gives 8 / 3 + 1 = 3.
            const std::string picture = unlocked
                                            ? menuassets::kCardFrameOfType.at((i - 1) / kCardsPerType + 1)
                                            : menuassets::kCardFrameLocked.name();
            frame->loadTextures(picture, picture, picture);
        }
    }
}

// Removing the type's old markers by name first is what moves them from the previously selected
// card to this one. They take the button's own position, which fits because they are added to the
// button's parent. cardButtonsParent looks them up under the parent of card 1, so all card buttons
// have to share that parent.
void CardOptionLayout::setOptionState(ui::Widget* button, int type) {
    Node* parent = button ? button->getParent() : nullptr;
    if (!parent) return;
    const std::string glowName = markerName(kSelectedGlowName, type);
    const std::string particlesName = markerName(kSelectedParticlesName, type);
    parent->removeChildByName(glowName);
    parent->removeChildByName(particlesName);
    if (Sprite* glow = Sprite::create(menuassets::kSelectedCardGlow.name())) {
        glow->setPosition(button->getPosition() + kSelectedGlowOffset);
        glow->setScale(kSelectedGlowScale);
        glow->setName(glowName);
        parent->addChild(glow, kSelectedMarkerZ);
    }
    if (ParticleSystem* particles = ParticleSystem::create(menuassets::kSelectedCardParticles.name())) {
        particles->setPosition(button->getPosition());
        particles->setScale(kSelectedParticlesScale);
        particles->setName(particlesName);
        parent->addChild(particles, kSelectedMarkerZ);
    }
}

Node* CardOptionLayout::cardButtonsParent() const {
    Node* first = node(menuassets::kCardButton, 1);
    return first ? first->getParent() : nullptr;
}

// Acts as soon as the touch begins, unlike the card buttons, which wait for its end.
void CardOptionLayout::callFuncCardTypeOptionEvent(ui::Widget* sender, ui::TouchEventType event) {
    if (event != ui::TouchEventType::Began || !sender) return;
    const int tag = sender->getTag();
    optionCardTypePro(tag == 2 || tag == 3 ? tag : 1);
}

// Works as a toggle through allTypes_, which starts false. A first press on type 2 dims types 1
// and 3 and sets the flag; the next press, on whichever type, lights everything again and clears
// it.
void CardOptionLayout::optionCardTypePro(int type) {
    NewDataMgr* store = NewDataMgr::getInstance();
    for (int t = 1; t <= kCardTypes; ++t) {
        auto* picture = node<ui::ImageView>(menuassets::kCardSelectedImg, t);
        if (!picture) continue;
        picture->loadTexture(menuassets::kCardPicture.at(store->getOptionCardId(t)));
        auto* filter = node(menuassets::kCardTypeButton, t);
        const bool shown = allTypes_ || (filter && filter->getTag() == type);
        tint(picture, shown ? kShown : kDimmed);
    }
    if (Node* parent = cardButtonsParent()) {
        for (int t = 1; t <= kCardTypes; ++t) {
            const bool shown = allTypes_ || t == type;
            for (const char* pattern : {kSelectedGlowName, kSelectedParticlesName})
                if (Node* marker = parent->getChildByName(markerName(pattern, t))) marker->setVisible(shown);
        }
    }
    for (int i = 1; i <= kCardCount; ++i) {
        const csvCardAtkPConfig_s* card = cardOf(i);
        auto* button = node<ui::Widget>(menuassets::kCardButton, i);
        if (!button || !card) continue;
        const bool shown = allTypes_ || card->cardType == type;
        tint(button, shown ? kShown : kDimmed);
        // Dimmed cards take no touches, so only a card of the shown type can be opened while the
        // filter is on.
        button->setTouchEnabled(shown);
    }
    allTypes_ = !allTypes_;
}

void CardOptionLayout::callFuncCardOptionEvent(ui::Widget* sender, ui::TouchEventType event) {
    if (event != ui::TouchEventType::Ended || !sender) return;
    // Touching the new card counts as having seen it. The stored id is cleared along with the
    // marker, or the next updateCardList would put the marker back.
    if (sender->getChildByName(kNewCardTips)) {
        sender->removeChildByName(kNewCardTips);
        if (GameCardSystem* system = cards()) system->setNewUnlockCard(0);
    }
    optionCard_ = sender->getTag();
    showConfirmOption();
}

void CardOptionLayout::showConfirmOption() {
    Node* parent = GameInterfaceMgr::getInstance()->getParentNode();
    CardInformatLayer* info = parent ? CardInformatLayer::getCardInformatLayer() : nullptr;
    if (!info) {
        logWarning("card screen: no screen parent to open card %d on", optionCard_);
        return;
    }
    info->setCardIndex(optionCard_);
    info->setGuideState(cardGuide_);
    // The information screen hangs on the manager's parent node, not on this screen, and may
    // outlive it. The weak reference turns a late callback into a no-op.
    WeakRef<CardOptionLayout> self(this);
    info->addConfirmCallFunc([self](bool selected) {
        if (CardOptionLayout* screen = self.get()) screen->callFuncChangeOptionCard(selected);
    });
    // The card and guide state are set before this, because onEnter draws the card. The guide
    // message follows it, because the screen starts observing in onEnter; it ignores the message
    // unless its guide state is set.
    parent->addChild(info, CardInformatLayer::kZOrder);
    CProtocolManager::sendNotificationMsg(msg::kToCardInfo, EProtocolID_CardGuide);
}

void CardOptionLayout::callFuncChangeOptionCard(bool selected) {
    // Redrawn even without a selection, since the card may have been bought while its information
    // was open.
    if (!selected) {
        updateCardList();
        return;
    }
    NewAudio::getInstance()->playEffect(appassets::kUserCardSound.name());
    updateOptionCard();
    updateCardList();
    const csvCardAtkPConfig_s* card = cardOf(optionCard_);
    Node* filter = card ? node(menuassets::kCardTypeButton, card->cardType) : nullptr;
    if (filter) {
        if (Sprite* flash = Sprite::create(menuassets::kCardFlash.name())) {
            const Size size = filter->getContentSize();
            flash->setPosition(Vec2(size.width / 2, size.height / 2));
            flash->setOpacity(0);
            filter->addChild(flash);
            // The flash starts invisible, fades in for 0.5 seconds and out for 1, then removes
            // itself, so repeated selections leave no sprites behind.
            flash->runAction(
                Sequence::create(FadeIn::create(kFlashIn), FadeOut::create(kFlashOut), RemoveSelf::create()));
        }
    }
    if (cardGuide_) {
        // Cleared at the first selection, so the closing tutorial step shows once and cards opened
        // later carry no guide.
        cardGuide_ = false;
        HelpFeqLayer::showHelpFeq(HelpFeqLayer::HelpFeq_Card2_3, nullptr);
    }
}
