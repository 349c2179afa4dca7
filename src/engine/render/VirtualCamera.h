#pragma once

#include "engine/render/View.h"
#include "engine/scene/Component.h"

namespace Reelmoor {

// While it is enabled the screen is seen from its object and through its lens. The real camera is not moved.
class VirtualCamera : public Component {
public:
    // Optional: what it keeps turned to, in place of its object's forward.
    Ref<SceneObject> lookAt;
    // Real seconds of gliding over from the real camera; going back is a cut.
    float blendSeconds = 0.25f;

    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float degrees) { fieldOfView = degrees; }

    View Override(View view) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    float fieldOfView = 60;
    double enabledAt = 0;
};

} // namespace Reelmoor
