/*
 * Turns a drop kind or an item number into pickups on the battle layer. AddDrops sends the weapon
 * kinds to placePowerUp, while coins and charges go by way of the item table to createDropItem.
 * Both paths create the pickup, set it up and hand it to UIController::addScore last. A creation
 * that fails gives null, and a batch goes on with its next pickup. The lookups for tags, item ids
 * and frames are static and need no factory.
 */
#include "game/drops/DropsFactory.h"

#include <vector>

#include "engine/actions/Animate.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "game/app/FrameSheets.h"
#include "game/battle/UIController.h"
#include "game/drops/DropAssets.h"
#include "game/drops/DropBlueWp.h"
#include "game/drops/DropRedWp.h"
#include "game/drops/DropYellowWp.h"
#include "game/drops/ShieldItem.h"
#include "game/drops/SkillItem.h"
#include "game/effects/EffectsManager.h"

using namespace engine;

namespace {

constexpr float kCoinFrameTime = 0.1f;
constexpr int kItemScore = 10;
constexpr float kGold5Scale = 1.3f;
constexpr float kGold10Scale = 1.6f;
constexpr float kChargeScale = 1.3f;
constexpr float kSpreadX = 100.f;
constexpr float kSpreadY = 150.f;
// The items of drop kinds 4 to 8.
constexpr int kFirstItem = 5;

constexpr int kFirstTag = 18;

// The pictures of the tags from kFirstTag on.
const std::vector<std::string>& tagFrames() {
    using namespace dropassets;
    // Filled on the first call and kept. The order is the tag numbering: the gold tag names come
    // first, then the single frames, so inserting or moving an entry shifts the tag of each one
    // after it.
    static const std::vector<std::string> frames = [] {
        std::vector<std::string> names = kGoldTagFrame.names();
        for (const assets::Frame* frame :
             {&kWpBuffFrame, &kRedWpFrame, &kYellowWpFrame, &kBlueWpFrame, &kSuperDropFrame, &kMagnetFrame,
              &kHp100Frame, &kHp500Frame, &kShieldDropFrame, &kSkillDropFrame})
            names.push_back(frame->name());
        return names;
    }();
    return frames;
}

// Shows the item's picture on the pickup: one frame, or the looping coin spin.
void dress(DropGold* drop, const DropItem& item) {
    // With no sequence the pickup keeps the still frame it was created with. A coin whose
    // animation can't be had also stays on its first frame.
    if (item.frames <= 0) return;
    if (Animate* spin = EffectsManager::getFramesAnimation(item.picture->prefix(), item.frames + 1,
                                                           kCoinFrameTime, 1, -1, false))
        drop->runAction(spin);
}

DropGold* makeCoin(const DropItem& item, SpriteFrame* frame) {
    DropGold* coin = DropGold::createWithSpriteFrame(frame);
    if (!coin) return nullptr;
    switch (item.value) {
        case 10:
            coin->setMyId(UnitId_Gold10);
            coin->setScale(kGold10Scale);
            break;
        case 5:
            coin->setMyId(UnitId_Gold5);
            coin->setScale(kGold5Scale);
            break;
        // Any value but 5 and 10 gets the small coin's id and the unchanged scale, yet the coin
        // still pays the item's own value below.
        default:
            coin->setMyId(UnitId_Gold1);
            break;
    }
    coin->setRewardsInfo(item.value, item.score);
    return coin;
}

// The frame a pickup of the item shows first.
std::string firstFrame(const DropItem& item) {
    // Sequences start at picture 1, so the pickup already shows a proper coin before the spin's
    // first step.
    return item.frames > 0 ? item.picture->at(1) : item.picture->name();
}

}  // namespace

// The keys must run in the order of drop kinds 4 to 8, since AddDrops computes the key from the
// kind instead of looking it up. A new item in the middle would need both to change.
DropsFactory::DropsFactory()
    : items_{{5, {DropItemType_Gold, 1, kItemScore, &dropassets::kCoin1Frame, dropassets::kCoinFrames}},
             {6, {DropItemType_Gold, 5, kItemScore, &dropassets::kCoin5Frame, dropassets::kCoinFrames}},
             {7, {DropItemType_Gold, 10, kItemScore, &dropassets::kCoin10Frame, dropassets::kCoinFrames}},
             {8, {DropItemType_Shield, 1, kItemScore, &dropassets::kShieldDropFrame, 0}},
             {9, {DropItemType_Skill, 1, kItemScore, &dropassets::kSkillDropFrame, 0}}} {}

DropGoodsType DropsFactory::getGoodsTypeFromItemId(int itemId) {
    switch (itemId) {
        case 6:
            return DropGoodsType_Gold5;
        case 7:
            return DropGoodsType_Gold10;
        case 8:
            return DropGoodsType_Shield;
        case 9:
            return DropGoodsType_Skill;
        default:
            return DropGoodsType_Gold1;
    }
}

