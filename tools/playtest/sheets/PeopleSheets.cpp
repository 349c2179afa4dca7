/*
 * Draws people for contact sheets: outfits, accessories, costumes of other characters, and strips
 * of animation frames. Posed figures follow one path: BuildPersonMesh makes the body, an
 * AnimationPlayback supplies the pose, Posed applies it, and Photograph takes the picture from a
 * fixed distance. For the strips, AddStrip sets a graph's parameters first and then advances one
 * playback through the whole time range, adding a rod whenever the state machine has one out.
 */
#include "playtest/sheets/PeopleSheets.h"

#include "art/characters/PersonMesh.h"
#include "art/characters/PersonSprites.h"
#include "art/characters/Wardrobe.h"
#include "art/items/ItemModels.h"
#include "art/mesh/ModelLibrary.h"
#include "engine/animation/AnimationPlayback.h"
#include "engine/render/Snapshot.h"
#include "playtest/sheets/ContactSheet.h"

namespace Reelmoor::playtest {
namespace {

// One row of the animation sheet: the graph to play, the parameters that bring it into the wanted
// movement, and the stretch of time to show. Starting later than 0 skips the transition into the
// movement.
struct Strip {
    std::string_view name, graph;
    std::vector<AnimationParameter> bools, triggers;
    float from, to; // seconds after those are set
};

const Strip Strips[]{
    {"idle", "person/player", {}, {}, 0, 5},
    {"run", "person/player", {"IsMove"}, {}, 0.56f, 1.05f},
    {"jump", "person/player", {"IsJump"}, {}, 0.05f, 0.65f},
    {"climb", "person/player", {"IsLadder"}, {}, 0.7f, 1.3f},
    {"swim", "person/player", {"IsSwimmingIdle", "IsSwimming"}, {}, 1.1f, 2.05f},
    {"tread", "person/player", {"IsSwimmingIdle"}, {}, 1.5f, 2.8f},
    {"run with rod", "person/player", {"IsMove"}, {"BringFishingRod"}, 0.56f, 1.05f},
    {"cast", "person/player", {}, {"Fishing"}, 0.08f, 0.85f},
    {"wait", "person/player", {}, {"Fishing"}, 1.2f, 3.3f},
    {"reel", "person/player", {"IsReeling"}, {"Fishing"}, 1.5f, 2.05f},
    {"pull in", "person/player", {}, {"Fishing", "FishingEnd"}, 0.08f, 1},
    {"carry", "person/player", {"IsFishCalf", "IsMove"}, {}, 0.56f, 1.05f},
    {"throw", "person/player", {"IsThrow"}, {}, 0.1f, 0.8f},
    {"dead", "person/player", {}, {"Dead"}, 0.1f, 1.1f},
    {"wave", "person/npc", {}, {"Wave"}, 0.15f, 1.5f},
    {"talk", "person/npc", {"IsTalking"}, {}, 0.4f, 2.8f},
};

MeshData WithRod(MeshData person, const AnimationPlayback& playback)
{
    const Skeleton::Socket& hand = *playback.Rig().FindSocket("RodHand");
    // The rod is placed by its socket first and then by the joint, so it follows the hand. It is
    // added to an already posed mesh, and `playback` must still be at the moment of that pose.
    person.Append(ModelLibrary::Get(ModelOf(FishingRodType::Rod_Normal)).mesh,
                  playback.JointMatrix(hand.joint) * Compose(hand.position, hand.rotation));
    return person;
}

// At one scale for everybody, so that sizes and movements can be compared.
Bitmap Photograph(const MeshData& mesh, Vec3 towardsViewer, int size, float fieldOfView)
{
    const Vec3 middle{0, 1.2f, 0};
    // Normalizing keeps the viewer 8 units away whatever the length of the direction, so only the
    // field of view sets the scale; a smaller one makes the figure larger.
    return Snapshot(mesh, View::Looking(middle + Normalized(towardsViewer) * 8.f, middle, fieldOfView),
                    {.width = size, .height = size});
}

void AddStrip(ContactSheet& sheet, const Strip& strip, const MeshData& person, int frames)
{
    AnimationPlayback playback(AnimationGraph::Load(strip.graph));
    for (const auto parameter : strip.bools)
        playback.SetBool(parameter, true);
    for (const auto parameter : strip.triggers)
        playback.SetTrigger(parameter);

    const bool isPlayer = strip.graph == "person/player";
    const Vec3 towardsViewer = isPlayer ? Vec3(1, 0.2f, 0.7f) : Vec3(0.2f, 0.1f, 1);
    constexpr float step = 0.005f;
    float time = 0;
    for (int frame = 0; frame < frames; ++frame) {
        // Small fixed steps run until the frame's moment is reached, and `time` carries on from
        // the previous frame. With 8 frames, "run" is shown from 0.56 to 1.05 seconds, 0.07 apart.
        // `frames` must be at least 2, because the range is divided by frames - 1.
        for (; time < Lerp(strip.from, strip.to, float(frame) / float(frames - 1)); time += step)
            playback.Advance(step);
        // The player test comes first, so the "Rod" state is asked for only on the player's graph.
        const bool holdsRod = isPlayer && playback.StateName("Rod") != "Away";
        const MeshData posed = Posed(person, playback);
        sheet.Add(fmt::format("{} {:.2f}", strip.name, time),
                  Photograph(holdsRod ? WithRod(posed, playback) : posed, towardsViewer, 240, 21));
    }
}

} // namespace

void DrawOutfitSheets(const std::filesystem::path& folder)
{
    constexpr int size = 320;
    ContactSheet sheet("outfits", 6);
    // This playback is never advanced, so all outfits are shown in the same starting pose.
    const AnimationPlayback idle(AnimationGraph::Load("person/npc"));
    // Three pictures per outfit in 6 columns put two outfits on a row. The middle one is seen from
    // negative z, which is behind the figure.
    for (const CharacterType outfit : EnumValues<CharacterType>) {
        const Look look = Look::Of(outfit);
        const MeshData mesh = Posed(BuildPersonMesh(look), idle);
        sheet.Add(look.costume, DrawFigure(look, size));
        sheet.Add(fmt::format("{} triangles", mesh.TriangleCount()), Photograph(mesh, {0.5f, 0.45f, -1}, size, 19));
        sheet.Add("portrait", DrawPortrait(look, size));
    }
    sheet.Save(folder);
}

void DrawAccessorySheets(const std::filesystem::path& folder)
{
    ContactSheet sheet("accessories", 8);
    for (const AccessoryType type : EnumValues<AccessoryType>)
        for (const int id : Wardrobe::Current().AccessoryIds(type))
            sheet.Add(fmt::format("{} {}", type, id), DrawAccessory(type, id, 240));
    sheet.Save(folder);
}

void DrawNpcSheets(const std::filesystem::path& folder)
{
    ContactSheet sheet("npcs", 6);
    for (const std::string& name : Wardrobe::Current().CostumeNames())
        if (!ParseEnum<CharacterType>(name))
            sheet.Add(name, DrawFigure(Look::Named(name), 320));
    sheet.Save(folder);
}

void DrawAnimationSheets(const std::filesystem::path& folder)
{
    constexpr int frames = 8;
    // As many columns as frames, so that each strip fills exactly one row. At 240 pixels a page
    // holds 6 rows, which spreads the 16 strips over three pages.
    ContactSheet sheet("animations", frames);
    const MeshData people[]{BuildPersonMesh(Look::Of(BodyType::Boy)), BuildPersonMesh(Look::Of(BodyType::Girl))};
    // Strips alternate between the two bodies: "idle" is played by the boy, "run" by the girl, and
    // so on.
    for (std::size_t i = 0; i < std::size(Strips); ++i)
        AddStrip(sheet, Strips[i], people[i % 2], frames);
    sheet.Save(folder);
}

} // namespace Reelmoor::playtest
