#pragma once

#include "game/drops/DropGold.h"
#include "game/drops/DropGoodsType.h"

namespace assets {
struct Frame;
}

class MainPlane;

// A weapon power-up's colour: what it is, what it looks like and which selected card it uses.
struct WpColour {
    UnitId id;
    // Held by its catalogue entry, not its text: the colours are made while the catalogue is.
    const assets::Frame* frame;
    DropGoodsType kind;
    int cardType;
    // The effects layer's pickup flash.
    int flash;
};

// A weapon power-up: a second after it is collected the player plane gets the card weapon of
// the colour's selected card, for as long as the boss lives and rewards count.
class WpDrops : public DropGold {
public:
    static constexpr float kMagnetDis = 150.f;
    static constexpr float kGiveDelay = 1.f;

    const WpColour& getColour() const { return colour_; }

    void PlayMusicWhenDead() override;
    // After a second, on the plane, delayGive.
    void Rewards() override;
    void initMagnetDis() override;
    // The flash on the plane it touches.
    void OtherDealWhenContact(const BasePro& other) override;
    // The card weapon, unless the level is lost or won already or rewards do not count.
    virtual void delayGive();
    // True while the boss lives.
    bool couldAddWp() const;

protected:
    explicit WpDrops(const WpColour& colour) : colour_(colour) {}

    // The selected card of the colour's type: its id mod 3, and its star.
    int getCardK() const;
    int getCardStar() const;
    // The colour's weapon for card k, on the plane.
    virtual void addCardWeapon(MainPlane* plane, int k, int hurts) = 0;

private:
    WpColour colour_;
};
