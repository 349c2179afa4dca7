/*
 * Keeps the enabled cameras in a roster, picks the one that draws the screen, and works out what a
 * camera sees. Enabling joins the roster and disabling leaves it, while the main camera is a
 * separate reference that neither touches. Projections start from CurrentView, so they follow a
 * virtual camera's override too.
 */
#include "engine/render/Camera.h"

#include "engine/device/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Roster.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/SceneObject.h"

#include <ranges>

namespace Reelmoor {
namespace {

struct MainCamera : System {
    Ref<Camera> camera;
};

} // namespace

Camera* Camera::Main()
{
    return Runtime::Get<MainCamera>().camera;
}

Camera* Camera::Current()
{
    // Backwards, so that the latest to join wins.
    for (Camera* camera : Roster<Camera>::All() | std::views::reverse)
        if (!camera->target)
            return camera;
    return nullptr;
}

void Camera::MakeMain()
{
    Runtime::Get<MainCamera>().camera = this;
}

View Camera::CurrentView() const
{
    const Vec2 size = PixelSize();
    const View view{Object().Position(), Object().Rotation(), fieldOfView, size.x / size.y, nearClip, farClip,
                    cullingMask,         clearDistance};
    const auto& virtualCameras = Roster<VirtualCamera>::All();
    // A camera with a target keeps its own view; for the screen, the last virtual camera in the
    // roster decides.
    return target || virtualCameras.empty() ? view : virtualCameras.back()->Override(view);
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const
{
    return WorldToViewportPoint(point) * Vec3(PixelSize(), 1);
}

void Camera::OnEnable()
{
    Graphics::Current(); // made now, or no frame would be drawn
    Roster<Camera>::Join(this);
}

void Camera::OnDisable()
{
    Roster<Camera>::Leave(this);
    // What it drew is not shown while it is off, and a preview's picture takes megabytes.
    if (target)
        target->Release();
}

Vec2 Camera::PixelSize() const
{
    return target ? Vec2(target->Width(), target->Height()) : Screen::Size();
}

} // namespace Reelmoor
