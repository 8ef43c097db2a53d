#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// XXTEA (corrected block TEA) over whole files, with the byte-array convention the shipped assets
// use: the plaintext is zero-padded to whole little-endian words, one more word holds its length,
// and the whole array is enciphered as one block.
namespace xxtea {

using Key = std::array<std::uint32_t, 4>;
using Bytes = std::vector<std::uint8_t>;

// The text key, zero-padded (or cut) to 16 bytes.
Key keyFromString(const std::string& text);

// Empty for an empty plaintext: the convention needs at least one byte.
Bytes encrypt(const std::uint8_t* data, std::size_t size, const Key& key);

// The plaintext followed by one zero byte, or false when the buffer cannot be a ciphertext of
// this convention (not whole words, fewer than two words, or a length word out of range).
bool decrypt(const std::uint8_t* data, std::size_t size, const Key& key, Bytes& plain);

void encryptWords(std::uint32_t* words, std::size_t count, const Key& key);
void decryptWords(std::uint32_t* words, std::size_t count, const Key& key);

}  // namespace xxtea
