#pragma once

#include <string>
#include <vector>

#include "engine/scene/Sprite.h"
#include "game/battle/BasePro.h"

struct DropReward;

// The base of everything in a battle that can touch something: a sprite with a physics body
// and a property record. Contacts, damage and death run through the virtual hooks below, in a
// fixed order, so that planes, bullets and drops only fill in what they need.
class PhysicsUnit : public engine::Sprite, public BasePro {
public:
    // The child that waits out the delay between death and removal.
    static constexpr int kRemoveTimerTag = 150929;

    static PhysicsUnit* create();
    // Null when the frame cache or the file has no such picture.
    static PhysicsUnit* createWithFrameName(const std::string& frameName);
    static PhysicsUnit* createWithFile(const std::string& file);

    // ---- hooks, in the order a contact or a death calls them ----
    // A box of the content size with the default material, centred on the sprite.
    virtual void initBody();
    virtual void FuncAfterEnter() {}
    virtual void PlayMusicWhenContact() {}
    virtual void PlayMusicWhenDead() {}
    virtual void AnimationWhenDead() {}
    virtual void OtherDealWhenContact(const BasePro&) {}
    virtual void DoSomethingBeforeDead() {}
    // The damage rule; subclasses extend it.
    virtual void ImpactOfHp(const BasePro& other);
    virtual void DeathImpactOfDrops() {}
    virtual void DeathImpactOfDropReward() {}
    virtual void FuncWhenHpChanged() {}
    // Called first when health runs out, with the killer's record.
    virtual void FuncHpEmpty(const BasePro&) {}
    // How many inner-edge crossings kill: 1 for a unit born on screen, 2 for one born off it.
    virtual void autoCheckChance();
    // Removes a dead unit, after its removal delay.
    virtual void RemoveMyself();
    virtual DeadType getDeadType() const { return deadType_; }
    virtual void setDeadType(DeadType type) { deadType_ = type; }
    virtual float getDelayRemoveTime() const { return delayRemoveTime_; }
    virtual void setDelayRemoveTime(float seconds) { delayRemoveTime_ = seconds; }
    virtual int getMaxChance() const { return maxChance_; }
    virtual void setMaxChance(int chances) { maxChance_ = chances; }

    void onEnter() override;
    // Drops every message registration of the unit.
    void onExit() override;

    // Sets the current health too.
    void setMaxHp(int hp) override;
    float getHpPercent() const;
    void setInvincible(int on) { setIsInvincible(on); }
    void setInvincibleAtEdge(int on) { setIsIgnoreScreenEdge(on); }
    void setInvincibleAbsolutely(int on) { setIsInvincibleAbsolutely(on); }
    void setUnitId(const UnitId& id) { setMyId(id); }
    // The body touches nothing any more (its category stays).
    void setCantContact();
    // Kills the unit without a contact.
    void DeathForce();
    bool isScreenEdge(const BasePro& other) const { return other.getMyId() == UnitId_InnerEdge; }
    // Applies the other unit's record of one contact.
    void ChangeProperty(const BasePro& other);
    // Releases the drops where the unit stands, in order.
    void getDropVec(const std::vector<DropReward>& rewards);

    bool isDead() const { return isDead_; }
    bool isRemoved() const { return isRemoved_; }

    PhysicsUnit();

protected:
    // One more crossing of the inner edge; the one that reaches maxChance takes the unit off the
    // screen, unless it ignores the edge.
    void crossScreenEdge();
    // At the outer edge a unit that does not ignore the screen's edges has left the screen.
    void leaveBeyondOuterEdge();
    // What a deadly hit sets off: the hooks of an empty health, the payout, the death sound and
    // picture, then the unit is dead.
    void dieOfHit(const BasePro& other);

    // Allocates a unit of a subclass, runs its sprite set-up and then its initBody.
    template <typename T, typename InitSprite>
    static T* createUnit(InitSprite initSprite) {
        T* unit = new T();
        if (!initSprite(unit)) {
            delete unit;
            return nullptr;
        }
        static_cast<PhysicsUnit*>(unit)->initBody();
        unit->autorelease();
        return unit;
    }

    engine::Size windowSize_;
    DeadType deadType_ = DeadType_Alive;
    int edgeCount_ = 0;
    // Seconds between death and removal; -1 once the removal is scheduled.
    float delayRemoveTime_ = 0.01f;
    // Inner-edge contacts after which the unit dies; -1 until the enter hook decides.
    int maxChance_ = -1;
    bool isDead_ = false;
    bool isRemoved_ = false;
};
