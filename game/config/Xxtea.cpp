/*
 * Enciphers and deciphers byte buffers with XXTEA. The byte functions pack the data into
 * little-endian words and handle the length word, while the word functions do the ciphering in
 * place. Both directions share mix, kDelta and the same round count, so a change to one side must
 * be matched on the other or existing data no longer decrypts.
 */
#include "game/config/Xxtea.h"

namespace xxtea {
namespace {

constexpr std::uint32_t kDelta = 0x9E3779B9u;

inline std::uint32_t mix(std::uint32_t y, std::uint32_t z, std::uint32_t sum, std::size_t p, std::uint32_t e,
                         const Key& k) {
    return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (k[(p & 3) ^ e] ^ z));
}

std::uint32_t readWord(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

void writeWord(std::uint8_t* p, std::uint32_t w) {
    p[0] = std::uint8_t(w);
    p[1] = std::uint8_t(w >> 8);
    p[2] = std::uint8_t(w >> 16);
    p[3] = std::uint8_t(w >> 24);
}

}  // namespace

Key keyFromString(const std::string& text) {
    std::uint8_t bytes[16] = {};
    for (std::size_t i = 0; i < text.size() && i < sizeof bytes; ++i) bytes[i] = std::uint8_t(text[i]);
    return {readWord(bytes), readWord(bytes + 4), readWord(bytes + 8), readWord(bytes + 12)};
}

void encryptWords(std::uint32_t* v, std::size_t n, const Key& key) {
    if (n < 2) return;
    // Short blocks get more rounds: 2 words take 32, 10 words take 11, and more than 52 words take
    // 6.
    std::uint32_t rounds = 6 + 52 / std::uint32_t(n);
    std::uint32_t sum = 0;
    // The words form a ring, so the left neighbour of the first word is the last one.
    std::uint32_t z = v[n - 1];
    while (rounds-- > 0) {
        sum += kDelta;
        std::uint32_t e = (sum >> 2) & 3;
        std::size_t p = 0;
        for (; p < n - 1; ++p) {
            std::uint32_t y = v[p + 1];
            z = v[p] += mix(y, z, sum, p, e, key);
        }
        std::uint32_t y = v[0];
        z = v[n - 1] += mix(y, z, sum, p, e, key);
    }
}

void decryptWords(std::uint32_t* v, std::size_t n, const Key& key) {
    if (n < 2) return;
    std::uint32_t rounds = 6 + 52 / std::uint32_t(n);
    // Starts at the sum encryption ended with, wrapping modulo 2^32 in the same way, and steps
    // back to 0 after exactly that many rounds.
    std::uint32_t sum = rounds * kDelta;
    std::uint32_t y = v[0];
    while (sum != 0) {
        std::uint32_t e = (sum >> 2) & 3;
        std::size_t p = n - 1;
        for (; p > 0; --p) {
            std::uint32_t z = v[p - 1];
            y = v[p] -= mix(y, z, sum, p, e, key);
        }
        std::uint32_t z = v[n - 1];
        y = v[0] -= mix(y, z, sum, p, e, key);
        sum -= kDelta;
    }
}

Bytes encrypt(const std::uint8_t* data, std::size_t size, const Key& key) {
    if (size == 0 || size > 0xFFFFFFFFu) return {};
    std::size_t dataWords = (size + 3) / 4;
    // Five bytes need two data words and the length word, so the output is 12 bytes. The zero fill
    // provides the padding and lets the bytes be ORed in.
    std::vector<std::uint32_t> words(dataWords + 1, 0);
    for (std::size_t i = 0; i < size; ++i) words[i >> 2] |= std::uint32_t(data[i]) << ((i & 3) * 8);
    words[dataWords] = std::uint32_t(size);
    encryptWords(words.data(), words.size(), key);
    Bytes out(words.size() * 4);
    for (std::size_t i = 0; i < words.size(); ++i) writeWord(out.data() + 4 * i, words[i]);
    return out;
}

bool decrypt(const std::uint8_t* data, std::size_t size, const Key& key, Bytes& plain) {
    plain.clear();
    if (size < 8 || size % 4 != 0) return false;
    std::size_t n = size / 4;
    std::vector<std::uint32_t> words(n);
    for (std::size_t i = 0; i < n; ++i) words[i] = readWord(data + 4 * i);
    decryptWords(words.data(), n, key);
    std::uint64_t length = words[n - 1];
    std::uint64_t capacity = 4 * std::uint64_t(n);
    // The length must end inside the last data word: with 3 words the capacity is 12 and only 5 to
    // 8 pass. A wrong key usually fails here. The 64-bit type keeps the additions from wrapping.
    if (length + 7 < capacity || length + 4 > capacity) return false;
    // The extra byte is the closing zero, so plain.size() is one more than the text's length.
    plain.resize(length + 1);
    for (std::size_t i = 0; i < length; ++i) plain[i] = std::uint8_t(words[i >> 2] >> ((i & 3) * 8));
    plain[length] = 0;
    return true;
}

}  // namespace xxtea
