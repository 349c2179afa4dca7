#pragma once

#include "art/characters/Look.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace Reelmoor {

class Person;
class RectTransform;

// Makes the Image on its object a live picture of a person, who stands on a stage of their own under the world.
// The stage costs nothing while the picture is hidden.
class PersonPreview final : public Component {
public:
    // No two previews may share a `stageNumber`. `pixels` is the picture's resolution.
    PersonPreview(const Look& look, int stageNumber, Vec2 pixels) : look(look), stageNumber(stageNumber), pixels(pixels)
    {
    }

    // Fills a rectangle of about 5 by 6 with the picture and an islet for the person to stand on.
    static PersonPreview& OnIslet(RectTransform& rect, const Look& look, int stageNumber);

    void Wave();

    Ref<Person> person;
    Ref<SceneObject> turntable; // unturned, the person faces the viewer
    // With a pause the person waves over and over, from `firstWave` seconds after the picture appears.
    std::optional<float> wavePause;
    float firstWave = 0;

private:
    void OnAttached() override;
    void OnEnable() override;
    void OnDisable() override;
    Routine KeepWaving();

    Look look;
    int stageNumber;
    Vec2 pixels;
    Ref<SceneObject> stage;
};

} // namespace Reelmoor
