#pragma once

#include "engine/storage/Json.h"

#include <map>

namespace Reelmoor::kit {

class RecipeNode;
using Params = std::map<std::string, RecipeNode>;
using Palette = std::map<std::string, Color>;

// A place in a recipe as its author means it: laid over the same place in its bases, with parameters filled in.
// It reads like a JsonNode, and errors name the file that the value came from.
class RecipeNode {
public:
    RecipeNode() = default; // missing
    explicit RecipeNode(JsonNode json) : layers{std::move(json)} {}

    // What this node does not say, `base` does.
    RecipeNode Over(const RecipeNode& base) const;
    // `values` must outlive the node and all that is read through it.
    RecipeNode With(const Params& values) const;

    explicit operator bool() const { return Json() && !Json().IsNull(); }
    bool IsArray() const { return Json().IsArray(); }
    bool IsObject() const { return Json().IsObject(); }
    bool IsBool() const { return Json().IsBool(); }
    // A text that is not arithmetic.
    bool IsName() const;

    RecipeNode operator[](std::string_view key) const;
    RecipeNode operator[](int index) const { return Resolved({Json()[index]}); }
    int Size() const { return *this ? int(Json().Size()) : 0; }
    std::vector<RecipeNode> Items() const;
    // The base's keys come first; those set to null are left out.
    std::vector<std::string> Keys() const;
    // Which of `keys` is set, an override's choice before its base's. Empty when none is.
    std::string_view Choice(std::span<const std::string_view> keys) const;

    bool AsBool(bool fallback) const { return *this ? Json().AsBool() : fallback; }
    std::string AsString() const { return Json().AsString(); }
    std::string AsString(std::string_view fallback) const { return *this ? AsString() : std::string(fallback); }
    float AsFloat() const;
    float AsFloat(float fallback) const { return *this ? AsFloat() : fallback; }
    // A whole number of sides, steps or copies: at least `least`, and few enough to build.
    int AsCount(int fallback, int least = 1) const;
    Vec2 AsVec2() const;
    Vec2 AsVec2(Vec2 fallback) const { return *this ? AsVec2() : fallback; }
    Vec3 AsVec3() const;
    Vec3 AsVec3(Vec3 fallback) const { return *this ? AsVec3() : fallback; }
    // "x", "y", "z" or three numbers, at unit length.
    Vec3 AsDirection() const;
    Color AsColor(const Palette& palette) const;

    void AllowOnly(std::span<const std::string_view> keys) const;
    void AllowOnly(std::initializer_list<std::string_view> keys) const { AllowOnly(std::span(keys)); }
    [[noreturn]] void Fail(std::string_view problem) const { Json().Fail(problem); }

private:
    const JsonNode& Json() const { return layers.front(); }
    RecipeNode Resolved(std::vector<JsonNode> found) const;
    const RecipeNode& Param(std::string_view name) const;
    float TakeFactor(std::string_view& text) const;

    std::vector<JsonNode> layers{JsonNode()}; // the override first
    const Params* params = nullptr;
};

} // namespace Reelmoor::kit
