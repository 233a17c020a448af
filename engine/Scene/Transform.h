#pragma once

#include <cstdint>

#include "engine/Core/Maths.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/TransformList.h"

namespace Engine {

/// The first component of every object: its pose and its place in the hierarchy.
/// Without "Local" in its name a pose is in world space. Writing the value that is already there changes nothing.
class Transform final : public Component {
public:
    const Vec3& LocalPosition() const { return mLocalPosition; }
    const Quat& LocalRotation() const { return mLocalRotation; }
    const Vec3& LocalScale() const { return mLocalScale; }
    Vec3 LocalEulerAngles() const { return ToEuler(mLocalRotation); }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(FromEuler(degrees)); }

    Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
    const Quat& Rotation() const { return World().Rotation; }
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    /// The stretch along the object's own axes; it leaves out the shear under a turned, unevenly scaled parent.
    Vec3 WorldScale() const;
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetEulerAngles(const Vec3& degrees) { SetRotation(FromEuler(degrees)); }
    /// Turns and scales the object so that its axes in the world are those of `rotation`, stretched by `scale`, below
    /// whatever parents: exactly, unless an uneven parent scale across the turn would have to shear them. A mirroring
    /// parent turns its children the other way round, which this allows for.
    void SetWorldRotationAndScale(const Quat& rotation, const Vec3& scale);

    const Mat4& LocalToWorld() const { return World().Matrix; }
    /// Along an axis of scale zero, every point maps to zero.
    Mat4 WorldToLocal() const;
    Vec3 PointToWorld(const Vec3& point) const { return MultiplyPoint(LocalToWorld(), point); }
    Vec3 PointToLocal(const Vec3& point) const;
    /// Rotation and scale, without the position.
    Vec3 VectorToWorld(const Vec3& vector) const { return MultiplyVector(LocalToWorld(), vector); }
    Vec3 VectorToLocal(const Vec3& vector) const;

    /// Differs from its earlier values once the world pose was written, here or above. Never 0.
    std::uint64_t Revision() const { return World().Revision; }
    /// The world pose was written since the flag was last cleared. True for a new transform.
    bool HasChanged() const { return Revision() != mSeenRevision; }
    void SetHasChanged(bool hasChanged) { mSeenRevision = hasChanged ? 0 : Revision(); }

    Transform* Parent() const { return mParent; }
    /// Becomes the last child of `parent`, or with null the last root; nothing happens when that is the parent already.
    /// Throws rather than make a cycle or move between a template and the running scene.
    void SetParent(Transform* parent, bool keepWorldPose = false);
    /// True when `ancestor` is a strict ancestor.
    bool IsBelow(const Transform& ancestor) const;
    const TransformList& Children() const { return mChildren; }
    int SiblingIndex() const;
    /// An index beyond the last sibling makes this the last.
    void SetSiblingIndex(int index);

    /// Position, Rotation (degrees) and Scale, all local, and the object's Active flag, so that clips can animate them.
    static void Describe(Fields<Transform>& fields);

private:
    friend class Scene;
    friend class TransformList;
    friend class TransformList::Iterator;

    struct WorldPose {
        Mat4 Matrix;
        Quat Rotation;
        std::uint64_t Revision = 0;
    };

    const WorldPose& World() const {
        if (mIsStale) RefreshWorld();
        return mWorld;
    }
    void RefreshWorld() const;
    void MarkStale();
    void SetWorldPose(const Vec3& position, const Quat& rotation, const Vec3& scale);
    /// What the parents' scale makes of a unit along each of the object's own axes.
    Vec3 ParentScaleAlongOwnAxes() const;
    /// Takes a turn and scale from the axes of the object in its parent's space; false when an axis has no length.
    bool SetLocalAxes(glm::mat3 axes);
    /// Moves in the hierarchy without any check or call.
    void Link(Transform* parent);
    void Unlink();

    Vec3 mLocalPosition;
    Quat mLocalRotation;
    Vec3 mLocalScale{1};
    mutable WorldPose mWorld;
    mutable bool mIsStale = true;  ///< Everything below a stale transform is stale too.
    std::uint64_t mSeenRevision = 0;

    Transform* mParent = nullptr;
    TransformList mChildren;
    TransformList* mSiblings = nullptr;
    Transform* mPrevious = nullptr;
    Transform* mNext = nullptr;
    mutable int mIndex = 0;  ///< In mSiblings, while that is numbered.
};

TransformList::Iterator& TransformList::Iterator::operator++() {
    mAt = mAt->mNext;
    return *this;
}

TransformList::Iterator TransformList::Iterator::operator++(int) {
    const Iterator before = *this;
    ++*this;
    return before;
}

}  // namespace Engine
