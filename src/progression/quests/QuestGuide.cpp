/*
 * Shows the player the way to a quest's destination with the shared guide line and, for places, a
 * marker on the ground. Enabling the component indexes the listed positions by quest,
 * DestinationOf looks them up, and the two Lead methods aim the line.
 */
#include "progression/quests/QuestGuide.h"

#include "core/events/EventManager.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/GameController.h"
#include "gameplay/Pool.h"
#include "gameplay/islands/ScrollingArrow.h"

namespace Reelmoor {
namespace {

void PointLineAt(SceneObject& target)
{
    Controller().scrollingArrow->SetTarget(target);
    Controller().arrow->SetActive(true);
}

} // namespace

void QuestGuide::OnEnable()
{
    moveToPos.clear();
    // Entries without an object are left out, and of two with the same QuestId the later one wins.
    for (const QuestPosition& position : questPositions)
        if (position.TargetObject)
            moveToPos[position.QuestId] = position.TargetObject;
}

void QuestGuide::OnDisable()
{
    // Takes off the listeners that a derived manager adds in its OnEnable, so that enabling it
    // again does not register them twice.
    EventManager::Instance().RemoveListeners(this);
}

SceneObject* QuestGuide::DestinationOf(int questId) const
{
    const auto entry = moveToPos.find(questId);
    return entry == moveToPos.end() ? nullptr : entry->second.Get();
}

void QuestGuide::LeadToPerson(SceneObject* person)
{
    RemoveMarker();
    if (person)
        PointLineAt(*person);
}

void QuestGuide::LeadToPlace(SceneObject* place)
{
    constexpr float markerScale = 3;
    constexpr Vec3 lyingFlat{-90, 0, 0};
    // A marker that is already there plays on undisturbed.
    if (markedPlace.Get() != place)
        RemoveMarker();
    if (!place)
        return;
    // A marker still held at this point already stands at this place, so only the line needs
    // aiming.
    if (!marker) {
        marker = ThePool().InstantiateEffectDestination(place->Position(), FromEuler(lyingFlat));
        marker->Object().SetLocalScale(Vec3(markerScale));
        marker->Play();
        markedPlace = place;
    }
    PointLineAt(*place);
}

void QuestGuide::RemoveMarker()
{
    ThePool().DestroyEffectDestination(std::exchange(marker, nullptr));
    markedPlace = nullptr;
}

} // namespace Reelmoor
