#pragma once

#include "data/tables/ItemTables.h"
#include "engine/scene/SceneObject.h"

namespace Reelmoor {

class Image;
struct CatchFishEvent;

// The cell of one species, which is locked until the player first lands it.
class SpeciesCell : public Component {
public:
    virtual void SetInfo();
    virtual void UpdateLockStatus();

    FishType fishtype{};
    RawFishInfo data;
    bool isUnlocked = false;

    Ref<Image> itemImage;
    Ref<SceneObject> Lock;

protected:
    void OnEnable() override;

private:
    void OnDisable() override;
    void CatchFishEventCallback(const CatchFishEvent& event);
};

} // namespace Reelmoor
