#pragma once

#include "data/types/ItemTypes.h"
#include "data/types/RewardTypes.h"

#include <span>
#include <string>
#include <vector>

namespace Reelmoor {

class ContentReport;

// The names of the items' models, for AttachModel and the ModelLibrary. All face +z and are at their real size.

// Centred on the origin.
std::string ModelOf(FishType fish);
// Gripped at the origin and running along +y, with the reel on the +z side. Anchor "tip"; piece "Bobber".
std::string ModelOf(FishingRodType rod);
// The origin is on the waterline, under the anchor "rider". Anchor "wake" is at the stern.
std::string ModelOf(BoatType boat);
// Standing on the origin. A pet that flies has the pieces "WingR" and "WingL", which flap about z.
std::string ModelOf(PetType pet);
// Standing on the origin. The piece "Lid" opens by turning about x, to `OpenLidDegrees`.
std::string ModelOf(ChestRarity chest);

inline constexpr float OpenLidDegrees = -105;

namespace props {
// Crates have a "Lid" like a chest's.
inline constexpr std::string_view LuxuryCrate = "props/LuxuryCrate", CosmicCrate = "props/CosmicCrate";
// The piece "Disc" spins about z.
inline constexpr std::string_view LuckyWheel = "props/LuckyWheel";
// Anchor "display".
inline constexpr std::string_view Pedestal = "props/Pedestal";
// Points along +z.
inline constexpr std::string_view GuideArrow = "props/GuideArrow";
inline constexpr std::string_view ExclamationMark = "props/ExclamationMark", QuestionMark = "props/QuestionMark";
} // namespace props

// One kind of item: where its recipes are, what its sprites are called and what the game expects of it.
struct ItemFamily {
    std::string_view folder, spritePrefix;
    std::vector<std::string> models;
    std::vector<std::string_view> anchors; // every model has these
    std::size_t mostTriangles = 0;
};

std::span<const ItemFamily> ItemFamilies();

// Every item has a model, and every recipe of their folders builds, has its anchors and keeps to its budget.
void CheckItemModels(ContentReport& report);

} // namespace Reelmoor
