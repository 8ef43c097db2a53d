/*
 * Builds a complete boss from a level entry. createBoss finds the table row for the entry's type,
 * makes sure the armature is loaded, creates the boss and then fills in its health, damage, score
 * and time limit. A failure at any of the first three steps gives null. The plane factory gets
 * createBoss through install, which has to run before a boss is asked for.
 */
#include "game/bosses/BossFactory.h"

#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/Log.h"
#include "game/battle/UnitId.h"
#include "game/bosses/BaseBoss.h"
#include "game/bosses/BossTable.h"
#include "game/config/LevelPlaneConfigData.h"
#include "game/persistence/NewDataMgr.h"
#include "game/planes/HpBar.h"
#include "game/planes/PlaneFactory.h"

namespace bossfactory {

namespace {

constexpr HpEff kBossHitEffect{1.f, 100.f};

// The level registers its own boss's armature; a boss of another level's kind loads its own.
bool ensureArmature(const assets::Armature& armature) {
    engine::ArmatureDataManager* armatures = engine::ArmatureDataManager::getInstance();
    // Asked first, so that files already registered are not loaded a second time.
    if (armatures->getArmatureData(armature.armatureName())) return true;
    const assets::ArmatureFiles files = armature.files();
    return armatures->addArmatureFileInfo(files.picture, files.frames, files.description);
}

}  // namespace

BasePlane* createBoss(const LevelPlaneConfigData& entry) {
    const BossRow* row = bosstable::rowOfType(entry.name);
    // A type without a row is no boss and returns without a log line, unlike the armature failures
    // below.
    if (!row) return nullptr;
    if (!ensureArmature(*row->armature)) {
        engine::logWarning("boss %d (%s): its armature %s cannot be loaded", entry.name, row->className,
                           row->armature->c_str());
        return nullptr;
    }
    BaseBoss* boss =
        BaseBoss::create(*row, row->armature->armatureName(), bosstable::levelOfType(entry.name));
    if (!boss) {
        engine::logWarning("boss %d (%s): its armature %s makes no boss", entry.name, row->className,
                           row->armature->c_str());
        return nullptr;
    }
    boss->setPlaneId(entry.name);
    boss->setHpEff(kBossHitEffect);
    // The large bar gets the same health as the plane below: it is kept up to date by differences,
    // so unequal starting values would stay apart.
    boss->ShowBossHpBar(row->hpBars, entry.health);
    if (HpBar* small = boss->getHpBar()) small->SetHpBarVisible(false);
    boss->setMaxHp(entry.health);
    boss->setUnitId(UnitId_EnemySide);
    // Damage is stored as a negative change of health: an attack of 50 becomes -50, and a fraction
    // is cut off.
    boss->setBltHurts(static_cast<int>(-entry.attack));
    boss->getPlanePro().setScore(entry.score);
    boss->addTimeOut(PlaneFactory::getBossTimeOut(NewDataMgr::getInstance()->getCurLevel()));
    return boss;
}

void install() {
    PlaneFactory::setBossMaker(&createBoss);
}

}  // namespace bossfactory
