/*
 * Joins the file writers to an Output: each asset's path is resolved by the output, written, and
 * its result handed back under the unresolved path. An armature goes through saveSheet first, so
 * its sheet and its description are reported separately.
 */
#include "Save.h"

#include "ImageIO.h"
#include "sound/OggWriter.h"

namespace artkit {

void savePng(Output& out, const std::string& path, const Canvas& canvas) {
    out.wrote(path, writePng(canvas, out.path(path)));
}

void saveJpeg(Output& out, const std::string& path, const Canvas& canvas, int quality) {
    out.wrote(path, writeJpeg(canvas, out.path(path), quality));
}

void saveSheet(Output& out, const std::string& stem, const SpriteSheet& sheet) {
    out.wrote(stem + ".png", sheet.write(out.path(stem + ".png"), out.path(stem + ".plist")));
}

void saveArmature(Output& out, const std::string& stem, ArmatureDescription armature,
                  const SpriteSheet& sheet) {
    saveSheet(out, stem + "0", sheet);
    // The sheet is named without its folder: stem "a/hero" gives "hero0.plist". A stem with no
    // slash is kept whole, since npos + 1 wraps to 0.
    armature.spriteSheets = {stem.substr(stem.find_last_of('/') + 1) + "0.plist"};
    out.wrote(stem + ".ExportJson", writeArmature(armature, out.path(stem + ".ExportJson")));
}

void saveParticles(Output& out, const std::string& path, const ParticleEmitter& emitter) {
    out.wrote(path, writeParticlePlist(emitter, out.path(path)));
}

void saveOgg(Output& out, const std::string& path, const Signal& mono, float quality) {
    out.wrote(path, writeOgg(mono, out.path(path), quality));
}

void saveOgg(Output& out, const std::string& path, const Stereo& stereo, float quality) {
    out.wrote(path, writeOgg(stereo, out.path(path), quality));
}

}  // namespace artkit
