/*
 * Reads recipe values through a stack of JSON layers, the override first. Layers are merged only
 * as keys are looked up, and a node passes its parameters on to what is read through it. A text
 * that is just a parameter is replaced at lookup, while arithmetic stays text until a number or
 * colour is asked for. `layers` must not be empty, since Json() takes its front; a missing value
 * is held as a missing JSON node.
 */
#include "art/mesh/RecipeNode.h"

#include "engine/base/ParseNumber.h"

#include <algorithm>

namespace Reelmoor::kit {

namespace {

constexpr std::string_view Operators = "+-*/";

} // namespace

// The result keeps this node's parameters, not the base's.
RecipeNode RecipeNode::Over(const RecipeNode& base) const
{
    RecipeNode merged = *this;
    merged.layers.insert(merged.layers.end(), base.layers.begin(), base.layers.end());
    return merged;
}

RecipeNode RecipeNode::With(const Params& values) const
{
    RecipeNode bound = *this;
    bound.params = &values;
    return bound;
}

bool RecipeNode::IsName() const
{
    return Json().IsString() && AsString().find('$') == std::string::npos;
}

RecipeNode RecipeNode::operator[](std::string_view key) const
{
    if (!*this)
        return Json() ? RecipeNode() : RecipeNode(Json()[key]);
    std::vector<JsonNode> found;
    // With {a: {x: 1}} over {a: {y: 2}}, looking up `a` yields both objects as layers, so x and y
    // can both be read. A null in the override is no object, so it ends the search and hides the
    // base's value.
    for (const JsonNode& layer : layers) {
        JsonNode member = layer[key];
        if (!member)
            continue;
        // Only objects merge. Anything else hides all that lies beneath it.
        const bool merges = member.IsObject();
        if (merges || found.empty())
            found.push_back(std::move(member));
        if (!merges)
            break;
    }
    if (found.empty())
        found.push_back(Json()[key]);
    return Resolved(std::move(found));
}

RecipeNode RecipeNode::Resolved(std::vector<JsonNode> found) const
{
    RecipeNode node;
    node.layers = std::move(found);
    node.params = params;
    if (!node.Json().IsString())
        return node;
    const std::string text = node.AsString();
    // "$size" becomes the parameter's own node, which may be an array or an object, while
    // "$size*2" stays text for AsFloat. A minus counts as an operator, so a parameter's name
    // cannot contain one.
    const bool isLoneParam = text.starts_with('$') && text.find_first_of(Operators) == std::string::npos;
    return isLoneParam ? node.Param(text.substr(1)) : node;
}

const RecipeNode& RecipeNode::Param(std::string_view name) const
{
    if (params)
        if (const auto found = params->find(std::string(name)); found != params->end())
            return found->second;
    Fail(fmt::format("unknown parameter \"{}\"", name));
}

std::vector<RecipeNode> RecipeNode::Items() const
{
    std::vector<RecipeNode> items;
    for (int i = 0; i < Size(); ++i)
        items.push_back((*this)[i]);
    return items;
}

std::vector<std::string> RecipeNode::Keys() const
{
    std::vector<std::string> keys;
    if (!*this)
        return keys;
    // Goes from the base up, so that an override's null removes a key that the base added.
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        for (const auto& [key, member] : layer->Members()) {
            if (member.IsNull())
                std::erase(keys, key);
            else if (std::ranges::find(keys, key) == keys.end())
                keys.push_back(key);
        }
    }
    return keys;
}

std::string_view RecipeNode::Choice(std::span<const std::string_view> keys) const
{
    for (const JsonNode& layer : layers) {
        std::string_view chosen;
        for (const auto& [name, member] : layer.Members()) {
            const auto key = std::ranges::find(keys, name);
            // The lookup goes through all layers, so a null in an override cancels the base's
            // choice.
            if (key == keys.end() || !(*this)[name])
                continue;
            if (!chosen.empty())
                member.Fail(fmt::format("cannot be given together with \"{}\"", chosen));
            chosen = *key;
        }
        if (!chosen.empty())
            return chosen;
    }
    return {};
}

