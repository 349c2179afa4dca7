/*
 * Chooses a conversion from the type of each value at compile time and recurses through lists,
 * maps and nested records until it reaches plain values. ReadInto fills an existing object, Read
 * starts from a fresh one, and Write goes the other way; records are walked field by field through
 * ForEachField. The RecordStyle of the outermost read is handed down to everything inside it.
 * Write puts enumerations out as numbers, so its text must be read back with RecordStyle::Stored,
 * not with the default.
 */
#pragma once

#include "engine/render/Sprite.h"
#include "engine/storage/Json.h"

#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include <charconv>
#include <optional>

// Plain records to and from JSON. A record is a struct followed by BOOST_DESCRIBE_STRUCT; its fields are
// numbers, texts, enumerations, vectors, colours, sprites, optionals, lists, maps and other records.
// A field that the JSON leaves out keeps its default.
namespace Reelmoor {

enum class RecordStyle {
    Content, // written by an author: enumerations by name, and an unknown key is an error
    Stored,  // written by the game: enumerations by number, and unknown keys are skipped
};

template <class T>
concept DescribedRecord = boost::describe::has_describe_members<T>::value;

namespace detail {

template <class T, class Function>
void ForEachField(Function visit)
{
    using namespace boost::describe;
    // Each visit gets a descriptor with the field's name and member pointer. Fields of described
    // base structs are included.
    boost::mp11::mp_for_each<describe_members<T, mod_public | mod_inherited>>(visit);
}

template <class T>
concept MapLike = requires { typename T::mapped_type; };
template <class T>
concept ListLike = requires(T list) { list.emplace_back(); };
template <class T>
concept OptionalLike = std::same_as<T, std::optional<typename T::value_type>>;

// Errors go through the member, since the key has no node of its own. An enumeration key is looked
// up by name in either style.
template <class Key>
Key ParseKey(const std::string& key, const JsonNode& member)
{
    if constexpr (DescribedEnum<Key>) {
        if (const auto value = ParseEnum<Key>(key))
            return *value;
        member.Fail("unknown name \"" + key + '"');
    } else if constexpr (std::integral<Key>) {
        Key number{};
        // The parse must use up the whole key: "12" gives 12, while "12a" stops at the a and
        // fails.
        if (std::from_chars(key.data(), key.data() + key.size(), number).ptr != key.data() + key.size())
            member.Fail("should have a whole number as its key");
        return number;
    } else {
        return key;
    }
}

} // namespace detail

// Throws a ContentError that names the entry.
template <class T>
void ReadInto(const JsonNode& node, T& out, RecordStyle style = RecordStyle::Content)
{
    // The order of the branches matters here: bool is also an integral type, and std::in_range
    // does not accept it.
    if constexpr (std::same_as<T, bool>) {
        out = node.AsBool();
    } else if constexpr (std::integral<T>) {
        // Checked before the cast, so that 300 for an 8-bit unsigned field fails instead of
        // wrapping to 44.
        if (!std::in_range<T>(node.AsInt64()))
            node.Fail("is out of range");
        out = T(node.AsInt64());
    } else if constexpr (std::same_as<T, float>) {
        out = node.AsFloat();
    } else if constexpr (std::same_as<T, double>) {
        out = node.AsDouble();
    } else if constexpr (std::same_as<T, std::string> || std::same_as<T, Sprite>) {
        out = node.AsString();
    } else if constexpr (std::same_as<T, Vec2>) {
        out = node.AsVec2();
    } else if constexpr (std::same_as<T, Vec3>) {
        out = node.AsVec3();
    } else if constexpr (std::same_as<T, Color>) {
        out = node.AsColor();
    } else if constexpr (std::same_as<T, JsonNode>) {
        out = node;
    } else if constexpr (DescribedEnum<T>) {
        const auto value = style == RecordStyle::Stored ? EnumFromInt<T>(node.AsInt64()) : node.AsEnum<T>();
        if (!value)
            node.Fail("is out of range");
        out = *value;
    } else if constexpr (detail::OptionalLike<T>) {
        out.reset();
        if (!node.IsNull())
            ReadInto(node, out.emplace(), style);
    } else if constexpr (detail::MapLike<T>) {
        // Old entries go first, so a map in the JSON replaces a default one and is not merged with
        // it.
        out.clear();
        for (const auto& [key, member] : node.Members())
            ReadInto(member, out[detail::ParseKey<typename T::key_type>(key, member)], style);
    } else if constexpr (detail::ListLike<T>) {
        out.clear();
        for (const JsonNode& item : node.Items())
            ReadInto(item, out.emplace_back(), style);
    } else {
        static_assert(DescribedRecord<T>, "describe the record with BOOST_DESCRIBE_STRUCT");
        // Field names are collected whether present or not, because AllowOnly needs the full list.
        // A missing member tests false, which leaves the field as it was.
        std::vector<std::string_view> keys;
        detail::ForEachField<T>([&](auto field) {
            keys.push_back(field.name);
            if (const JsonNode member = node[keys.back()])
                ReadInto(member, out.*field.pointer, style);
        });
        if (style == RecordStyle::Content)
            node.AllowOnly(keys);
    }
}

template <class T>
T Read(const JsonNode& node, RecordStyle style = RecordStyle::Content)
{
    // Value-initialised, so numbers without a default of their own are 0 when the JSON leaves them
    // out.
    T value{};
    ReadInto(node, value, style);
    return value;
}

// In the stored style.
template <class T>
void Write(JsonWriter& writer, const T& value)
{
    if constexpr (std::is_enum_v<T>) {
        writer.Value(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string>) {
        writer.Value(value);
    } else if constexpr (detail::MapLike<T>) {
        // A JSON key has to be text, so 12 is written as "12", which ParseKey turns back into 12.
        writer.BeginObject();
        for (const auto& [key, member] : value)
            Write(writer.Key(fmt::format("{}", key)), member);
        writer.EndObject();
    } else if constexpr (detail::ListLike<T>) {
        writer.BeginArray();
        for (const auto& item : value)
            Write(writer, item);
        writer.EndArray();
    } else {
        writer.BeginObject();
        detail::ForEachField<T>([&](auto field) { Write(writer.Key(field.name), value.*field.pointer); });
        writer.EndObject();
    }
}

template <class T>
std::string ToJson(const T& value)
{
    JsonWriter writer;
    Write(writer, value);
    return writer.Text();
}

} // namespace Reelmoor
