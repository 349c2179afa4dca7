#pragma once

#include "data/types/ItemTypes.h"
#include "data/types/QuestTypes.h"
#include "engine/base/Enum.h"

#include <array>
#include <compare>
#include <optional>
#include <string>

namespace Reelmoor {

BOOST_DEFINE_ENUM_CLASS(BodyType, Boy, Girl)
BOOST_DEFINE_ENUM_CLASS(TraderRole, FishBuyer, RodTrader, BoatDealer, CrateSeller, WheelHost)

// Everything that decides how a person appears: a costume, with accessories worn over it.
struct Look {
    // In place of an ID: nothing at all in the slot, neither the costume's own nor a set's piece.
    static constexpr int Bare = -1;

    // A row of models/people/wardrobe/outfits.json or npcs.json.
    std::string costume = "Default";
    // Catalogue IDs by AccessoryType. 0 keeps the costume's own; Skin is the skin tone.
    // A Premium set fills the slots that are left at 0 with its pieces.
    std::array<int, EnumValues<AccessoryType>.size()> accessories{};
    // The body that the costume was made for, unless this says otherwise.
    std::optional<BodyType> body;

    static Look Of(CharacterType outfit) { return Named(EnumName(outfit)); }
    static Look Of(QuestNpc npc) { return Named(EnumName(npc)); }
    static Look Of(TraderRole trader) { return Named(EnumName(trader)); }
    static Look Of(BodyType body)
    {
        return Of(body == BodyType::Boy ? CharacterType::Default : CharacterType::GirlDefault);
    }
    static Look Named(std::string_view costume) { return {std::string(costume), {}, {}}; }

    int Accessory(AccessoryType type) const { return accessories.at(std::size_t(type)); }

    [[nodiscard]] Look With(AccessoryType type, int id) const
    {
        Look look = *this;
        look.accessories.at(std::size_t(type)) = id;
        return look;
    }

    auto operator<=>(const Look&) const = default;
};

} // namespace Reelmoor
