/*
 * Starts the game through the start and dismiss commands, and stocks the profile with fish of
 * their table rarity.
 */
#pragma once

#include "support/GameTest.h"

namespace Reelmoor {

class ShopTest : public GameTest {
protected:
    void Start() { Play("start\ndismiss"); }

    static void Stock(FishType fish, int count)
    {
        for (int i = 0; i < count; ++i)
            Profile().AddFishToInventory(fish, RowOf(fish).FishRarity);
    }
};

} // namespace Reelmoor
