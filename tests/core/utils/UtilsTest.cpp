/*
 * Fixture tests that feed fixed inputs to small static helpers and compare the results with
 * literal text, numbers or exception types. Where a rule has several branches, a local table of
 * cases is walked by one loop, so a new case is one more row. The clock, screen and vibration
 * tests go through engine state instead: they set it, let time run with RunSeconds where needed,
 * and read the result back. The encryption test checks against a published vector first and only
 * then relies on a round trip with a generated key.
 */
#include "core/containers/DictionaryExtenstions.h"
#include "core/containers/MemoryPool.h"
#include "core/containers/Pair.h"
#include "core/utils/ColorUtils.h"
#include "core/utils/DeviceUtils.h"
#include "core/utils/EncryptionUtils.h"
#include "core/utils/GameHelper.h"
#include "core/utils/IPValidator.h"
#include "core/utils/NumberConverter.h"
#include "core/utils/TimeUtils.h"
#include "core/utils/Vector3Utils.h"
#include "core/utils/VibrationUtils.h"
#include "core/utils/WaitUtils.h"
#include "engine/device/Screen.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

namespace Reelmoor {
namespace {

using UtilsTest = EngineTest;
using EncryptionUtils::Bytes;

// Takes two digits per byte, so "1f35" gives 0x1f and 0x35. An odd length turns the last digit
// into a byte of its own, and a pair that does not begin with a hex digit makes stoi throw.
Bytes FromHex(std::string_view hex)
{
    Bytes bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2)
        bytes.push_back(std::uint8_t(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return bytes;
}

TEST_F(UtilsTest, DurationsShowTheirTwoLargestUnits)
{
    // A unit that is zero is passed over, so 3605 seconds (1 h, 0 min, 5 s) reads "1h:5s" and
    // 86461 reads "1d:1m". The separator belongs to the larger unit and stays when nothing follows
    // it, hence "2m " with its trailing space and "1h:".
    const std::pair<int, const char*> cases[] = {{-5, "0s"},       {45, "45s"},     {125, "2m 5s"}, {120, "2m "},
                                                 {3725, "1h:2m"},  {3605, "1h:5s"}, {3600, "1h:"},  {90061, "1d:1h"},
                                                 {86461, "1d:1m"}, {86400, "1d:"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(TimeUtils::FormatTime(seconds), text);
}

TEST_F(UtilsTest, WeekDaysAndTheServerClock)
{
    using namespace std::chrono;
    using namespace TimeUtils;
    const LocalTime sunday = *ParseDateTime("2026-03-15T14:30:00");
    // NextDayOfWeek is strictly later: asked for Sunday on a Sunday it moves on seven days, to the
    // 22nd. The week of Sunday the 15th starts on Monday the 9th, and GetThisWeekDay counts Sunday
    // as the day before that Monday, the 8th. All but StartOfWeek keep the time of day.
    const std::pair<LocalTime, const char*> cases[] = {{NextDayOfWeek(sunday, Sunday), "2026-03-22T14:30:00"},
                                                       {NextDayOfWeek(sunday, Monday), "2026-03-16T14:30:00"},
                                                       {GetThisWeekDay(sunday, Monday), "2026-03-09T14:30:00"},
                                                       {GetThisWeekDay(sunday, Sunday), "2026-03-08T14:30:00"},
                                                       {GetNextWeekDay(sunday, Friday), "2026-03-20T14:30:00"},
                                                       {StartOfWeek(sunday, Monday), "2026-03-09T00:00:00"}};
    for (const auto& [time, text] : cases)
        EXPECT_EQ(FormatDateTime(time), text);
    EXPECT_EQ(GetDayOfWeekName(7), "");
    EXPECT_THROW(ConvertToDateTimeLong(INT64_MAX), std::out_of_range);

    // The clock starts from 90,000 seconds and follows engine time, so two seconds later it reads
    // 90,002. Midnight is that value cut down to a multiple of 86,400, which drops 3,602 seconds.
    TimeUtils::Setup(90'000);
    RunSeconds(2);
    EXPECT_EQ(GetCurrentTimeInSecond(), 90'002);
    EXPECT_EQ(GetTodayMidnightTimeInSecond(), 86'400u);
}

TEST_F(UtilsTest, BigNumbersAreGroupedOrCutToAUnit)
{
    using enum NumberLengthType;
    // Short cuts to a unit from 1000 on, while Medium still groups 999,999 and cuts 1,234,567.
    // Digits are dropped, not rounded: 1239 becomes 1.23 K and 123456 becomes 123.45 K. Two-letter
    // units start with AA at 10^15, and 26 steps of a thousand later, at 10^93, a third letter is
    // added.
    const std::tuple<BigInteger, NumberLengthType, const char*> cases[] = {
        {999, Short, "999"},
        {1000, Short, "1 K"},
        {1239, Short, "1.23 K"},
        {123456, Short, "123.45 K"},
        {999999, Medium, "999,999"},
        {1234567, Medium, "1.23 M"},
        {-123456, Medium, "-123,456"},
        {1050, Short, "1.05 K"},
        {1234567890123456, VeryLong, "1.23 AA"},
        {MathUtils::PowBigInt(10, 93), Long, "1 AAA"}};
    for (const auto& [number, length, text] : cases)
        EXPECT_EQ(NumberConverter::ToStringN0(number, length), text);
}

TEST_F(UtilsTest, TextHelpers)
{
    // The result is not clamped to the target range: 15 lies at 1.5 times the source range, so it
    // maps to 100 + 1.5 * 100.
    EXPECT_EQ(GameHelper::Remap(15, 0, 10, 100, 200), 250);
    EXPECT_EQ(GameHelper::TrimEnd("ab.txt.txt", ".txt"), "ab.txt");
    // The address may stand anywhere in the text, so words around it or a fifth number do not
    // matter. A part above 255 is still refused; 256 is not read as 25 with a 6 left over.
    for (const char* text : {"192.168.0.1", "at 10.0.0.7 now", "1.2.3.4.5"})
        EXPECT_TRUE(IPValidator::IsValidIPAddress(text)) << text;
    EXPECT_FALSE(IPValidator::IsValidIPAddress("10.0.0.256"));

    std::vector<std::string> prefixes{"Old", "Old"}, suffixes{"Salt"};
    // Two prefixes against one suffix are refused. With two of each, every suffix is used once, so
    // the repeated "Old" still yields two different names; their order is not part of the
    // contract.
    EXPECT_THROW(GameHelper::MixTwoListString(prefixes, suffixes), std::invalid_argument);
    suffixes.push_back("Tar");
    EXPECT_THAT(GameHelper::MixTwoListString(prefixes, suffixes), testing::UnorderedElementsAre("Old Salt", "Old Tar"));
}

TEST_F(UtilsTest, ListsPassThroughJson)
{
    // Five billion does not fit in 32 bits, so a value narrowed on the way out or back would show
    // here.
    const std::vector<PairIntLong> pairs{{1, 5'000'000'000}};
    EXPECT_EQ(GameHelper::ToJson(pairs), R"({"Items":[{"_key":1,"_value":5000000000}]})");
    EXPECT_EQ(GameHelper::FromJson<PairIntLong>(GameHelper::ToJson(pairs, true))->at(0).Value(), 5'000'000'000);
    EXPECT_EQ(GameHelper::FromJson<int>(""), std::vector<int>{});
    // An object without Items gives nullopt, which callers can tell from an empty list, while JSON
    // that breaks off throws.
    EXPECT_EQ(GameHelper::FromJson<int>("{}"), std::nullopt);
    EXPECT_THROW(GameHelper::FromJson<int>("{\"Items\":["), ContentError);
}

TEST_F(UtilsTest, EncryptionMatchesTheNistVectorAndRefusesBadInput)
{
    using namespace EncryptionUtils;
    // NIST SP 800-38A, F.2.5, first two blocks.
    const Bytes key = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const Bytes iv = FromHex("000102030405060708090a0b0c0d0e0f");
    const Bytes plain = FromHex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
    const Bytes cipher = EncryptString(std::string(plain.begin(), plain.end()), key, iv);
    // The plain text fills two blocks exactly, and padding then adds a whole third one: 32 + 16 =
    // 48 bytes. Only the first 32 can be compared with the vector, which has no padding.
    ASSERT_EQ(cipher.size(), 48u);
    EXPECT_EQ(Bytes(cipher.begin(), cipher.begin() + 32),
              FromHex("f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"));

    // The exception type separates two kinds of failure: a key of the right length that does not
    // fit, or a cipher text one byte short, fails while decrypting with runtime_error. Empty text
    // and a key or IV of the wrong length are refused as invalid_argument.
    EXPECT_THROW(DecryptBytes(cipher, Bytes(32), iv), std::runtime_error);
    EXPECT_THROW(DecryptBytes(Bytes(cipher.begin(), cipher.end() - 1), key, iv), std::runtime_error);
    EXPECT_THROW(EncryptString("", key, iv), std::invalid_argument);
    EXPECT_THROW(EncryptString("x", Bytes(31), iv), std::invalid_argument);
    EXPECT_THROW(DecryptBytes(cipher, key, Bytes(15)), std::invalid_argument);
    EXPECT_EQ(Logged("null or"), 3);

    Bytes freshKey, freshIv;
    GenerateAesKeyAndIV(freshKey, freshIv);
    EXPECT_EQ(DecryptBytes(EncryptString("\uFEFFCá", freshKey, freshIv), freshKey, freshIv), "Cá");
}

TEST_F(UtilsTest, ATabletIsBothSquareAndLarge)
{
    // Shape and size must both fit. 2400x1080 is too long at any size; 2048x1536 has a diagonal of
    // 2560 pixels, about 9.7 inches at 264 DPI but only 5.1 at 500. A DPI of 0 must not turn a
    // square screen into a phone.
    const std::tuple<int, int, float, DeviceType> cases[] = {{2400, 1080, 100, DeviceType::Phone},
                                                             {2048, 1536, 264, DeviceType::Tablet},
                                                             {2048, 1536, 500, DeviceType::Phone},
                                                             {1024, 768, 0, DeviceType::Tablet}};
    for (const auto& [width, height, dpi, type] : cases) {
        Screen::SetSize(width, height);
        Screen::SetDpi(dpi);
        EXPECT_EQ(DeviceUtils::GetDeviceType(), type) << width << " at " << dpi;
    }
}

TEST_F(UtilsTest, ARepeatingVibrationRunsUntilCancelled)
{
    // The second argument is an index into the pattern, so 2 lies past the end of two entries but
    // inside four. The later count of 1 also shows that the refused call left no routine behind.
    EXPECT_THROW(VibrationUtils::Vibrate({0, 20}, 2), std::out_of_range);
    VibrationUtils::Vibrate({0, 20, 100, 40}, 2);
    RunSeconds(3);
    EXPECT_EQ(Runtime::Get<RoutineScheduler>().Count(), 1u);
    VibrationUtils::Cancel();
    EXPECT_EQ(Runtime::Get<RoutineScheduler>().Count(), 0u);
}

TEST_F(UtilsTest, Containers)
{
    std::map<int, int> map{{1, 10}};
    EXPECT_FALSE(DictionaryExtenstions::TryAddKey(map, 1, 20));
    EXPECT_EQ(map[1], 10);
    DictionaryExtenstions::AddOrUpdate(map, 1, 30);
    EXPECT_EQ(map[1], 30);

    // The flag starts true and Reset clears it, so it tells a reused object from a new one.
    struct Hook : IPoolable {
        void Reset() override { baited = false; }
        bool baited = true;
    };
    // The pool starts empty, so the first Get has to make an object. Freed, it comes back reset
    // from the next Get; the one after finds the pool empty again and makes a new object.
    MemoryPool<Hook> pool(0);
    pool.Free(pool.Get());
    EXPECT_FALSE(pool.Get()->baited);
    EXPECT_TRUE(pool.Get()->baited);
}

} // namespace
} // namespace Reelmoor
