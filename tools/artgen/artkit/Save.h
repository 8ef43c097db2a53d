#pragma once

#include <string>

#include "Armature.h"
#include "Canvas.h"
#include "Output.h"
#include "ParticlePlist.h"
#include "SheetPacker.h"
#include "sound/Signal.h"

namespace artkit {

// Writers by runtime path under the generated folder, each counted or reported by the output.
void savePng(Output& out, const std::string& path, const Canvas& canvas);
void saveJpeg(Output& out, const std::string& path, const Canvas& canvas, int quality = 90);
// "<stem>.png" and "<stem>.plist".
void saveSheet(Output& out, const std::string& stem, const SpriteSheet& sheet);
// An armature under "<stem>.ExportJson" with its pictures in "<stem>0.png" + "<stem>0.plist",
// which the description names as its sprite sheet.
void saveArmature(Output& out, const std::string& stem, ArmatureDescription armature,
                  const SpriteSheet& sheet);
void saveParticles(Output& out, const std::string& path, const ParticleEmitter& emitter);
void saveOgg(Output& out, const std::string& path, const Signal& mono, float quality = 0.3f);
void saveOgg(Output& out, const std::string& path, const Stereo& stereo, float quality = 0.2f);

}  // namespace artkit
