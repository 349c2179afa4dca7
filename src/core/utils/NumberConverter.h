#pragma once

#include <boost/multiprecision/cpp_int.hpp>

#include <cstdint>
#include <string>

namespace Reelmoor {

using BigInteger = boost::multiprecision::cpp_int;

// Up to 3, 6, 9 and 12 digits are written in full.
enum class NumberLengthType : std::uint8_t { Short = 1, Medium, Long, VeryLong };

namespace MathUtils {

// 1 when `p` is not positive.
BigInteger PowBigInt(int f, int p);

} // namespace MathUtils

namespace NumberConverter {

// "999,999" or, when that is too long, "1.23 M": cut off, not rounded. After K, M, B and T come AA, BB and so on.
std::string ToStringN0(const BigInteger& number, NumberLengthType lengthType);
// 0 is "AA", 25 "ZZ" and 26 "AAA".
std::string ConvertToString(int number);

} // namespace NumberConverter

} // namespace Reelmoor
