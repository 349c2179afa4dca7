/*
 * Builds the letterbox screen in code: a touch-blocking group with a dark panel at the top and
 * bottom, and two pulsing captions.
 */
#include "gameplay/camera/CameraFishLegend.h"

#include "art/theme/Theme.h"
#include "gameplay/hud/widgets/TextScaler.h"

namespace Reelmoor {

void BuildLetterboxLayout(LetterboxPanel& panel)
{
    using namespace theme;
    constexpr Color night = Color::Rgb(0x0B1024);
    const Node screen = Screen(panel, panel_layers::Effects).Group("Bars").BlockTouches();
    screen.Rectangle().CoverScreen();
    screen.Panel(frames::Round, night).Top(190, -60, -60);
    screen.Panel(frames::Round, night).Bottom(190, -60, -60);
    // Both captions sit in the same place, so only one should be active at a time;
    // CameraFishLegend switches between them.
    panel.suspense = screen.Label("Something huge is coming up...", text::Title).Bottom(130);
    panel.fanfare = screen.Label("MYTHIC CATCH!", text::Huge).Tint(Gold).Bottom(130);
    for (SceneObject* pulsing : {panel.suspense.Get(), panel.fanfare.Get()})
        pulsing->Add<TextScaler>();
}

} // namespace Reelmoor
