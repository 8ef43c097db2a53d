// Any buffer given to the asset decryption, and the round trip of any plaintext.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "FuzzSupport.h"
#include "game/config/DecryptUtil.h"
#include "game/config/Xxtea.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    prepareFuzzing();
    engine::Bytes input(data, data + size);
    engine::Bytes plain = DecryptUtil::decryptFile(input);
    if (!plain.empty()) {
        // The plaintext fills the ciphertext's words but the length word, less up to three bytes.
        std::size_t length = plain.size() - 1;
        if (plain.back() != 0 || length + 7 < size || length + 4 > size) std::abort();
    }

    engine::Bytes cipher = xxtea::encrypt(data, size, DecryptUtil::assetKey());
    engine::Bytes back = DecryptUtil::decryptFile(cipher);
    if (size > 0 && (back.size() != size + 1 || !std::equal(data, data + size, back.begin()))) std::abort();
    return 0;
}
