/*
 * Makes a new bullet for each request and holds returned bullets in a list owned by one instance,
 * built on first use.
 */
#include "game/weapons/EditorBulletFactory.h"

#include "game/weapons/EditorBullet.h"

namespace {
EditorBulletFactory* gFactory = nullptr;
}  // namespace

EditorBulletFactory* EditorBulletFactory::getInstance() {
    if (!gFactory) gFactory = new EditorBulletFactory();
    return gFactory;
}

void EditorBulletFactory::destroyInstance() {
    delete gFactory;
    gFactory = nullptr;
}

EditorBullet* EditorBulletFactory::getEditorFromRecoveryVector() {
    return EditorBullet::create();
}

void EditorBulletFactory::recoveryEditorBullet(EditorBullet* bullet) {
    if (!bullet) return;
    // The list takes its reference first, so the bullet outlives its parent letting go.
    recovered_.emplace_back(bullet);
    bullet->removeFromParentAndCleanup(true);
}
