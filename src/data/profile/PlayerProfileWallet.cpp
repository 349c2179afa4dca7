/*
 * Keeps the player's currencies, cups, level, bonuses and name. Changes to gold, strength, luck
 * and the selling bonus take one path: update the field, raise an event with the new value, then
 * Save. ChangeGem and SetExp stop after the event, so saving is left to their caller.
 * GetTotalStats stores nothing; it adds up the bonuses in effect at the moment of the call.
 */
#include "core/events/EventManager.h"
#include "data/GameData.h"
#include "data/SceneLink.h"
#include "data/events/ProfileEvents.h"
#include "data/profile/PlayerProfileParamater.h"
#include "data/profile/Saturate.h"
#include "data/profile/StoredRecord.h"
#include "engine/base/Log.h"
#include "engine/base/Utf8.h"

namespace Reelmoor {

namespace {

// In UTF-16 units, not bytes; loading and renaming apply the same limit.
constexpr int longestName = 20;

// In UTF-8, every character has one byte that is not 10xxxxxx, and 11110xxx starts one that takes two units.
int Utf16Length(std::string_view text)
{
    int units = 0;
    // The letter a counts 1. The two bytes C3 A9 of é also count 1, as A9 is a continuation byte.
    // A four-byte emoji counts 2, since its first byte passes both tests.
    for (const unsigned char byte : text)
        units += ((byte & 0xC0) != 0x80) + (byte >= 0xF0);
    return units;
}

} // namespace

void PlayerProfile::LoadWallet()
{
    Gold = stored::Count(ProfileKeys::GOLD);
    Gem = stored::Count(ProfileKeys::GEM);
    CupPoint = Prefs::GetInt(ProfileKeys::CUP);
    Rank = stored::Int(ProfileKeys::RANK, unranked, 1, unranked);
    Level = stored::Int(ProfileKeys::LEVEL, 1, 1, maxLevel);
    Exp = stored::Count(ProfileKeys::EXP);
    // Level has to be loaded first, as it picks the default here.
    MaxExp = stored::Int(ProfileKeys::MAXEXP, GetMaxExperienceForLevel(Level), 0);
    strength = stored::Bonus(ProfileKeys::strength);
    luck = stored::Bonus(ProfileKeys::luck);
    sellFishMultiplier = stored::Bonus(ProfileKeys::sellFishMultiplier);
    // A stored name that is empty or too long leaves PlayerName as it was.
    if (const std::string name = Prefs::GetString(ProfileKeys::PLAYER_NAME);
        !name.empty() && Utf16Length(name) <= longestName)
        PlayerName = name;
}

void PlayerProfile::SaveWallet() const
{
    Prefs::SetInt(ProfileKeys::GOLD, Gold);
    Prefs::SetInt(ProfileKeys::GEM, Gem);
    Prefs::SetInt(ProfileKeys::CUP, CupPoint);
    Prefs::SetInt(ProfileKeys::RANK, Rank);
    Prefs::SetInt(ProfileKeys::LEVEL, Level);
    Prefs::SetInt(ProfileKeys::EXP, Exp);
    Prefs::SetInt(ProfileKeys::MAXEXP, MaxExp);
    Prefs::SetFloat(ProfileKeys::strength, strength);
    Prefs::SetFloat(ProfileKeys::luck, luck);
    Prefs::SetFloat(ProfileKeys::sellFishMultiplier, sellFishMultiplier);
    Prefs::SetString(ProfileKeys::PLAYER_NAME, PlayerName);
}

void PlayerProfile::ChangeGold(int value)
{
    // Checked first, so that a refused change raises no event and saves nothing.
    if (!CheckGold(value))
        return Log::Info("Not enough gold");
    Gold = SaturatingAdd(Gold, value);
    Raise(GoldEvent{.Gold = Gold});
    Save();
}

void PlayerProfile::ChangeDiamond(int value)
{
    if (!CheckGem(value))
        return Log::Info("Not enough diamond");
    ChangeGem(value);
    Save();
}

void PlayerProfile::ChangeGem(int value)
{
    // Stops at zero: 30 gems and a change of -50 leave 0, not -20.
    Gem = std::max(0, SaturatingAdd(Gem, value));
    Raise(GemEvent{.Gem = Gem});
}

void PlayerProfile::SetExp(int value)
{
    // The value is added to Exp and does not replace it: 80 and then 20 make 100. A negative sum
    // becomes 0.
    Exp = std::max(0, SaturatingAdd(Exp, value));
    Raise(ExpEvent{.Exp = Exp});
}

int PlayerProfile::GetMaxExperienceForLevel(int level) const
{
    // 0 means that there is no next level to reach, which is also the answer when the table lacks
    // its row.
    if (level >= maxLevel)
        return 0;
    const auto& levels = tables.RawPlayerData.rawLevelMonneys;
    // The cost stands in the row of the level being reached, so a player at level 4 needs the
    // figure from row 5.
    const auto next = std::ranges::find(levels, level + 1, &RawLevelMonney::level);
    return next == levels.end() ? 0 : next->exp;
}

void PlayerProfile::ChangeStrength(float value)
{
    strength += value;
    Raise(strengthEvent{.Strength = strength});
    Save();
}

void PlayerProfile::ChangeLuck(float value)
{
    luck += value;
    Raise(luckEvent{.Luck = luck});
    Save();
}

void PlayerProfile::ChangeSellFishMultiplier(float value)
{
    sellFishMultiplier += value;
    Raise(SellFishMultiplierEvent{.Multiplier = sellFishMultiplier});
    Save();
}

PlayerStats PlayerProfile::GetTotalStats() const
{
    const RawFishingRodInfo& rod = tables.Row(rodType);
    // With a strength of 2, a rod of 5, an outfit of 3 and two pets of 1, the total is 12.
    PlayerStats total{strength + float(rod.FishingRodStrength), luck + rod.luck};
    const auto add = [&](const auto& row) {
        total.strength += float(row.Power);
        total.luck += float(row.Luck);
    };
    add(tables.Row(characterType));
    // Asks the scene and not activePetTypes, so a pet that is not following adds nothing.
    for (const PetType pet : SceneLink::Current().FollowingPets())
        add(tables.Row(pet));
    return total;
}

void PlayerProfile::AddCupPoint(int amount, Ref<SceneObject> source)
{
    CupPoint = SaturatingAdd(CupPoint, amount);
    // Carries the amount added, not the new total. A negative amount is announced too, but skips
    // the fly-in below.
    Raise(AddCupEvent{.cup = amount, .source = source});
    SceneLink::Current().RefreshCups();
    if (amount > 0)
        SceneLink::Current().PlayCupFlyIn();
    Save();
}

void PlayerProfile::ChangePlayerName(const std::string& newName)
{
    // The three tests come before the assignment, so a refused name leaves the old one in place
    // and raises no event.
    if (newName.empty())
        return Log::Warning("Tên không được để trống");
    if (Utf16Length(newName) > longestName)
        return Log::Warning("Tên không được dài quá 20 ký tự");
    // U+FFFD marks bytes that could not be decoded, so a name that really contains that character
    // is refused as well.
    if (DecodeUtf8(newName).find(U'\uFFFD') != std::u32string::npos)
        return Log::Warning("The name is not valid text");
    PlayerName = newName;
    Save();
    Log::Info("Đã đổi tên thành: {}", PlayerName);
    Raise(PlayerNameChangedEvent{.NewName = PlayerName});
}

} // namespace Reelmoor
