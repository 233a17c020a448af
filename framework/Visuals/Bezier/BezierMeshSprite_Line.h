#pragma once

#include <memory>
#include <vector>

#include "engine/Rendering/MeshRenderer.h"
#include "framework/Common/BezierPoint.h"

namespace Corvand::Visuals {

class BezierMeshSprite;

/// Lines that are joined share the node between them.
using BezierNode = std::shared_ptr<Common::BezierPoint>;

/// One segment of a BezierMeshSprite's chain, with the geometry that was built for it.
struct BezierMeshSprite_Line {
    BezierMeshSprite* Sprite = nullptr;  ///< The owner.
    int LineIndex = -1;
    BezierNode P0;
    BezierNode P1;
    float T0 = -1;  ///< The line's range of the chain's parameter.
    float T1 = -1;
    int Resolution = -1;  ///< Steps between the geometry's samples.

    // Only with HasLineSeperatedMesh.
    Engine::Handle<Engine::SceneObject> MeshObject;
    Engine::Handle<Engine::MeshFilter> MeshFilter;
    Engine::Handle<Engine::MeshRenderer> MeshRenderer;
    std::shared_ptr<Engine::Mesh> Mesh;

    std::vector<Engine::Vec3> Vertices;
    std::vector<Engine::Vec2> UVs;
    std::vector<Engine::Vec2> UVs2;
    std::vector<int> Faces;
    std::vector<int> Faces2;  ///< For the second material, when that has vertices of its own.
    std::vector<Engine::Color> Colors;
    bool HasFirstCoverInFaces = false;  ///< A tube is closed at this line's start.
    bool HasLastCoverInFaces = false;
    bool IsDirty = false;       ///< Its shape has changed.
    bool IsRangeDirty = false;  ///< T0 or T1 has, which the texture coordinates follow.

    // Samples for the nearest-point queries. The first CacheResolution entries count; the rest are room to grow.
    bool IsCacheDirty = false;
    int CacheResolution = 0;
    std::vector<Engine::Vec3> CachePoints;
    std::vector<Engine::Vec3> CacheTangents;

    void SetDirty();
    void SetCacheDirty() { IsCacheDirty = true; }
    void OnLineIsCreatedInSprite(BezierMeshSprite& sprite, BezierNode p0, BezierNode p1);

    /// The chain's parameter at a share of this line.
    float TimeAt(float tLine) const { return tLine >= 1 ? T1 : Engine::Lerp(T0, T1, Engine::Clamp01(tLine)); }
    Engine::Vec3 PointAt(float tLine) const { return P0->GetPointAtTime(P1.get(), tLine); }
    /// Of the control polygon, which is never shorter than the curve.
    float ControlLength() const;
    /// Lets go of the mesh and its object, without destroying that.
    void ForgetMesh();
};

}  // namespace Corvand::Visuals
