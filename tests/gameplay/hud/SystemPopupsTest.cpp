/*
 * Exercises the settings popup and the rating popup in the running game. The sound tests flip the
 * switches by tapping and then inspect audio sources while the player walks, swims, fishes and
 * sails, taking a source as silent when it is muted or not playing. The rating test counts catches
 * on the panel directly and follows it through a low and a full rating.
 */
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Time.h"
#include "gameplay/hud/RateUsPanel.h"
#include "gameplay/sound/SoundManager.h"
#include "support/GameTest.h"

namespace Reelmoor {
namespace {

using SystemPopups = GameTest;

TEST_F(SystemPopups, SettingsStopTimeAndEachControlReachesItsOwnSources)
{
    Play("start\ntap OnSettingClick\ndrag musicBg -400 120\ntap soundBg\ntap ChangeSound\nexpect text OFF");
    const SoundManager& sounds = *SoundManager::Instance();
    // The settings stop the scaled clock, yet they do not count as another open panel below.
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(UI().IsAnyOtherUIPanelActive());
    EXPECT_EQ(sounds.sound_source->Volume(), 0);
    EXPECT_NEAR(sounds.music_source->Volume(), 0.5, 0.01);
    // The footsteps end at the same half volume as the music, not at the 0 of the sound source.
    EXPECT_NEAR(sounds.footStep_source->Volume(), 0.5, 0.01);
    // A tap on ChangeSound clears IsMusicOn and leaves IsSoundOn set, so the button and the query
    // do not match by name.
    EXPECT_TRUE(sounds.IsSoundOn());
    EXPECT_FALSE(sounds.IsMusicOn());
    Play("dismiss");
    EXPECT_TRUE(PlayerIsFree());
}

TEST_F(SystemPopups, StrokesGoOnWithEitherSwitchAndWithBothOffNothingSounds)
{
    Play("start\ndismiss\ntap OnSettingClick\ntap ChangeSound\ndismiss");
    Play("teleport HomePortPier\nwait 0.5\nstick 0 1\nwait 2");
    const SoundManager& sounds = *SoundManager::Instance();
    // Without this the swimming source would prove nothing, as the player might still be on the
    // pier.
    ASSERT_TRUE(ThePlayer().isSwiming);
    EXPECT_FALSE(sounds.footSwiming_source->IsMuted());

    Play("tap OnSettingClick\ntap ChangeMusic\ndismiss\nwait 0.5");
    ASSERT_TRUE(ThePlayer().isSwiming);
    // The manager's own sources are listed by hand and the scene search adds the rest. A source
    // found twice is merely checked twice.
    std::vector<const AudioSource*> sources = {sounds.sound_source, sounds.music_source, sounds.parallelSoundSource,
                                               sounds.footStep_source, sounds.footSwiming_source};
    for (const AudioSource* source : Scene::Current().FindAll<AudioSource>())
        sources.push_back(source);
    for (const AudioSource* source : sources)
        EXPECT_TRUE(source->IsMuted() || !source->IsPlaying()) << source->Object().Name();
}

TEST_F(SystemPopups, WithBothSwitchesOffNothingSoundsOnFootAfloatAtACatchOrUnderSail)
{
    Play("pref TUTORIAL_COMPLETE_2 1\nstart\ndismiss\ntap OnSettingClick\ntap ChangeSound\ntap ChangeMusic\ndismiss");
    std::string heard;
    const auto listen = [&](double seconds) {
        // The predicate returns false every time, so the run lasts the full time and the predicate
        // serves only to sample the sources. Only the first offender's name is kept.
        driver->RunUntil(
            [&] {
                for (const AudioSource* source : Scene::Current().FindAll<AudioSource>())
                    if (source->IsPlaying() && !source->IsMuted() && heard.empty())
                        heard = source->Object().Name();
                return false;
            },
            seconds);
    };
    const auto expectSilence = [&](const char* where) {
        EXPECT_EQ(heard, "") << where;
        // Emptied so that a sound at one stage is not reported again at the next.
        heard.clear();
    };
    driver->SetStick({0, 1});
    listen(2);
    expectSilence("walking");
    Play("teleport HomePortPier\nwait 0.5\nstick 0 1");
    listen(2.5);
    ASSERT_TRUE(ThePlayer().isSwimingIdle);
    expectSilence("swimming");
    Play("stick 0 0\nteleport HomePortPier\nfish 1");
    listen(6);
    expectSilence("after a catch, with its toast, fly-ins and popups");
    Play("dismiss\npier\nboard\nstick 0 1");
    listen(3);
    ASSERT_TRUE(ThePlayer().IsOnBoat());
    expectSilence("sailing");
}

TEST_F(SystemPopups, ALowRatingIsAskedAgainAfterFiftyCatchesAndFiveStarsNever)
{
    Play("start");
    RateUsPanel& panel = *UI().rateUsPanel;
    const auto catchFish = [&](int count) {
        while (count-- > 0)
            panel.CountCatch();
        return panel.IsVisible();
    };
    // Catches do not bring up the panel before its delay has been set going.
    EXPECT_FALSE(catchFish(60));

    panel.SetDelayRatePanel();
    // Just short of the panel's appearance; the next command already expects to see it.
    Play("wait 7.9");
    EXPECT_FALSE(panel.IsVisible());
    Play("expect visible RateUsPanel");
    EXPECT_TRUE(UI().IsAnyOtherUIPanelActive());
    // Closes with two stars chosen and looks 0.3 s later, while the panel is on its way out, to
    // see that the count stays at 2.
    Play("tap Star2\ntap RateUsPanel/Close\nwait 0.3");
    const auto lit = [&] {
        return std::ranges::count_if(panel.star, [](const SceneObject* s) { return s->IsActive(); });
    };
    EXPECT_EQ(lit(), 2) << "Later lights nothing more";
    Play("expect hidden RateUsPanel");
    panel.SetInfo();
    // Star5 is tapped after FireStar, too late to count: the rating stays at four, so the panel
    // comes back on the 50th catch from here.
    Play("tap Star4\ntap FireStar\ntap Star5\nexpect hidden RateUsPanel\nexpect pref GiftRodRated 1");
    EXPECT_FALSE(catchFish(49));
    EXPECT_TRUE(catchFish(1));

    Play("tap Star5\ntap FireStar\nexpect pref IsRate5Star 1\nexpect visible ReviewCard\ndismiss");
    // After five stars neither this call nor 60 more catches may open the panel.
    panel.SetInfoAfterGift();
    EXPECT_FALSE(catchFish(60));
    EXPECT_TRUE(PlayerIsFree());
}

} // namespace
} // namespace Reelmoor
