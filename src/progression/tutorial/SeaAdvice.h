#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace Reelmoor {

class CanvasGroup;
class Label;

// Advice about something that only works at the water's edge. Until the player faces the sea, it sends them there.
class SeaAdvice : public Component {
public:
    Ref<Label> label;
    std::string atTheWater;
    // Said instead while the player floats, when what it advises cannot be done from the water. What points at the
    // button meanwhile is put out of sight, or it would say the opposite.
    std::string inTheWater;
    std::vector<Ref<CanvasGroup>> pointers;

private:
    void Update() override;
    void OnDisable() override;
    void ShowPointers(bool shown);
};

// Shows how to launch a boat while the guide line leads from the home island over the sea.
class VoyageAdvice : public Component {
public:
    Ref<SceneObject> pickBoat, throwBoat; // by the hotbar's slot and by the button

private:
    void Update() override;
};

void BuildVoyageAdviceLayout(VoyageAdvice& advice, SceneObject& boatSlot, SceneObject& boatButton);

} // namespace Reelmoor
