#pragma once

#include "engine/scene/Component.h"

namespace Reelmoor {

class Camera;
class MeshRenderer;
class ParticleSystem;

// Runs the mesh or the particles on its object only while the camera can see them.
class VFXInViewActivator : public Component {
public:
    // Tests the view in the next frame.
    void ForceCheck() { _timer = checkInterval; }

    bool useRenderer = true;
    float checkInterval = 0.2f;

private:
    void OnValidate() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    bool IsInView() const;
    void Switch(bool isOn);

    Ref<MeshRenderer> _renderer;
    Ref<ParticleSystem> _particleSystem;
    Ref<Camera> _mainCam;
    float _timer = 0;
    bool _wasInView = false;
};

} // namespace Reelmoor
