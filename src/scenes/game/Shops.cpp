/*
 * Builds the trading part of the game scene in two passes. The first adds the trade sheets and the
 * small prompts and leaves references to them in the UIManager; the second puts the sellers into
 * the world at the places the scene already holds. The player must exist before either pass,
 * because the outfit sheet is tied to the player's figure.
 */
#include "scenes/game/GameSceneParts.h"

#include "art/characters/Person.h"
#include "gameplay/Pool.h"
#include "gameplay/boats/UIDriveBoat.h"
#include "gameplay/player/Player.h"
#include "shop/bag/UIInventoryPanel.h"
#include "shop/outfits/ShopOutfitPanel.h"
#include "shop/outfits/SkinPreviewZone.h"
#include "shop/selling/Seller.h"
#include "shop/selling/UIShowSellFish.h"
#include "shop/selling/UITradePanel.h"
#include "shop/traders/ShipDealer.h"
#include "shop/traders/Trader.h"
#include "shop/traders/TraderSign.h"
#include "shop/traders/UIBuyBoat.h"
#include "shop/traders/UIShipPanel.h"
#include "shop/traders/UIShopPanel.h"
#include "shop/traders/UIShowShopPanel.h"

namespace Reelmoor {
namespace {

// The panel is added with an empty layout, because the real layout binds the pair {prompt,
// handler} and so needs the component to exist first. The handler is a member of Prompt itself, so
// a prompt acts on its own component.
template <class Prompt>
Prompt& AddPrompt(GameSceneParts& scene, std::string handlerName, void (Prompt::*handler)(), Sprite icon,
                  std::string words)
{
    auto& prompt = scene.AddPanel<Prompt>([](Prompt&) {});
    BuildHudPromptLayout(prompt, std::move(handlerName), std::move(icon), std::move(words), {prompt, handler});
    return prompt;
}

void AddPanels(GameSceneParts& scene)
{
    UIManager& ui = scene.ui;
    ui.inventoryPanel = scene.AddPanel(BuildInventoryLayout);
    ui.tradePanel = scene.AddPanel(BuildTradeLayout);
    ui.shopPanel = scene.AddPanel(BuildRodShopLayout);
    ui.shipPanel = scene.AddPanel(BuildBoatShopLayout);
    ui.shopSkinPanel = scene.AddPanel(BuildOutfitShopLayout);
    // Reads the player through the controller, so the player has to be set before the shops are
    // added.
    ui.shopSkinPanel->SkinPreviewZone->target = scene.controller.player->figure;
    // The pool takes its fish entry from the inventory's own template, so this must come after the
    // inventory panel is built.
    scene.pool.fishItem = ui.inventoryPanel->fishItemTemplate;

    ui.showSellFishPanel =
        AddPrompt(scene, "ShowTradePanel", &UIShowSellFish::ShowTradePanel, "icons/coins", "Sell Fish");
    ui.showShopPanel = AddPrompt(scene, "ShowShopPanel", &UIShowShopPanel::ShowShopPanel, "icons/rod", "Buy Rods");
    ui.buyBoat = AddPrompt(scene, "ShowShipPanel", &UIBuyBoat::ShowShipPanel, "icons/boat", "Buy Boats");
    ui.driveBoat = AddPrompt(scene, "OnUseBoat", &UIDriveBoat::OnUseBoat, "icons/boat", "Board");
    ui.triggerBoatPanel = AddPrompt(scene, "OnUseBoat", &TriggerBoatPanel::OnUseBoat, "icons/boat", "Board");
}

// The trader stands in the part of the screen that a sheet leaves free, from 4:3 to 21:9.
void FrameBesideSheet(const Place& place)
{
    // Both points are in the trader's own space, so they turn with the model. For an unrotated,
    // unscaled trader at (10, 0, 5) the camera stands at (8.9, 1.9, 9.7) and looks at (7.75, 1.45,
    // 5), which is 2.25 to the side of the trader and so leaves the trader off centre.
    constexpr Vec3 camera{-1.1f, 1.9f, 4.7f}, target{-2.25f, 1.45f, 0};
    place.lookAt->SetPosition(place.model->TransformPoint(target));
    place.cameraPoint->SetPosition(place.model->TransformPoint(camera));
    // Comes last, since the direction depends on both positions set above.
    place.cameraPoint->LookAt(place.lookAt->Position());
}

// Does what the three kinds of trader share. The model must already carry a Person, whose animator
// the zone borrows. The zone is returned because the camera fields have different names in each
// type, so the caller fills them in.
template <class Zone>
Zone& AddTrader(const Place& place, Sprite icon, std::string trade)
{
    auto& zone = place.object->Add<Zone>();
    zone.animator = place.model->Get<Person>().animator;
    FrameBesideSheet(place);
    AddTraderSign(place, std::move(icon), std::move(trade));
    return zone;
}

void AddTraders(const WorldPlaces& world)
{
    // Each island gets its own fish buyer and rod trader, while one boat dealer serves the whole
    // world.
    for (const IslandPlaces& island : world.islands) {
        auto& seller = AddTrader<Seller>(island.fishBuyer, "icons/fish", "Fish Buyer");
        seller.FishBuyerCamera = island.fishBuyer.cameraPoint;
        seller.lookAt = island.fishBuyer.lookAt;

        auto& trader = AddTrader<Trader>(island.rodTrader, "icons/rod", "Rod Trader");
        trader.meshRenderer = island.rodTrader.model->Get<Person>();
        trader.rodSellerCamera = island.rodTrader.cameraPoint;
        trader.lookAtTarget = island.rodTrader.lookAt;
    }
    auto& dealer = AddTrader<ShipDealer>(world.boatDealer, "icons/boat", "Boat Dealer");
    dealer.shipSellerCamera = world.boatDealer.cameraPoint;
    dealer.LookAt = world.boatDealer.lookAt;
}

} // namespace

void AddShops(GameSceneParts& scene)
{
    AddPanels(scene);
    AddTraders(scene.world);
}

} // namespace Reelmoor
