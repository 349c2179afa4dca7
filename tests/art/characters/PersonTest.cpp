/*
 * Checks how a Look turns into clothes, meshes and a moving Person. The Wardrobe tests read the
 * resolved garments directly, while the PersonMesh tests build one accessory slot at a time and
 * measure its vertices. The fixture tests run engine frames, because animation and the release of
 * meshes made ahead need time to pass.
 */
#include "art/characters/Person.h"

#include "art/characters/PersonMesh.h"
#include "art/characters/PersonMeshes.h"
#include "art/characters/Wardrobe.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Json.h"
#include "support/EngineTest.h"

#include <thread>

namespace Reelmoor {
namespace {

using enum AccessoryType;

// Only the one slot is built, so the result is the top of that garment and not of the whole
// person.
float HeightOf(const Look& look, AccessoryType slot)
{
    return BuildPersonMesh(look, std::array{slot}).ComputeBounds().max.y;
}

// A slot without pieces gives an empty name, since front() must not be called on an empty
// container.
std::string FirstPiece(const Look& look, AccessoryType slot)
{
    const auto pieces = Wardrobe::Current().Resolve(look).garments[slot].pieces;
    return pieces.empty() ? "" : pieces.front().model;
}

TEST(Wardrobe, AnAccessoryGoesOverASetAndASetOverTheOutfit)
{
    const Look adventurer = Look::Of(CharacterType::Adventurer);
    // Hat 1 beats the hat of Premium 1, which beats the outfit's fedora. The numbers 99 and -1
    // fall through to the outfit, and choosing Hair 1 takes the outfit's hat off.
    const std::pair<Look, std::string> cases[] = {
        {adventurer, "people/hats:fedora"},
        {adventurer.With(Premium, 1), "people/hats:tricorn"},
        {adventurer.With(Premium, 1).With(Hat, 1), "people/hats:cap"},
        {adventurer.With(Hat, 99).With(Premium, -1), "people/hats:fedora"},
        {adventurer.With(Hair, 1), ""},
    };
    for (const auto& [look, hat] : cases)
        EXPECT_EQ(FirstPiece(look, Hat), hat);
    EXPECT_THROW(Wardrobe::Current().Resolve(Look::Named("Nobody")), ContentError);
}

TEST(Wardrobe, OutfitsDressTheBodyThatTheirNumberSays)
{
    // This relies on the enum's order: outfits before GirlDefault have the boy's body, the rest do
    // not.
    for (const CharacterType outfit : EnumValues<CharacterType>)
        EXPECT_EQ(Wardrobe::Current().Resolve(Look::Of(outfit)).body == BodyType::Boy,
                  outfit < CharacterType::GirlDefault)
            << EnumName(outfit);
}

TEST(PersonMesh, NoHairstylePokesThroughAHat)
{
    for (const int hair : Wardrobe::Current().AccessoryIds(Hair)) {
        // Both heights come from the same look, so the hair is measured as it is built under that
        // hat.
        const Look capped = Look().With(Hair, hair).With(Hat, 1);
        EXPECT_LT(HeightOf(capped, Hair), HeightOf(capped, Hat) - 0.1f) << hair;
    }
}

TEST(PersonMesh, ASkinToneReachesTheBareLimbs)
{
    for (const AccessoryType slot : {Skin, Shirt, Trousers}) {
        const auto isGreenish = [](const Vertex& vertex) {
            return vertex.color.g > vertex.color.r * 1.5f && vertex.color.g > vertex.color.b;
        };
        // The default look must show no green first, or the green found with tone 6 would prove
        // nothing.
        EXPECT_FALSE(std::ranges::any_of(BuildPersonMesh(Look(), std::array{slot}).vertices, isGreenish));
        EXPECT_TRUE(std::ranges::any_of(BuildPersonMesh(Look().With(Skin, 6), std::array{slot}).vertices, isGreenish));
    }
}

using PersonTest = EngineTest;

TEST_F(PersonTest, APersonMovesAndChangesClothesWithoutAMesh)
{
    auto& person = Person::AddTo(SceneObject::Create("Bot"), Look::Of(BodyType::Girl), PersonRole::Bot);
    const Vec3 atRest = person.rodHand->Position();
    person.Wear(Hat, 2);
    person.animator->SetBool("IsFishingStart", true);
    RunSeconds(1);
    EXPECT_LT(person.rodHand->Position().x, atRest.x - 0.1f) << "both hands meet on the rod";
    EXPECT_EQ(person.mesh, nullptr);
}

TEST_F(PersonTest, MeshesMadeAheadOnAnotherThreadAreKeptOnlyUntilTheFirstViewHasTakenThem)
{
    PersonMeshes& meshes = PersonMeshes::Current();
    const Look ahead = Look::Of(QuestNpc::NPC_1), worn = Look::Of(QuestNpc::NPC_2);
    std::thread([&] { meshes.MakeAhead(ahead, true); }).join();

    // The temporary shared pointers die with this declaration, so a weak pointer stays alive only
    // if something else still holds the mesh.
    const std::weak_ptr<const Mesh> kept = meshes.Get(ahead, true), unkept = meshes.Get(worn, true);
    EXPECT_FALSE(kept.expired());
    EXPECT_TRUE(unkept.expired()) << "held only while worn";
    EXPECT_EQ(meshes.Get(ahead, true), kept.lock());
    const std::weak_ptr<const Mesh> otherForm = meshes.Get(ahead, false);
    EXPECT_TRUE(otherForm.expired()) << "the other form was not made ahead";

    // Running past the holding time releases the early mesh, and from then on MakeAhead keeps
    // nothing.
    RunSeconds(3.5);
    EXPECT_TRUE(kept.expired());
    meshes.MakeAhead(worn, true);
    const std::weak_ptr<const Mesh> late = meshes.Get(worn, true);
    EXPECT_TRUE(late.expired()) << "too late to make one ahead";
}

} // namespace
} // namespace Reelmoor
