#include "progression/tutorial/TutorialManager.h"

#include "art/theme/Confetti.h"
#include "art/theme/Theme.h"
#include "progression/tutorial/TutorialHandEvents.h"

namespace Reelmoor {
namespace {

using namespace theme;

// With its fingertip at that point, counted from the parent's centre.
ImageNode Hand(const NodeBase& parent, std::string name, Vec2 point, float degrees, ParticleImage& sparkles)
{
    const Vec2 fingertip{0.38f, 0.93f};
    const ImageNode hand = parent.Icon("icons/hand", 170).Named(std::move(name)).Hidden();
    hand.Rectangle().SetPivot(fingertip).SetAnchoredPosition(point);
    hand.Object().SetLocalEulerAngles({0, 0, degrees});
    hand.Add<TutorialHandEvents>().vfxToPlay = sparkles;
    return hand;
}

} // namespace

void BuildTutorialLayout(TutorialManager& tutorial, SceneObject& castButton, SceneObject& strengthBar)
{
    const Node cast(castButton), bar(strengthBar);
    const Node advice =
        cast.Panel(frames::Bubble).Named("castAdvice").At(anchors::TopRight, {16, 210}, {340, 190}).Hidden();
    advice.Bob({0, 6})
        .Label("Face the sea,\n<color=#E8700F>hold</color>, and let go\nat the top!", text::Strong)
        .FontSize(38)
        .Fill({26, 16, 26, 24})
        ->SetWrap();
    tutorial.castAdvice = advice;

    ParticleImage& castSparkles = Sparkles(cast, anchors::Center);
    castSparkles.loop = true;
    tutorial.vfxThrowBait = Node(castSparkles).Named("vfxThrowBait");
    tutorial.handPointBtnThrowBait = Hand(cast, "handPointBtnThrowBait", {40, 10}, 30, castSparkles).Bob({10, -14});

    // Over the water, since a tap anywhere will do.
    const Vec2 tapPoint{440, -290};
    ParticleImage& tapSparkles = Sparkles(bar, anchors::Center, tapPoint);
    castSparkles.spread = tapSparkles.spread = 200;
    tapSparkles.lifetime = 0.3f;
    tapSparkles.emitSeconds = 0;
    tutorial.vfxStrengthBar = Node(tapSparkles).Named("vfxStrengthBar");
    tutorial.handTapOnStrengthBar = Hand(bar, "handTapOnStrengthBar", tapPoint + Vec2(0, 83), 160, tapSparkles);
}

} // namespace Reelmoor
