/*
 * Draws ads and dialogs on one canvas of its own, which is made at first use and survives scene
 * loads. Full-screen ads and dialogs are windows on a sheet that stops touches, while placed ads
 * are kept by format so that they can be replaced or hidden. The callers' actions are tied to the
 * buttons, and both kinds of ad draw on one poster count, so that posters take turns across them.
 */
#include "scenes/cards/ServiceCards.h"

#include "art/theme/Theme.h"
#include "engine/device/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "scenes/cards/Posters.h"

namespace Reelmoor {

using namespace theme;

namespace {

constexpr float unitsPerDip = 1080 / LocalScreenHeight;

// Switched off too, so that it takes no touch in its last frame.
void Remove(SceneObject* card)
{
    // Lets the hide methods be called when nothing is showing.
    if (!card)
        return;
    card->SetActive(false);
    card->Destroy();
}

// A window that pops up on a sheet of its own, which stops every touch.
WindowNode Modal(const Node& card, std::string title, Vec2 size, float darkness)
{
    card.Image({}, Color::Rgb(0x0B1633, darkness)).BlockTouches().Rectangle().CoverScreen();
    const WindowNode window = Frame(card, std::move(title), size);
    window.Object().SetLocalScale(0.9f);
    // Runs in real time, so that the window still opens while the game's time stands still.
    tween::Scale(card.Object(), window.Object(), 1.f, 0.2f).SetEase(Ease::OutBack).InRealTime();
    return window;
}

// A dialog with one button, which closes it.
Node Dialog(SceneObject& root, std::string name, std::string title, Action onClose)
{
    const Node card = Node(root).Group(std::move(name));
    const WindowNode window = Modal(card, std::move(title), {1340, 640}, 0.74f);
    // The card goes before onClose runs, so that anything onClose opens does not meet the old
    // dialog.
    window.Footer().Button("Close", Green, "OK").Dismisses().OnClick(card.Object(), [object = &card.Object(), onClose] {
        Remove(object);
        onClose();
    });
    return window.Body();
}

const char* TitleOf(AdsType format)
{
    if (format == AdsType::Rewarded)
        return "Reward Ad";
    return format == AdsType::AppOpen ? "Welcome!" : "A Short Ad";
}

Vec2 CornerOf(AdAnchor anchor)
{
    // Listed in the order of AdAnchor's values, which serve as the index, so a change to that enum
    // needs the same change here. A value past the end throws.
    const std::array corners{anchors::TopLeft,    anchors::Top,    anchors::TopRight,
                             anchors::Center,     anchors::Left,   anchors::Right,
                             anchors::BottomLeft, anchors::Bottom, anchors::BottomRight};
    return corners.at(std::size_t(anchor));
}

// A banner along the top or the foot moves out past the canvas, which makes way, so that it covers no control.
void GiveOwnStrip(RectTransform& banner)
{
    // The share is of the canvas and strip together. A banner 120 high gives 120 / 1200 = 0.1, and
    // the other 0.9 of the screen still holds the canvas's full 1080 units. A pivot of 0 means the
    // foot and 1 the top; one in between has no edge to reserve.
    const float height = banner.Size().y, share = height / (1080 + height), edge = banner.Pivot().y;
    if (edge != 0 && edge != 1)
        return;
    banner.SetAnchoredPosition({0, edge == 0 ? -height : height});
    Reelmoor::Screen::ReserveEdges(edge == 0 ? share : 0, edge == 1 ? share : 0);
}

} // namespace

SceneObject& ServiceCards::Root()
{
    if (!root) {
        root = SceneObject::Create("ServiceCards");
        root->Add<Canvas>(panel_layers::Ads);
        root->SurviveSceneLoads();
    }
    return *root;
}

void ServiceCards::ShowFullScreenAd(AdsType format, Action onClose, Action onClick)
{
    const Node card = Node(Root()).Group("AdCard");
    fullScreenAd = card;
    // Kept for SetCountdown, which is not told the format.
    isRewarded = format == AdsType::Rewarded;

    const WindowNode window = Modal(card, TitleOf(format), {1360, 820}, 0.85f);
    window.CloseButton("CloseAd").OnClick(this, onClose);
    const LayoutNode stack = window.Body().Stack();
    BuildWidePoster(stack.Group().Clickable("ClickAd").OnClick(this, onClick), postersShown++);
    const BarNode bar = stack.Bar(isRewarded ? Green : Blue).Height(60);
    countdownBar = bar.Filling();
    countdownText = bar.Text();
    if (isRewarded)
        stack.Label("Watch to the end to earn your reward.", text::Small);
}

void ServiceCards::SetCountdown(float secondsLeft, float secondsInAll)
{
    // The bar fills as time runs out: with 7.5 of 30 seconds left it stands at 0.75. The text
    // rounds up to 8, so it does not reach 0 before the time does. The bar and text come from
    // ShowFullScreenAd, which must have run first.
    countdownBar->SetFillAmount(InverseLerp(secondsInAll, 0, secondsLeft));
    countdownText->SetText(fmt::format("{} in {}", isRewarded ? "Reward" : "Closes", std::ceil(secondsLeft)));
}

void ServiceCards::HideFullScreenAd()
{
    Remove(fullScreenAd);
}

void ServiceCards::ShowPlacedAd(AdsType format, const PlacedAdLook& look, Action onClick)
{
    // Leaves one ad at most for each format, and gives back the strip of an earlier banner before
    // a new one claims its own.
    HidePlacedAd(format);
    const bool isBanner = format == AdsType::Banner;
    const Vec2 size = (isBanner ? Vec2(320, 50) : MRECSize) * unitsPerDip;
    const Node card = Node(Root()).Group(isBanner ? "BannerAd" : "MRECAd").Size(size);
    placedAds[format] = card;
    // Behind a full-screen ad or a dialog that is already up.
    card.Object().SetSiblingIndex(0);

    // A position is either a named corner or a point measured down from the top left. The canvas
    // counts upwards, so y changes sign, and the point goes from the services' units to pixels and
    // then to canvas units.
    if (const auto* anchor = std::get_if<AdAnchor>(&look.position))
        card.At(CornerOf(*anchor));
    else
        card.At(anchors::TopLeft,
                std::get<Vec2>(look.position) * Vec2(1, -1) * ScreenPixels().y / LocalScreenHeight / Canvas::Scale());
    if (look.adaptive) {
        const float edge = card.Rectangle().Pivot().y;
        // Anchors at both sides with no extra width stretch the ad across the canvas. Its height
        // and its own edge stay.
        card.Rectangle().SetAnchors({0, edge}, {1, edge}).SetSizeDelta({0, size.y});
    }
    // Comes after At(), since the pivot tells which edge the banner is on. A banner at a free
    // point reserves nothing.
    if (isBanner && std::holds_alternative<AdAnchor>(look.position))
        GiveOwnStrip(card.Rectangle());

    card.Image({}, look.background);
    const Node poster = card.Group().Clickable("ClickAd").OnClick(this, onClick);
    if (isBanner)
        BuildStripPoster(poster, postersShown++);
    else
        BuildTallPoster(poster, postersShown++);
}

void ServiceCards::HidePlacedAd(AdsType format)
{
    // A format that was never shown gets an empty entry here, which Remove passes over.
    Remove(placedAds[format]);
    if (format == AdsType::Banner)
        Reelmoor::Screen::ReserveEdges(0, 0);
}

void ServiceCards::ShowReview(Action onClose)
{
    const LayoutNode stack = Dialog(Root(), "ReviewCard", "Thank You!", std::move(onClose)).Stack();
    const LayoutNode stars = stack.Row(12).Height(170);
    stars.Icon("icons/app", 160);
    for (int star = 0; star < 5; ++star)
        stars.Icon("icons/star", 120).Pulse().Animation().phase = -0.12f * float(star);
    stack.Label("We are glad you are enjoying Reelmoor.\nTight lines!").Wrap();
}

void ServiceCards::ShowNotice(const std::string& title, const std::string& text)
{
    const Node body = Dialog(Root(), "NoticeCard", title, {});
    body.Icon("icons/app", 160).At(anchors::Top, {0, -10});
    body.Label(text).FontSize(36).Fill({0, 180, 0, 0}).Wrap()->SetLiteral();
}

Vec2 ServiceCards::ScreenPixels() const
{
    return Reelmoor::Screen::Size();
}

} // namespace Reelmoor
