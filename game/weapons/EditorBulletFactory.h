#pragma once

#include <vector>

#include "engine/base/Ref.h"

class EditorBullet;

// Hands out barrage bullets. The recycle list keeps bullets it is given but draws nothing
// from it: a new bullet each time keeps every flight starting from clean values.
class EditorBulletFactory {
public:
    static EditorBulletFactory* getInstance();
    static void destroyInstance();

    // A new autoreleased bullet with no picture yet; the caller holds it.
    EditorBullet* getEditorFromRecoveryVector();
    // Keeps the bullet and takes it off its parent.
    void recoveryEditorBullet(EditorBullet* bullet);
    std::size_t getRecoveredCount() const { return recovered_.size(); }

private:
    EditorBulletFactory() = default;

    std::vector<engine::RefPtr<EditorBullet>> recovered_;
};
