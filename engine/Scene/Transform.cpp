/*
 * Stores the local pose and derives the world pose from it on demand. Local setters mark the
 * subtree stale, and the next read of a world value rebuilds it from the parent's. World setters
 * convert their target into local values through the parents, so they give the right result only
 * once the object is linked where it belongs. SetParent checks the move, links, restores the world
 * pose if asked and then refreshes the object's activity.
 */
#include "engine/Scene/Transform.h"

#include <fmt/format.h>

#include "engine/Scene/Scene.h"

namespace Engine {
namespace {

/// Undoes a transform's own rotation and scale. Most ancestors of a moving body have neither.
Vec3 Unturn(const Transform& transform, Vec3 vector) {
    // Scale is applied before rotation on the way out, so rotation is undone first. With a quarter
    // turn about z and scale (2, 1, 1), the vector (0, 4, 0) turns back to (4, 0, 0) and becomes
    // (2, 0, 0).
    if (transform.LocalRotation() != Quat()) vector = glm::conjugate(transform.LocalRotation()) * vector;
    return transform.LocalScale() == Vec3(1) ? vector : DivideOrZero(vector, transform.LocalScale());
}

/// Whether a transform's world axes are mirrored, which turns its children's turns the other way round.
bool Mirrors(const Transform* transform) {
    // An odd number of negative scale factors up the chain gives a negative determinant; an even
    // number cancels out.
    return transform && glm::determinant(glm::mat3(transform->LocalToWorld())) < 0;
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
    return mParent ? ParentScaleAlongOwnAxes() * mLocalScale : mLocalScale;
}

Vec3 Transform::ParentScaleAlongOwnAxes() const {
    if (!mParent) return Vec3(1);

    // Without a turn of its own the product is exact, and stays the same while the parent turns.
    const Vec3 parentScale = mParent->WorldScale();
    const bool isEven = parentScale.x == parentScale.y && parentScale.y == parentScale.z;
    if (isEven || mLocalRotation == Quat()) return parentScale;

    const glm::mat3 axes = glm::mat3_cast(mLocalRotation);
    // Under a parent scale of (2, 1, 1), an object turned 90 degrees about z has its x axis along
    // the parent's y, so the result is (1, 2, 1). At 45 degrees x and y both get 1.5.
    const auto stretchAlong = [&](const Vec3& axis) { return glm::dot(axis, parentScale * axis); };
    return Vec3(stretchAlong(axes[0]), stretchAlong(axes[1]), stretchAlong(axes[2]));
}

void Transform::SetPosition(const Vec3& position) {
    if (!mParent) return SetLocalPosition(position);
    // Writing back the current position is skipped, as the trip through the parents could alter
    // the local value by rounding. A stale pose is not compared, since that would rebuild it just
    // for the test.
    if (mIsStale || position != Position()) SetLocalPosition(mParent->PointToLocal(position));
}

void Transform::SetRotation(const Quat& rotation) {
    if (!mParent) return SetLocalRotation(rotation);
    if (mIsStale || rotation != Rotation()) SetLocalRotation(glm::conjugate(mParent->Rotation()) * rotation);
}

void Transform::SetWorldRotationAndScale(const Quat& rotation, const Vec3& scale) {
    // Below a mirror, the wanted axes are built as a matrix and brought into the parent's space.
    // If one has no usable length, the plain way below takes over.
    if (Mirrors(mParent)) {
        glm::mat3 axes = glm::mat3_cast(rotation);
        for (int axis = 0; axis < 3; ++axis) axes[axis] *= scale[axis];
        if (SetLocalAxes(glm::inverse(glm::mat3(mParent->LocalToWorld())) * axes)) return;
    }
    // The rotation goes first because ParentScaleAlongOwnAxes depends on it.
    SetRotation(rotation);
    SetLocalScale(mParent ? DivideOrZero(scale, ParentScaleAlongOwnAxes()) : scale);
}

bool Transform::SetLocalAxes(glm::mat3 axes) {
    Vec3 scale(glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2]));
    // The negated test also turns away NaN lengths.
    if (!(scale.x > 0 && scale.y > 0 && scale.z > 0) || !IsFinite(scale)) return false;
    // A mirror is taken as a negative scale along x.
    if (glm::determinant(axes) < 0) scale.x = -scale.x;
    // Dividing by the negative x scale also flips that axis, which leaves a pure rotation for
    // quat_cast.
    for (int axis = 0; axis < 3; ++axis) axes[axis] /= scale[axis];
    SetLocalRotation(glm::normalize(glm::quat_cast(axes)));
    SetLocalScale(scale);
    return true;
}

