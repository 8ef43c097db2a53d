#pragma once

#include <string>

#include "BattleArt.h"
#include "artkit/Armature.h"
#include "artkit/Save.h"

// Builds an armature and its sprite sheet together: each part is a bone whose picture goes into
// the sheet under "<armature>_<bone>.png" (frame names are global, so they carry the armature's
// name), and the animations are written as keyframes on those bones.
namespace battleart {

class RigKit {
public:
    explicit RigKit(std::string name);

    // A bone showing `picture`, at (x, y) in its parent's space (y up).
    ArmatureBone& part(const std::string& bone, Canvas picture, float x, float y, int z,
                       const std::string& parent = "");
    // A bone without a picture: a point the game finds by name.
    ArmatureBone& marker(const std::string& bone, float x, float y, const std::string& parent = "");
    // A picture in the sheet that no bone shows (the game makes sprites from it by name).
    void extraFrame(const std::string& frameName, Canvas picture);
    ArmatureAnimation& animation(const std::string& name, int duration, bool loop);

    // Writes "<stem>.ExportJson", "<stem>0.png" and "<stem>0.plist".
    void save(Output& out, const std::string& stem) const;

private:
    ArmatureDescription description_;
    SpriteSheet sheet_;
};

ArmatureKey at(int frame, float x = 0.f, float y = 0.f, float rotation = 0.f, float scale = 1.f);
ArmatureKey eased(ArmatureKey key, const char* easing = "easeInOut");
ArmatureKey stretched(ArmatureKey key, float scaleX, float scaleY);

// A loop that rises by `dy` and comes back over `duration` frames.
void bob(ArmatureAnimation& a, const std::string& bone, float dy, int duration);
// A swing by `degrees` and back, `times` over the animation.
void swing(ArmatureAnimation& a, const std::string& bone, float degrees, int duration, int times = 1);

}  // namespace battleart
