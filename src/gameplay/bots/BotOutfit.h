#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Reelmoor {

class FishingRod;
class Person;

// A plainer way to dress a bot than RandomOutfitForBot: a random shirt and face over what it wears, once.
class BotOutfit : public Component {
public:
    void SetInfo() { SetRandomOutfit(); }
    void SetRandomOutfit();
    // Accessory IDs; 0 keeps the outfit's own.
    void ChangeBody(int shirt, int face);

    Ref<FishingRod> _selectedRod;
    Ref<SceneObject> rodHolder;
    std::vector<Ref<Person>> skinMesh;
    Ref<Person> faceMesh;
    bool isOutfitSet = false;

private:
    void OnDestroy() override;
};

} // namespace Reelmoor
