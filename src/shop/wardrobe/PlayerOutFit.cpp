/*
 * Dresses a model from the player's records and, on a preview model, in what is being tried on.
 * Resets, changes and previews all go through ShowWorn, which fills the slots and then chooses the
 * body; a preview is laid over the result. Only a model with the Player role listens for events,
 * and only while it is enabled.
 */
#include "shop/wardrobe/PlayerOutFit.h"

#include "art/characters/Person.h"
#include "core/events/EventManager.h"
#include "data/GameData.h"
#include "data/PlayerProfile.h"
#include "data/events/ProfileEvents.h"
#include "data/events/ShopEvents.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "shop/wardrobe/Catalogue.h"

namespace Reelmoor {

using enum AccessoryType;

void UnitView::SetSkin(AccessoryType accessoryType, int index, bool isPreview) const
{
    body->Wear(accessoryType, index);
    // Under a hat, a hairstyle would show only its edge.
    if (accessoryType == Hair && isPreview)
        body->Wear(Hat, Look::Bare);
    // ID 0 in each slot the set has a piece for lets the set's own look show there. Slots without
    // a piece keep what they had on.
    if (accessoryType == Premium && isPreview)
        for (const AccessoryType slot : EnumValues<AccessoryType>)
            if (!catalogue::PiecesOf(index, slot).empty())
                body->Wear(slot, 0);
}

void UnitView::SetAllySkin(AccessoryType type, int index) const
{
    if (type != Premium)
        body->Wear(type, index);
}

void PlayerOutFit::AutoAssignReferences()
{
    // The index operator creates missing views, so this gives each type a view, and all of them
    // share the one Person on this object.
    for (const AccessoryType type : EnumValues<AccessoryType>)
        _unitViews[type].body = Object().Get<Person>();
}

void PlayerOutFit::OnEnable()
{
    if (charactorType != CharactorType::Player)
        return;
    EventManager::Instance().AddListener(this, &PlayerOutFit::OnOutFitChange);
    if (IsPreview)
        EventManager::Instance().AddListener(this, &PlayerOutFit::OnOutFitPreView);
    // Catches up with changes made while this model was disabled and heard no events.
    ResetOutFit();
}

void PlayerOutFit::OnDisable()
{
    EventManager::Instance().RemoveListeners(this);
}

void PlayerOutFit::ResetOutFit()
{
    if (charactorType != CharactorType::Player)
        return;
    // This loop only writes to the log. A slot reported as skipped is still dressed by ShowWorn,
    // with ID 0.
    for (const AccessoryType type : EnumValues<AccessoryType>) {
        if (type == Premium)
            continue;
        if (const AccessoryUnit* worn = Profile().ShopProfile.GetProfileUsing(type)) {
            const ShopUnitData* row = Tables().ShopData.Find(type, worn->ID);
            Log::Info("Applying {} ID {}, IsUsing={}, IsPremiumItem={}", type, worn->ID, worn->isUsing,
                      row && row->IsPremiumItem);
        } else {
            Log::Warning("No item is equipped for {}. Skipping...", type);
        }
    }
    ShowWorn();
}

// The event does not say whether its item went on or came off, so the records decide.
void PlayerOutFit::OnOutFitChange(const OutFitChangeEvent& event)
{
    if (!_unitViews.contains(event.type))
        return;
    ShowWorn();
    // A hairstyle just bought or put on is still being chosen: it stays bare-headed, as it was tried on.
    if (IsPreview && event.type == Hair)
        _unitViews.at(Hair).SetSkin(Hair, catalogue::WornId(Hair), true);
}

void PlayerOutFit::OnOutFitPreView(const OutFitPreviewEvent& event)
{
    // Starts again from what is worn, so that one item tried on does not stay under the next.
    ShowWorn();
    const auto view = _unitViews.find(event.type);
    if (view == _unitViews.end())
        return;
    Log::Info("Previewing {} ID {}", event.type, event.id);
    view->second.SetSkin(event.type, event.id, true);
    // A set brings its own body. A hat, shirt or trousers is tried on over the default body, even
    // if a set is worn; other types keep the body that ShowWorn chose.
    if (event.type == Premium)
        SetAnimator(Premium, event.id);
    else if (event.type == Hat || event.type == Shirt || event.type == Trousers)
        ResetToDefaultAnimator();
}

void PlayerOutFit::ShowWorn()
{
    // Premium is left out because its record alone does not settle the body: WornBody can give 0
    // while a set is still recorded as worn.
    for (const auto& [type, view] : _unitViews)
        if (type != Premium)
            view.SetSkin(type, catalogue::WornId(type), false);
    SetAnimator(Premium, catalogue::WornBody());
}

void PlayerOutFit::SetAnimator(AccessoryType type, int id)
{
    auto& person = Object().Get<Person>();
    animatorCur = person.animator;
    // Listeners hear of the animator and then of the skeleton before the body is put on, so
    // neither signal can count on the new body being there.
    onChangeAnimator(*animatorCur);
    onSkeleton();
    // The ID counts only for Premium; with another type the default body, 0, is worn.
    person.Wear(Premium, type == Premium ? id : 0);
}

} // namespace Reelmoor
