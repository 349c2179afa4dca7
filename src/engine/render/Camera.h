#pragma once

#include "engine/math/Color.h"
#include "engine/render/View.h"
#include "engine/scene/Component.h"

#include <memory>
#include <optional>

namespace Reelmoor {

class RenderTexture;

// Looks along its object's forward. Of the enabled cameras without a target, the one enabled last draws the screen.
class Camera : public Component {
public:
    // The camera last made main, enabled or not; null when there is none.
    static Camera* Main();
    // The camera that draws the screen now; null when there is none.
    static Camera* Current();
    void MakeMain();

    LayerMask cullingMask = AllLayers;
    float nearClip = View{}.nearClip, farClip = View{}.farClip;
    float clearDistance = 0; // see View
    // A colour in place of the sky; colors::Clear for a preview over a panel.
    std::optional<Color> background;
    // Drawn into on every frame while the camera is enabled, and lit like a Snapshot.
    std::shared_ptr<RenderTexture> target;

    // Vertical.
    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float degrees) { fieldOfView = degrees; }

    // What it sees, which for a screen camera is a live VirtualCamera's view.
    View CurrentView() const;
    // See View::WorldToViewport.
    Vec3 WorldToViewportPoint(Vec3 point) const { return CurrentView().WorldToViewport(point); }
    // The same in pixels from the bottom left.
    Vec3 WorldToScreenPoint(Vec3 point) const;
    bool Sees(const Bounds& box) const { return Frustum(CurrentView()).Touches(box); }

private:
    void OnEnable() override;
    void OnDisable() override;
    Vec2 PixelSize() const;

    float fieldOfView = 60;
};

} // namespace Reelmoor
