#pragma once

#include "data/SceneContract.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Reelmoor {

// The rig's boom: it keeps the camera behind its target and in front of walls, and zooms for effect.
class CameraCollider : public Component {
public:
    static constexpr float OnFootDistance = 6, OnBoatDistance = 20;

    void SetTarget(SceneObject& target);
    void SetDistancePlayerMax(float value);
    // Held, it creeps in until ZoomOut; otherwise it is one short punch.
    void ZoomIn(bool isHold);
    void ZoomOut();
    // Goes half the way to `distance`, within the limits.
    void SetPosition(float distance);
    // Degrees it has turned round its target, by itself, to find room in a narrow place.
    float Turned() const { return turned; }

    Ref<SceneObject> _target;
    Ref<SceneObject> _cam; // moved along its parent's z
    LayerMask _layerMask = MaskOf(layers::Default, layers::Wall, layers::BaitWater);
    float dis_min = 0.6f, dis_max = OnFootDistance;
    float offer = 1; // added to the length
    bool isCamCut = false;
    bool isOverShoulder = false; // swings to the right, to see what is in front of the target

private:
    void LateUpdate() override;
    // Returns how far that puts the boom from the target.
    Vec3 SlideAside();
    // Metres free behind the target, turned that far from straight behind.
    float RoomBehind(float degrees) const;
    void SeekRoom();
    // Where the target's head is in sight and their body is not, as a swimmer just off a pier's end is, the camera
    // looks down more steeply, over the edge.
    void SeekSight();
    // Pushed up against its target, the camera rises to look over their head.
    void Crane();

    float lean = 0;     // how far over the shoulder it is, 0 to 1
    float roomTurn = 0; // degrees round the target to where there is room
    float turned = 0;   // and how far it has turned so far
    float raised = 0;   // degrees it looks down beyond its pitch, to see its target over an edge
    bool _isZoom = false;
    Tween _tZoom;
};

} // namespace Reelmoor
