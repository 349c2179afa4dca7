/*
 * Checks what a player's shop records hold after a first load, a purchase, a restart, an equip and
 * a change of set. The fixture loads the profile from a small catalogue before the test body runs,
 * and the tests read the records back as lists of IDs by flag. They work on the stored text, the
 * events and the log as well as on the records in memory.
 */
#include "data/profile/ShopProfile.h"

#include "core/events/EventManager.h"
#include "data/events/ProfileEvents.h"
#include "data/tables/ShopData.h"
#include "engine/storage/Prefs.h"
#include "support/EngineTest.h"

namespace Reelmoor {

namespace {

using enum AccessoryType;
using testing::ElementsAre;

class ShopProfileTest : public EngineTest {
protected:
    ShopProfileTest() { shop.Load(); }

    // The list is dereferenced unchecked, so type must be one that the profile holds records for.
    // IDs come out in record order, which the exact lists in the tests depend on.
    std::vector<int> Those(bool AccessoryUnit::* flag, AccessoryType type)
    {
        std::vector<int> ids;
        for (const AccessoryUnit& unit : *shop.GetProfileList(type))
            if (unit.*flag)
                ids.push_back(unit.ID);
        return ids;
    }

    std::vector<int> Worn(AccessoryType type) { return Those(&AccessoryUnit::isUsing, type); }
    std::vector<int> Owned(AccessoryType type) { return Those(&AccessoryUnit::isPurchased, type); }

    // Declared ahead of shop, which is built from it: members are constructed in order of
    // declaration. There is no Bag entry, and the first test relies on that gap.
    ShopData catalogue{{
        {Premium, {{.ID = 0}, {.ID = 5}}},
        {Hat, {{.ID = 0}, {.ID = 1}, {.ID = 2, .IsPremiumItem = true, .AssociatedPremiumID = 5}}},
    }};
    ShopProfile shop{catalogue};
};

TEST_F(ShopProfileTest, ANewPlayerOwnsAndWearsItemZeroOfEachTypeInTheCatalogue)
{
    shop.Save();
    // The text is compared whole, so the order of the fields matters, as does writing both flags
    // under two spellings.
    EXPECT_EQ(Prefs::GetString("Premium"),
              R"([{"ID":0,"Type":0,"isPurchased":true,"isUsing":true,"IsPurchased":true,"IsUsing":true},)"
              R"({"ID":5,"Type":0,"isPurchased":false,"isUsing":false,"IsPurchased":false,"IsUsing":false}])");
    EXPECT_EQ(shop.GetProfileUsing(Bag), nullptr);
    EXPECT_FALSE(Prefs::HasKey("Bag"));
    EXPECT_EQ(Logged("Data shop not found Bag"), 1);
}

TEST_F(ShopProfileTest, PurchasesAndAdCountsSurviveARestartAndAChangedCatalogue)
{
    shop.PurchaseProcess({.ID = 1, .Type = Hat});
    // The catalogue has no hat 9, and the purchase leaves no owned record behind: the hats owned
    // after the reload are 0 and 1.
    shop.PurchaseProcess({.ID = 9, .Type = Hat});
    shop.PurchaseProcess({.ID = 5, .Type = Premium});
    shop.IncrementAdWatchCount(Hat, 2);
    shop.IncrementAdWatchCount(Hat, 2);

    Restart();
    catalogue.shopdata[Hat].push_back({.ID = 3});
    // Set 5 leaves the catalogue after it was bought. The reload must keep it as owned, while what
    // is worn is item 0.
    catalogue.shopdata[Premium].pop_back();
    shop.Load();
    EXPECT_THAT(Owned(Hat), ElementsAre(0, 1));
    EXPECT_THAT(Worn(Hat), ElementsAre(1));
    EXPECT_NE(shop.GetProfile(Hat, 3), nullptr);
    EXPECT_THAT(Owned(Premium), ElementsAre(0, 5));
    EXPECT_THAT(Worn(Premium), ElementsAre(0));
    EXPECT_EQ(shop.GetAdWatchCount(Hat, 2), 2);
    // Counts are kept by type as well as by ID: two for hat 2 say nothing about premium item 2.
    EXPECT_EQ(shop.GetAdWatchCount(Premium, 2), 0);
}

TEST_F(ShopProfileTest, EquippingAnnouncesEveryRecordAndThenTheOneWorn)
{
    std::vector<int> announced;
    EventManager::Instance().AddListener<OutFitChangeEvent>(
        this, [&](const OutFitChangeEvent& e) { announced.push_back(e.id); });
    shop.Equip(*shop.GetProfile(Hat, 1));
    // The three hat records are announced in order, 0, 1, 2, and then hat 1 again as the one worn,
    // so a listener that keeps the last ID ends up right.
    EXPECT_THAT(announced, ElementsAre(0, 1, 2, 1));
    EXPECT_THAT(Worn(Hat), ElementsAre(1));
}

TEST_F(ShopProfileTest, AnotherHatTakesOffTheSetsHatButNotTheSet)
{
    shop.PurchaseProcess({.ID = 5, .Type = Premium});
    shop.PurchaseProcess({.ID = 2, .Type = Hat});
    EXPECT_THAT(Worn(Hat), ElementsAre(2));

    // Hat 2 names set 5 as its premium. The call takes that hat off and falls back to item 0, not
    // to the hat 1 passed in.
    shop.ResetPremium({.ID = 1, .Type = Hat});
    EXPECT_THAT(Worn(Hat), ElementsAre(0));
    EXPECT_THAT(Worn(Premium), ElementsAre(5));
}

} // namespace

} // namespace Reelmoor
