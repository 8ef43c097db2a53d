#include "game/planes/PlaneFactory.h"

#include "engine/base/Log.h"

MainPlane* PlaneFactory::CreateMainPlane(int role, bool, bool) {
    engine::log("player plane of role %d: the planes are not built yet", role);
    return nullptr;
}
