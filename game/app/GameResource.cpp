/*
 * Fills a picture description and returns it autoreleased, so whoever keeps it must retain it.
 */
#include "game/app/GameResource.h"

GameResource* GameResource::create(int kind, const std::string& name, int frameCount, float delayPerUnit,
                                   float loops, bool restoreFrame) {
    GameResource* resource = new GameResource();
    resource->kind_ = kind;
    resource->name_ = name;
    resource->frameCount_ = frameCount;
    resource->delayPerUnit_ = delayPerUnit;
    // Cuts the fraction: 2.9 becomes 2, and 0.5 becomes 0, which means forever.
    resource->loops_ = static_cast<int>(loops);
    resource->restoreFrame_ = restoreFrame;
    resource->autorelease();
    return resource;
}
