/*
 * Fills barrage entries from parsed JSON and holds their numbers within limits, so that one entry
 * cannot ask for a flood of bullets. Reading goes from the outside in: initData reads an entry's
 * own keys, then does the same for its child entry one level deeper. The family limit settles from
 * the inside out, because a child has already kept or dropped its own child before keepChild
 * weighs it against the parent. Oversized lists and groups are cut with a logged warning and do
 * not make the entry fail.
 */
#include "game/config/WeaponInfoObj.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "game/config/JsonFields.h"
#include "game/config/NewAutoreleased.h"
#include "game/config/StringUtil.h"
#include "rapidjson/document.h"

using namespace jsonfields;

namespace {

// Each row ties a key to the float field it fills, so initData reads them all in one loop. A new
// float field needs a row here to be loaded; fireSpeed and the fields of other types are read by
// name.
const std::pair<const char*, float WeaponInfoObj::*> kEntryNumbers[] = {
    {"fireGap", &WeaponInfoObj::fireGap},
    {"fireAngle", &WeaponInfoObj::fireAngle},
    {"barrageFireGap", &WeaponInfoObj::barrageFireGap},
    {"fireChangedAngle", &WeaponInfoObj::fireChangedAngle},
    {"fireMaxAngle", &WeaponInfoObj::fireMaxAngle},
    {"bulletAngle", &WeaponInfoObj::bulletAngle},
    {"bulletMinGap", &WeaponInfoObj::bulletMinGap},
    {"bulletGapAmplitude", &WeaponInfoObj::bulletGapAmplitude},
    {"bulletGap", &WeaponInfoObj::bulletGap},
    {"bulletYGap", &WeaponInfoObj::bulletYGap},
    {"distanceToWeaponX", &WeaponInfoObj::distanceToWeaponX},
    {"distanceToWeaponY", &WeaponInfoObj::distanceToWeaponY},
    {"fireDuration", &WeaponInfoObj::fireDuration},
    {"waitDuration", &WeaponInfoObj::waitDuration},
    {"x", &WeaponInfoObj::x},
    {"y", &WeaponInfoObj::y},
};

const std::pair<const char*, float BulletRule::*> kBulletNumbers[] = {
    {"scaleX", &BulletRule::scaleX},
    {"scaleY", &BulletRule::scaleY},
    {"lifeTime", &BulletRule::lifeTime},
    {"rotateSpeed", &BulletRule::rotateSpeed},
    {"rotateSpeedPublic", &BulletRule::rotateSpeedPublic},
    {"firstDuration", &BulletRule::firstDuration},
    {"waitDuration", &BulletRule::waitDuration},
    {"firstAcceleration", &BulletRule::firstAcceleration},
    {"firstMostSpeed", &BulletRule::firstMostSpeed},
    {"secondSpeed", &BulletRule::secondSpeed},
    {"secondAcceleration", &BulletRule::secondAcceleration},
    {"secondMostSpeed", &BulletRule::secondMostSpeed},
    {"invisibleDuration", &BulletRule::invisibleDuration},
    {"invisibleSubDuration", &BulletRule::invisibleSubDuration},
};

// A value of the wrong type does not fail the entry: the rule keeps the values it had and initData
// goes on.
void readBulletRule(const rapidjson::Value& value, BulletRule& rule) {
    if (!value.IsObject()) {
        engine::logWarning("%s: \"bulletRule\" must be an object; ignored", currentFile().c_str());
        return;
    }
    readString(value, "resIndex", rule.resIndex);
    for (const auto& number : kBulletNumbers) readNumber(value, number.first, rule.*number.second);
    readInteger(value, "shrinkNumber", rule.shrinkNumber);
}

// The cross barrage fires the listed counts in turn; each is a bullet count of one shot.
void holdListedBulletCounts(std::string& list) {
    std::vector<int> counts;
    StringToIntVec(list, ",", counts);
    bool held = false;
    std::string kept;
    for (int& count : counts) {
        // Only the upper side is bounded, so a zero or negative count passes through. The list
        // "8,40,16" becomes "8,32,16" and sets held.
        const int within = std::min(count, WeaponInfoObj::kMostBulletsPerShot);
        held = held || within != count;
        kept += (kept.empty() ? "" : ",") + std::to_string(within);
    }
    // A list with nothing to cut keeps its text as written; the rebuilt string replaces it only
    // after a cut.
    if (!held) return;
    engine::logWarning("%s: \"bulletNumberList\" \"%s\" holds counts above %d; \"%s\" is used",
                       currentFile().c_str(), list.c_str(), WeaponInfoObj::kMostBulletsPerShot, kept.c_str());
    list = kept;
}

// The most bullets one shot of the entry fires (a shot fires at least one).
int largestShot(const WeaponInfoObj& entry) {
    std::vector<int> listed;
    StringToIntVec(entry.bulletNumberList, ",", listed);
    // Starting from 1 lets holdGroup divide by the result even when bulletNumber is 0 and the list
    // is empty.
    int most = std::max(1, entry.bulletNumber);
    for (int count : listed) most = std::max(most, count);
    return most;
}

// Fewer shots for a group of large shots.
void holdGroup(WeaponInfoObj& entry) {
    const int shot = largestShot(entry);
    if (entry.fireCount * shot <= WeaponInfoObj::kMostBulletsPerGroup) return;
    // The group is measured as if every shot were the largest one. With fireCount 10 and a largest
    // shot of 32, 320 is over 128, so 128 / 32 = 4 shots remain. The division rounds down, which
    // keeps the new product within the limit.
    const int shots = WeaponInfoObj::kMostBulletsPerGroup / shot;
    engine::logWarning(
        "%s: \"fireCount\" %d shots of up to %d bullets make more than %d bullets a group; %d shots "
        "are used",
        currentFile().c_str(), entry.fireCount, shot, WeaponInfoObj::kMostBulletsPerGroup, shots);
    entry.fireCount = shots;
}

}  // namespace

