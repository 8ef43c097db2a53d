/*
 * Decrypts asset data with one key, either when called directly or through a hook that the file
 * reader runs on what it reads. The hook picks its path test by read mode. A failed decryption
 * shows only as an empty buffer, so callers have to test for that.
 */
#include "game/config/DecryptUtil.h"

#include "engine/base/Log.h"
#include "game/config/AssetFiles.h"

const xxtea::Key& DecryptUtil::assetKey() {
    // Built from the build's key text on the first call, then shared by all later ones.
    static const xxtea::Key key = xxtea::keyFromString(ZUNA_ASSET_KEY);
    return key;
}

bool DecryptUtil::isLevelConfigFile(const std::string& path) {
    return assetfiles::isLevelConfigFile(path);
}

bool DecryptUtil::isImgFile(const std::string& path) {
    return assetfiles::isImgFile(path);
}

engine::Bytes DecryptUtil::decryptFile(const engine::Bytes& data) {
    engine::Bytes plain;
    xxtea::decrypt(data.data(), data.size(), assetKey(), plain);
    return plain;
}

engine::Bytes DecryptUtil::decryptOnRead(const std::string& filename, engine::Bytes raw,
                                         engine::FileUtils::ReadMode mode) {
    bool encrypted = needDecrypt() && (mode == engine::FileUtils::ReadMode::Text ? isLevelConfigFile(filename)
                                                                                 : isImgFile(filename));
    if (!encrypted) return raw;
    engine::Bytes plain = decryptFile(raw);
    // Tested before pop_back, which is undefined on an empty buffer. A failure returns the empty
    // buffer, not the raw bytes.
    if (plain.empty()) {
        engine::logWarning("cannot decrypt %s (%zu bytes)", filename.c_str(), raw.size());
    } else if (mode == engine::FileUtils::ReadMode::Binary) {
        plain.pop_back();  // the terminating zero is for texts only
    }
    return plain;
}

void DecryptUtil::installFileReadHook() {
    engine::FileUtils::getInstance()->setReadHook(&DecryptUtil::decryptOnRead);
}
