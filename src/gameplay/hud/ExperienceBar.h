#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Reelmoor {

class Image;
class Label;
struct ExpEvent;
struct RawLevelMonney;

// The HUD's level and experience. When the bar has filled it raises the profile's level, which nothing else does.
class ExperienceBar : public Component {
public:
    static constexpr int LastLevel = 17;

    // Null when the table has no such level.
    static const RawLevelMonney* GetLevelData(int currentLevel);

    // Makes this a second view, the wardrobe's, which leaves raising the level to `leader`.
    void Follow(ExperienceBar& leader);

    Ref<Label> levelText, expText;
    Ref<Image> fillExp;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void ShowProfile();
    void OnChangeExperience(const ExpEvent& event);
    void FinishFilling();
    void LevelUp();
    void Draw(float value);

    int level = 1, maxExperience = 0;
    float experience = 0; // as drawn
    Tween filling;
    bool isFollower = false;
    Signal<> onLevelUp;
};

} // namespace Reelmoor
