#pragma once

#include "engine/scene/Component.h"

#include <vector>

// The little behaviour that scenery has.
namespace Reelmoor {

// Shows an island's distant form whenever nothing shows the island itself.
class Backdrop : public Component {
public:
    Ref<SceneObject> distantForm;
    std::vector<Ref<SceneObject>> nearForms;

private:
    void LateUpdate() override;
};

// Turns its object about its own z.
class Rotor : public Component {
public:
    explicit Rotor(float degreesPerSecond) : speed(degreesPerSecond) {}

private:
    void Update() override;

    float speed;
};

// Keeps its object at the camera, so that a patch of snowfall passes for a whole sky of it.
class Weather : public Component {
private:
    void LateUpdate() override;
};

} // namespace Reelmoor
