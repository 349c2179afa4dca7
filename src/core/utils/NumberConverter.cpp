/*
 * Turns big integers into short display text. The count of digits picks the form: commas for a
 * number that fits its length type, otherwise a leading group, up to two decimals and a unit.
 */
#include "core/utils/NumberConverter.h"

#include <algorithm>

namespace Reelmoor {

BigInteger MathUtils::PowBigInt(int f, int p)
{
    return boost::multiprecision::pow(BigInteger(f), unsigned(std::max(p, 0)));
}

namespace NumberConverter {
namespace {

constexpr std::size_t groupSize = 3;

std::size_t GetMaxLength(NumberLengthType type)
{
    // A value outside the enum counts as one group, 3 digits.
    const bool isKnown = type >= NumberLengthType::Short && type <= NumberLengthType::VeryLong;
    return groupSize * (isKnown ? std::size_t(type) : 1);
}

std::string GetUnit(std::size_t groups)
{
    constexpr std::string_view named = "KMBT";
    // `groups` must be at least 1; 5 gives ConvertToString(0), "AA".
    return groups <= named.size() ? std::string(1, named[groups - 1]) : ConvertToString(int(groups - named.size() - 1));
}

std::string FormatBigNumberWithComma(std::string digits)
{
    // Works from the right, so an insertion does not shift the places still to come: 1234,567,
    // then 1,234,567.
    for (std::size_t end = digits.size(); end > groupSize; end -= groupSize)
        digits.insert(end - groupSize, ",");
    return digits;
}

std::string FormatBigNumberToWord(const std::string& digits)
{
    // For 1234567, groups is 2 and leading is 1, which gives "1.23 M".
    const std::size_t groups = (digits.size() - 1) / groupSize, leading = digits.size() - groups * groupSize;
    std::string decimals = digits.substr(leading, 2);
    // If both decimals are zeros, npos + 1 wraps to 0 and everything is erased.
    decimals.erase(decimals.find_last_not_of('0') + 1);
    return digits.substr(0, leading) + (decimals.empty() ? "" : '.' + decimals) + ' ' + GetUnit(groups);
}

} // namespace

std::string ToStringN0(const BigInteger& number, NumberLengthType lengthType)
{
    if (number < 0)
        return '-' + ToStringN0(-number, lengthType);
    const std::string digits = number.str();
    return digits.size() <= GetMaxLength(lengthType) ? FormatBigNumberWithComma(digits) : FormatBigNumberToWord(digits);
}

std::string ConvertToString(int number)
{
    constexpr int baseCount = 26;
    return std::string(std::size_t(std::max(number / baseCount + 2, 0)), char('A' + number % baseCount));
}

} // namespace NumberConverter
} // namespace Reelmoor
