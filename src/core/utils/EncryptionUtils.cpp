/*
 * Encrypts and decrypts bytes through OpenSSL's EVP interface. Each direction checks its own
 * input, then both share one routine that checks key and vector, runs the cipher and trims the
 * output. Full recovery needs the same key and vector that encrypted the text, so the caller has
 * to keep both.
 */
#include "core/utils/EncryptionUtils.h"

#include "engine/base/Log.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <climits>
#include <memory>
#include <stdexcept>

namespace Reelmoor::EncryptionUtils {
namespace {

constexpr int keyBytes = 32, blockBytes = 16;

// The order matters: the values 0 and 1 are what EVP_CipherInit_ex takes for decrypting and
// encrypting.
enum class Direction { Decrypt, Encrypt };

void Require(bool holds, const char* message)
{
    if (holds)
        return;
    Log::Error("{}", message);
    throw std::invalid_argument(message);
}

Bytes RunCipher(Direction direction, const Bytes& input, const Bytes& key, const Bytes& vector)
{
    Require(key.size() == keyBytes, "Encryption key is null or has illegal length!");
    Require(vector.size() == blockBytes, "Encryption IV is null or has illegal length!");
    // Keeps the length, and the length plus a block of padding, within the int that OpenSSL counts
    // in.
    if (input.size() > INT_MAX - blockBytes)
        throw std::length_error("too much for the cipher");

    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes: 5 bytes become 16, and 16 become 32.
    Bytes output(input.size() + blockBytes);
    int body = 0, tail = 0;
    // The first failure ends the chain. The final step writes right behind the `body` bytes and,
    // when decrypting, checks the padding.
    if (!cipher ||
        !EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, key.data(), vector.data(), int(direction)) ||
        !EVP_CipherUpdate(cipher.get(), output.data(), &body, input.data(), int(input.size())) ||
        !EVP_CipherFinal_ex(cipher.get(), output.data() + body, &tail))
        throw std::runtime_error("the cipher failed: a wrong key or damaged bytes");
    output.resize(std::size_t(body + tail));
    return output;
}

} // namespace

Bytes EncryptString(std::string_view toEncrypt, const Bytes& aesKey, const Bytes& aesIV)
{
    Require(!toEncrypt.empty(), "String to encrypt is null or empty!");
    return RunCipher(Direction::Encrypt, Bytes(toEncrypt.begin(), toEncrypt.end()), aesKey, aesIV);
}

std::string DecryptBytes(const Bytes& toDecrypt, const Bytes& aesKey, const Bytes& aesIV)
{
    constexpr std::string_view byteOrderMark = "\uFEFF";
    Require(!toDecrypt.empty(), "Byte[] to decrypt is null or empty!");
    const Bytes plain = RunCipher(Direction::Decrypt, toDecrypt, aesKey, aesIV);
    const std::string text(plain.begin(), plain.end());
    return text.starts_with(byteOrderMark) ? text.substr(byteOrderMark.size()) : text;
}

void GenerateAesKeyAndIV(Bytes& aesKey, Bytes& aesIV)
{
    aesKey.resize(keyBytes);
    aesIV.resize(blockBytes);
    if (RAND_priv_bytes(aesKey.data(), keyBytes) != 1 || RAND_bytes(aesIV.data(), blockBytes) != 1)
        throw std::runtime_error("no source of random bytes");
}

} // namespace Reelmoor::EncryptionUtils
