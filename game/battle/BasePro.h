#pragma once

#include "engine/base/Types.h"
#include "game/battle/UnitId.h"

// The property record of every collidable unit. A unit is one, and a copy of it is what the
// other unit of a contact receives.
class BasePro {
public:
    virtual ~BasePro() = default;

    virtual int getId() const { return id_; }
    virtual void setId(int id) { id_ = id; }
    virtual int getHurts() const { return hurts_; }
    virtual void setHurts(int hurts) { hurts_ = hurts; }
    virtual int getDefense() const { return defense_; }
    virtual void setDefense(int defense) { defense_ = defense; }
    virtual int getCurHp() const { return curHp_; }
    virtual void setCurHp(int hp) { curHp_ = hp; }
    virtual int getMaxHp() const { return maxHp_; }
    virtual void setMaxHp(int hp) { maxHp_ = hp; }
    virtual int getIsInvincible() const { return isInvincible_; }
    virtual void setIsInvincible(int on) { isInvincible_ = on; }
    virtual int getIsIgnoreScreenEdge() const { return isIgnoreScreenEdge_; }
    virtual void setIsIgnoreScreenEdge(int on) { isIgnoreScreenEdge_ = on; }
    virtual int getIsInvincibleAbsolutely() const { return isInvincibleAbsolutely_; }
    virtual void setIsInvincibleAbsolutely(int on) { isInvincibleAbsolutely_ = on; }
    virtual UnitId getMyId() const { return myId_; }
    virtual void setMyId(UnitId id) { myId_ = id; }
    virtual UnitId getBelongTo() const { return belongTo_; }
    virtual void setBelongTo(UnitId id) { belongTo_ = id; }
    virtual engine::Vec2 getContactPos() const { return contactPos_; }
    virtual void setContactPos(const engine::Vec2& position) { contactPos_ = position; }

protected:
    int id_ = -1;
    // The health change this unit inflicts; damage is negative.
    int hurts_ = 0;
    // Added to every non-positive health change this unit receives.
    int defense_ = 0;
    int curHp_ = 1;
    int maxHp_ = 1;
    int isInvincible_ = 0;            // contacts leave the health alone
    int isIgnoreScreenEdge_ = 0;      // leaving the screen never kills
    int isInvincibleAbsolutely_ = 0;  // contacts are ignored entirely
    UnitId myId_ = UnitId_None;
    UnitId belongTo_ = UnitId_None;
    // In a contact: where the unit that sent the record stood, in world space.
    engine::Vec2 contactPos_{360, 640};
};
