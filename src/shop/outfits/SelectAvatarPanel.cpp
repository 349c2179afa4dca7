#include "shop/outfits/SelectAvatarPanel.h"

#include "core/events/EventManager.h"
#include "data/PlayerProfile.h"
#include "data/events/ShopEvents.h"
#include "engine/storage/Prefs.h"
#include "gameplay/UIManager.h"
#include "gameplay/hud/GameplayPanel.h"
#include "gameplay/hud/MoneyPanel.h"
#include "gameplay/sound/SoundManager.h"
#include "shop/outfits/PlayerPreviewManager.h"

namespace Reelmoor {

bool SelectAvatarPanel::GetSavedGender()
{
    return Prefs::GetBool(GENDER_KEY, true);
}

void SelectAvatarPanel::SaveAvatar(bool isMale)
{
    Prefs::SetBool(AVATAR_SELECTED_KEY, true);
    Prefs::SetBool(GENDER_KEY, isMale);
    Prefs::Flush();
}

void SelectAvatarPanel::Awake()
{
    if (Prefs::HasKey(AVATAR_SELECTED_KEY))
        Object().SetActive(false);
}

void SelectAvatarPanel::SetInfo()
{
    if (Prefs::HasKey(AVATAR_SELECTED_KEY))
        return;
    Show();
    UI().gameplayPanel->HideBehind(*this);
    UI().moneyPanel->Hide();
}

void SelectAvatarPanel::Select(CharacterType outfit)
{
    PlayClick();
    SaveAvatar(PlayerPreviewManager::GetCharacterGender(outfit));
    Profile().characterType = outfit;
    // With the choice, since nobody is asked twice: a crash must not turn the girl into the boy.
    Profile().Save();
    playerPreviewManager->LoadSkin(outfit);
    Raise(EquipOutfitEvent{.characterType = outfit});
    Hide();
}

void SelectAvatarPanel::OnOutAnimationStart()
{
    UI().moneyPanel->Show();
}

// Recording the gender alone would leave a girl who chose so in the boy's model.
void SelectAvatarItem::Select()
{
    SelectAvatarPanel& panel = *UI().selectAvatarPanel;
    isMale ? panel.SelectBoy() : panel.SelectGirl();
}

} // namespace Reelmoor
