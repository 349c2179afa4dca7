/*
 * Builds the roll screen: the track with its strip of cells, zones and marker, and over it the
 * winner's card, the crate's name and the skip button. The sizes here feed the sums in
 * UIGachaAnimPanel, which reads cell width, spacing and padding back from the widgets. Changing
 * one of them therefore moves the strip's start and its target together.
 */
#include "rewards/crates/UIGachaAnimPanel.h"

#include "art/theme/Confetti.h"
#include "art/theme/Theme.h"
#include "gameplay/hud/widgets/TextScaler.h"
#include "rewards/crates/CrateItemGacha.h"
#include "rewards/prizes/Ticker.h"

namespace Reelmoor {
namespace {

using namespace theme;

const Vec2 cellSize{276, 344}, middle{0, 40};
// At full scale the centre cell reaches 276 * 1.4 / 2 = 193.2 from its middle and a side cell 276
// * 1.2 / 2 = 165.6. Together that is 358.8 of the 380 pitch, which leaves a gap of about 21.
constexpr float spacing = 104; // room for two magnified neighbours
constexpr int cellsAside = 4;  // enough to reach the edge of the widest screen

CrateItemGacha& AddCell(const Node& rect)
{
    auto& cell = rect.Size(cellSize).Add<CrateItemGacha>();
    // The panel measures the pitch and each cell's position through this reference.
    cell.rectTransform = rect;
    BuildPrizeCardLayout(cell);
    return cell;
}

void AddStrip(UIGachaAnimPanel& panel, const Node& band)
{
    const float pitch = cellSize.x + spacing;
    // Zones are as wide as a cell, so with the default multiplier each reaches 138 * 2.5 = 345,
    // just short of the next zone's middle.
    const auto zone = [&](const char* name, float x) { return band.Group(name).At(anchors::Center, {x, 0}, cellSize); };
    panel.leftZone = zone("leftZone", -pitch);
    panel.centerZone = zone("centerZone", 0);
    panel.rightZone = zone("rightZone", pitch);

    // It hangs from the middle of the screen, and its padding puts a cell there with more to the left.
    const LayoutNode strip = band.Row(spacing).Named("contentRect").At(anchors::Center, {}, cellSize);
    // With the pivot on the left, the anchored position is the strip's left edge, as the target
    // sum expects.
    strip.Rectangle().SetPivot(anchors::Left);
    // The padding is -138 - 380 * 3 = -1278, so the cell at index 3 starts in the middle: -1278 +
    // 380 * 3 + 138 = 0.
    strip.Align(anchors::Left).Padding({-cellSize.x / 2 - pitch * (cellsAside - 1), 0, 0, 0});
    panel.contentRect = strip;
    panel.layoutGroup = strip;
    // 14 + 4 = 18 cells, so three still follow the winner when the strip stops.
    for (int i = 0; i < panel.winnerIndex + cellsAside; ++i)
        panel.crateItemGachas.push_back(AddCell(strip.Group("CrateItemGacha")));
}

void AddTrack(UIGachaAnimPanel& panel, const Node& screen)
{
    constexpr float height = 560, overhang = 400; // past the safe area
    const Node track = screen.Group("track");
    panel.track = track;
    // The insets of -320 and -240 add up to the height of 560 and shift the band by 40, in line
    // with the winner's card.
    const Node band = track.Image({}, Color::Rgb(0x2B3F86))
                          .Stretch(anchors::Left, anchors::Right,
                                   {-overhang, -height / 2 - middle.y, -overhang, -height / 2 + middle.y});
    band.Image({}, Gold).Top(8);
    band.Image({}, Gold).Bottom(8);
    band.Icon("icons/glow", 760).Tint(Gold.WithAlpha(0.7f));

    ParticleImage& stream = Sparkles(band, anchors::Center);
    stream.spread = 620;
    stream.count = 30;
    stream.loop = stream.playOnEnable = true;
    panel.ParticleLine = Node(stream).Named("ParticleLine");

    AddStrip(panel, band);
    panel.marker = band.Icon("icons/pointer", 116).At(anchors::Top, {0, 52}).Add<Ticker>();
    panel.marker->flickDegrees *= -1;

    const ImageNode crate = track.Icon({}, 260).At(anchors::Center, {0, -385});
    crate.Animation().rockDegrees = 7;
    crate.Animation().period = 0.3f;
    panel.crateIcon = crate;
}

} // namespace

void BuildGachaLayout(UIGachaAnimPanel& panel)
{
    const Node screen = Screen(panel, panel_layers::Popup, true);
    panel.UiElement().backgroundColor = Color::Rgb(0x111C45);
    AddTrack(panel, screen);

    // Hidden until FinishRoll shows it, which also sets off the confetti through playOnEnable.
    const Node opened = screen.Group("ParticleBoxOpen").Hidden();
    opened.Rays(1300).At(anchors::Center, middle);
    opened.Label("It's yours!", text::Huge).Tint(Gold).At(anchors::Center, {0, -330}, {900, 130}).Add<TextScaler>();
    Confetti(opened, anchors::Center, middle).playOnEnable = true;
    panel.ParticleBoxOpen = opened;

    const Node winner = screen.Group("realItem").At(anchors::Center, middle);
    // Built like a strip cell, so the winner looks the same when it takes the strip's place.
    panel.realItem = AddCell(winner);
    panel.CrateNameType = screen.Ribbon({}).At(anchors::Center, {0, 450}).Width(760).Text().Named("CrateNameType");
    panel.skipButton = screen.Button("Skip", Blue, "Skip")
                           .Named("skipButton")
                           .At(anchors::Center, {700, -400})
                           .Dismisses()
                           .OnClick(panel, &UIGachaAnimPanel::Skip);
}

} // namespace Reelmoor
