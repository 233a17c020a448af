#pragma once

#include <vector>

#include "crushing_game/Common/PartMesh.h"
#include "engine/Core/Random.h"

namespace Corvand::Common {

/// Cuts pieces in two and closes the cut with a fan of triangles, which suits convex pieces.
class PartCutter {
public:
    /// Points nearer than this count as equal, or as lying on a plane.
    static constexpr float tooClose = 0.01f;
    /// Cap triangles of less area, in square units, are left out, as they leave no hole that could be seen.
    static constexpr float negligibleArea = 1e-6f;

    /// With `hasInnerMaterial` the cut faces go to sub-mesh 1, otherwise to that of the triangle beside them.
    PartCutter(Engine::Random& random, bool hasInnerMaterial) : mRandom(random), mHasInnerMaterial(hasInnerMaterial) {}

    /// Appends the left half and then the right half, each unless it is empty.
    void Split(const PartMesh& part, const Engine::Plane& plane, int cascade, std::vector<PartMesh>& halves);
    /// The left half is what lies on the side that the plane's normal points to.
    PartMesh GenerateMesh(const PartMesh& part, const Engine::Plane& plane, bool isLeft, int cascade);

private:
    using Corner = PartMesh::Corner;
    /// What a triangle of a piece is, and so what its cut becomes.
    enum class Kinds { Solid, HiddenSolid, Cover };

    void NudgeAndMeasure(const PartMesh& part, const Engine::Plane& plane);
    /// Fills mDepths, unless it is told to stop at a vertex of the solid on the plane and meets one. Only the solid
    /// moves the plane, so that the cover cannot change how the solid is cut.
    bool Measure(const PartMesh& part, bool stopsAtVertexOnPlane);
    /// A vertex of the cover near the plane keeps its side, as the plane is not moved away from it: the triangles
    /// that share the vertex must agree on it, or the cut would open a crack between them.
    void MeasureCover(const PartMesh& part);
    /// Cuts every triangle of a surface of the part into the half's solid, or into its cover.
    void AddSurface(PartMesh& half, const PartMesh::Surface& surface, const std::vector<float>& depths, bool isCover);
    void AddInside(PartMesh& half, int subMesh, const PartMesh::Surface& surface, const std::vector<float>& depths,
                   const int* indices, Kinds kind);
    Corner Crossing(const Corner& from, const Corner& to) const;
    /// `first` and `second` are the cut segment's ends as cut1 and cut2; the cap's rim runs from `first` to `second`
    /// unless it is reversed.
    void AddEdge(int subMesh, PartMesh& half, const Corner& first, const Corner& second, bool isRimReversed,
                 Kinds kind);
    /// True when the triangle is drawn: when it is facing as the rim runs, and not cut from a hidden one.
    bool AddSolidCap(int capSubMesh, PartMesh& half, const Corner& first, const Corner& second, const Corner& rimFrom,
                     Kinds kind);
    /// Faces the triangle as the rim runs, which is right in every cut.
    void AddCoverCap(int capSubMesh, PartMesh& half, const Corner& rimFrom, const Corner& rimTo);

    Engine::Random& mRandom;
    bool mHasInnerMaterial;

    // The half that is being made.
    Engine::Plane mPlane;             ///< Nudged.
    float mSide = 1;                  ///< 1 for the left half, -1 for the right one.
    std::vector<float> mDepths;       ///< How far inside the half each vertex of the solid lies.
    std::vector<float> mCoverDepths;  ///< The same for the cover.
    bool edgeSet = false;             ///< The cap's fan has its anchor.
    Engine::Vec3 edgeVertex;
    Engine::Vec2 edgeUV;
};

}  // namespace Corvand::Common
