/*
 * Follows pets through equipping, spawning, formation, floating and pooling in the running game.
 * The fixture puts pets into the profile before the start, and the tests then read the live
 * controllers from the player by index. Positions are mostly judged in the player's own space, so
 * they hold whichever way the player faces. Several checks sample over a stretch of time, because
 * pets wander and pulse.
 */
#include "art/terrain/SeaLevel.h"
#include "core/events/EventManager.h"
#include "data/events/GameplayEvents.h"
#include "engine/audio/AudioSource.h"
#include "gameplay/pets/PetAction.h"
#include "gameplay/pets/PetBubble.h"
#include "gameplay/pets/PetController.h"
#include "gameplay/sound/SoundManager.h"
#include "support/GameTest.h"

namespace Reelmoor {
namespace {

using enum PetType;
using testing::ElementsAre;

class PetTest : public GameTest {
protected:
    void StartWith(const std::vector<PetType>& pets)
    {
        // Pets are unlocked as well as made active, since one that is not owned does not come back
        // after a relaunch.
        for (const PetType pet : pets)
            Profile().SetUnlockPet(pet);
        Profile().SetActivePetTypes(pets);
        Play("start\ndismiss");
    }

    static PetController& Pet(std::size_t index) { return *ThePlayer().GetActivePets().at(index); }

    static Vec3 SeenFromThePlayer(const PetController& pet)
    {
        // In this space a negative x is to the player's left and a positive one to the right.
        return ThePlayer().Object().InverseTransformPoint(pet.Object().Position());
    }

    static void ExpectAllNearby(bool afloat)
    {
        for (const PetController* pet : ThePlayer().GetActivePets()) {
            EXPECT_LT(glm::length(SeenFromThePlayer(*pet)), 6) << EnumName(pet->petType);
            // Holds on land as well as at sea, so a pet strolling off the pier's edge must not
            // sink below the surface.
            EXPECT_GE(pet->Object().Position().y, SeaLevel) << EnumName(pet->petType);
            EXPECT_EQ(pet->bubble->IsAfloat(), afloat) << EnumName(pet->petType);
        }
    }
};

TEST_F(PetTest, AFourthPetPushesOutTheOldestAndOnlyOwnedOnesComeBack)
{
    StartWith({Bunny, Fox, FireAnt});
    int changes = 0;
    EventManager::Instance().AddListener<ActivePetsChangedEvent>(this, [&](const auto&) { ++changes; });

    // The first call pushes out Bunny, the oldest of three. The second asks for a pet that already
    // follows and must change nothing.
    Controller().SpawnAndEquipPetFromGacha(WhiteDragon);
    Controller().SpawnAndEquipPetFromGacha(WhiteDragon);
    EXPECT_THAT(Profile().GetActivePetTypes(), ElementsAre(Fox, FireAnt, WhiteDragon));
    ThePlayer().RemovePet(&Pet(1));
    EXPECT_THAT(Profile().GetActivePetTypes(), ElementsAre(Fox, WhiteDragon));
    // One change for the dragon's arrival and one for the removal of FireAnt, which stood at index
    // 1.
    EXPECT_EQ(changes, 2);
    // Pets that were pushed out or removed must not linger as active objects.
    EXPECT_EQ(Scene::Current().FindAll<PetController>(SceneObject::Search::ActiveOnly).size(), 2u);

    Relaunch();
    // WhiteDragon was equipped but never unlocked here, so only Fox returns.
    EXPECT_THAT(Controller().FollowingPets(), ElementsAre(Fox));
}

TEST_F(PetTest, PetsTakeTheIslandsSpawnPointsAndTheRestAppearAtThePlayer)
{
    StartWith({Bunny, Fox, FireAnt});
    auto& points = Controller().petSpawnPointsDict.at(int(MapType::HomePort));
    ASSERT_GE(points.size(), 3u);
    // Leaves fewer points than pets. The assertion above makes sure that this shrinks the list;
    // growing it would add null pointers.
    points.resize(2);
    ThePlayer().ReloadPetsWithSpawnPoints(int(MapType::HomePort));
    // Which of the two pets takes which point is left open.
    EXPECT_THAT((std::array{Pet(0).Object().Position(), Pet(1).Object().Position()}),
                testing::UnorderedElementsAre(points[0]->Position(), points[1]->Position()));
    EXPECT_EQ(Pet(2).Object().Position(), ThePlayer().Object().Position());
}

TEST_F(PetTest, TheyKeepFormationAtARunAndStrollWhenThePlayerStands)
{
    StartWith({Bunny, Fox, FairyButterfly});
    Play("wait 4\nstick 0 1\nwait 1.5");
    ExpectAllNearby(false);
    // The first pet keeps to the left and the second to the right, each by more than 0.4.
    EXPECT_LT(SeenFromThePlayer(Pet(0)).x, -0.4f);
    EXPECT_GT(SeenFromThePlayer(Pet(1)).x, 0.4f);
    EXPECT_EQ(Pet(2).action->state, PetState::Follow);

    // At the pier's end some of the patrol points are over the water.
    Play("stick 0 0\nteleport HomePortPier\nwait 12");
    // After the long wait a pet has to be seen both resting and moving, which rules out one that
    // is stuck in either state.
    EXPECT_TRUE(driver->RunUntil([] { return !Pet(0).action->isMoving; }, 3));
    EXPECT_TRUE(driver->RunUntil([] { return Pet(0).action->isMoving; }, 8));
    ExpectAllNearby(false);
}

TEST_F(PetTest, TheyFloatOverTheSeaAndWalkAgainAtHome)
{
    StartWith({Bunny, Fox, FairyButterfly});
    Play("teleport SnowPeakPier\nwait 0.5\nstick 0 1\nwait 3\nstick 0 0\nwait 0.5");
    // The floating check means nothing unless the player is really in the water.
    ASSERT_TRUE(ThePlayer().isSwimingIdle);
    ExpectAllNearby(true);
    Play("dismiss\ntap GoToHouse\nwait 2");
    ExpectAllNearby(false);
}

TEST_F(PetTest, APooledPetKeepsItsSizeAndCallsOnceInAWhile)
{
    StartWith({Fox});
    // Sends the pet through repeated reloads and set-ups. A size taken from the current scale
    // instead of a fixed one would drift a little each round and leave the 0.9 to 1 range measured
    // below.
    for (int i = 0; i < 6; ++i) {
        Play("wait 0.4");
        ThePlayer().ReloadPetsWithSpawnPoints(Controller().Map);
        Pet(0).SetInfo();
    }
    int calls = 0;
    // Counts calls at the source, so they register even though the sound is switched off on the
    // next line.
    Pet(0).audioSource->onOneShot.Add(this, [&](const AudioClip&) { ++calls; });
    SoundManager::Instance()->ChangeMusicSound();
    // Start at opposite ends so that the samples over 13 * 60 = 780 frames narrow them to the real
    // extremes.
    float least = 1, most = 0;
    for (int frame = 0; frame < 13 * 60; ++frame) {
        driver->RunFrames(1);
        least = std::min(least, Pet(0).Object().LocalScale().x);
        most = std::max(most, Pet(0).Object().LocalScale().x);
    }
    EXPECT_NEAR(least, 0.9f, 0.01f);
    EXPECT_NEAR(most, 1, 0.01f);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(Pet(0).audioSource->IsMuted());
}

} // namespace
} // namespace Reelmoor
