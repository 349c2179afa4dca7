#pragma once

#include "core/ui/BaseUI.h"

#include <vector>

namespace Reelmoor {

class Camera;
class Label;

struct IslandInfo {
    Ref<Label> distanceTxt;
    Ref<RectTransform> islandRect;
    long shownDistance = -1; // metres, as the text last put it; it is written again only when that changes
};

// The names of far islands, with how far they are.
class IslandLabelPanel : public BaseUI {
public:
    void SetInfo(int id, const SceneObject* target, const SceneObject& island, const Camera& camera);
    static void SetTargetBase(const SceneObject* target, const SceneObject& island, const Camera& camera,
                              IslandInfo& info);
    void SetDisiableIslande(int id);

    std::vector<IslandInfo> islandInfoList;
};

// A label for each island, in the order of MapType.
void BuildIslandLabelLayout(IslandLabelPanel& panel);

} // namespace Reelmoor
