/*
 * Copies a part into its group: a row of repeats first, then that row round a ring, then mirror
 * images of the lot. Each step works on all that the one before made, so the counts multiply: 3
 * repeats in a ring of 4, mirrored in "x", make 24 copies. Only the row looks at the earlier parts
 * of the group.
 */
#include "art/mesh/Placement.h"

namespace Reelmoor::kit {

namespace {

Surface Transformed(Surface surface, const Mat4& matrix)
{
    surface.Transform(matrix);
    return surface;
}

Vec3 ReadScale(const RecipeNode& node)
{
    const Vec3 scale = node.AsVec3(Vec3(1));
    if (scale.x * scale.y * scale.z == 0)
        node.Fail("should not be zero");
    return scale;
}

// Finds where a copy stands: at `position`, or where a ray from there along `onto` first meets the
// earlier parts.
Mat4 Seat(Vec3 position, const RecipeNode& part, const Surface& earlier)
{
    const RecipeNode onto = part["onto"];
    if (!onto)
        return Compose(position);
    const auto hit = earlier.FirstHit(position, onto.AsDirection());
    if (!hit)
        onto.Fail("meets none of the earlier parts");
    return Compose(hit->point, part["align"].AsBool(false) ? LookRotation(hit->normal) : Quat());
}

Surface Repeated(const Surface& surface, const RecipeNode& part, const Surface& earlier)
{
    const RecipeNode repeat = part["repeat"];
    if (repeat)
        repeat.AllowOnly({"count", "step", "turn", "scale"});
    const Vec3 at = part["at"].AsVec3(Vec3(0)), step = repeat["step"].AsVec3(Vec3(0)),
               turn = repeat["turn"].AsVec3(Vec3(0));
    const Vec3 growth = ReadScale(repeat["scale"]);
    const Quat rotation = FromEuler(part["turn"].AsVec3(Vec3(0)));
    Vec3 scale = ReadScale(part["scale"]);

    Surface row;
    for (int i = 0, count = repeat["count"].AsCount(1, 0); i < count; ++i, scale *= growth) {
        const Mat4 pose = Compose({}, FromEuler(turn * float(i)) * rotation, scale);
        // Each copy casts its own ray after its step, so a row follows the shape beneath it. The
        // pose applies first, about the part's own origin.
        row.Append(Transformed(surface, Seat(at + step * float(i), part, earlier) * pose));
    }
    return row;
}

Surface Ringed(const Surface& surface, const RecipeNode& ring)
{
    const RecipeNode options = ring.IsObject() ? ring : RecipeNode();
    if (options)
        options.AllowOnly({"count", "axis", "arc"});
    const int count = (options ? options["count"] : ring).AsCount(1, 0);
    const Vec3 around = options["axis"] ? options["axis"].AsDirection() : axis::Up;
    const float arc = options["arc"].AsFloat(360);
    // A full ring leaves a gap between the last copy and the first, so 4 copies stand 90 degrees
    // apart. A given arc has a copy at both ends: 4 over 90 degrees stand 30 apart.
    const float step = arc / float(std::max(1, options["arc"] ? count - 1 : count));

    Surface copies;
    for (int i = 0; i < count; ++i)
        copies.Append(Transformed(surface, Compose({}, AngleAxis(step * float(i), around))));
    return copies;
}

void SwapSide(std::string& name)
{
    if (name.ends_with('R') || name.ends_with('L'))
        name.back() = name.back() == 'R' ? 'L' : 'R';
}

void AddReflections(Surface& surface, const RecipeNode& mirror)
{
    // Each letter mirrors what the earlier ones made, so "xz" gives four copies. Only "x" swaps
    // the R and L that end a name.
    for (const char letter : mirror.AsString("")) {
        if (letter < 'x' || letter > 'z')
            mirror.Fail("should be made of \"x\", \"y\" and \"z\"");
        Vec3 scale(1);
        scale[letter - 'x'] = -1;
        Surface reflection = Transformed(surface, Compose({}, {}, scale));
        if (letter == 'x') {
            for (Face& face : reflection.faces) {
                SwapSide(face.joint);
                SwapSide(face.piece);
            }
            for (auto* points : {&reflection.anchors, &reflection.pivots})
                for (ModelAnchor& point : *points)
                    SwapSide(point.name);
        }
        surface.Append(std::move(reflection));
    }
}

} // namespace

Surface Place(Surface surface, const RecipeNode& part, const Surface& earlier)
{
    surface = Repeated(surface, part, earlier);
    if (const RecipeNode ring = part["ring"])
        surface = Ringed(surface, ring);
    AddReflections(surface, part["mirror"]);
    return surface;
}

} // namespace Reelmoor::kit