WeaponInfoObj* WeaponInfoObj::create() {
    return newAutoreleased<WeaponInfoObj>();
}

bool WeaponInfoObj::initData(const rapidjson::Value& value) {
    return initData(value, 0);
}

bool WeaponInfoObj::initData(const rapidjson::Value& value, int depth) {
    if (!value.IsObject()) {
        engine::logWarning("%s: a barrage entry must be an object", currentFile().c_str());
        return false;
    }
    readInteger(value, "barrageType", barrageType);
    readInteger(value, "fireSpeed", fireSpeed);
    readCount(value, "fireCount", kMostShotsPerGroup, fireCount);
    readBool(value, "followWeaponFlag", followWeaponFlag);
    readCount(value, "bulletNumber", kMostBulletsPerShot, bulletNumber);
    readString(value, "bulletNumberList", bulletNumberList);
    holdListedBulletCounts(bulletNumberList);
    // Has to follow the reads of fireCount, bulletNumber and the list, and the cut of the list,
    // since it works from all of them.
    holdGroup(*this);
    readBool(value, "fireRightNow", fireRightNow);
    for (const auto& number : kEntryNumbers) readNumber(value, number.first, this->*number.second);
    if (const rapidjson::Value* rule = member(value, "bulletRule")) readBulletRule(*rule, bulletRule);
    if (const rapidjson::Value* child = member(value, "childBarrageRule")) {
        // The outermost entry has depth 0, so entries down to depth 8 are read and a child of an
        // entry at depth 8 is dropped. This also bounds the recursion in bulletsPerGroup.
        if (depth >= kMaxChildDepth) {
            engine::logWarning("%s: child barrages nest deeper than %d; the deepest are dropped",
                               currentFile().c_str(), kMaxChildDepth);
        } else {
            WeaponInfoObj* entry = create();
            // The child is read completely before it is weighed, because keepChild needs its final
            // bullet total.
            if (entry->initData(*child, depth + 1)) keepChild(entry);
        }
    }
    return true;
}

int WeaponInfoObj::bulletsPerGroup() const {
    // A negative fireCount counts as no shots. With 2 shots of 3 bullets own is 6; if the child's
    // total is 4, each of the 6 bullets brings 4 more, so the result is 6 * (1 + 4) = 30.
    const int own = std::max(0, fireCount) * largestShot(*this);
    return own * (1 + (childBarrageRule ? childBarrageRule->bulletsPerGroup() : 0));
}

void WeaponInfoObj::keepChild(WeaponInfoObj* child) {
    // Every bullet carries the child barrage: the bullets multiply with each level of children.
    const int own = std::max(0, fireCount) * largestShot(*this);
    // With own at 128, a child total of 7 gives 1024 and is kept, while 8 gives 1152 and is
    // dropped. Only the child is lost then; the entry keeps its own shots.
    if (own * (1 + child->bulletsPerGroup()) > kMostBulletsOfAFamily) {
        engine::logWarning(
            "%s: with its child barrage one group would make more than %d bullets; the child is "
            "dropped",
            currentFile().c_str(), kMostBulletsOfAFamily);
        return;
    }
    childBarrageRule = child;
}

WeaponInfoObjList* WeaponInfoObjList::create() {
    return newAutoreleased<WeaponInfoObjList>();
}
