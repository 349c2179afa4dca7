/*
 * Switches a mesh or a particle system on and off by whether the camera sees its bounds.
 * OnValidate picks which of the two is driven, preferring the mesh, and Update tests the view at
 * intervals and calls Switch only on a change.
 */
#include "gameplay/camera/VFXInViewActivator.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/time/Time.h"
#include "gameplay/camera/FollowPlayer.h"

namespace Reelmoor {

void VFXInViewActivator::OnValidate()
{
    _renderer = useRenderer ? Object().Find<MeshRenderer>() : nullptr;
    useRenderer = _renderer != nullptr;
    if (!useRenderer)
        _particleSystem = Object().Find<ParticleSystem>();
    if (!_renderer && !_particleSystem) {
        Log::Warning("{} has neither a renderer nor a particle system to switch", Object().Name());
        SetEnabled(false);
    }
}

void VFXInViewActivator::Start()
{
    if (const FollowPlayer* rig = FollowPlayer::Instance())
        _mainCam = rig->_mainCamera;
}

void VFXInViewActivator::OnEnable()
{
    // Starts switched off, so it shows only after a full interval has passed and a test has
    // succeeded, unless ForceCheck brings that forward.
    _timer = 0;
    Switch(false);
}

void VFXInViewActivator::Update()
{
    if (!_mainCam || (_timer += Time::Delta()) < checkInterval)
        return;
    _timer = 0;
    if (IsInView() != _wasInView)
        Switch(!_wasInView);
}

bool VFXInViewActivator::IsInView() const
{
    if (_renderer)
        return _mainCam->Sees(_renderer->WorldBounds());
    if (!_particleSystem)
        return false;
    // The margin covers particles that spread from the emitter: a largest start size of 2 gives 6.
    // Without a shape it is a fixed 2.
    const float size = _particleSystem->HasShape() ? 3 * _particleSystem->MaxStartSize() : 2;
    return _mainCam->Sees(Bounds::Around(Object().Position(), Vec3(size)));
}

void VFXInViewActivator::Switch(bool isOn)
{
    _wasInView = isOn;
    if (_renderer)
        _renderer->SetEnabled(isOn);
    else if (_particleSystem && _particleSystem->IsPlaying() != isOn)
        isOn ? _particleSystem->Play() : _particleSystem->Stop(ParticleSystem::Live::Clear);
}

} // namespace Reelmoor
