#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "game/battle/PhysicsUnit.h"
#include "game/planes/DropReward.h"
#include "game/planes/HpEff.h"
#include "game/planes/PlanePro.h"
#include "game/weapons/WeaponType.h"

class HpBar;
class Weapon;

// The base of every plane: the player's, the enemies' and the bosses'. On top of a unit it has
// what it is worth, its guns in three lists, an optional health bar, the drops it leaves, a
// death sound and a callback for when it leaves the battle.
class BasePlane : public PhysicsUnit {
public:
    using DestroyCallback = std::function<void(BasePlane*)>;

    static constexpr float kBodySide = 80.f;
    static constexpr float kBodyMass = 1000000.f;
    // How far the health bar floats above the top of the picture.
    static constexpr float kHpBarGap = 5.f;

    // ---- hooks of the plane kinds ----
    // Where the plane's armature sits; planes with armatures say.
    virtual engine::Vec2 getArmatPosOffset() const { return engine::Vec2(); }
    // Enemy planes open fire here.
    virtual void StartFire() {}
    virtual const HpEff& getHpEff() const { return hpEff_; }
    virtual void setHpEff(const HpEff& effect) { hpEff_ = effect; }
    virtual bool getIsShootAble() const { return isShootAble_; }
    virtual void setIsShootAble(bool able) { isShootAble_ = able; }
    // The size of the plane's picture.
    virtual engine::Size getSkinSize() const { return skinSize_; }
    virtual void setSkinSize(const engine::Size& size) { skinSize_ = size; }
    virtual HpBar* getHpBar() const { return hpBar_; }
    virtual void setHpBar(HpBar* bar) { hpBar_ = bar; }
    virtual const std::string& getBarrageArray() const { return barrageArray_; }
    virtual void setBarrageArray(const std::string& barrages) { barrageArray_ = barrages; }
    virtual const std::string& getDropArray() const { return dropArray_; }
    virtual void setDropArray(const std::string& drops) { dropArray_ = drops; }
    // The enemy type of the level file.
    virtual int getPlaneId() const { return planeId_; }
    virtual void setPlaneId(int id) { planeId_ = id; }
    virtual bool getFeignDeath() const { return feignDeath_; }
    virtual void setFeignDeath(bool feign) { feignDeath_ = feign; }
    // The barrages of a plane whose track has a single leg re-arm after each group: the re-arm
    // is pending until StartFire comes. Enemy planes say; other planes never re-arm.
    virtual bool getIsSingleLegTrack() const { return false; }
    virtual bool getIsShootPending() const { return false; }
    virtual void setIsShootPending(bool) {}

    // ---- the unit hooks ----
    // An 80 x 80 box in the middle, heavy, out of gravity's reach, that does not turn. Each
    // plane kind sets its masks.
    void initBody() override;
    void PlayMusicWhenDead() override;
    void OtherDealWhenContact(const BasePro& other) override;
    void DoSomethingBeforeDead() override;
    // The score and gold the plane is worth.
    void DeathImpactOfDrops() override;
    // The drops of the plane's drop list; a kill counts as a plane shot down.
    void DeathImpactOfDropReward() override;
    void FuncWhenHpChanged() override;
    // Its guns go with it.
    void onExit() override;

    // ---- body and record ----
    void setBitmask(const int& category, const int& collision, const int& contactTest);
    // The damage the plane does when it rams something.
    void setBltHurts(int hurts) { setHurts(hurts); }
    PlanePro& getPlanePro() { return planePro_; }

    // ---- health bar ----
    // A bar over the top of the picture, made now.
    void ShowHpBar();
    void updateHpBarHeight(float dy);

    // ---- guns ----
    // Takes the gun into the list of its type and starts it. A boost gun silences the main guns.
    void AddOneWp(Weapon* weapon, WeaponType type);
    void AddWpVec(const std::vector<Weapon*>& weapons, WeaponType type);
    // Forgets the gun (its first entry) and takes it off the plane, listed or not.
    void RemoveOneWeapon(Weapon* weapon);
    // The boost is over: the boost guns go and the main guns fire again.
    void resumeNorWp();
    void clearWeapon();
    const std::vector<Weapon*>& getWeapons(WeaponType type) const;
    // The plane and every gun of it, main, boost and special, may or may not shoot.
    void setShootAble(bool able);

    // ---- death ----
    // Called with the plane just before it leaves the battle.
    void setDestroyCallFun(DestroyCallback callback) { destroyCallback_ = std::move(callback); }
    // Empty: one of the five plane deaths, chosen at the first death.
    void setDeadMusic(const std::string& file) { deadMusic_ = file; }
    const std::string& getDeadMusic() const { return deadMusic_; }
    void setShootMusicAble(bool able) { shootMusicAble_ = able; }
    bool getShootMusicAble() const { return shootMusicAble_; }
    void setNeedFlyToMainPl(bool fly) { needFlyToMainPl_ = fly; }
    bool getNeedFlyToMainPl() const { return needFlyToMainPl_; }

    // ---- drops ----
    // One more drop of the item's kind to release at death.
    void addDropItemToVec(int itemId, int count);
    // The drops a drop description gives on this play of the level, its chances rolled.
    void initDropVecFromDropArr(const std::string& dropArray);
    const std::vector<DropReward>& getDropList() const { return dropList_; }

protected:
    std::vector<Weapon*>& weaponsOf(WeaponType type);
    // A box of the size centred on the plane, out of gravity's reach, that does not turn.
    void setPlaneBody(const engine::Size& size, float mass);

    DestroyCallback destroyCallback_;
    PlanePro planePro_;
    std::vector<DropReward> dropList_;
    // The guns are children of the plane; the lists do not own them.
    std::vector<Weapon*> specialWeapons_;
    std::vector<Weapon*> mainWeapons_;
    std::vector<Weapon*> boostWeapons_;
    HpEff hpEff_;
    std::string deadMusic_;
    bool shootMusicAble_ = true;
    bool needFlyToMainPl_ = false;
    bool isShootAble_ = true;
    engine::Size skinSize_;
    HpBar* hpBar_ = nullptr;  // a child of the plane
    std::string barrageArray_;
    std::string dropArray_;
    int planeId_ = 0;
    bool feignDeath_ = false;
};
