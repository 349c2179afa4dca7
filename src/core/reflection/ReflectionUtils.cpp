/*
 * Looks up hand-entered types by name, and reads or writes members of their singletons. The type
 * look-ups walk the assemblies through FirstType, and the two that return a type share one cache
 * under different forms of key. The singleton functions first fetch the instance through its
 * accessor, then pass it to ReadMember or WriteMember, which turn a missing instance or member
 * into an empty value or false.
 */
#include "core/reflection/ReflectionUtils.h"

#include "engine/base/Log.h"
#include "engine/storage/Assets.h"

#include <algorithm>

namespace Reelmoor {
namespace {

// With duplicates, the one entered first wins. The pointer stays valid while more types are added,
// because appending to a deque does not move its elements.
const TypeInfo* FirstType(const std::function<bool(const Assembly&, const TypeInfo&)>& matches)
{
    for (const Assembly& assembly : ReflectionUtils::GetAllAssemblies())
        for (const TypeInfo& type : assembly.types)
            if (matches(assembly, type))
                return &type;
    return nullptr;
}

const TypeInfo* FirstContaining(std::string_view name, std::string_view nameSpace)
{
    return FirstType([&](const Assembly&, const TypeInfo& type) {
        // Both texts are sought in the whole qualified name, so nameSpace may also match inside
        // the type's or the assembly's name. Case counts.
        const std::string qualified = type.QualifiedName();
        return qualified.find(name) != qualified.npos && qualified.find(nameSpace) != qualified.npos;
    });
}

std::any ReadMember(const TypeInfo* type, Referable* singleton, const TypeInfo::Key& key)
{
    // The singleton is tested first because type may be null as well: GetSingletonInstance returns
    // null for a null type, so a singleton that is set implies a type.
    return singleton && type->members.contains(key) ? type->members.at(key).get(*singleton) : std::any();
}

bool WriteMember(const TypeInfo* type, Referable* singleton, const TypeInfo::Key& key, const std::any& value)
{
    if (!singleton || !type->members.contains(key))
        return false;
    // A value of the wrong type leaves here as an exception, not as false. The match is exact: a
    // string literal is held as const char*, so a std::string field needs a std::string.
    type->members.at(key).set(*singleton, value);
    return true;
}

} // namespace

const TypeInfo* ReflectionUtils::GetTypeByQualifiedName(const std::string& name)
{
    ReflectionUtils& registry = Get();
    if (const auto cached = registry.typeCache.find(name); cached != registry.typeCache.end())
        return cached->second;
    // Names are gathered only when the cache has no answer, and each is added once.
    for (const Assembly& assembly : registry.assemblies)
        if (std::ranges::find(registry.assemblyNames, assembly.fullName) == registry.assemblyNames.end())
            registry.assemblyNames.push_back(assembly.fullName);

    const TypeInfo* found = FirstType([&](const Assembly&, const TypeInfo& type) { return type.FullName() == name; });
    // The exact search covers every assembly before this one starts, so an exact match in a late
    // assembly beats a short-name match in an early one. Here "GameManager" is compared as
    // "Reelmoor.GameManager" for an assembly named "Reelmoor, Version=1.0.0".
    if (!found)
        found = FirstType([&](const Assembly& assembly, const TypeInfo& type) {
            return type.FullName() == assembly.ShortName() + '.' + name;
        });
    // Misses are not stored, so a type entered after a failed look-up can still be found.
    if (found)
        registry.typeCache[name] = found;
    return found;
}

const TypeInfo* ReflectionUtils::GetType(std::string_view name, std::string_view nameSpace)
{
    const TypeInfo* found = FirstContaining(name, nameSpace);
    // Stored under the qualified name with its assembly part, a form GetTypeByQualifiedName finds
    // in the cache but not by its own search.
    if (found)
        Get().typeCache.try_emplace(found->QualifiedName(), found);
    return found;
}

std::string ReflectionUtils::GetQualifiedName(std::string_view name, std::string_view nameSpace)
{
    const TypeInfo* found = FirstContaining(name, nameSpace);
    return found ? found->QualifiedName() : "";
}

const ReflectionUtils::NameSpaces& ReflectionUtils::GetNameSpaces(const Assembly& assembly)
{
    // Keyed by address, so a copy of an assembly gets its own entry. The list is built at the
    // first call, and types entered later do not change it.
    const auto [entry, isNew] = Get().nameSpaceCache.try_emplace(&assembly);
    NameSpaces& found = entry->second;
    if (!isNew)
        return found;
    for (const TypeInfo& type : assembly.types) {
        const auto nameSpace = type.nameSpace.empty() ? std::nullopt : std::optional(type.nameSpace);
        if (std::ranges::find(found, nameSpace) == found.end())
            found.push_back(nameSpace);
    }
    return found;
}

void ReflectionUtils::PrintManifestResources()
{
    for (const std::string& asset : Assets::ListDeep(""))
        Log::Info("{}", asset);
}

Referable* ReflectionUtils::GetSingletonInstance(const TypeInfo* type, const std::string& singletonName,
                                                 bool singletonIsProperty, BindingFlags flags)
{
    // The kind is part of the key: a property and a field of the same name are separate entries.
    const TypeInfo::Key key{singletonIsProperty ? MemberKind::Property : MemberKind::Field, singletonName};
    if (!type || !type->accessors.contains(key))
        return nullptr;
    const TypeInfo::Accessor& accessor = type->accessors.at(key);
    // For a type entered with AddSingleton, the default flags reach the property "Instance", while
    // the field "_instance" gives null unless nonPublicMembers is set.
    return (accessor.isPublic ? flags.publicMembers : flags.nonPublicMembers) ? accessor.get() : nullptr;
}

std::any ReflectionUtils::GetSingletonProperty(const TypeInfo* type, const std::string& singletonName,
                                               const std::string& propertyName, bool singletonIsProperty,
                                               BindingFlags flags)
{
    // The flags decide only whether the singleton can be reached; they do not apply to the member
    // read from it.
    return ReadMember(type, GetSingletonInstance(type, singletonName, singletonIsProperty, flags),
                      {MemberKind::Property, propertyName});
}

std::any ReflectionUtils::GetSingletonField(const TypeInfo* type, const std::string& singletonName,
                                            const std::string& fieldName, bool singletonIsProperty, BindingFlags flags)
{
    return ReadMember(type, GetSingletonInstance(type, singletonName, singletonIsProperty, flags),
                      {MemberKind::Field, fieldName});
}

bool ReflectionUtils::SetSingletonProperty(const TypeInfo* type, const std::string& singletonName,
                                           const std::string& propertyName, const std::any& value,
                                           bool singletonIsProperty, BindingFlags flags)
{
    // The value must hold the type that the setter takes.
    return WriteMember(type, GetSingletonInstance(type, singletonName, singletonIsProperty, flags),
                       {MemberKind::Property, propertyName}, value);
}

bool ReflectionUtils::SetSingletonField(const TypeInfo* type, const std::string& singletonName,
                                        const std::string& fieldName, const std::any& value, bool singletonIsProperty,
                                        BindingFlags flags)
{
    return WriteMember(type, GetSingletonInstance(type, singletonName, singletonIsProperty, flags),
                       {MemberKind::Field, fieldName}, value);
}

} // namespace Reelmoor
