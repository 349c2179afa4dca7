#pragma once

#include "engine/scene/Component.h"

#include <map>
#include <vector>

namespace Reelmoor {

class ParticleSystem;

struct QuestPosition {
    int QuestId = 0;
    Ref<SceneObject> TargetObject;
};

// Whether a chain or side quest of this kind sends the player somewhere.
template <class Kind>
bool IsErrand(Kind kind)
{
    return kind == Kind::MoveToPos || kind == Kind::TalkToNpc;
}

// The base of both quest managers: it knows their destinations and shows the way. They share the guide line, but
// each has a ground marker of its own.
class QuestGuide : public Component {
public:
    std::vector<QuestPosition> questPositions;
    std::map<int, Ref<SceneObject>> moveToPos; // by QuestId; rebuilt whenever the manager is enabled

protected:
    void OnEnable() override;
    void OnDisable() override;

    SceneObject* DestinationOf(int questId) const;
    // A target on an island that is switched off will do. Without one, the line stays as it is.
    void LeadToPerson(SceneObject* person);
    void LeadToPlace(SceneObject* place);
    void RemoveMarker();

private:
    Ref<ParticleSystem> marker;
    Ref<SceneObject> markedPlace;
};

} // namespace Reelmoor
