/*
 * Checks the XXTEA cipher and the decryption on file reads, from the bytes of the ciphertext up to
 * the choice of files. The helper encrypted() uses the asset key, and decryptFile() has to undo it
 * without being given a key. Data it cannot decode comes back empty. decryptOnRead() goes by file
 * name and read mode together, and what it does not handle passes through unchanged.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "game/config/DecryptUtil.h"
#include "game/config/Xxtea.h"

namespace {

engine::Bytes bytesOf(const std::string& text) {
    return engine::Bytes(text.begin(), text.end());
}

engine::Bytes encrypted(const engine::Bytes& plain) {
    return xxtea::encrypt(plain.data(), plain.size(), DecryptUtil::assetKey());
}

// Three bytes become four digits of six bits. A missing second or third byte counts as zero and
// prints as '=': the single byte 65 gives 16 and 16, so "QQ==".
std::string base64(const engine::Bytes& in) {
    static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < in.size(); i += 3) {
        unsigned v =
            in[i] << 16 | (i + 1 < in.size() ? in[i + 1] << 8 : 0) | (i + 2 < in.size() ? in[i + 2] : 0);
        out += digits[v >> 18 & 63];
        out += digits[v >> 12 & 63];
        out += i + 1 < in.size() ? digits[v >> 6 & 63] : '=';
        out += i + 2 < in.size() ? digits[v & 63] : '=';
    }
    return out;
}

}  // namespace

// The example of the xxtea library the shipped assets were made with: same words, same length
// word, same key padding.
TEST(Xxtea, MatchesTheByteArrayConventionOfTheCommonLibrary) {
    // In UTF-8 this is 31 bytes, 13 for the ASCII part and 18 for six Chinese characters. Padding
    // to 32 and a length word of 4 make 36, hence 48 base64 digits without '='. Saving this source
    // in another encoding would change the expected cipher.
    std::string text = "Hello World! 你好，中国！";
    engine::Bytes cipher = xxtea::encrypt(reinterpret_cast<const std::uint8_t*>(text.data()), text.size(),
                                          xxtea::keyFromString("1234567890"));
    EXPECT_EQ(base64(cipher), "QncB1C0rHQoZ1eRiPM4dsZtRi9pNrp7sqvX76cFXvrrIHXL6");
}

TEST(Xxtea, RoundTripsEveryLengthAndAppendsOneZeroByte) {
    // The sizes lie below, on and just above whole words of four bytes, where an error in padding
    // or in the length word would show.
    for (std::size_t size : {1u, 3u, 4u, 5u, 8u, 13u, 1023u, 4096u}) {
        engine::Bytes plain(size);
        // The cast keeps the low byte: i = 9 gives 286, stored as 30.
        for (std::size_t i = 0; i < size; ++i) plain[i] = static_cast<std::uint8_t>(i * 31 + 7);
        engine::Bytes cipher = encrypted(plain);
        EXPECT_EQ(cipher.size() % 4, 0u);
        engine::Bytes back = DecryptUtil::decryptFile(cipher);
        // This has to stop the test on failure, because back() and pop_back() below are undefined
        // on an empty result.
        ASSERT_EQ(back.size(), size + 1) << size;
        EXPECT_EQ(back.back(), 0);
        back.pop_back();
        EXPECT_EQ(back, plain) << size;
    }
}

TEST(Xxtea, RejectsWhatNoCiphertextCanBe) {
    engine::Bytes good = encrypted(bytesOf("a table of balance data"));
    // The 23 characters pad to 24 and the length word makes 28, so 20 bytes can be taken from it.
    // The result is 24 bytes, whole words, so its size alone gives no reason to reject it.
    engine::Bytes otherKey = xxtea::encrypt(good.data(), 20, xxtea::keyFromString("not-the-key"));
    struct Case {
        const char* what;
        engine::Bytes data;
    } cases[] = {
        {"empty", {}},
        {"one word", engine::Bytes(good.begin(), good.begin() + 4)},
        {"not whole words", engine::Bytes(good.begin(), good.end() - 1)},
        {"plain text", bytesOf("id,name,price\n1,x,2\n")},
        {"another key", otherKey},
    };
    for (const auto& c : cases) EXPECT_TRUE(DecryptUtil::decryptFile(c.data).empty()) << c.what;
    EXPECT_TRUE(xxtea::encrypt(nullptr, 0, DecryptUtil::assetKey()).empty());
}

TEST(DecryptUtil, FileReadHookDecryptsLevelTextsAndPicturesOnly) {
    using Mode = engine::FileUtils::ReadMode;
    const engine::Bytes plain = bytesOf("payload");
    const engine::Bytes cipher = encrypted(plain);
    engine::Bytes text = plain;
    text.push_back(0);
    // The expected bytes tell the three outcomes apart: text is decrypted with its closing zero,
    // plain is decrypted without it, and cipher is the input untouched.
    struct Case {
        const char* name;
        Mode mode;
        engine::Bytes expected;
    } cases[] = {
        {"level_config/level_3.json.enemy", Mode::Text, text},
        {"level_config/level_special.json.track", Mode::Text, text},
        {"level_config/barrage.json", Mode::Text, text},
        {"level_config/item.json", Mode::Text, text},
        {"Bg/bg1.jpg", Mode::Binary, plain},
        {"ammo/SelfBullet.png", Mode::Binary, plain},
        {"ammo/SelfBullet.png", Mode::Text, cipher},                // pictures are only decrypted as bytes
        {"level_config/level_3.json.enemy", Mode::Binary, cipher},  // and level files only as text
        {"csv/BuyList.csv", Mode::Binary, cipher},                  // the table loader decrypts those itself
        {"strings.xml", Mode::Text, cipher},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecryptUtil::decryptOnRead(c.name, cipher, c.mode), c.expected) << c.name;
    // A picture that is not encrypted is refused rather than passed through: its 7 bytes are not
    // whole words, so the result is empty.
    EXPECT_TRUE(DecryptUtil::decryptOnRead("Bg/bg2.jpg", plain, Mode::Binary).empty());
}
