/*
 * Reads JSON through small nodes that point into one shared parsed document, and writes it by
 * appending to a string. Parse builds the document, indexing makes further nodes through Child,
 * and the readers go through Expect, which throws for a missing or mistyped value. A node does not
 * store its path: Where searches the document for it on demand.
 */
#include "engine/storage/Json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Reelmoor {

using nlohmann::ordered_json;

// Nodes hold raw pointers into root, so a document is shared as const and must never change once
// it is built.
struct JsonNode::Document {
    std::string source;
    ordered_json root;
};

namespace {

// Searched for only when there is something to report, so that reading builds no strings.
bool FindPath(const ordered_json& from, const ordered_json* wanted, std::string& path)
{
    // Compared by address, so that equal values in different places are told apart.
    if (&from == wanted)
        return true;
    // A plain value iterates as if it were its own single element, so without this the search
    // would never end.
    if (!from.is_structured())
        return false;
    for (const auto& child : from.items()) {
        if (FindPath(child.value(), wanted, path)) {
            // The path grows from the inside out: ".cost", then "[3].cost", then ".rows[3].cost".
            // Whatever path held before the search stays at the end.
            path.insert(0, from.is_array() ? '[' + child.key() + ']' : '.' + child.key());
            return true;
        }
    }
    return false;
}

// Keeps hostile nesting from overflowing the stack when the document is walked.
bool RefuseDeepNesting(int depth, ordered_json::parse_event_t, ordered_json&)
{
    constexpr int deepest = 64;
    // Returning false would only discard the value and parse on; the exception stops the parser,
    // and Parse turns it into a ContentError.
    if (depth > deepest)
        throw std::length_error("nested too deeply");
    return true;
}

} // namespace

JsonNode JsonNode::Parse(std::string_view text, std::string source)
{
    ordered_json root;
    try {
        // The two flags let the parser throw and make it skip comments.
        root = ordered_json::parse(text, RefuseDeepNesting, true, true);
    } catch (const std::exception& error) {
        // The library's messages start with its own error code in brackets.
        const std::string_view what = error.what();
        // Cuts up to the first space after a leading bracket; "nested too deeply" has no bracket
        // and stays whole.
        throw ContentError(fmt::format("{}: {}", source, what.substr(what.starts_with('[') ? what.find(' ') + 1 : 0)));
    }
    JsonNode node;
    node.document = std::make_shared<const Document>(std::move(source), std::move(root));
    // Taken only after the move, since the tree now lives inside the shared document.
    node.value = &node.document->root;
    return node;
}

bool JsonNode::IsNull() const
{
    // Null is not missing: a missing node answers false here, while a JSON null is present, so the
    // readers with a fallback still refuse it.
    return value && value->is_null();
}

bool JsonNode::IsBool() const
{
    return value && value->is_boolean();
}

bool JsonNode::IsNumber() const
{
    return value && value->is_number();
}

bool JsonNode::IsString() const
{
    return value && value->is_string();
}

bool JsonNode::IsArray() const
{
    return value && value->is_array();
}

bool JsonNode::IsObject() const
{
    return value && value->is_object();
}

JsonNode JsonNode::Child(const ordered_json* child, std::string_view step) const
{
    JsonNode node;
    node.document = document;
    node.value = child;
    if (!child) {
        // The first missing step remembers this node, later ones hand the same ancestor on. If "b"
        // is absent, ["b"][2] keeps the node that lacks "b" and the steps ".b[2]".
        node.ancestor = value ? value : ancestor;
        node.missingSteps = missingSteps + (step.starts_with('[') ? "" : ".") + std::string(step);
    }
    return node;
}

JsonNode JsonNode::operator[](std::string_view key) const
{
    // A missing node gives another missing one, so a whole chain can be followed and tested once
    // at its end. A present node that is no object throws.
    if (value)
        for (const auto& [name, member] : Expect(IsObject(), "an object").get_ref<const ordered_json::object_t&>())
            if (name == key)
                return Child(&member, {});
    return Child(nullptr, key);
}

JsonNode JsonNode::operator[](int index) const
{
    // A negative index is ruled out before the cast, which would make it huge.
    if (value && index >= 0 && std::size_t(index) < Expect(IsArray(), "a list").size())
        return Child(&(*value)[std::size_t(index)], {});
    return Child(nullptr, fmt::format("[{}]", index));
}

std::size_t JsonNode::Size() const
{
    return value ? Expect(value->is_structured(), "a list or an object").size() : 0;
}

std::vector<JsonNode> JsonNode::Items() const
{
    std::vector<JsonNode> items;
    if (value)
        for (const ordered_json& item : Expect(IsArray(), "a list"))
            items.push_back(Child(&item, {}));
    return items;
}

std::vector<std::pair<std::string, JsonNode>> JsonNode::Members() const
{
    std::vector<std::pair<std::string, JsonNode>> members;
    if (value)
        for (const auto& [name, member] : Expect(IsObject(), "an object").get_ref<const ordered_json::object_t&>())
            members.emplace_back(name, Child(&member, {}));
    return members;
}

