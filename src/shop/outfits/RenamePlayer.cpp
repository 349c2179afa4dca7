/*
 * Carries a typed name into the profile, then to the player and the leaderboard.
 */
#include "shop/outfits/RenamePlayer.h"

#include "core/ui/OnScreenKeyboard.h"
#include "data/PlayerProfile.h"
#include "gameplay/GameController.h"
#include "gameplay/player/Player.h"
#include "progression/leaderboard/LeaderBoardManager.h"

#include <boost/algorithm/string/trim.hpp>

namespace Reelmoor {

Routine RenamePlayer()
{
    const auto entry = OpenOnScreenKeyboard("What is your name?", Profile().PlayerName);
    while (entry->IsActive())
        co_await NextFrame();
    // Any other ending, such as cancelling, keeps the old name.
    if (entry->Status() != TextEntry::State::Done)
        co_return;
    // Goes first, because the two updates below are passed no name.
    Profile().ChangePlayerName(boost::trim_copy(entry->Text()));
    ThePlayer().UpdatePlayerName();
    Leaderboard().UpdatePlayerName();
}

} // namespace Reelmoor
