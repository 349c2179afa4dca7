/*
 * Brings the crate seller and the lucky wheel to life and builds the panels for crates, the wheel,
 * item details and daily prizes. Seller and wheel already stand in the world, where they get a
 * component and a sign.
 */
#include "scenes/game/GameSceneParts.h"

#include "art/characters/Person.h"
#include "rewards/calendar/DailyPanel.h"
#include "rewards/crates/CrateNpc.h"
#include "rewards/crates/UICratePanel.h"
#include "rewards/crates/UIGachaAnimPanel.h"
#include "rewards/crates/UIShowCratePanel.h"
#include "rewards/wheel/ItemInfoPanel.h"
#include "rewards/wheel/ShowLuckySpinPanel.h"
#include "rewards/wheel/UILuckyPanel.h"
#include "shop/traders/TraderSign.h"

namespace Reelmoor {

void AddPrizes(GameSceneParts& scene)
{
    const Place& seller = scene.world.crateSeller;
    // Reads the animator at once, so the seller's model must already carry its Person.
    seller.object->Add<CrateNpc>().animator = seller.model->Get<Person>().animator;
    AddTraderSign(seller, "icons/crate_gold", "Crates");
    scene.ui.showCratePanel = scene.AddPanel(BuildShowCrateLayout);
    scene.ui.cratePanel = scene.AddPanel(BuildCrateLayout);
    scene.ui.gachaAnimPanel = scene.AddPanel(BuildGachaLayout);

    // Goes on the wheel in the world and not on the canvas, unlike the panels made with AddPanel.
    scene.world.luckyWheel.object->Add<ShowLuckySpinPanel>();
    AddTraderSign(scene.world.luckyWheel, "icons/wheel", "Lucky Wheel");
    scene.ui.uILuckyPanel = scene.AddPanel(BuildLuckyLayout);
    scene.ui.itemInfoPanel = scene.AddPanel(BuildItemInfoLayout);

    scene.ui.dailyPanel = scene.AddPanel(BuildDailyLayout);
}

} // namespace Reelmoor
