#pragma once

#include "engine/base/Enum.h"

#include <cstdint>

namespace Reelmoor {

enum class BotState : std::uint8_t {
    Idle,
    Move, // to a fishing spot
    SellFish,
    Fishing,    // the line is in the water
    EndFishing, // and is being pulled in
    MoveShop,
    Relaxing, // walking to a start point, then resting there
    BuyFishingRod,
    MoveBuyFishingRod,
};
BOOST_DESCRIBE_ENUM(BotState, Idle, Move, SellFish, Fishing, EndFishing, MoveShop, Relaxing, BuyFishingRod,
                    MoveBuyFishingRod)

// All of them behave alike.
enum class BotType : std::uint8_t { Bot1, Bot2, Bot3, Bot4, Bot5 };

constexpr bool IsWalk(BotState state)
{
    return state == BotState::Move || state == BotState::MoveShop || state == BotState::Relaxing ||
           state == BotState::MoveBuyFishingRod;
}

constexpr bool IsCast(BotState state)
{
    return state == BotState::Fishing || state == BotState::EndFishing;
}

} // namespace Reelmoor
