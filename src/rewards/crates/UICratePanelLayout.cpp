/*
 * Builds the shop window: a page for each crate with its card grid, picture and buy button, and a
 * shared side column with the tabs and the offer text. It fills the lists that UICratePanel later
 * indexes, so the order in which pages, tabs and cards are added matters.
 */
#include "rewards/crates/UICratePanel.h"

#include "art/theme/Theme.h"
#include "data/DisplayName.h"
#include "data/GameData.h"
#include "rewards/crates/CrateItem.h"
#include "rewards/crates/CrateTabItem.h"
#include "rewards/crates/Crates.h"

namespace Reelmoor {
namespace {

using namespace theme;

constexpr float sideWidth = 390;

void AddTab(UICratePanel& panel, const NodeBase& tabs, CrateType type)
{
    const ButtonNode button = tabs.Tab("OnSelect", DisplayName(type), IconOf(type)).Named(fmt::format("{}Tab", type));
    auto& tab = button.Add<CrateTabItem>();
    // The tab compares this with the selected type, and its owned check reads it too.
    tab.crateType = type;
    tab.selectItem = button.Selected().Named("selectItem");
    // Astride the corner, clear of the crate's name, which fills the tab.
    constexpr float tickSize = 56;
    tab.TickOwnedAll =
        button.Icon("icons/check", tickSize).Named("TickOwnedAll").At(anchors::TopRight, Vec2(tickSize / 2));
    button.OnClick(tab, &CrateTabItem::OnSelect);
    panel.barItems.push_back(tab);
}

CrateItem& AddCard(const NodeBase& grid)
{
    // Stays hidden until CrateItem::SetInfo has filled the card and switches it on.
    const Node cell = grid.Group("CrateItem").Hidden();
    auto& card = cell.Add<CrateItem>();
    BuildPrizeCardLayout(card);
    card.percentTxt = cell.Tag({}, Navy).At(anchors::TopLeft, {-6, 6}, {112, 56}).Text().Named("percentTxt");
    return card;
}

// Returns its buy button.
ButtonNode AddPage(UICratePanel& panel, const NodeBase& body, CrateType type, std::vector<Ref<CrateItem>>& cards)
{
    // Pages start hidden; SelectCrateEventCallback switches on the chosen one.
    const Node page = body.Group(fmt::format("{}Page", type)).Hidden();
    panel.BarObjects.push_back(page);

    // The left inset is 390 + 20 = 410, which keeps the grid clear of the side column.
    const LayoutNode grid = page.Panel(frames::Inset).Fill({sideWidth + 20, 0, 0, 0}).ScrollGrid({276, 344}, 14);
    // One card for each table row, so that RefreshAllSlots finds a card for every prize.
    for (std::size_t count = Tables().crateDataManager.GetData(type).size(); count > 0; --count)
        cards.push_back(AddCard(grid));

    const Node side = page.Group("Side").Left(sideWidth);
    const Node crate = side.Group("Crate").Bottom(290, 185);
    crate.Rays(380, type == CrateType::CosmicCrate ? Color::Rgb(0xB86BFF, 0.7f) : Color::Rgb(0xFFAB14, 0.8f));
    crate.Icon(IconOf(type), 270).Bob({0, 8});
    // The price is written once, when the page is built.
    return side.Button("TryBuyCrate", Green, std::to_string(panel.Price(type)), "icons/gem").Bottom(130).Pulse(0.02f);
}

} // namespace

void BuildCrateLayout(UICratePanel& panel)
{
    const WindowNode window = Window(panel, "Crates", {1700, 900});
    // Keeps the panel listening while hidden, so prizes granted then still refresh its cards and
    // buttons.
    panel.UiElement().disableWhenHidden = false;
    window.CloseButton("CloseUIElement").Named("Close").OnClick(panel, &UICratePanel::CloseUIElement);

    const Node body = window.Body();
    // The cosmic page is added first because BarObjects is indexed by the crate type's number.
    panel.buyCosmicButton =
        AddPage(panel, body, CrateType::CosmicCrate, panel.cosmicCrateItems).Named("buyCosmicButton");
    panel.buyLuxuryButton =
        AddPage(panel, body, CrateType::LuxuryCrate, panel.luxuryCrateItems).Named("buyLuxuryButton");

    const Node side = body.Group("Side").Left(sideWidth);
    const LayoutNode tabs = side.Stack(8).Top(248);
    for (const CrateType type : EnumValues<CrateType>)
        AddTab(panel, tabs, type);
    // Fits between the buy button and the crate: the button ends at 130, the text runs from 134 to
    // 184, and the crate starts at 185.
    panel.txtOffer = side.Label({}, text::Body).Named("txtOffer").FontSize(34).Bottom(50, 134);
}

} // namespace Reelmoor
