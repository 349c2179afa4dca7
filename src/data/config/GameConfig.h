#pragma once

#include "data/config/LightingData.h"
#include "data/types/ItemTypes.h"
#include "engine/math/Math.h"
#include "engine/render/Sprite.h"

#include <map>
#include <optional>

namespace Reelmoor {

// Global tuning, from tables/game.json. Once loaded, every map holds every value of its key.
struct GameConfig {
    std::optional<LightingData> lightingData;
    int botCount = 0;
    float swimmingSpeed = 8; // metres a second
    float normalSpeed = 12;
    FishingRodType giftRod{}; // appears in the world five minutes into a game

    std::map<FishRarity, Color> fishRarityColors;
    std::map<FishingRodRarity, Color> FishingRodRarityColors;
    std::map<BoatRarity, Color> BoatRarityyColors;
    std::map<SkinRarity, Color> SkinRarityyColors;
    std::map<FishRarity, Color> fishRarityOutline; // of the catch toast's text
    std::map<FishRarity, Sprite> fishAura;         // behind its icon

    std::map<BoatType, float> boatSpeedDict; // from the boat table
    // The pose of a carried fish. A species that the file leaves out takes Default's.
    std::map<FishType, Vec3> fishAngleRotate;
    std::map<FishType, Vec3> fishDeltaPosition;

    // GetRemoteConfig overwrites these four.
    int ads_break = 0;
    int inter_capping = 0; // the least seconds between gated interstitials
    bool is_show_banner = false;
    bool is_ios = false;

    void GetRemoteConfig();
    // Shows or hides the banner as is_show_banner says.
    void SetShowBanner() const;

    // For authors: start the offsets over from zero, and give a zero angle to each species without one.
    void AddFishDeltaPos();
    void AddMissingFishAngles();
};
BOOST_DESCRIBE_STRUCT(GameConfig, (),
                      (lightingData, botCount, swimmingSpeed, normalSpeed, giftRod, fishRarityColors,
                       FishingRodRarityColors, BoatRarityyColors, SkinRarityyColors, fishRarityOutline, fishAura,
                       fishAngleRotate, fishDeltaPosition, ads_break, inter_capping, is_show_banner, is_ios))

} // namespace Reelmoor
