/*
 * Condenses the state of a run into one number by feeding its values, in a fixed order, into a
 * running hash. General state comes first, then the battle's totals, the HUD's stocks and finally
 * the units as battleUnits() lists them. The order is part of the result: adding, dropping or
 * moving a value changes the number for the same run, so values can be compared only between
 * builds that feed alike.
 */
#include "BattleCheck.h"

#include <cmath>

#include "BattleUnits.h"
#include "engine/base/Random.h"
#include "game/app/GameSceneMgr.h"
#include "game/battle/GameData.h"
#include "game/battle/GameMainLayer.h"
#include "game/battle/PhysicsUnit.h"
#include "game/battle/UIController.h"

namespace {

// FNV-1a over 64-bit words.
class Hash {
public:
    // Takes the low byte first by shifting, so the result does not depend on the machine's byte
    // order.
    void add(std::uint64_t word) {
        for (int i = 0; i < 8; ++i) {
            value_ ^= (word >> (i * 8)) & 0xFF;
            value_ *= 0x100000001B3ull;
        }
    }
    // Widens with the sign kept, so -1 enters as 64 set bits on every platform.
    void add(int n) { add(static_cast<std::uint64_t>(static_cast<std::int64_t>(n))); }
    // Places to a sixteenth of a point: the same run lands on the same value, and the check does
    // not hang on the last bit of a float.
    void add(float f) { add(static_cast<std::uint64_t>(std::llround(static_cast<double>(f) * 16.0))); }
    std::uint64_t value() const { return value_; }

private:
    std::uint64_t value_ = 0xCBF29CE484222325ull;
};

void addUnit(Hash& hash, const PhysicsUnit& unit) {
    const engine::Vec2 at = unit.convertToWorldSpaceAR(engine::Vec2());
    hash.add(static_cast<int>(unit.getMyId()));
    hash.add(static_cast<int>(unit.getBelongTo()));
    hash.add(unit.getCurHp());
    hash.add(unit.getMaxHp());
    hash.add(unit.isDead() ? 1 : 0);
    // 100.03 times 16 is 1600.48 and enters as 1600, the same as 100.0.
    hash.add(at.x);
    hash.add(at.y);
}

}  // namespace

std::uint64_t battleCheckValue() {
    Hash hash;
    hash.add(static_cast<int>(GameSceneMgr::getInstance()->getCurScen()));
    // Catches runs that drew a different number of random values even while everything on the
    // screen still agrees.
    const engine::RandomState random = engine::getRandomState();
    hash.add(random.s[0]);
    hash.add(random.s[1]);

    const GameData* data = GameData::getInstance();
    hash.add(data->getScoreNum());
    hash.add(data->getGoldNum());
    hash.add(data->getisGamePlaying() ? 1 : 0);
    hash.add(data->isGamePaused() ? 1 : 0);
    hash.add(static_cast<int>(data->getEnemyPlanes().size()));
    const BattleStats& stats = data->getStats();
    for (int count :
         {stats.enemiesSpawned, stats.enemiesKilled, stats.wavesSent, stats.dropsMade, stats.dropsCollected})
        hash.add(count);

    // Without a HUD nothing is added in its place.
    if (const GameMainLayer* hud = UIController::getInstance()->getMainUILayer()) {
        hash.add(hud->getShields());
        hash.add(hud->getSkills());
    }
    const std::vector<const PhysicsUnit*> units = battleUnits();
    // The length goes in ahead of the units, so it counts as well as their contents.
    hash.add(static_cast<int>(units.size()));
    for (const PhysicsUnit* unit : units) addUnit(hash, *unit);
    return hash.value();
}
