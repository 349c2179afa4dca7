#pragma once

#include "core/ui/BaseUI.h"
#include "data/types/ItemTypes.h"

namespace Reelmoor {

class PlayerPreviewManager;

// The boy-or-girl choice of the very first start. The HUD waits behind it.
class SelectAvatarPanel final : public BaseUI {
public:
    static constexpr std::string_view AVATAR_SELECTED_KEY = "AvtSelected", GENDER_KEY = "Gender";

    // True for the boy, who is also who plays before any choice.
    static bool GetSavedGender();
    static void SaveAvatar(bool isMale);

    // Asks, unless the choice has been made.
    void SetInfo();
    void SelectBoy() { Select(CharacterType::Default); }
    void SelectGirl() { Select(CharacterType::GirlDefault); }

    Ref<PlayerPreviewManager> playerPreviewManager;

private:
    void Awake() override;
    void OnOutAnimationStart() override;
    void Select(CharacterType outfit);
};

// One of the two gender buttons: it makes the panel's choice, outfit and all.
class SelectAvatarItem final : public Component {
public:
    void Select();

    bool isMale = true;
};

void BuildSelectAvatarLayout(SelectAvatarPanel& panel);

} // namespace Reelmoor
