#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// AES-256-CBC with PKCS#7 padding, under the caller's 32-byte key and 16-byte vector. Empty input or a key or
// vector of another length is logged and thrown as std::invalid_argument; a failure of the cipher, as with
// a wrong key or damaged bytes, is a std::runtime_error. CBC does not prove that bytes are unchanged.
namespace Reelmoor::EncryptionUtils {

using Bytes = std::vector<std::uint8_t>;

Bytes EncryptString(std::string_view toEncrypt, const Bytes& aesKey, const Bytes& aesIV);
// A leading byte-order mark is removed.
std::string DecryptBytes(const Bytes& toDecrypt, const Bytes& aesKey, const Bytes& aesIV);
void GenerateAesKeyAndIV(Bytes& aesKey, Bytes& aesIV);

} // namespace Reelmoor::EncryptionUtils
