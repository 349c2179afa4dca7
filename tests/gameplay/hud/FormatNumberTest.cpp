/*
 * Checks from tables how amounts and weights are shortened into display text.
 */
#include "gameplay/hud/FormatNumber.h"

#include <gtest/gtest.h>

namespace Reelmoor {
namespace {

TEST(FormatNumber, ShortensToTwoDecimalsAndASuffix)
{
    // Rounding does not move on to the next suffix: 999,999 gives 1000K, not 1M. Negative amounts
    // are not shortened at all.
    const std::pair<std::int64_t, const char*> amounts[] = {
        {0, "0"},          {999, "999"},       {1000, "1K"},      {1005, "1.01K"},  {1500, "1.5K"},
        {100'000, "100K"}, {999'999, "1000K"}, {1'000'000, "1M"}, {-5000, "-5000"}, {INT64_MAX, "9.22Qi"},
    };
    for (const auto& [number, text] : amounts)
        EXPECT_EQ(FormatNumber::FormatNumberInt(number), text);

    // 0.1f widens to slightly more than 0.1 as a double, and that excess must not show.
    const std::pair<double, const char*> weights[] = {
        {0, "0 kg"}, {0.1f, "0.1 kg"}, {12.5, "12.5 kg"}, {2500, "2.5K kg"}};
    for (const auto& [kg, text] : weights)
        EXPECT_EQ(FormatNumber::FormatKg(kg), text);
}

} // namespace
} // namespace Reelmoor
