#include "shop/wardrobe/ShopPanel.h"

#include "art/characters/Person.h"
#include "art/characters/Wardrobe.h"
#include "art/theme/Palette.h"
#include "core/utils/DeviceUtils.h"
#include "data/GameData.h"
#include "data/PlayerProfile.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleImage.h"
#include "engine/ui/ScrollView.h"
#include "gameplay/UIManager.h"
#include "gameplay/hud/GameplayPanel.h"
#include "gameplay/sound/SoundManager.h"
#include "shop/outfits/PersonPreview.h"
#include "shop/wardrobe/Catalogue.h"
#include "shop/wardrobe/PlayerOutFit.h"
#include "shop/wardrobe/ShopSkinItem.h"

namespace Reelmoor {
namespace {

// The character looks a little towards the tiles, and turns round to show a bag.
constexpr float FrontView = -14, BackView = -150;

// Boy or girl, by what the player wears now.
BodyType PlayerBody()
{
    return Wardrobe::Current().Resolve(Look::Of(Profile().characterType)).body;
}

} // namespace

void ShopPanel::Awake()
{
    LoadData();
    hudCupTarget = UI().particleImageCupAttactionn->attractor;
    _redNotification->SetActive(Profile().PlayerName == "Player"); // never renamed
}

void ShopPanel::SetInfo()
{
    PlayClick();
    Show();
    UI().gameplayPanel->HideBehind(*this);
    SetTablet();
    ShowProfile();
    cupFake->SetActive(false);

    skinItemSelect = nullptr;
    const BodyType body = PlayerBody();
    for (const auto& [type, tab] : shopItems)
        for (ShopSkinItem* tile : tab.shopItems) {
            tile->ShowOn(body);
            tile->OnUsing();
        }
    ClearHighlights();
    SwapToggle();
    preview->person->Wear(Look::Of(Profile().characterType));
    previewOutFit->ResetOutFit();
    TurnPreview(FrontView);
    preview->Wave();
}

void ShopPanel::Close()
{
    PlayClick();
    Hide();
}

void ShopPanel::OnInAnimationFinish()
{
    blankCamera->SetEnabled(true);
    UI().particleImageCupAttactionn->attractor = cupTarget;
}

void ShopPanel::OnOutAnimationStart()
{
    blankCamera->SetEnabled(false);
    UI().particleImageCupAttactionn->attractor = hudCupTarget;
}

void ShopPanel::SetTablet()
{
    constexpr float tabletScale = 0.8f;
    const Vec2 onTablet{-412, 115}, onPhone{-540, 165};
    const bool isTablet = DeviceUtils::GetDeviceType() == DeviceType::Tablet;
    panel->SetLocalScale(Vec3(isTablet ? tabletScale : 1));
    playerRawImage->SetAnchoredPosition(isTablet ? onTablet : onPhone);

    // Scaled with the rest, the tabs would be smaller than a finger: they keep their size on the screen, and the
    // window widens to the right to hold them and grows as much as they did, so that the tiles keep their room.
    const float tab = isTablet ? theme::TouchSize / tabletScale : theme::TouchSize;
    const auto& tabs = tabRow->Object().Children();
    const float growth = tab - tabRow->Size().y, widening = float(tabs.size()) * growth;
    for (SceneObject* each : tabs)
        each->Get<RectTransform>().SetSize(Vec2(tab));
    tabRow->SetSize({tabRow->Size().x, tab});
    window->SetSize(window->Size() + Vec2(widening, growth));
    window->SetAnchoredPosition(window->AnchoredPosition() + Vec2(widening / 2, 0));
}

void ShopPanel::SwapToggle()
{
    for (const Button* button : {btnBuyGold, btnBuyReward, btnEquip, btnBuyGem})
        button->Object().SetActive(false);
    hintText->SetText("Tap an item to try it on");
}

void ShopPanel::SetSelect(ShopSkinItem& skinItem)
{
    PlayClick();
    if (skinItemSelect.Get() != &skinItem) {
        ClearHighlights();
        skinItemSelect = skinItem;
        skinItem.Select();
        TurnPreview(skinItem.UnitProfile().Type == AccessoryType::Bag ? BackView : FrontView);
    }
    // Also for the same tile again, whose buttons a change of tab may have hidden.
    ShowOffer();
}

// Taking off a set's piece takes the whole set off, though its own record stays worn.
void ShopPanel::ShowWornSets()
{
    for (ShopSkinItem* tile : shopItems.at(AccessoryType::Premium).shopItems)
        tile->OnUsing();
}

void ShopPanel::ClearHighlights()
{
    for (const auto& [type, tab] : shopItems)
        for (ShopSkinItem* tile : tab.shopItems)
            tile->UnSlect();
}

void ShopPanel::TurnPreview(float degrees)
{
    constexpr float turnSeconds = 0.35f;
    tween::Kill(*preview->turntable);
    tween::LocalRotate(this, *preview->turntable, AngleAxis(degrees, axis::Up), turnSeconds);
}

void ShopPanel::LoadData()
{
    for (const AccessoryType type : EnumValues<AccessoryType>)
        BuildTiles(type);
    CalculateTotalCupPoint();
}

void ShopPanel::BuildTiles(AccessoryType type)
{
    ShopUnit& tab = shopItems.at(type);
    const bool isSet = type == AccessoryType::Premium;
    const BodyType body = PlayerBody();
    for (const ShopUnitData* row : catalogue::Listed(type)) {
        SceneObject& object =
            (isSet ? shopSkinItemTemplateA : shopSkinItemTemplate).Instantiate(&tab.scrollRect->Content().Object());
        auto& tile = object.Get<ShopSkinItem>();
        tile.LoadData(type, *row);
        tile.ShowOn(body);
        // Wearing no set is not an offer.
        object.SetActive(!isSet || row->ID != 0);
        tab.shopItems.emplace_back(tile);
    }
}

void ShopPanel::RefreshShopItems(AccessoryType type)
{
    auto& tiles = shopItems.at(type).shopItems;
    const AccessoryUnit* selected = skinItemSelect ? &skinItemSelect->UnitProfile() : nullptr;
    for (const ShopSkinItem* tile : std::exchange(tiles, {}))
        tile->Object().Destroy();
    BuildTiles(type);

    // A selection moves to its new tile. Without one, the highlight goes to what is worn.
    for (ShopSkinItem* tile : tiles) {
        if (&tile->UnitProfile() == selected)
            skinItemSelect = tile;
        tile->SetSelected(selected ? &tile->UnitProfile() == selected : tile->IsWorn());
    }
    CalculateTotalCupPoint();
}

void ShopPanel::CalculateTotalCupPoint()
{
    totalCupPoint = unlockedCupPoint = 0;
    for (const auto& [type, tab] : shopItems)
        for (const ShopSkinItem* tile : tab.shopItems) {
            totalCupPoint += tile->UnitData().CupPoint;
            if (tile->UnitProfile().isPurchased)
                unlockedCupPoint += tile->UnitData().CupPoint;
        }
    UpdateCupPointUI();
}

void ShopPanel::UpdateCupPointUI()
{
    totalCup->SetText(fmt::format("{}/{}", unlockedCupPoint, totalCupPoint));
}

} // namespace Reelmoor
