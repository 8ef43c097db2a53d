#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/base/WeakRef.h"
#include "engine/scene/Node.h"
#include "game/persistence/RewardTips.h"

namespace engine {
class Scene;
}

// One floating tip: "获得", the item's icon (or a text) and its amount on a dark band.
class OneItemRewardTips : public engine::Node {
public:
    enum Kind {
        Kind_Gold = 1,
        Kind_DaZhao = 2,
        Kind_HuDun = 3,
        Kind_Life = 4,
        Kind_GoldBonus = 5,
        Kind_Role = 6,
        Kind_Card = 7,
        Kind_AllLevelsPassed = 999,
    };
    static constexpr const char* kFont = "Marker Felt";

    // Null (and logged) when the kind's icon is missing from both the frame cache and the disk.
    static OneItemRewardTips* create(int kind, int value, const std::string& text);
    // The icon of an amount kind, "" for the others.
    static std::string iconOf(int kind);

private:
    bool initItemTips(int kind, int value, const std::string& text);
};

// The reward tips: queued tips rise one after another from a start point on a parent (the
// running scene unless a caller gives one) and fade out near the top. Tips belong to the scene
// they were queued in: a scene change drops them with the parent.
class ItemRewardTips {
public:
    static constexpr float kNormalSpeed = 300.f;
    static constexpr float kFastSpeed = 460.f;
    static constexpr float kGap = 80.f;
    static constexpr float kSlack = 1.f;
    static constexpr float kRiseLimit = 450.f;
    static constexpr float kTick = 0.01f;
    static constexpr float kFadeSeconds = 0.2f;

    static ItemRewardTips* getInstance(engine::Node* parent = nullptr, int zOrder = RewardTips::kZOrder,
                                       const engine::Vec2& start = RewardTips::kPosition);
    static void destroyInstance();
    // Makes the progression systems' tips these.
    static void installAsRewardTips();

    void addItemTips(int kind, int value);
    void addItemTips(int kind, const std::string& text);
    // Pauses the timer and drops every tip.
    void stop();
    void upItems(float dt);

    int waitingCount() const { return static_cast<int>(waiting_.size()); }
    const std::vector<engine::RefPtr<OneItemRewardTips>>& shownTips() const { return shown_; }
    engine::Node* getParent() const { return parent_.get(); }
    float getSpeed() const { return speed_; }

private:
    ItemRewardTips() = default;
    ~ItemRewardTips();
    void queue(OneItemRewardTips* tip);
    void showNewestWaiting();
    void resumeTimer();
    // Drops what belongs to a scene that is no longer running.
    void forgetOtherScenes();

    engine::WeakRef<engine::Node> parent_;
    engine::WeakRef<engine::Scene> scene_;
    int zOrder_ = RewardTips::kZOrder;
    engine::Vec2 start_ = RewardTips::kPosition;
    float speed_ = kNormalSpeed;
    std::vector<engine::RefPtr<OneItemRewardTips>> waiting_;
    std::vector<engine::RefPtr<OneItemRewardTips>> shown_;
};
