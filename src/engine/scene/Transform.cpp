/*
 * Stores local placements and works out world ones only when they are read. One count of edits,
 * shared by all transforms, tells whether a cached result still holds; if it has moved on, the
 * read climbs to the root and rebuilds only what changed.
 */
#include "engine/scene/Transform.h"

namespace Reelmoor {
namespace {

Vec3 DivideOrZero(Vec3 value, Vec3 by)
{
    const auto divide = [](float a, float b) { return std::abs(b) > 1e-12f ? a / b : 0; };
    return {divide(value.x, by.x), divide(value.y, by.y), divide(value.z, by.z)};
}

} // namespace

Transform::~Transform()
{
    // With an older listing, listedAt no longer points into the current list. Otherwise the last
    // entry fills the gap and learns its new place.
    if (listedIn != listing)
        return;
    edited[listedAt] = edited.back();
    edited[listedAt]->listedAt = listedAt;
    edited.pop_back();
}

void Transform::TakeEdited(std::vector<Transform*>& into)
{
    into.swap(edited);
    edited.clear();
    // Puts every transform's listedIn out of date at once, so its next edit lists it again.
    ++listing;
}

void Transform::SetLocalPosition(Vec3 value)
{
    if (position != value) {
        changed = true;
        NoteEdit();
    }
    position = value;
}

void Transform::SetLocalRotation(Quat value)
{
    if (value == rotation)
        return;
    // The inverse operations use the conjugate, which undoes a rotation only at unit length.
    rotation = glm::normalize(value);
    changed = true;
    NoteEdit();
    // Must follow NoteEdit: after a count of 7 the turn is stamped 8, so UnturnedSince(7) fails.
    turnedAt = edits;
}

void Transform::SetLocalScale(Vec3 value)
{
    if (scale != value) {
        changed = true;
        NoteEdit();
    }
    scale = value;
}

Quat Transform::Rotation() const
{
    if (rotationCheckedAt != edits) {
        worldRotation = parentTransform ? parentTransform->Rotation() * rotation : rotation;
        rotationCheckedAt = edits;
    }
    return worldRotation;
}

Vec3 Transform::WorldScale() const
{
    return parentTransform ? parentTransform->WorldScale() * scale : scale;
}

void Transform::SetPosition(Vec3 value)
{
    SetLocalPosition(parentTransform ? parentTransform->InverseTransformPoint(value) : value);
}

void Transform::SetRotation(Quat value)
{
    SetLocalRotation(parentTransform ? glm::conjugate(parentTransform->Rotation()) * value : value);
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const
{
    // Undoes the outermost ancestor first, then this one: at position 10 with scale 2, 14 becomes
    // 2.
    const Vec3 inParent = parentTransform ? parentTransform->InverseTransformPoint(world) : world;
    return DivideOrZero(glm::conjugate(rotation) * (inParent - position), scale);
}

const Mat4& Transform::WorldMatrix() const
{
    if (checkedAt == edits)
        return worldMatrix;
    // This call brings the parent up to date, so its version can be compared below.
    const Mat4* parentMatrix = parentTransform ? &parentTransform->WorldMatrix() : nullptr;
    if (changed || (parentMatrix && parentVersion != parentTransform->version)) {
        worldMatrix = Compose(position, rotation, scale);
        if (parentMatrix) {
            worldMatrix = *parentMatrix * worldMatrix;
            parentVersion = parentTransform->version;
        }
        changed = false;
        ++version;
    }
    checkedAt = edits;
    return worldMatrix;
}

std::uint32_t Transform::WorldVersion() const
{
    WorldMatrix();
    return version;
}

void Transform::SetParentTransform(const Transform* value, bool keepWorldPlacement)
{
    if (keepWorldPlacement) {
        // Read while the old parent still applies; the setters below then convert them for the new
        // one.
        const Vec3 worldPosition = Position(), worldScale = WorldScale();
        const Quat worldRotation = Rotation();
        parentTransform = value;
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        scale = value ? DivideOrZero(worldScale, value->WorldScale()) : worldScale;
    }
    parentTransform = value;
    ++reparentings;
    // Forces a rebuild even if the new parent's version happens to equal the remembered one.
    changed = true;
    NoteEdit();
    turnedAt = edits;
}

} // namespace Reelmoor
