/*
 * Builds a recipe into one Surface by walking its tree of parts. BuildPart handles one node and
 * BuildContents chooses between an anchor, a shape, a group and another recipe, of which the last
 * two lead back to BuildPart. Style is copied on the way down, so a part's settings reach what is
 * inside it but not its neighbours. On the way up each part is distorted, painted, marked and
 * finally placed, then appended to its group.
 */
#include "art/mesh/Assembly.h"

#include "art/mesh/Paint.h"
#include "art/mesh/Placement.h"
#include "art/mesh/Shapes.h"

#include <algorithm>

namespace Reelmoor::kit {

namespace {

using ShapeBuilder = Surface (*)(const ShapeRequest&);

const std::map<std::string_view, ShapeBuilder> ShapeBuilders{
    {"box", shapes::Box},     {"ball", shapes::Ball},       {"cylinder", shapes::Cylinder},
    {"lathe", shapes::Lathe}, {"torus", shapes::Torus},     {"loft", shapes::Loft},
    {"tube", shapes::Tube},   {"extrude", shapes::Extrude}, {"sheet", shapes::Sheet}};

// The first `KindCount` keys say what a part is.
constexpr std::size_t KindCount = 12;
// BuildContents looks for the kind among the first twelve keys only, so a new kind belongs in that
// stretch and KindCount must grow with it. Other new keys go after it, since BuildPart passes the
// whole list to AllowOnly.
constexpr std::string_view PartKeys[]{
    "box",     "ball",   "cylinder", "lathe", "torus",  "loft",  "tube",   "extrude",  "sheet", "parts", "use",
    "anchor",  "bevel",  "taper",    "lean",  "sides",  "rings", "open",   "steps",    "arc",   "along", "square",
    "section", "radius", "plane",    "depth", "puff",   "base",  "params", "palette",  "shade", "view",  "color",
    "glow",    "joint",  "smooth",   "rough", "seed",   "bend",  "paint",  "twoSided", "scale", "turn",  "at",
    "onto",    "align",  "repeat",   "ring",  "mirror", "piece", "sheer"};

// What a part hands down to the parts inside it.
struct Style {
    // Both palettes are borrowed. They belong to the Assemble, BuildUse or BuildRecipe call
    // further up the stack, which outlasts the parts built with them.
    const Palette* chosen;  // the names that recipes further out have defined
    const Palette* palette; // those and the common ones
    std::span<const std::string> joints;
    Color color;
    float glow = 0;
    float crease = 0; // degrees; 0 is faceted
    std::string joint;
    int depth = 0;
};

// Works on a copy of the outer style, in which a key that the part leaves out keeps its inherited
// value.
Style Restyled(Style style, const RecipeNode& part)
{
    constexpr float usualCrease = 70;
    if (const RecipeNode color = part["color"])
        style.color = color.AsColor(*style.palette);
    style.glow = part["glow"].AsFloat(style.glow);
    // A number is the crease angle itself, true means the usual 70 degrees, and false turns
    // inherited smoothing off.
    if (const RecipeNode smooth = part["smooth"])
        style.crease = !smooth.IsBool() ? smooth.AsFloat() : smooth.AsBool(false) ? usualCrease : 0;
    // Without a list of joints the key is passed over, and faces keep an empty joint name.
    if (const RecipeNode joint = part["joint"]; joint && !style.joints.empty()) {
        style.joint = joint.AsString();
        if (std::ranges::find(style.joints, style.joint) == style.joints.end())
            joint.Fail(fmt::format("unknown joint \"{}\"", style.joint));
    }
    return style;
}

Surface BuildPart(const RecipeNode& part, std::string_view name, const Style& outer, const Surface& earlier);

Surface BuildRecipe(const Recipe& recipe, Params params, Style style)
{
    const RecipeNode defaults = recipe.root["params"];
    // try_emplace leaves a value from the caller alone: with a default size of 1 and a caller's
    // size of 2, the recipe is built with 2.
    for (const std::string& key : defaults.Keys())
        params.try_emplace(key, defaults[key]);
    const RecipeNode root = recipe.root.With(params), colors = root["palette"];

    Palette chosen = *style.chosen, palette = *style.palette;
    // A name already chosen further out wins. New ones go into both palettes, so that recipes used
    // inside this one cannot override them. Each colour is read with the palette as filled so far,
    // and can build on those before it.
    for (const std::string& key : colors.Keys())
        if (!chosen.contains(key))
            palette[key] = chosen[key] = colors[key].AsColor(palette);
    style.chosen = &chosen;
    style.palette = &palette;
    if (recipe.part.empty())
        return BuildPart(root, {}, style, {});
    // A single part skips BuildPart for the root, so the root's colour, smoothing and the like are
    // applied here. For a whole recipe BuildPart does that itself, and applies the root's paint
    // and placement too.
    return BuildPart(root["parts"][recipe.part], recipe.part, Restyled(style, root), {});
}

Surface BuildUse(const RecipeNode& part, Style style)
{
    constexpr int deepest = 12;
    // The depth lives in the copied style, so it counts nesting and not the total number of uses:
    // twelve levels may nest, the thirteenth fails, and any number may stand side by side.
    if (++style.depth > deepest)
        part["use"].Fail("leads back to itself");
    const Recipe recipe = Recipe::Load(part["use"]);
    Params params;
    for (const std::string& key : part["params"].Keys())
        params[key] = part["params"][key];

    Palette chosen = *style.chosen, palette = *style.palette;
    // Colours are read from the outer palette and not from the copy being filled, so a use can
    // swap two names without the first change affecting the second.
    for (const std::string& key : part["palette"].Keys())
        palette[key] = chosen[key] = part["palette"][key].AsColor(*style.palette);
    style.chosen = &chosen;
    style.palette = &palette;
    return BuildRecipe(recipe, std::move(params), style);
}

// Each part is given the group as built so far, so it can be placed against earlier parts but not
// later ones. The order in the recipe therefore matters.
Surface BuildGroup(const RecipeNode& parts, const Style& style)
{
    Surface group;
    if (parts.IsArray()) {
        for (const RecipeNode& part : parts.Items())
            group.Append(BuildPart(part, {}, style, group));
    } else {
        // Only parts listed by key have a name. Anchors and pieces need one, so they fail inside
        // an array.
        for (const std::string& name : parts.Keys())
            if (const RecipeNode part = parts[name])
                group.Append(BuildPart(part, name, style, group));
    }
    return group;
}

void Distort(Surface& surface, const RecipeNode& part)
{
    if (const float rough = part["rough"].AsFloat(0); rough != 0) {
        // Every seed gets three noise channels of its own, one for each axis: seed 1 uses 3 to 5
        // and seed 2 uses 6 to 8. The sign is dropped, so -1 and 1 look the same.
        const auto seed = std::uint64_t(std::abs(std::llround(part["seed"].AsFloat(0)))) * 3;
        surface.Deform([&](Vec3 point) {
            return point +
                   rough * Vec3(PointNoise(point, seed), PointNoise(point, seed + 1), PointNoise(point, seed + 2));
        });
    }
    // The shift grows with the square of the height: a bend of 0.1 moves a point at height 2 by
    // 0.4, while points at height 0 stay put.
    if (const Vec2 bend = part["bend"].AsVec2(Vec2(0)); bend != Vec2(0))
        surface.Deform([&](Vec3 point) { return point + Vec3(bend.x, 0, bend.y) * point.y * point.y; });
}

Surface BuildShape(const RecipeNode& part, std::string_view kind, const Style& style)
{
    constexpr float toneSpread = 0.025f;
    Surface shape = ShapeBuilders.at(kind)({part, part[kind], style.color, *style.palette});
    // Distortion comes first because the tone below is taken from the normals of the faces as they
    // finally lie.
    Distort(shape, part);
    if (style.crease > 0)
        shape.Smooth(style.crease);
    // A flat side that had to be split into several faces must stay one tone, so the tone follows the normal.
    for (Face& face : shape.faces) {
        face.glow = style.glow;
        face.joint = style.joint;
        // Rounding to twentieths hides small differences between normals: components of 0.99 and 1
        // both become 20 and give the same noise. Smooth faces all keep a tone of 1, as steps
        // between them would show.
        face.tone = face.smooth ? 1 : 1 + toneSpread * PointNoise(glm::round(face.Normal() * 20.f), 0);
    }
    return shape;
}

std::string RequireName(const RecipeNode& part, std::string_view name)
{
    if (name.empty())
        part.Fail("needs a name");
    return std::string(name);
}

Surface BuildContents(const RecipeNode& part, std::string_view name, const Style& style)
{
    const std::string_view kind = part.Choice(std::span(PartKeys).first(KindCount));
    if (kind.empty())
        part.Fail("has no shape");
    // An anchor has no faces. It travels as an entry of the surface, so that placing the groups
    // around it can carry it along.
    if (kind == "anchor")
        return {.anchors = {{RequireName(part, name)}}};
    if (ShapeBuilders.contains(kind))
        return BuildShape(part, kind, style);
    Surface contents = kind == "use" ? BuildUse(part, style) : BuildGroup(part["parts"], style);
    // This acts on the assembled contents as one body, on top of any distortion the inner parts
    // had of their own.
    Distort(contents, part);
    return contents;
}

// The order of steps is part of the result: paint goes on before the back faces are added, and
// Place comes last, so the steps before it work in the part's own coordinates.
Surface BuildPart(const RecipeNode& part, std::string_view name, const Style& outer, const Surface& earlier)
{
    part.AllowOnly(PartKeys);
    const Style style = Restyled(outer, part);
    Surface surface = BuildContents(part, name, style);
    for (const RecipeNode& coat : part["paint"].Items())
        ApplyCoat(surface, coat, *style.palette);
    if (part["twoSided"].AsBool(false))
        surface.AddBackFaces();
    // Dissolves as the camera comes near, as a sheer kind of scenery does: sheerness is an alpha of nothing.
    if (part["sheer"].AsBool(false))
        for (Face& face : surface.faces)
            for (Corner& corner : face.corners)
                corner.color.a = 0;
    if (part["piece"].AsBool(false)) {
        surface.pivots.push_back({RequireName(part, name)});
        // Inner parts are finished first, so faces that already belong to a piece stay with it,
        // and a piece inside another remains separate.
        for (Face& face : surface.faces)
            if (face.piece.empty())
                face.piece = name;
    }
    return Place(std::move(surface), part, earlier);
}

} // namespace

Surface Assemble(const Recipe& recipe, Params params, const Palette& palette, std::span<const std::string> joints)
{
    Palette withCommon = palette;
    // insert keeps existing entries, so the caller's colours win over the common ones. The common
    // ones stay out of `chosen`, which leaves a recipe free to redefine them.
    withCommon.insert(CommonPalette().begin(), CommonPalette().end());
    return BuildRecipe(recipe, std::move(params), {.chosen = &palette, .palette = &withCommon, .joints = joints});
}

} // namespace Reelmoor::kit
