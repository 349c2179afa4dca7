/*
 * Builds a playable scene in code: land with a crag, sea, a runner steered by the stick, wandering
 * strollers and a picker window. One height function feeds the ground mesh, the sea depths and the
 * placing of objects, so they agree with each other. The land mesh in turn feeds the collider, the
 * navigation graph and the renderer. Once built, the two components at the top move the people
 * each frame.
 */
#include "support/Islet.h"

#include "art/characters/Person.h"
#include "art/mesh/ModelLibrary.h"
#include "art/terrain/SeaLevel.h"
#include "art/theme/Theme.h"
#include "data/CollisionRules.h"
#include "data/SceneContract.h"
#include "engine/base/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavGraph.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sea.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Label.h"
#include "support/Ground.h"

namespace Reelmoor {
namespace {

// The land and its sea chart run from -34 to 34 on both axes; Buoy, at x = 40, lies beyond them.
constexpr float HalfWidth = 34;

// A dome with a sheer crag on top.
float Height(float x, float z)
{
    // The crag term rises from 0 at 5.4 m from its centre to 1 at 3.8 m, so 2.8 m of height is
    // gained over 1.6 m of ground, too steep to walk.
    const float fromCrag = length(Vec2(x, z - 4));
    return 3.4f - (x * x + z * z) / 150 + 0.3f * std::sin(x * 0.5f) * std::cos(z * 0.4f) +
           2.8f * InverseLerp(5.4f, 3.8f, fromCrag);
}

Vec3 OnGround(float x, float z)
{
    // Where the ground lies under water the swim level is used instead, so nothing is placed on
    // the sea bed.
    return {x, std::max(Height(x, z), SwimLevel), z};
}

class Runner : public Component {
public:
    Ref<Joystick> stick;
    Ref<Person> person;

private:
    void Update() override
    {
        constexpr float speed = 6;
        const Vec3 push{stick->Direction().x, 0, stick->Direction().y};
        // Flattening after the camera's rotation removes its downward pitch, and normalising gives
        // full speed at any tilt. A centred stick has to come out as exactly zero for the
        // comparisons below.
        const Vec3 direction = Normalized(Flattened(Camera::Main()->Object().Rotation() * push));
        auto& body = Object().Get<Rigidbody>();
        // The vertical speed is kept, so steering does not cancel a fall.
        body.SetVelocity(direction * speed + axis::Up * body.Velocity().y);
        if (direction != Vec3(0))
            Object().SetForward(direction);
        person->animator->SetBool("IsMove", direction != Vec3(0));
    }

