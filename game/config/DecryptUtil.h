#pragma once

#include <string>

#include "engine/platform/FileUtils.h"
#include "game/config/Xxtea.h"

// The asset cipher as the game uses it: the key is the build's asset key.
class DecryptUtil {
public:
    // Shipped assets are always stored encrypted.
    static bool needDecrypt() { return true; }
    static bool isLevelConfigFile(const std::string& path);
    static bool isImgFile(const std::string& path);

    // The build's asset key, as the cipher takes it.
    static const xxtea::Key& assetKey();

    // The plaintext followed by a zero byte, or an empty buffer when the data is no ciphertext
    // of the asset key.
    static engine::Bytes decryptFile(const engine::Bytes& data);

    // The file reader's hook: level files read as text and pictures read as bytes are decrypted
    // on the way in; everything else passes unchanged.
    static engine::Bytes decryptOnRead(const std::string& filename, engine::Bytes raw,
                                       engine::FileUtils::ReadMode mode);
    static void installFileReadHook();
};
