/*
 * Reports pictures that the sprite maps, the fish auras and the flags name but that cannot be
 * found. It reads a GameData whose tables and flags are already loaded, and only adds to the
 * report.
 */
#include "data/GameData.h"
#include "data/check/TableChecks.h"
#include "engine/storage/Assets.h"

namespace Reelmoor {

namespace {

// Sprites with other prefixes are rendered from models, which have checks of their own.
void CheckIcon(std::string_view where, const Sprite& sprite, ContentReport& report)
{
    const std::string& name = sprite.Name();
    // An empty name counts as missing whatever its kind. "icons/coin" is looked for as the asset
    // "icons/coin.svg", and "flags/xx" as the bundled file "flags/xx.png".
    const bool isMissing = name.empty() || (name.starts_with("icons/") && !Assets::Exists(name + ".svg")) ||
                           (name.starts_with("flags/") && !std::filesystem::exists(Assets::Bundled(name + ".png")));
    if (isMissing)
        report.Add(where, fmt::format("there is no picture \"{}\"", name));
}

} // namespace

void CheckIcons(const GameData& data, ContentReport& report)
{
    // The map's label and the key make up the place in the report, as in "tables/game.json:
    // fishAura." and then the key.
    const auto checkEach = [&](std::string_view map, const auto& sprites) {
        for (const auto& [key, sprite] : sprites)
            report.Guard([&] { CheckIcon(fmt::format("tables/{}.{}", map, key), sprite, report); });
    };
    checkEach("sprites.json: outfitRarities", data.SpriteCollection.outfitRarities);
    checkEach("sprites.json: fishRarities", data.SpriteCollection.fishRarities);
    checkEach("sprites.json: boatRarities", data.SpriteCollection.boatRarities);
    checkEach("sprites.json: rodRarities", data.SpriteCollection.rodRarities);
    checkEach("sprites.json: rewardSprites", data.SpriteCollection.rewardSprites);
    checkEach("sprites.json: giftSprites", data.SpriteCollection.giftSprites);
    checkEach("game.json: fishAura", data.gameConfig.fishAura);

    // FlagID is the flag's position in its table, so it also serves as the row number.
    for (const RawFlag& flag : data.FlagDataCollection.rawFlagData.rawFlags)
        CheckIcon(RowName("flags", std::size_t(flag.FlagID)), flag.Flag, report);
    CheckIcon("tables/flags.json", data.FlagDataCollection.whiteFlag, report);
}

} // namespace Reelmoor
