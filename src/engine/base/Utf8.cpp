/*
 * Converts between UTF-8 and code points, decoding by lead byte and checking each sequence before
 * it is accepted.
 */
#include "engine/base/Utf8.h"

#include <bit>
#include <optional>

namespace Reelmoor {
namespace {

constexpr char32_t Replacement = 0xFFFD;
// The lowest code that needs one, two, three and four bytes.
constexpr char32_t Lowest[] = {0, 0x80, 0x800, 0x10000};

std::optional<char32_t> DecodeSequence(std::string_view text, std::size_t length)
{
    if (length < 2 || length > 4 || text.size() < length)
        return std::nullopt;
    // Drops the length marker: for three bytes the mask is 0x0F, so 0xE2 leaves 2.
    char32_t code = text[0] & (0xFF >> (length + 1));
    for (const char byte : text.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80)
            return std::nullopt;
        code = code << 6 | (byte & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // Refuses overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes require.
    return code < Lowest[length - 1] || code > 0x10FFFF || surrogate ? std::nullopt : std::optional(code);
}

} // namespace

std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string decoded;
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text.front());
        // The leading ones give the length: 0 for ASCII, 3 for 0xE2, and 1 for a stray
        // continuation byte, which DecodeSequence refuses.
        const std::size_t length = std::countl_one(lead);
        const auto code = DecodeSequence(text, length);
        decoded += length == 0 ? char32_t(lead) : code.value_or(Replacement);
        // After a bad sequence only one byte is skipped, so a good character right behind it
        // survives.
        text.remove_prefix(code ? length : 1);
    }
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text)
{
    std::string encoded;
    for (const char32_t code : text) {
        const int following = (code >= Lowest[1]) + (code >= Lowest[2]) + (code >= Lowest[3]);
        // The cast keeps the low byte: U+20AC has two following bytes, so 0xE0 | 2 gives 0xE2.
        encoded += char(following == 0 ? code : 0xFF80 >> following | code >> 6 * following);
        for (int i = following - 1; i >= 0; --i)
            encoded += char(0x80 | (code >> 6 * i & 0x3F));
    }
    return encoded;
}

} // namespace Reelmoor
