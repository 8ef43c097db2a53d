/*
 * Turns level entries into enemies that are registered with the battle. The type number picks the
 * route: ordinary planes are built and configured here, bosses come from an installed maker, and
 * both then receive their drops and join GameData's enemies. Gift planes first get a made-up entry
 * with computed health and score, then take the same route. Boss time limits are read from a table
 * here too.
 */
#include <cmath>

#include "engine/base/Log.h"
#include "game/battle/ContactMasks.h"
#include "game/battle/GameData.h"
#include "game/battle/RollingBg.h"
#include "game/battle/UIController.h"
#include "game/config/AssetNames.h"
#include "game/config/CsvMgr.h"
#include "game/config/DataNumbers.h"
#include "game/config/LevelPlaneConfigData.h"
#include "game/planes/EnemyPlane.h"
#include "game/planes/EnemySkins.h"
#include "game/planes/PlaneFactory.h"

namespace {

// Types below this are built here as ordinary enemies; boss types are tested only from this number
// on.
constexpr int kEnemyTypeLimit = 1000;
// The one row of the EnemyPlanetype table that scales planes.
constexpr int kScalingRow = 1;
// Gift planes carry no barrage: what they would do on ramming the player is this.
constexpr float kGiftAttack = -1000.f;

bool isLargeArmature(int type) {
    return type == 2 || type == 8 || type == 23 || type == 25 || type == 26;
}

// Some large armatures carry their health bar higher, above their own top.
float hpBarRaise(int type) {
    switch (type) {
        case 10:
            return 35.f;
        case 15:
            return 63.f;
        case 21:
            return 70.f;
        default:
            return 0.f;
    }
}

EnemyPlane* createOrdinaryEnemy(const LevelPlaneConfigData& entry) {
    const int type = entry.name;
    EnemyPlane* plane = nullptr;
    if (assetnames::isArmatureEnemyType(type)) {
        // The skeleton must be registered before a plane can be made from it; if that fails, plane
        // stays null and the function returns null below.
        if (enemyskins::registerArmature(type))
            plane = EnemyPlane::createWithArmature(assetnames::enemyArmatureName(type), entry.trajectoryID);
        if (plane && isLargeArmature(type)) plane->setScale(PlaneFactory::kLargeEnemyScale);
    } else {
        plane = EnemyPlane::createWithPicture(assetnames::enemyFrameName(type), entry.trajectoryID);
    }
    if (!plane) return nullptr;
    if (const float raise = hpBarRaise(type)) plane->updateHpBarHeight(raise);
    // The gift balloon is drawn facing left.
    if (type == 16) plane->setFlipXonEnter();
    plane->startTrack();
    // The sign is flipped here: an attack of 50 in the entry becomes a hurt value of -50.
    plane->setBltHurts(datanumbers::clampToInt(-static_cast<double>(entry.attack)));
    plane->setMaxHp(entry.health);
    plane->setUnitId(enemyPlaneUnitId(type));
    const contactmasks::UnitMasks& masks = contactmasks::kEnemyPlaneMasks;
    plane->setBitmask(masks.category, masks.collision, masks.contactTest);
    plane->getPlanePro().setScore(entry.score);
    plane->setNeedFlyToMainPl(true);
    plane->setBarrageArray(entry.barrageArr);
    plane->setPlaneId(type);
    return plane;
}

// One maker serves all factories, and it stays null until setBossMaker is called.
PlaneFactory::BossMaker bossMaker = nullptr;

}  // namespace

void PlaneFactory::setBossMaker(BossMaker maker) {
    bossMaker = maker;
}

BasePlane* PlaneFactory::createEnemyPlane(const LevelPlaneConfigData* entry) {
    if (!entry) return nullptr;
    BasePlane* plane = nullptr;
    if (entry->name < kEnemyTypeLimit) {
        plane = createOrdinaryEnemy(*entry);
    } else if (assetnames::isBossType(entry->name)) {
        // The maker has to be installed before the first boss entry arrives; until then such an
        // entry yields null and a warning.
        if (bossMaker) {
            plane = bossMaker(*entry);
        } else {
            engine::logWarning("boss %d: no boss maker is installed; the level has no boss", entry->name);
        }
    } else {
        engine::logWarning("plane type %d makes no plane", entry->name);
    }
    if (!plane) return nullptr;
    // Drops are set here rather than in the builders, so bosses get them as well, and before the
    // plane becomes visible to the battle.
    plane->setDropArray(entry->dropArr);
    GameData::getInstance()->AddEnemyPlane(plane);
    return plane;
}

BasePlane* PlaneFactory::createEnemyPlane(int planeId, float x, int k) {
    // Without the scaling row neither health nor score can be computed, so no plane is made.
    const csvEnemyPlanetype_s* row = CsvMgr::GetInst()->GetCsvEnemyPlanetype()->GetByID(kScalingRow);
    if (!row) {
        engine::logWarning("EnemyPlanetype has no row %d: plane %d cannot be scaled", kScalingRow, planeId);
        return nullptr;
    }
    // The background is numbered after the level it was built for.
    const RollingBg* ground = UIController::getInstance()->getGameBgMgr();
    // With no background the number is 0 and so is the base; for positive powers only the factor
    // times x is then left.
    const int background = ground ? ground->getCurBgId() : 0;
    // With x 2, background 3 and k 5 the base is 30; a power of 2 and a factor of 10 then give 30
    // * 30 + 10 * 2 = 920. Health and score share the base but have their own power and factor.
    const double base = static_cast<double>(x) * background * k;
    LevelPlaneConfigData* entry = LevelPlaneConfigData::create();
    entry->name = planeId;
    // Large factors give numbers beyond any int: they are held at its limit.
    entry->health = datanumbers::clampToInt(std::pow(base, static_cast<double>(row->hpPow)) +
                                            static_cast<double>(row->hpFactor) * x);
    entry->score = datanumbers::clampToInt(std::pow(base, static_cast<double>(row->scorePow)) +
                                           static_cast<double>(row->scoreFactor) * x);
    entry->attack = kGiftAttack;
    return createEnemyPlane(entry);
}

float PlaneFactory::getBossTimeOut(int level) {
    // Level 0 and negative levels read row 1.
    const int row = level > 0 ? level : 1;
    const csvBossProConfig_s* boss = CsvMgr::GetInst()->GetCsvBossProConfig()->GetByID(row);
    if (!boss) {
        engine::logWarning("BossProConfig has no row %d: the boss fight gets %.0f s", row,
                           kDefaultBossTimeOut);
        return kDefaultBossTimeOut;
    }
    return boss->timeOut;
}
