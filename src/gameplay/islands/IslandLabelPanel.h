#pragma once

#include "core/ui/BaseUI.h"

#include <vector>

namespace Reelmoor {

class Camera;
class Label;

struct IslandInfo {
    Ref<Label> distanceTxt;
    Ref<RectTransform> islandRect;
};

// The names of far islands, with how far they are.
class IslandLabelPanel : public BaseUI {
public:
    void SetInfo(int id, const SceneObject* target, const SceneObject& island, const Camera& camera);
    static void SetTargetBase(const SceneObject* target, const SceneObject& island, const Camera& camera, Label& text,
                              RectTransform& rect);
    void SetDisiableIslande(int id);

    std::vector<IslandInfo> islandInfoList;
};

// A label for each island, in the order of MapType.
void BuildIslandLabelLayout(IslandLabelPanel& panel);

} // namespace Reelmoor
