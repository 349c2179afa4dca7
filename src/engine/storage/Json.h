#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Failure.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Reelmoor {

// Broken content. The message names the file and the entry: "tables/fish.json: rows[3].cost: ...".
struct ContentError : StartupError {
    using StartupError::StartupError;
};

// A place in a JSON document, which it keeps alive. A key that is not there gives a missing node,
// and reading a missing or mistyped node throws a ContentError that says where it is.
class JsonNode {
public:
    JsonNode() = default; // missing
    // `source` names the document in errors. Comments are allowed.
    static JsonNode Parse(std::string_view text, std::string source);

    explicit operator bool() const { return value != nullptr; }
    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    JsonNode operator[](std::string_view key) const;
    JsonNode operator[](int index) const;
    bool Has(std::string_view key) const { return bool((*this)[key]); }
    // Of an array or object; 0 when missing.
    std::size_t Size() const;
    // In the document's order; none when missing.
    std::vector<JsonNode> Items() const;
    std::vector<std::pair<std::string, JsonNode>> Members() const;

    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    std::string AsString() const;
    Vec2 AsVec2() const;   // [x, y], or one number for both
    Vec3 AsVec3() const;   // [x, y, z], or one number for all
    Color AsColor() const; // "#RRGGBB"

    template <DescribedEnum E>
    E AsEnum() const
    {
        const std::string name = AsString();
        if (const auto parsed = ParseEnum<E>(name))
            return *parsed;
        Fail("unknown name \"" + name + '"');
    }

    // The same with a fallback for a missing node: node["sides"].AsInt(8).
    bool AsBool(bool fallback) const { return value ? AsBool() : fallback; }
    int AsInt(int fallback) const { return value ? AsInt() : fallback; }
    float AsFloat(float fallback) const { return value ? AsFloat() : fallback; }
    std::string AsString(std::string_view fallback) const { return value ? AsString() : std::string(fallback); }
    Vec2 AsVec2(Vec2 fallback) const { return value ? AsVec2() : fallback; }
    Vec3 AsVec3(Vec3 fallback) const { return value ? AsVec3() : fallback; }
    Color AsColor(Color fallback) const { return value ? AsColor() : fallback; }

    template <DescribedEnum E>
    E AsEnum(E fallback) const
    {
        return value ? AsEnum<E>() : fallback;
    }

    // Fails on any other key, which is usually a typing error.
    void AllowOnly(std::span<const std::string_view> keys) const;
    void AllowOnly(std::initializer_list<std::string_view> keys) const { AllowOnly(std::span(keys)); }

    // "tables/fish.json: rows[3].cost"
    std::string Where() const;
    [[noreturn]] void Fail(std::string_view problem) const;
    // The node as JSON text, compact unless an indent is given.
    std::string Dump(int indent = -1) const;

private:
    struct Document;

    JsonNode Child(const nlohmann::ordered_json* child, std::string_view step) const;
    const nlohmann::ordered_json& Expect(bool isRightKind, std::string_view kind) const;

    std::shared_ptr<const Document> document;
    const nlohmann::ordered_json* value = nullptr;
    // A missing node remembers the nearest node that exists and the steps from there.
    const nlohmann::ordered_json* ancestor = nullptr;
    std::string missingSteps;
};

// Writes compact JSON: writer.BeginObject().Key("gold").Value(5).EndObject().Text().
class JsonWriter {
public:
    JsonWriter& BeginObject() { return Open('{'); }
    JsonWriter& EndObject() { return Close('}'); }
    JsonWriter& BeginArray() { return Open('['); }
    JsonWriter& EndArray() { return Close(']'); }
    JsonWriter& Key(std::string_view key);

    JsonWriter& Value(bool value) { return Raw(value ? "true" : "false"); }
    JsonWriter& Value(std::integral auto value) { return Raw(std::to_string(value)); }
    JsonWriter& Value(float value);
    JsonWriter& Value(double value);
    JsonWriter& Value(std::string_view value);
    JsonWriter& Value(const char* value) { return Value(std::string_view(value)); }
    // A value that already is JSON.
    JsonWriter& Raw(std::string_view json);

    const std::string& Text() const { return text; }

private:
    JsonWriter& Open(char bracket) { return Raw({&bracket, 1}); }
    JsonWriter& Close(char bracket);

    std::string text;
};

} // namespace Reelmoor
