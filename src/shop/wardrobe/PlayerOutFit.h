#pragma once

#include "data/types/ItemTypes.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <map>

namespace Reelmoor {

class Animator;
class Person;
struct OutFitChangeEvent;
struct OutFitPreviewEvent;

enum class CharactorType : std::uint8_t { None, Player, Enemy, Ally };

// One accessory slot of one model. An ID that has no look shows the outfit's own.
struct UnitView {
    // A previewed premium set is shown whole, whatever is worn in its pieces' slots, and a previewed hairstyle
    // bare-headed.
    void SetSkin(AccessoryType accessoryType, int index, bool isPreview) const;
    // Allies wear no premium sets.
    void SetAllySkin(AccessoryType type, int index) const;

    Ref<Person> body;
};

// Puts the player's accessories on the Person beside it, whenever it is shown and whenever they change.
// Only a model with the role Player does so.
class PlayerOutFit final : public Component {
public:
    explicit PlayerOutFit(CharactorType role, bool isPreview = false) : IsPreview(isPreview), charactorType(role) {}

    // Back to exactly what is worn.
    void ResetOutFit();

    bool IsPreview; // also tries on what the wardrobe has selected
    CharactorType charactorType;
    std::map<AccessoryType, UnitView> _unitViews; // a type without one is not shown on this model

    // Raised, in this order, whenever a body is chosen. All bodies share one skeleton.
    Signal<Animator&> onChangeAnimator;
    Signal<> onSkeleton;
    Ref<Animator> animatorCur;

private:
    void OnAttached() override { AutoAssignReferences(); }
    void OnEnable() override;
    void OnDisable() override;

    void AutoAssignReferences();
    void OnOutFitChange(const OutFitChangeEvent& event);
    void OnOutFitPreView(const OutFitPreviewEvent& event);
    void ShowWorn();
    void SetAnimator(AccessoryType type, int id);
    void ResetToDefaultAnimator() { SetAnimator(AccessoryType::Premium, 0); }
};

} // namespace Reelmoor
