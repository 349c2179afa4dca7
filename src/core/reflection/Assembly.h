#pragma once

#include "engine/base/Ref.h"
#include "engine/base/TypeName.h"

#include <any>
#include <deque>
#include <functional>
#include <map>
#include <string>

namespace Reelmoor {

enum class MemberKind { Field, Property };

// Which class-level members a look-up sees.
struct BindingFlags {
    bool publicMembers = true, nonPublicMembers = false;
};

// What can be found by name of one class. C++ keeps no such record, so classes are entered by hand.
struct TypeInfo {
    using Key = std::pair<MemberKind, std::string>;

    struct Accessor {
        std::function<Referable*()> get;
        bool isPublic = true;
    };

    struct Member {
        std::function<std::any(Referable&)> get;
        // Throws std::bad_any_cast for a value of another type.
        std::function<void(Referable&, const std::any&)> set;
    };

    // "Reelmoor.GameManager"
    std::string FullName() const { return nameSpace.empty() ? name : nameSpace + '.' + name; }
    // "Reelmoor.GameManager, Reelmoor, Version=1.0.0"
    std::string QualifiedName() const { return FullName() + ", " + assemblyName; }

    template <class T, class Value>
    TypeInfo& Field(std::string fieldName, Value T::* field)
    {
        members[{MemberKind::Field, std::move(fieldName)}] = {
            [field](Referable& object) { return std::any(dynamic_cast<T&>(object).*field); },
            [field](Referable& object, const std::any& value) {
                dynamic_cast<T&>(object).*field = std::any_cast<Value>(value);
            }};
        return *this;
    }

    template <class T, class Value, class Argument>
    TypeInfo& Property(std::string propertyName, Value (T::*get)() const, void (T::*set)(Argument))
    {
        members[{MemberKind::Property, std::move(propertyName)}] = {
            [get](Referable& object) { return std::any((dynamic_cast<T&>(object).*get)()); },
            [set](Referable& object, const std::any& value) {
                (dynamic_cast<T&>(object).*set)(std::any_cast<Argument>(value));
            }};
        return *this;
    }

    std::string name, nameSpace, assemblyName;
    std::map<Key, Accessor> accessors;
    std::map<Key, Member> members;
};

// A named group of types.
struct Assembly {
    // "Reelmoor" of "Reelmoor, Version=1.0.0".
    std::string ShortName() const { return fullName.substr(0, fullName.find(',')); }

    TypeInfo& AddType(std::string name, std::string nameSpace = {})
    {
        return types.emplace_back(std::move(name), std::move(nameSpace), fullName);
    }

    // With its instance as the public property "Instance" and the private field "_instance".
    template <class T>
    TypeInfo& AddSingleton(std::string nameSpace)
    {
        TypeInfo& type = AddType(TypeName(typeid(T)), std::move(nameSpace));
        const auto instance = []() -> Referable* { return T::Instance().Get(); };
        type.accessors[{MemberKind::Property, "Instance"}] = {instance, true};
        type.accessors[{MemberKind::Field, "_instance"}] = {instance, false};
        return type;
    }

    std::string fullName;
    std::deque<TypeInfo> types;
};

} // namespace Reelmoor
