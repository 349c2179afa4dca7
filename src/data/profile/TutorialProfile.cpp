/*
 * Copies the tutorial's flags between the members and Prefs, with one table driving both
 * directions.
 */
#include "data/profile/TutorialProfile.h"

#include "engine/storage/Prefs.h"

namespace Reelmoor {

namespace {

// A new flag needs a line here to be loaded and saved. Renaming a key loses its stored value.
constexpr std::pair<std::string_view, bool TutorialProfile::*> flags[]{
    {"TUTORIAL_CLICK_THROWBAIT", &TutorialProfile::isClickThrowBait},
    {"TUTORIAL_PULL_FISH_UP", &TutorialProfile::isPullFishUp},
    {"TUTORIAL_COMPLETE_2", &TutorialProfile::isTutorialComplete},
};

} // namespace

void TutorialProfile::Load()
{
    for (const auto& [key, flag] : flags)
        this->*flag = Prefs::GetBool(key);
}

void TutorialProfile::Save() const
{
    for (const auto& [key, flag] : flags)
        Prefs::SetBool(key, this->*flag);
}

} // namespace Reelmoor
