/*
 * Films a person on a private stage far below the world and shows the result in the Image on the
 * same object. OnAttached builds the stage, person and camera once and leaves them switched off.
 * OnEnable and OnDisable then switch the stage along with the picture, and waving restarts with
 * each enabling.
 */
#include "shop/outfits/PersonPreview.h"

#include "art/characters/Person.h"
#include "art/theme/Theme.h"
#include "data/SceneContract.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/SceneObject.h"

namespace Reelmoor {
namespace {

// Stages stand in a row, one for each number: stage 2 is at x = 40, y = -200.
constexpr float StageDepth = 200, StageSpacing = 20;

// A long lens, with room for the tallest hat.
Camera& AddCamera(SceneObject& stage)
{
    constexpr float fieldOfView = 22, pitch = 6;
    const Vec3 eye{0, 1.98f, 7.2f};
    auto& camera = stage.AddChild("Camera").Add<Camera>();
    camera.Object().SetLocalPosition(eye);
    camera.Object().SetEulerAngles({pitch, 180, 0});
    camera.SetFieldOfView(fieldOfView);
    camera.farClip = StageSpacing;
    camera.cullingMask = MaskOf(layers::Preview);
    camera.background = colors::Clear;
    return camera;
}

} // namespace

PersonPreview& PersonPreview::OnIslet(RectTransform& rect, const Look& look, int stageNumber)
{
    const theme::Node stand(rect);
    const float height = rect.Size().y;
    // A height of 880 gives a picture of 704 by 792, which is also the texture's resolution.
    const Vec2 size = Vec2(0.8f, 0.9f) * height;
    stand.Image("icons/islet").At(anchors::Bottom, {}, {size.x, 0.27f * height});
    return stand.Image().At(anchors::Top, {}, size).Add<PersonPreview>(look, stageNumber, size);
}

void PersonPreview::OnAttached()
{
    stage = SceneObject::Create("PreviewStage");
    stage->SetActive(false);
    stage->SetLayer(layers::Preview);
    stage->SetPosition({float(stageNumber) * StageSpacing, -StageDepth, 0});
    turntable = stage->AddChild("Turntable");
    person = Person::AddTo(turntable->AddChild("Model"), look);
    person->Object().Get<BlobShadow>().SetEnabled(false);

    auto& image = Object().Get<Image>();
    image.preserveAspect = true;
    // Camera and Image share one texture, so whatever the camera draws appears in the picture.
    image.texture = AddCamera(*stage).target = std::make_shared<RenderTexture>(int(pixels.x), int(pixels.y));
}

void PersonPreview::OnEnable()
{
    stage->SetActive(true);
    // Decided here alone: a pause set later takes effect at the next enabling.
    if (wavePause)
        StartRoutine(KeepWaving());
}

void PersonPreview::OnDisable()
{
    // The stage is not a child of this object, so it may already be gone.
    if (stage)
        stage->SetActive(false);
}

void PersonPreview::Wave()
{
    person->animator->SetTrigger(npc_animation::Wave);
}

Routine PersonPreview::KeepWaving()
{
    co_await Seconds(firstWave);
    while (true) {
        // The pause is read afresh each round and must not be emptied while this runs.
        Wave();
        co_await Seconds(*wavePause);
    }
}

} // namespace Reelmoor
