#include "engine/Scene/Transform.h"

#include <fmt/format.h>

#include "engine/Scene/Scene.h"

namespace Engine {
namespace {

/// Undoes a transform's own rotation and scale. Most ancestors of a moving body have neither.
Vec3 Unturn(const Transform& transform, Vec3 vector) {
    if (transform.LocalRotation() != Quat()) vector = glm::conjugate(transform.LocalRotation()) * vector;
    return transform.LocalScale() == Vec3(1) ? vector : DivideOrZero(vector, transform.LocalScale());
}

}  // namespace

void Transform::SetLocalPosition(const Vec3& position) {
    if (position == mLocalPosition) return;
    mLocalPosition = position;
    MarkStale();
}

void Transform::SetLocalRotation(const Quat& rotation) {
    if (rotation == mLocalRotation) return;
    mLocalRotation = rotation;
    MarkStale();
}

void Transform::SetLocalScale(const Vec3& scale) {
    if (scale == mLocalScale) return;
    mLocalScale = scale;
    MarkStale();
}

Vec3 Transform::WorldScale() const {
    if (!mParent) return mLocalScale;

    // Without a turn of its own the product is exact, and stays the same while the parent turns.
    const Vec3 parentScale = mParent->WorldScale();
    const bool isEven = parentScale.x == parentScale.y && parentScale.y == parentScale.z;
    if (isEven || mLocalRotation == Quat()) return parentScale * mLocalScale;

    const glm::mat3 axes = glm::mat3_cast(mLocalRotation);
    const auto stretchAlong = [&](const Vec3& axis) { return glm::dot(axis, parentScale * axis); };
    return Vec3(stretchAlong(axes[0]), stretchAlong(axes[1]), stretchAlong(axes[2])) * mLocalScale;
}

void Transform::SetPosition(const Vec3& position) {
    if (!mParent) return SetLocalPosition(position);
    if (mIsStale || position != Position()) SetLocalPosition(mParent->PointToLocal(position));
}

void Transform::SetRotation(const Quat& rotation) {
    if (!mParent) return SetLocalRotation(rotation);
    if (mIsStale || rotation != Rotation()) SetLocalRotation(glm::conjugate(mParent->Rotation()) * rotation);
}

Mat4 Transform::WorldToLocal() const {
    return {Vec4(VectorToLocal({1, 0, 0}), 0), Vec4(VectorToLocal({0, 1, 0}), 0), Vec4(VectorToLocal({0, 0, 1}), 0),
            Vec4(PointToLocal({}), 1)};
}

Vec3 Transform::PointToLocal(const Vec3& point) const {
    const Vec3 inParent = mParent ? mParent->PointToLocal(point) : point;
    return Unturn(*this, inParent - mLocalPosition);
}

Vec3 Transform::VectorToLocal(const Vec3& vector) const {
    const Vec3 inParent = mParent ? mParent->VectorToLocal(vector) : vector;
    return Unturn(*this, inParent);
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
    if (parent == mParent) return;
    const auto refuse = [&](std::string_view reason) {
        throw Error(fmt::format("{} cannot go under {}: {}", GetObject().Path(), parent->GetObject().Path(), reason));
    };
    if (parent && (parent == this || parent->IsBelow(*this))) refuse("that would make a cycle");
    if (parent && parent->GetObject().IsTemplate() != GetObject().IsTemplate()) refuse("only one is in a template");

    if (keepWorldPose) {
        const Vec3 position = Position();
        const Quat rotation = Rotation();
        const Vec3 scale = WorldScale();
        Link(parent);
        SetWorldPose(position, rotation, scale);
    } else {
        Link(parent);
    }
    GetObject().RefreshActivity();
}

bool Transform::IsBelow(const Transform& ancestor) const {
    for (const Transform* above = mParent; above; above = above->mParent) {
        if (above == &ancestor) return true;
    }
    return false;
}

int Transform::SiblingIndex() const {
    return mSiblings ? mSiblings->IndexOf(*this) : 0;
}

void Transform::SetSiblingIndex(int index) {
    TransformList* siblings = mSiblings;
    if (!siblings) return;

    siblings->Remove(*this);
    siblings->InsertBefore(*this, siblings->At(index));
}

void Transform::Describe(Fields<Transform>& fields) {
    fields.Add("Position", &Transform::LocalPosition, &Transform::SetLocalPosition);
    fields.Add("Rotation", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles);
    fields.Add("Scale", &Transform::LocalScale, &Transform::SetLocalScale);
    fields.Add(
        "Active", [](const Transform& transform) { return transform.GetObject().IsActiveSelf(); },
        [](Transform& transform, bool isActive) { transform.GetObject().SetActive(isActive); });
}

void Transform::RefreshWorld() const {
    mWorld.Matrix = ComposeMatrix(mLocalPosition, mLocalRotation, mLocalScale);
    mWorld.Rotation = mLocalRotation;
    if (mParent) {
        const WorldPose& above = mParent->World();
        mWorld.Matrix = above.Matrix * mWorld.Matrix;
        mWorld.Rotation = above.Rotation * mWorld.Rotation;
    }
    ++mWorld.Revision;
    mIsStale = false;
}

void Transform::MarkStale() {
    if (mIsStale) return;
    mIsStale = true;
    for (Transform& child : mChildren) child.MarkStale();
}

void Transform::SetWorldPose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    SetPosition(position);
    SetRotation(rotation);
    SetLocalScale(Vec3(1));
    SetLocalScale(DivideOrZero(scale, WorldScale()));
}

void Transform::Link(Transform* parent) {
    Unlink();
    mParent = parent;
    if (parent) {
        parent->mChildren.InsertBefore(*this, nullptr);
    } else if (!GetObject().IsTemplate()) {
        GetScene().mRoots.InsertBefore(*this, nullptr);
    }
    MarkStale();
}

void Transform::Unlink() {
    if (mSiblings) mSiblings->Remove(*this);
    mParent = nullptr;
}

}  // namespace Engine