// Removes one factor from the front of `text` and leaves the operator after it. A leading minus
// belongs to the factor, so "3*-2" works.
float RecipeNode::TakeFactor(std::string_view& text) const
{
    if (text.starts_with('-')) {
        text.remove_prefix(1);
        return -TakeFactor(text);
    }
    const std::string_view word = text.substr(0, text.find_first_of(Operators));
    text.remove_prefix(word.size());
    if (word.starts_with('$'))
        return Param(word.substr(1)).AsFloat();
    if (const auto number = ParseNumber<float>(word))
        return *number;
    Fail("should be a number");
}

float RecipeNode::AsFloat() const
{
    if (!Json().IsString())
        return Json().AsFloat();
    std::string formula = AsString();
    std::erase(formula, ' ');
    std::string_view text = formula;
    // `term` gathers products until a plus or minus moves it into `sum`. For "2+3*4-1" the sum
    // goes 0, 2, 14 while the term goes 2, 3, 12, -1, and the result is 13.
    float sum = 0, term = TakeFactor(text);
    while (!text.empty()) {
        const char operation = text.front();
        text.remove_prefix(1);
        const float factor = TakeFactor(text);
        if (operation == '*' || operation == '/')
            term = operation == '*' ? term * factor : term / factor;
        else
            sum += std::exchange(term, operation == '+' ? factor : -factor);
    }
    // A division by zero ends up here.
    if (!std::isfinite(sum + term))
        Fail("is out of range");
    return sum + term;
}

int RecipeNode::AsCount(int fallback, int least) const
{
    constexpr int most = 256;
    const float count = std::round(AsFloat(float(fallback)));
    if (count < float(least) || count > most)
        Fail(fmt::format("should be from {} to {}", least, most));
    return int(count);
}

Vec2 RecipeNode::AsVec2() const
{
    if (!IsArray())
        return Vec2(AsFloat());
    if (Size() != 2)
        Fail("should be two numbers");
    return {(*this)[0].AsFloat(), (*this)[1].AsFloat()};
}

Vec3 RecipeNode::AsVec3() const
{
    if (!IsArray())
        return Vec3(AsFloat());
    if (Size() != 3)
        Fail("should be three numbers");
    return {(*this)[0].AsFloat(), (*this)[1].AsFloat(), (*this)[2].AsFloat()};
}

Vec3 RecipeNode::AsDirection() const
{
    const std::string name = IsName() ? AsString() : "";
    // A name other than the three axes leaves the vector at zero and fails below, as does a
    // direction without length.
    const Vec3 direction = IsName() ? Vec3(name == "x", name == "y", name == "z") : Normalized(AsVec3());
    if (direction == Vec3(0))
        Fail("should be \"x\", \"y\", \"z\" or a direction");
    return direction;
}

Color RecipeNode::AsColor(const Palette& palette) const
{
    const std::string text = AsString();
    const std::size_t star = text.find('*');
    const std::string name = text.substr(0, star);
    const auto shade = star == std::string::npos ? 1 : ParseNumber<float>(std::string_view(text).substr(star + 1));

    std::optional<Color> color;
    if (name.starts_with('#'))
        color = Color::Parse(name);
    else if (name.starts_with('$'))
        color = Param(name.substr(1)).AsColor(palette);
    else if (const auto found = palette.find(name); found != palette.end())
        color = found->second;
    if (!color || !shade)
        Fail(fmt::format("unknown colour \"{}\"", text));
    return color->Shaded(*shade);
}

void RecipeNode::AllowOnly(std::span<const std::string_view> keys) const
{
    // Bases are checked too, so an unknown key fails in whichever layer holds it.
    for (const JsonNode& layer : layers)
        layer.AllowOnly(keys);
}

} // namespace Reelmoor::kit
