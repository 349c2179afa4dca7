/*
 * Hides the trader's mesh, though not the zone, when the config says iOS, and points the shared
 * rod prompt here.
 */
#include "shop/traders/Trader.h"

#include "data/GameData.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/UIManager.h"
#include "shop/traders/UIShowShopPanel.h"

namespace Reelmoor {

void Trader::Start()
{
    meshRenderer->SetEnabled(!Tables().gameConfig.is_ios);
}

TraderPrompt& Trader::Offer()
{
    UI().showShopPanel->SetInfo(*this);
    return *UI().showShopPanel;
}

} // namespace Reelmoor
