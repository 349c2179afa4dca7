#pragma once

#include "engine/base/Enum.h"

namespace Reelmoor {

enum class BGSoundType { Menu, InGame, WIn, Lose };
BOOST_DESCRIBE_ENUM(BGSoundType, Menu, InGame, WIn, Lose)

// The one-shot effects. Each is the entry of its name in assets/sounds/effects.json.
enum class MusicSoundType {
    go,
    Equip,
    button_press,
    heart_beat,
    equip,
    sell,
    Tap,
    Cast,
    TargetBreak,
    FishBite,
    ReelFish,
    Jump,
    NewFish,
    WaterSplash,
    WaterSwim,
    BoatFait,
    Tick,
};
BOOST_DESCRIBE_ENUM(MusicSoundType, go, Equip, button_press, heart_beat, equip, sell, Tap, Cast, TargetBreak, FishBite,
                    ReelFish, Jump, NewFish, WaterSplash, WaterSwim, BoatFait, Tick)

} // namespace Reelmoor