const ordered_json& JsonNode::Expect(bool isRightKind, std::string_view kind) const
{
    // Tested first, because the kind checks are false for a missing node too and would otherwise
    // report a wrong kind.
    if (!value)
        Fail("is missing");
    if (!isRightKind)
        Fail(fmt::format("should be {}", kind));
    return *value;
}

bool JsonNode::AsBool() const
{
    return Expect(IsBool(), "true or false").get<bool>();
}

int JsonNode::AsInt() const
{
    const std::int64_t number = AsInt64();
    // Refused, not cut short: 3000000000 fits 64 bits but not an int.
    if (!std::in_range<int>(number))
        Fail("is out of range");
    return int(number);
}

std::int64_t JsonNode::AsInt64() const
{
    // The value is tested here because it is used before Expect can look at it. 5.0 is parsed as a
    // floating number and is refused.
    const ordered_json& number = Expect(value && value->is_number_integer(), "a whole number");
    // The library keeps numbers without a minus sign as unsigned, so 9223372036854775808 would
    // turn negative in the conversion.
    if (number.is_number_unsigned() && !std::in_range<std::int64_t>(number.get<std::uint64_t>()))
        Fail("is out of range");
    return number.get<std::int64_t>();
}

float JsonNode::AsFloat() const
{
    const double number = AsDouble();
    // Compared as a double, since converting one beyond float's range, such as 1e39, is undefined.
    if (std::abs(number) > std::numeric_limits<float>::max())
        Fail("is out of range");
    return float(number);
}

double JsonNode::AsDouble() const
{
    return Expect(IsNumber(), "a number").get<double>();
}

std::string JsonNode::AsString() const
{
    return Expect(IsString(), "a text").get<std::string>();
}

Vec2 JsonNode::AsVec2() const
{
    if (IsNumber())
        return Vec2(AsFloat());
    // Size is asked only of an array, so that a wrong kind gets this message and not the one from
    // Size.
    Expect(IsArray() && Size() == 2, "two numbers");
    return {(*this)[0].AsFloat(), (*this)[1].AsFloat()};
}

Vec3 JsonNode::AsVec3() const
{
    if (IsNumber())
        return Vec3(AsFloat());
    Expect(IsArray() && Size() == 3, "three numbers");
    return {(*this)[0].AsFloat(), (*this)[1].AsFloat(), (*this)[2].AsFloat()};
}

Color JsonNode::AsColor() const
{
    if (const auto color = Color::Parse(AsString()))
        return *color;
    Fail("should be a colour such as \"#FF8800\"");
}

void JsonNode::AllowOnly(std::span<const std::string_view> keys) const
{
    // Fails on the member, not on this node, so that the message points at the unknown key. A
    // missing node has no members and passes.
    for (const auto& [key, member] : Members())
        if (std::ranges::find(keys, key) == keys.end())
            member.Fail("is not a known key");
}

std::string JsonNode::Where() const
{
    std::string path = missingSteps;
    // The search puts the path of the nearest existing node in front of the missing steps. The
    // root has no path, so it is named by its source alone.
    if (document)
        FindPath(document->root, value ? value : ancestor, path);
    const std::string source = document ? document->source : "JSON";
    return path.empty() ? source : source + ": " + path.substr(path.starts_with('.') ? 1 : 0);
}

void JsonNode::Fail(std::string_view problem) const
{
    throw ContentError(fmt::format("{}: {}", Where(), problem));
}

std::string JsonNode::Dump(int indent) const
{
    // Any kind will do; only a missing node fails.
    return Expect(true, {}).dump(indent);
}

JsonWriter& JsonWriter::Key(std::string_view key)
{
    // A key is written like any text, comma included; the colon then keeps Raw from putting a
    // comma before its value.
    Value(key).text += ':';
    return *this;
}

// JSON has no spelling for infinity or not-a-number, and one of them must not spoil a whole record.
JsonWriter& JsonWriter::Value(float value)
{
    return Raw(fmt::format("{}", std::isfinite(value) ? value : 0));
}

JsonWriter& JsonWriter::Value(double value)
{
    return Raw(fmt::format("{}", std::isfinite(value) ? value : 0));
}

JsonWriter& JsonWriter::Value(std::string_view value)
{
    // Bytes that are not valid UTF-8 become replacement characters, where the default would throw.
    return Raw(ordered_json(value).dump(-1, ' ', false, ordered_json::error_handler_t::replace));
}

JsonWriter& JsonWriter::Raw(std::string_view json)
{
    // The last character tells whether a comma is due: after '{' the key "a" gets none, after ':'
    // the 1 gets none, and the next key does, giving {"a":1,"b":2}. A text ends in its quote, so a
    // bracket inside it is not mistaken for an opening one.
    if (!text.empty() && text.back() != '{' && text.back() != '[' && text.back() != ':')
        text += ',';
    text += json;
    return *this;
}

JsonWriter& JsonWriter::Close(char bracket)
{
    text += bracket;
    return *this;
}

} // namespace Reelmoor
