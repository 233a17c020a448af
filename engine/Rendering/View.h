#pragma once

#include <array>

#include "engine/Core/Color.h"
#include "engine/Core/Geometry.h"

namespace Engine {

/// What a camera's viewport is filled with before it draws. Depth keeps the picture and draws over it.
enum class ClearMode { Skybox, Color, Depth, Nothing };
constexpr auto NamesOf(ClearMode) {
    return std::array{"Skybox", "Color", "Depth", "Nothing"};
}

/// The whole pixels of a target that a viewport, given as shares of it, covers.
Rect PixelRectOf(const Rect& viewport, const Vec2i& targetSize);

/// The geometry of one look at the world. Nonsense such as a size of zero is mended, so no result is NaN.
class View {
public:
    struct Lens {
        bool IsOrthographic = false;
        float HalfHeight = 1;  ///< Of the picture in world units; in perspective, at a distance of 1.
        float Aspect = 1;      ///< Width by height.
        float Near = 0.3f;
        float Far = 1000;
    };

    View() = default;
    View(const Vec3& position, const Quat& rotation, const Lens& lens);

    const Vec3& Position() const { return mPosition; }
    const Quat& Rotation() const { return mRotation; }
    Vec3 Forward() const { return mRotation * Vec3(0, 0, 1); }
    const Lens& GetLens() const { return mLens; }

    /// How far in front of the viewer's plane a point lies.
    float DepthOf(const Vec3& point) const { return glm::dot(point - mPosition, Forward()); }
    /// Half the picture's width and height at a depth, in world units.
    Vec2 HalfSizeAt(float depth) const;

    /// A viewport point runs from (0, 0) at the bottom left to (1, 1); its z is its depth.
    Vec3 ViewportToWorld(const Vec3& point) const;
    Vec3 WorldToViewport(const Vec3& point) const;

    Mat4 WorldToClip() const;
    /// Like WorldToClip, for directions, and in perspective even when the lens is not.
    Mat4 SkyToClip() const;

private:
    Vec3 mPosition;
    Quat mRotation;
    Lens mLens;
};

/// Tells what a projection can show.
class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip);

    /// May be true for a box just outside a corner. False for one that is not finite.
    bool Touches(const Bounds& box) const;

private:
    std::array<Vec4, 6> mPlanes;  ///< Normals point inward.
};

/// The sun's look at everything within `distance` of a viewer, for a shadow map `mapSize` pixels across whose
/// pixels are at least `minPixelSize` world units wide. Its size does not depend on the viewer's pose and it moves in
/// whole pixels, so shadows do not shimmer when the camera moves.
View FitShadowView(const View& viewer, const Quat& sunRotation, float distance, int mapSize, float minPixelSize);

}  // namespace Engine