Mat4 Transform::WorldToLocal() const {
    // The columns are the local images of the unit vectors and the origin. A matrix inverse would
    // fail at a scale of zero.
    return {Vec4(VectorToLocal({1, 0, 0}), 0), Vec4(VectorToLocal({0, 1, 0}), 0), Vec4(VectorToLocal({0, 0, 1}), 0),
            Vec4(PointToLocal({}), 1)};
}

Vec3 Transform::PointToLocal(const Vec3& point) const {
    // Undoes the outermost ancestor first, then works down to this transform.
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
        // The world pose must be read before Link, which changes the parent that it is derived
        // from.
        const Vec3 position = Position();
        const Quat rotation = Rotation();
        const Vec3 scale = WorldScale();
        // Under a mirror the world rotation and scale no longer tell the world axes, so those are carried over.
        const glm::mat3 axes(LocalToWorld());
        // Also read before Link, while mParent is still the old parent.
        const bool isMirrorAround = Mirrors(mParent) || Mirrors(parent);
        Link(parent);
        if (isMirrorAround && SetLocalAxes(parent ? glm::inverse(glm::mat3(parent->LocalToWorld())) * axes : axes)) {
            SetPosition(position);
        } else {
            SetWorldPose(position, rotation, scale);
        }
    } else {
        Link(parent);
    }
    // A new parent can change whether the object is active. This comes last, when the link and
    // pose are in place.
    GetObject().RefreshActivity();
}

bool Transform::IsBelow(const Transform& ancestor) const {
    for (const Transform* above = mParent; above; above = above->mParent) {
        if (above == &ancestor) return true;
    }
    return false;
}

int Transform::SiblingIndex() const {
    // The root of a template has no sibling list and reports 0.
    return mSiblings ? mSiblings->IndexOf(*this) : 0;
}

void Transform::SetSiblingIndex(int index) {
    TransformList* siblings = mSiblings;
    if (!siblings) return;

    // Taken out first, so that the index counts the others. Moving A to 1 in A, B, C finds C and
    // gives B, A, C.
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
        // World refreshes a stale parent first, so the recursion climbs to the nearest ancestor
        // that is up to date.
        const WorldPose& above = mParent->World();
        mWorld.Matrix = above.Matrix * mWorld.Matrix;
        mWorld.Rotation = above.Rotation * mWorld.Rotation;
    }
    // The first refresh gives 1, which leaves 0 free for SetHasChanged to mean "not seen yet".
    ++mWorld.Revision;
    mIsStale = false;
}

void Transform::MarkStale() {
    // Everything below is stale already, so repeated writes between two reads walk the subtree
    // once.
    if (mIsStale) return;
    mIsStale = true;
    for (Transform& child : mChildren) child.MarkStale();
}

void Transform::SetWorldPose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    SetPosition(position);
    SetRotation(rotation);
    // With a local scale of 1, WorldScale tells the parents' share along the axes just set. If
    // that is 2 and the target is 6, the local scale becomes 3.
    SetLocalScale(Vec3(1));
    SetLocalScale(DivideOrZero(scale, WorldScale()));
}

void Transform::Link(Transform* parent) {
    Unlink();
    mParent = parent;
    if (parent) {
        parent->mChildren.InsertBefore(*this, nullptr);
    } else if (!GetObject().IsTemplate()) {
        // Scene roots join the scene's list; the root of a template joins none.
        GetScene().mRoots.InsertBefore(*this, nullptr);
    }
    MarkStale();
}

void Transform::Unlink() {
    if (mSiblings) mSiblings->Remove(*this);
    mParent = nullptr;
}

}  // namespace Engine