std::string DropsFactory::getResByTag(int tag) {
    // Tag 20 gives index 2, the third name; tag 17 gives -1 and so an empty string.
    const int index = tag - kFirstTag;
    if (index < 0 || index >= static_cast<int>(tagFrames().size())) return std::string();
    return tagFrames()[index];
}

// The static list keeps the raw pointer from kDropSheet.c_str(), so the text behind it has to
// outlive every later call.
SpriteFrame* DropsFactory::dropFrame(const std::string& frameName) {
    // Built once: a pickup is made for every coin of a shower.
    static const std::vector<const char*> kSheets = {dropassets::kDropSheet.c_str()};
    return framesheets::frameFromSheets(frameName, kSheets, "drop");
}

Vec2 DropsFactory::getRandPos(const Vec2& p) {
    // Drawn into locals to fix the order of the two draws, which would be unspecified between
    // arguments of one call. With u 0 and v 0.5 the point lies 50 to the left at the same height.
    const float u = rand0To1();
    const float v = rand0To1();
    return p + Vec2((u - 0.5f) * kSpreadX, (v - 0.5f) * kSpreadY);
}

const DropItem* DropsFactory::getDropItem(int item) const {
    auto it = items_.find(item);
    return it == items_.end() ? nullptr : &it->second;
}

void DropsFactory::AddDrops(const Vec2& position, DropGoodsType kind, int count) {
    switch (kind) {
        case DropGoodsType_RedWeapon:
            for (int i = 0; i < count; ++i) DropWithRedWp(position);
            break;
        case DropGoodsType_BlueWeapon:
            for (int i = 0; i < count; ++i) DropWithBlueWp(position);
            break;
        case DropGoodsType_YellowWeapon:
            for (int i = 0; i < count; ++i) DropWithYellowWp(position);
            break;
        case DropGoodsType_Gold1:
        case DropGoodsType_Gold5:
        case DropGoodsType_Gold10:
        case DropGoodsType_Shield:
        case DropGoodsType_Skill:
            // Kind 6, the coin worth 10, gives 5 + (6 - 4) = 7, its key in the item table. A count
            // of 0 or less releases nothing.
            addDropItemRandom(position, kFirstItem + (kind - DropGoodsType_Gold1), count);
            break;
    }
}

void DropsFactory::addDropItemRandom(const Vec2& position, int item, int count) {
    // createDropItem places a pickup exactly where it is told, so the scatter is added here, anew
    // for each one.
    for (int i = 0; i < count; ++i) createDropItem(getRandPos(position), item, DropMod_Pop, false, true);
}

// The item's type picks the class, and its frame is found before that because all three creators
// take it. The fly flag reaches coins alone; the shield and the skill charge keep the default of
// DropGold, which is true.
DropGold* DropsFactory::createDropItem(const Vec2& position, int item, int dropMod, bool, bool flyToPlane) {
    const DropItem* found = getDropItem(item);
    if (!found) return nullptr;
    SpriteFrame* frame = dropFrame(firstFrame(*found));
    DropGold* drop = nullptr;
    switch (found->type) {
        case DropItemType_Gold:
            drop = makeCoin(*found, frame);
            if (drop) drop->setIsFlyToPlane(flyToPlane);
            break;
        case DropItemType_Shield:
            drop = ShieldItem::createWithSpriteFrame(frame);
            break;
        case DropItemType_Skill:
            drop = SkillItem::createWithSpriteFrame(frame);
            break;
        default:
            log("can not find the dropItem type %d", static_cast<int>(found->type));
            return nullptr;
    }
    if (!drop) return nullptr;
    // Coins were already scaled by their value in makeCoin, so this must not touch them.
    if (found->type != DropItemType_Gold) drop->setScale(kChargeScale);
    drop->setSpawnPosition(position);
    dress(drop, *found);
    drop->setDropMod(static_cast<DropMod>(dropMod));
    // Spawn position and drop mode are set before the pickup joins the layer, so that they are in
    // place when it enters.
    UIController::getInstance()->addScore(drop, position);
    return drop;
}

namespace {

// Puts a power-up near the position, on the battle layer.
template <typename T>
WpDrops* placePowerUp(const Vec2& position) {
    T* drop = T::create();
    if (!drop) return nullptr;
    // The id comes from the colour record, so one template serves all three power-ups. The point
    // is scattered here, and callers pass the plain position.
    drop->setMyId(drop->getColour().id);
    UIController::getInstance()->addScore(drop, DropsFactory::getRandPos(position));
    return drop;
}

}  // namespace

WpDrops* DropsFactory::DropWithRedWp(const Vec2& position) {
    return placePowerUp<DropRedWp>(position);
}

WpDrops* DropsFactory::DropWithBlueWp(const Vec2& position) {
    return placePowerUp<DropBlueWp>(position);
}

WpDrops* DropsFactory::DropWithYellowWp(const Vec2& position) {
    return placePowerUp<DropYellowWp>(position);
}
