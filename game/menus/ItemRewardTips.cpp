/*
 * Builds reward tips and runs them as a rising column. A singleton holds two lists: new tips go to
 * the back of the waiting list, and a repeating timer moves them one at a time to the shown list,
 * lifts the shown ones and lets go of those that reach the limit. The timer is paused when both
 * lists are empty and resumed by the next queued tip. Parent, start point and z order are shared
 * state that every getInstance call sets again, and a change of running scene empties both lists.
 */
#include "game/menus/ItemRewardTips.h"

#include <cstdio>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/menus/MenuAssets.h"

using namespace engine;

namespace {

constexpr float kFontSize = 30.f;
constexpr float kWordX = 150.f;
constexpr float kPartGap = 100.f;
constexpr float kIconSize = 70.f;
constexpr const char* kTimerKey = "upItems";

Label* word(const std::string& text) {
    Label* label = Label::createWithSystemFont(text, OneItemRewardTips::kFont, kFontSize);
    // Anchored at the middle of the left edge, so a part's x is where its text begins; rightEdge
    // relies on this.
    if (label) label->setAnchorPoint(Vec2(0.f, 0.5f));
    return label;
}

// From the frame cache when a sheet has it, else from its file; null when neither has it.
Sprite* icon(const std::string& name) {
    if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name))
        return Sprite::createWithSpriteFrame(frame);
    if (!FileUtils::getInstance()->isFileExist(name)) return nullptr;
    return Sprite::create(name);
}

// Holds only for nodes anchored at their left edge. A part at x 20 that is 140 wide and scaled by
// 0.5 ends at 20 + 70 = 90.
float rightEdge(const Node* node) {
    return node->getPositionX() + node->getContentSize().width * node->getScaleX();
}

// The progression systems' tips, shown on the running scene.
class OnScreenRewardTips : public RewardTips {
public:
    // Both overloads call getInstance without arguments, so the parent returns to the running
    // scene and the start point and z order to their defaults, even if another caller had set its
    // own.
    void addItemTips(int kind, int value) override {
        ItemRewardTips::getInstance()->addItemTips(kind, value);
    }
    void addItemTips(int kind, const std::string& text) override {
        ItemRewardTips::getInstance()->addItemTips(kind, text);
    }
};

// Returns a reference to the pointer itself, so getInstance can fill the slot and destroyInstance
// can clear it.
ItemRewardTips*& instanceSlot() {
    static ItemRewardTips* instance = nullptr;
    return instance;
}

}  // namespace

std::string OneItemRewardTips::iconOf(int kind) {
    switch (kind) {
        case Kind_Gold:
        case Kind_GoldBonus:
            return menuassets::kGoldIcon.name();
        case Kind_DaZhao:
            return menuassets::kSkillTipIcon.name();
        case Kind_HuDun:
            return menuassets::kShieldIcon.name();
        case Kind_Life:
            return menuassets::kLifeIcon.name();
        default:
            return "";
    }
}

OneItemRewardTips* OneItemRewardTips::create(int kind, int value, const std::string& text) {
    auto* tip = new OneItemRewardTips();
    // Until autorelease is called the tip belongs to this function, so a failed step has to delete
    // it here.
    if (!tip->init() || !tip->initItemTips(kind, value, text)) {
        delete tip;
        return nullptr;
    }
    tip->autorelease();
    return tip;
}

bool OneItemRewardTips::initItemTips(int kind, int value, const std::string& text) {
    const std::string& background = menuassets::kRewardTipBackground.name();
    Sprite* back = Sprite::create(background);
    if (!back) {
        logWarning("tips can not find the resource %s", background.c_str());
        return false;
    }
    // FadeOut runs on the tip node alone; without the cascade the band, words and icon would stay
    // opaque until removed.
    setCascadeOpacityEnabled(true);
    addChild(back);
    const Size size = back->getContentSize();
    const float middle = size.height * 0.5f;
    // The band is centred on the tip's position; its parts are laid out in the band's space.
    const Vec2 origin(-size.width * 0.5f, -middle);

    if (kind == Kind_AllLevelsPassed) {
        Label* notice = word("恭喜通关");
        if (!notice) return false;
        notice->setAnchorPoint(Vec2(0.5f, 0.5f));
        notice->setPosition(Vec2());
        addChild(notice);
        return true;
    }

    Label* got = word("获得");
    if (!got) return false;
    got->setPosition(origin + Vec2(kWordX, middle));
    addChild(got);

    Node* item = nullptr;
    std::string amount = "X1";
    if (kind == Kind_Role) {
        item = word(text);
    } else if (kind == Kind_Card) {
        // A card's value is its grade, not its amount: value 3 gives "3星卡牌 " followed by "X1".
        char grade[32];
        std::snprintf(grade, sizeof grade, "%d星卡牌 ", value);
        item = word(grade);
    } else {
        const std::string file = iconOf(kind);
        Sprite* picture = file.empty() ? nullptr : icon(file);
        if (!picture) {
            logWarning("tips can not find the resource %s",
                       file.empty() ? std::to_string(kind).c_str() : file.c_str());
            return false;
        }
        const Size iconSize = picture->getContentSize();
        // Width and height are scaled separately to a 70 by 70 square: a 140 by 100 picture gets
        // 0.5 and 0.7. The check avoids dividing by zero.
        if (iconSize.width > 0.f && iconSize.height > 0.f)
            picture->setScale(kIconSize / iconSize.width, kIconSize / iconSize.height);
        picture->setAnchorPoint(Vec2(0.f, 0.5f));
        item = picture;
        amount = "X" + std::to_string(value);
    }
    if (!item) return false;
    // Each part starts 100 after the end of the one before, so a longer word or role name pushes
    // the rest to the right.
    item->setPosition(Vec2(rightEdge(got) + kPartGap, got->getPositionY()));
    addChild(item);
    Label* count = word(amount);
    if (!count) return false;
    count->setPosition(Vec2(rightEdge(item) + kPartGap, got->getPositionY()));
    addChild(count);
    return true;
}