    void LateUpdate() override
    {
        // The offset is fixed in world space, so the view does not swing round when the runner
        // turns.
        SceneObject& camera = Camera::Main()->Object();
        camera.SetPosition(Object().Position() + Vec3(3.5f, 4.5f, -7));
        camera.LookAt(Object().Position() + Vec3(2, 2, 1));
    }
};

class Stroller : public Component {
public:
    Ref<Person> person;

private:
    void Update() override
    {
        auto& agent = Object().Get<NavAgent>();
        // A new goal is drawn only on arrival, from a patch on the near side of the crag.
        if (agent.ReachedEndOfPath())
            agent.SetDestination(OnGround(Random::Range(-12.f, 12.f), Random::Range(-13.f, -2.f)));
        person->animator->SetBool("IsMove", length(agent.Velocity()) > 0.3f);
    }
};

void BuildLand()
{
    MeshData ground = GroundMesh(Vec2(-HalfWidth), Vec2(HalfWidth), Height);
    Generator chance;
    // Each triangle has three vertices of its own, which is what lets the loop step by three and
    // give a whole face one shade.
    for (auto face = ground.vertices.begin(); face != ground.vertices.end(); face += 3) {
        const Color rock = Color::Rgb(0x9AA0AB), sand = Color::Rgb(0xF3DFA6), grass = Color::Rgb(0x74C94F);
        // A normal below 0.75 means a slope of more than about 41 degrees. Steepness is tested
        // first, so a steep face by the water is still rock.
        const Color paint = face->normal.y < 0.75f ? rock : face->position.y < SeaLevel + 0.8f ? sand : grass;
        face[0].color = face[1].color = face[2].color = paint.Shaded(chance.Range(0.96f, 1.02f));
    }
    // Scenery is appended after the painting, which would recolour it, and before the collider and
    // navigation mesh are made, so that both include it.
    for (const auto& [model, x, z] : {std::tuple("Lighthouse", 0, 4),
                                      {"Palm", -9, -4},
                                      {"Palm", -13, 2},
                                      {"Oak", 9, 5},
                                      {"TallPalm", -8, 8},
                                      {"Boulder", -6, -1},
                                      {"Barrels", 6, -1}})
        ground.Append(ModelLibrary::Get(fmt::format("scenery/{}", model)).Whole(),
                      Compose(OnGround(float(x), float(z))));
    SceneObject& land = AddGround(ground);
    land.Add<NavGraph>().SetMesh(NavMesh::Bake(ground, {}, {.minHeight = SeaLevel, .reachableFrom = OnGround(0, -8)}));
    // The mesh is moved away here, so the collider and the navigation mesh have to be made before.
    land.Add<MeshRenderer>(Mesh::Make(std::move(ground)));

    SeaChart chart{Vec2(-HalfWidth), 1, int(2 * HalfWidth), int(2 * HalfWidth)};
    // Depths go in row by row, x fastest, 68 by 68 of them. They are positive under water and
    // negative on land.
    for (float z = -HalfWidth; z < HalfWidth; ++z)
        for (float x = -HalfWidth; x < HalfWidth; ++x)
            chart.depths.push_back(SeaLevel - Height(x, z));
    SceneObject& sea = SceneObject::Create("Sea");
    sea.SetPosition({0, SeaLevel, 0});
    sea.Add<Sea>().AddChart(std::move(chart));
    auto& swimPlane = sea.AddChild("SwimPlane").Add<PlaneCollider>();
    swimPlane.Object().SetLayer(layers::SwimWater);
    swimPlane.Object().SetPosition({0, SwimLevel, 0});

    for (const auto& [name, x, z] :
         {std::tuple("FarSide", 0, 12), {"Buoy", 40, 0}, {"Summit", 0, 4}, {"Beach", -17, 0}})
        SceneObject::Create(name).SetPosition(OnGround(float(x), float(z)));
}

void BuildPeople(Joystick& stick)
{
    SceneObject::Create("Camera").Add<Camera>().MakeMain();
    SceneObject& player = SceneObject::Create("Boy");
    player.SetTag(tags::Player);
    player.SetLayer(layers::Player);
    player.SetPosition(OnGround(0, -12));
    player.Add<BlobShadow>();
    auto& capsule = player.Add<CapsuleCollider>();
    capsule.center = axis::Up;
    capsule.friction = 0;
    auto& body = player.Add<Rigidbody>();
    body.freezeRotation = body.walks = true;
    auto& runner = player.Add<Runner>();
    runner.stick = stick;
    runner.person = Person::AddTo(player.AddChild("Model"), Look::Of(BodyType::Boy), PersonRole::Player);

    for (std::size_t index = 1; index < 9; ++index) {
        SceneObject& object = SceneObject::Create(fmt::format("Stroller{}", index));
        // Indexes 1 to 8 give x from -7 to 7, two metres apart.
        object.SetPosition(OnGround(float(index) * 2 - 9, -5));
        object.Add<BlobShadow>();
        // The first path ends where it starts, so the stroller soon chooses a goal of its own.
        object.Add<NavAgent>().SetDestination(object.Position());
        // The indexes pick entries 1, 3, 5 and on to 15, so the enumeration must have at least 16
        // values.
        object.Add<Stroller>().person = Person::AddTo(
            object.AddChild("Model"), Look::Of(EnumValues<CharacterType>[2 * index - 1]), PersonRole::Bot);
    }
}

void BuildPicker(theme::Node root)
{
    auto open = root.Button("Open", theme::Green, "Pick").At(anchors::TopRight, {-120, -180}, {300, 150});
    auto window = root.Panel("icons/frames/window").Named("Picker").At(anchors::Right, {-50, -20}, {600, 900});
    window.BlockTouches();
    const Ref<Label> title = window.Ribbon("Pick one").At(anchors::Top, {0, 55}, {520, 136});
    auto list = window.Panel(theme::frames::Inset).Named("List").Fill({40, 100, 40, 190}).ScrollList();
    for (const std::string name : {"rod", "boat", "pet", "gem", "coin", "cup", "chest", "gift", "map", "crown"}) {
        auto row = list.Button("Row", theme::Blue, name, "icons/" + name).Named(name).Height(130);
        // The name is captured by value, because the loop variable is gone by the time the row is
        // clicked.
        row->onClick.Add(title, [title, name] {
            title->SetText(fmt::format("A <color=#FFF27A>{}</color>!", name));
            Prefs::SetString("picked", name);
        });
    }
    // The window is only switched off and on, never destroyed, so Open can bring it back with its
    // title as it was.
    const Ref<SceneObject> picker = window;
    auto close = window.Button("Close", theme::Red, "Close").At(anchors::Bottom, {0, 45});
    close->onClick.Add(picker, [picker] { picker->SetActive(false); });
    open->onClick.Add(picker, [picker] { picker->SetActive(true); });
}

Joystick& BuildStick(RectTransform& root)
{
    // The touch area is the left 40% of the canvas and its lower half, much larger than the
    // visible base.
    auto& stick = root.AddChild("Stick").Stretch({0, 0}, {0.4f, 0.5f}).Add<Joystick>();
    stick.base = stick.Rectangle().AddChild("Base").Place(anchors::Center, {-100, 0}, {280, 280});
    stick.base->Add<Image>("icons/joystick_base");
    stick.knob = stick.base->AddChild("Knob").SetSize({130, 130});
    stick.knob->Add<Image>("icons/joystick_knob");
    return stick;
}

} // namespace

void BuildIslet()
{
    // The land comes before the people, whose agents get a destination as they are made, and the
    // stick before the runner that reads it.
    ApplyCollisionRules();
    BuildLand();
    RectTransform& root = SceneObject::Create("Canvas").Add<Canvas>().Rectangle();
    BuildPeople(BuildStick(root));
    BuildPicker(root);
}

} // namespace Reelmoor
