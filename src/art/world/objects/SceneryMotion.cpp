/*
 * Three per-frame behaviours: two run in LateUpdate, so they read other objects after the ordinary
 * updates, and one turns its object by speed times elapsed time.
 */
#include "art/world/objects/SceneryMotion.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace Reelmoor {

void Backdrop::LateUpdate()
{
    distantForm->SetActive(std::ranges::none_of(nearForms, [](SceneObject* form) { return form->IsActive(); }));
}

void Rotor::Update()
{
    Object().Rotate({0, 0, speed * Time::Delta()});
}

void Weather::LateUpdate()
{
    if (const Camera* camera = Camera::Main())
        Object().SetPosition(camera->Object().Position());
}

} // namespace Reelmoor
