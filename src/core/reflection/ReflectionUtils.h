#pragma once

#include "core/reflection/Assembly.h"
#include "engine/scene/Runtime.h"

#include <optional>
#include <vector>

namespace Reelmoor {

// Finds entered types, and members of singletons, by name. Searches go in the order things were entered.
class ReflectionUtils : public System {
public:
    using NameSpaces = std::vector<std::optional<std::string>>;

    static Assembly& AddAssembly(std::string fullName) { return Get().assemblies.emplace_back(std::move(fullName)); }
    static const std::deque<Assembly>& GetAllAssemblies() { return Get().assemblies; }

    // By exact full name, or else with an assembly's short name as the namespace. Cached.
    static const TypeInfo* GetTypeByQualifiedName(const std::string& name);
    // The first whose qualified name contains both texts.
    static const TypeInfo* GetType(std::string_view name, std::string_view nameSpace = {});
    static std::string GetQualifiedName(std::string_view name, std::string_view nameSpace = {});
    // Each once, with an empty entry for types outside any. Cached.
    static const NameSpaces& GetNameSpaces(const Assembly& assembly);
    // Logs the name of every file that ships with the program.
    static void PrintManifestResources();

    static Referable* GetSingletonInstance(const TypeInfo* type, const std::string& singletonName,
                                           bool singletonIsProperty, BindingFlags flags = {});

    // These give an empty value, or false, when the singleton or the member is missing.
    static std::any GetSingletonProperty(const TypeInfo* type, const std::string& singletonName,
                                         const std::string& propertyName, bool singletonIsProperty = true,
                                         BindingFlags flags = {});
    static std::any GetSingletonField(const TypeInfo* type, const std::string& singletonName,
                                      const std::string& fieldName, bool singletonIsProperty = true,
                                      BindingFlags flags = {});
    static bool SetSingletonProperty(const TypeInfo* type, const std::string& singletonName,
                                     const std::string& propertyName, const std::any& value,
                                     bool singletonIsProperty = true, BindingFlags flags = {});
    static bool SetSingletonField(const TypeInfo* type, const std::string& singletonName, const std::string& fieldName,
                                  const std::any& value, bool singletonIsProperty = true, BindingFlags flags = {});

    static const std::deque<Assembly>& Assemblies() { return GetAllAssemblies(); }
    // Those that look-ups have met so far.
    static const std::vector<std::string>& AssemblyNames() { return Get().assemblyNames; }
    static const std::map<std::string, const TypeInfo*>& TypeCache() { return Get().typeCache; }
    static const std::map<const Assembly*, NameSpaces>& NameSpaceCache() { return Get().nameSpaceCache; }

private:
    static ReflectionUtils& Get() { return Runtime::Get<ReflectionUtils>(); }

    std::deque<Assembly> assemblies;
    std::vector<std::string> assemblyNames;
    std::map<std::string, const TypeInfo*> typeCache;
    std::map<const Assembly*, NameSpaces> nameSpaceCache;
};

} // namespace Reelmoor
