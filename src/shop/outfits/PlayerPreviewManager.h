#pragma once

#include "data/types/ItemTypes.h"
#include "engine/scene/Component.h"

namespace Reelmoor {

// Dresses one character, the player or a bot, in an outfit. Each of its two models carries a Person.
class PlayerPreviewManager final : public Component {
public:
    // True for the boy's outfits.
    static bool GetCharacterGender(CharacterType type) { return type < CharacterType::GirlDefault; }

    // Switches to the model that the outfit was made for. Accessories stay on.
    void LoadSkin(CharacterType characterType);
    void SetActiveModelByGender(bool isMale);
    // Seats the player's rod in the hand of the model now shown.
    void SetInfo();
    // Gives the rods under `posRod` back to their pool.
    void Close();

    Ref<SceneObject> boyModel, girlModel;
    Ref<SceneObject> posRod;
    bool isPlayer = false; // the HUD's portrait and the held rod follow it

private:
    void Awake() override;
};

// Marks an ally's model, whose look never changes.
class AllyOutFit final : public Component {
public:
    void SetInfo() {}
};

} // namespace Reelmoor
