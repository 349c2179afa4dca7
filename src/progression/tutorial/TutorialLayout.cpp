/*
 * Builds the hands, sparkles and speech bubbles of the tutorials and binds them to the components
 * that switch them. Hands and bubbles start hidden, so something has to activate each one before
 * it is seen. They hang under the buttons or bars they explain, with positions counted from those
 * parents. Bubbles carry a SeaAdvice that rewrites their text as the player moves.
 */
#include "progression/tutorial/TutorialManager.h"

#include "art/theme/Confetti.h"
#include "art/theme/Theme.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "progression/tutorial/LookAdvice.h"
#include "progression/tutorial/SeaAdvice.h"
#include "progression/tutorial/TutorialHandEvents.h"

namespace Reelmoor {
namespace {

using namespace theme;

// With its fingertip at that point, counted from the parent's centre.
ImageNode Hand(const NodeBase& parent, std::string name, Vec2 point, float degrees)
{
    // As fractions of the icon's size. Used as the pivot, it puts the fingertip exactly on the
    // point and keeps it there when the hand is turned.
    const Vec2 fingertip{0.38f, 0.93f};
    const ImageNode hand = parent.Icon("icons/hand", 170).Named(std::move(name)).Hidden();
    hand.Rectangle().SetPivot(fingertip).SetAnchoredPosition(point);
    hand.Object().SetLocalEulerAngles({0, 0, degrees});
    return hand;
}

// In a bubble over one of the HUD's main buttons; `inTheWater` for what cannot be done afloat.
Node Advice(const Node& button, std::string name, std::string words, std::string inTheWater = {})
{
    const Node bubble = button.Panel(frames::Bubble)
                            .Named(std::move(name))
                            .At(anchors::TopRight, {16, 210}, {340, 190})
                            .Bob({0, 6})
                            .Hidden();
    auto& advice = bubble.Add<SeaAdvice>();
    // The label has to take the words before they are moved into the advice, as the string may be
    // empty afterwards.
    advice.label = bubble.Label(words, text::Strong).FontSize(38).Fill({26, 16, 26, 24});
    advice.label->SetWrap();
    advice.atTheWater = std::move(words);
    advice.inTheWater = std::move(inTheWater);
    return bubble;
}

} // namespace

void BuildTutorialLayout(TutorialManager& tutorial, SceneObject& castButton, SceneObject& strengthBar)
{
    const Node cast(castButton), bar(strengthBar);
    tutorial.castAdvice = Advice(cast, "castAdvice", "<color=#E8700F>Hold</color> Cast,\nand let go\nat the top!",
                                 "Swim back to\n<color=#E8700F>dry land</color>\nto cast!");

    ParticleImage& castSparkles = Sparkles(cast, anchors::Center);
    castSparkles.loop = true;
    tutorial.vfxThrowBait = Node(castSparkles).Named("vfxThrowBait");
    tutorial.handPointBtnThrowBait = Hand(cast, "handPointBtnThrowBait", {40, 10}, 30).Bob({10, -14});
    tutorial.handPointBtnThrowBait->Add<TutorialHandEvents>().vfxToPlay = castSparkles;
    // SeaAdvice fades these two while the player floats. The groups let it do so without stopping
    // the sparkles or deactivating the hand, which TutorialManager controls.
    tutorial.castAdvice->Get<SeaAdvice>().pointers = {tutorial.handPointBtnThrowBait->Add<CanvasGroup>(),
                                                      castSparkles.Object().Add<CanvasGroup>()};

    // Over the water, since a tap anywhere will do.
    const Vec2 tapPoint{440, -290};
    ParticleImage& tapSparkles = Sparkles(bar, anchors::Center, tapPoint);
    // Set on both at once, so the two effects spread equally wide.
    castSparkles.spread = tapSparkles.spread = 200;
    tapSparkles.lifetime = 0.3f;
    tapSparkles.emitSeconds = 0;
    tutorial.vfxStrengthBar = Node(tapSparkles).Named("vfxStrengthBar");
    // Rests 83 above the tap point, the same distance as the dip in OnStrengthBarShown: from -207
    // the fingertip comes down to -290, right on the sparkles. Change both together.
    tutorial.handTapOnStrengthBar = Hand(bar, "handTapOnStrengthBar", tapPoint + Vec2(0, 83), 160);
    tutorial.handTapOnStrengthBar->Add<TutorialHandEvents>().vfxToPlay = tapSparkles;
}

void BuildVoyageAdviceLayout(VoyageAdvice& advice, SceneObject& boatSlot, SceneObject& boatButton)
{
    advice.pickBoat = Hand(Node(boatSlot), "pickBoat", {20, 30}, 140).Bob({10, 14});
    advice.pickBoat->Add<Canvas>(panel_layers::Hud + 1); // over the slots that follow
    // Passes no text for the water, so this bubble keeps its advice even while the player swims.
    advice.throwBoat =
        Advice(Node(boatButton), "boatAdvice", "Tap <color=#E8700F>Boat</color> to\nthrow it in, then\nhop aboard!");
}

void BuildLookAdviceLayout(LookAdvice& advice, SceneObject& stage)
{
    const Node hint = Node(stage).Group("lookAdvice").At(anchors::Right, {150, 60}, {440, 260}).Hidden();
    hint.Label("Drag to look around", text::Value).Top(56);
    // Hand returns a hidden icon, and LookAdvice switches only the group around it, so the hand
    // itself is activated once here.
    Hand(hint, "Hand", {0, 50}, 20).Bob({70, 0}).Object().SetActive(true);
    advice.hint = hint;
}

} // namespace Reelmoor
