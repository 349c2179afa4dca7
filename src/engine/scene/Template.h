#pragma once

#include "engine/math/Math.h"

#include <functional>
#include <memory>
#include <string>

namespace Reelmoor {

class SceneObject;

// A named builder function. A copy of an object is another run of its builder.
// Copies of a Template are the same template; a default-made one is empty.
class Template {
public:
    // It gets a new object that stays asleep until it returns.
    using Builder = std::function<void(SceneObject&)>;

    Template() = default;
    Template(std::string name, Builder builder);

    explicit operator bool() const { return definition != nullptr; }
    bool operator==(const Template&) const = default;
    const std::string& Name() const;
    // Unique within the process, and below -1 so as to keep clear of ids that people choose. 0 when empty.
    int Id() const;

    // Builds, validates and wakes a copy. Position and rotation count from the parent, if there is one.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;
    SceneObject& Instantiate(Vec3 position, Quat rotation = {}, SceneObject* parent = nullptr) const;
    // The copy wakes when it is first activated.
    SceneObject& InstantiateInactive(SceneObject* parent = nullptr) const;

private:
    struct Definition {
        std::string name;
        Builder builder;
        int id;
    };

    SceneObject& Make(SceneObject* parent, const Builder& finish) const;

    std::shared_ptr<const Definition> definition;
};

} // namespace Reelmoor
