#pragma once

#include "engine/math/Math.h"

#include <cstdint>
#include <vector>

namespace Reelmoor {

// A placement relative to a parent's. Without "Local" in its name, an operation is in world space.
class Transform {
public:
    Vec3 LocalPosition() const { return position; }
    Quat LocalRotation() const { return rotation; }
    Vec3 LocalEulerAngles() const { return ToEuler(rotation); }
    Vec3 LocalScale() const { return scale; }
    void SetLocalPosition(Vec3 value);
    void SetLocalRotation(Quat value);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 value);
    void SetLocalScale(float uniform) { SetLocalScale(Vec3(uniform)); }

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    // The parent's Rotation, or none at the root: read through the transform, it spares a line of the object.
    Quat ParentRotation() const { return parentTransform ? parentTransform->Rotation() : Quat(); }
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    // Exact unless a turned child hangs under an unevenly scaled parent.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 value);
    void SetRotation(Quat value);
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

    Vec3 Forward() const { return Rotation() * axis::Forward; }
    Vec3 Right() const { return Rotation() * axis::Right; }
    Vec3 Up() const { return Rotation() * axis::Up; }
    void SetForward(Vec3 direction) { SetRotation(LookRotation(direction)); }
    void LookAt(Vec3 point) { SetForward(point - Position()); }
    // Turns about the transform's own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(rotation * FromEuler(degrees)); }

    Vec3 TransformPoint(Vec3 local) const { return Reelmoor::TransformPoint(WorldMatrix(), local); }
    // Along an axis scaled to nothing the answer is 0.
    Vec3 InverseTransformPoint(Vec3 world) const;

    const Mat4& WorldMatrix() const;
    // Changes whenever the world matrix does, so that a follower can skip what stands still.
    std::uint32_t WorldVersion() const;
    // From now on its edits are listed for TakeEdited.
    void Watch() const { watched = true; }
    // Hands over the watched transforms edited since the last call, each once, in no set order. Whatever
    // stands below none of them has kept its world matrix.
    static void TakeEdited(std::vector<Transform*>& into);
    // Counts the changes of parent anywhere, so that a chain of ancestors known at one count still holds.
    static std::uint64_t Reparentings() { return reparentings; }
    // Counts the edits to every transform. While UnturnedSince(count) holds, neither this transform nor any
    // ancestor has turned or changed parent since EditCount() was `count`, so Rotation() and ParentRotation()
    // stand as they were. The walk reads one line of each, which is cheaper than working the turns out.
    static std::uint64_t EditCount() { return edits; }
    bool UnturnedSince(std::uint64_t count) const
    {
        for (const Transform* link = this; link; link = link->parentTransform)
            if (link->turnedAt > count)
                return false;
        return true;
    }

protected:
    Transform() = default;
    ~Transform();

    void SetParentTransform(const Transform* value, bool keepWorldPlacement);

private:
    void NoteEdit()
    {
        ++edits;
        if (watched && listedIn != listing) {
            listedIn = listing;
            listedAt = edited.size();
            edited.push_back(this);
        }
    }

    // Counts the edits to every transform, so that a world matrix brought up to date since the last one is
    // known to be right without a look up the tree.
    static inline std::uint64_t edits = 1;
    // The transforms edited in this listing, which TakeEdited closes.
    static inline std::vector<Transform*> edited;
    static inline std::uint64_t listing = 1;
    static inline std::uint64_t reparentings = 1;

    // What a look up the tree reads comes first, so that a walk past an ancestor that has not changed
    // touches as few cache lines of it as can be.
    const Transform* parentTransform = nullptr;
    mutable std::uint64_t checkedAt = 0, rotationCheckedAt = 0; // the count of edits at the last look
    mutable std::uint32_t version = 0, parentVersion = 0;
    mutable bool changed = true;
    mutable bool watched = false;
    std::uint64_t turnedAt = 0; // the count of edits at its latest turn or change of parent
    mutable Quat worldRotation;
    Quat rotation;
    Vec3 position, scale{1};
    mutable Mat4 worldMatrix;
    std::uint64_t listedIn = 0; // the listing it was last edited in
    std::size_t listedAt = 0;   // its place in that listing's list
};

} // namespace Reelmoor