ItemRewardTips* ItemRewardTips::getInstance(Node* parent, int zOrder, const Vec2& start) {
    ItemRewardTips*& instance = instanceSlot();
    if (!instance) instance = new ItemRewardTips();
    // Has to come before scene_ is overwritten below, or the change of scene would go unnoticed
    // and old tips would be kept.
    instance->forgetOtherScenes();
    Scene* running = Director::getInstance()->getRunningScene();
    instance->parent_ = parent ? parent : running;
    instance->scene_ = running;
    instance->zOrder_ = zOrder;
    instance->start_ = start;
    return instance;
}

void ItemRewardTips::destroyInstance() {
    delete instanceSlot();
    instanceSlot() = nullptr;
}

void ItemRewardTips::installAsRewardTips() {
    RewardTips::install(std::make_unique<OnScreenRewardTips>());
}

ItemRewardTips::~ItemRewardTips() {
    stop();
    // The timer's callback captures this, so it must be gone from the scheduler before the object
    // is; stop only pauses it.
    Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
}

void ItemRewardTips::addItemTips(int kind, int value) {
    queue(OneItemRewardTips::create(kind, value, ""));
}

void ItemRewardTips::addItemTips(int kind, const std::string& text) {
    queue(OneItemRewardTips::create(kind, 1, text));
}

void ItemRewardTips::queue(OneItemRewardTips* tip) {
    if (!tip) {
        logWarning("tips create faild //////////////// ");
        return;
    }
    // The list's RefPtr keeps the autoreleased tip alive until its turn comes.
    waiting_.emplace_back(tip);
    resumeTimer();
}

void ItemRewardTips::resumeTimer() {
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    // An idle timer is paused, not unscheduled, so it is found under its key and resumed instead
    // of being scheduled a second time.
    if (scheduler->isScheduled(kTimerKey, this)) {
        scheduler->resumeTarget(this);
    } else {
        scheduler->schedule([this](float dt) { upItems(dt); }, this, kTick, false, kTimerKey);
    }
}

void ItemRewardTips::stop() {
    Director::getInstance()->getScheduler()->pauseTarget(this);
    // Tips that are already fading have left shown_ and are not touched here; they remove
    // themselves when their fade ends.
    for (const RefPtr<OneItemRewardTips>& tip : shown_) tip->removeFromParent();
    waiting_.clear();
    shown_.clear();
}

void ItemRewardTips::forgetOtherScenes() {
    if (scene_.get() == Director::getInstance()->getRunningScene()) return;
    // The tips and the parent went with their scene; what waits would show on a dead parent.
    stop();
    parent_.reset();
    scene_.reset();
}

void ItemRewardTips::showNewestWaiting() {
    // This copy keeps the tip alive once the list lets go of it. With no parent left, the tip is
    // dropped unseen.
    RefPtr<OneItemRewardTips> tip = waiting_.back();
    waiting_.pop_back();
    Node* parent = parent_.get();
    if (!parent) return;
    tip->setPosition(start_);
    parent->addChild(tip, zOrder_);
    shown_.push_back(tip);
}

void ItemRewardTips::upItems(float) {
    forgetOtherScenes();
    if (shown_.empty() && waiting_.empty()) {
        Director::getInstance()->getScheduler()->pauseTarget(this);
        return;
    }
    if (!waiting_.empty()) {
        if (shown_.empty()) {
            // The last tip queued is shown first. With nothing on screen there is no gap to wait
            // for.
            showNewestWaiting();
        } else if (shown_.back()->getPositionY() <= start_.y + kGap + kSlack) {
            // The lowest tip is still within 81 of the start, so a new one would overlap it. The
            // column speeds up from 300 to 460 until there is room, and the next tip shown sets
            // the normal speed again.
            speed_ = kFastSpeed;
        } else {
            showNewestWaiting();
            speed_ = kNormalSpeed;
        }
    }
    std::vector<RefPtr<OneItemRewardTips>> rising;
    for (const RefPtr<OneItemRewardTips>& tip : shown_) {
        // The step uses the fixed tick, not the measured time: 3 units a call at normal speed, 4.6
        // at the fast one.
        tip->setPositionY(tip->getPositionY() + speed_ * kTick);
        if (tip->getPositionY() - start_.y >= kRiseLimit) {
            // Left out of rising, the tip stops moving and fades where it is, at least 450 above
            // the start. The parent holds it until RemoveSelf, and being out of the list it starts
            // only one fade.
            tip->runAction(Sequence::create(FadeOut::create(kFadeSeconds), RemoveSelf::create()));
        } else {
            rising.push_back(tip);
        }
    }
    shown_ = std::move(rising);
}
