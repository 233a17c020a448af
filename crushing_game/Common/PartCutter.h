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

    void NudgeAndMeasure(const PartMesh& part, const Engine::Plane& plane);
    /// Fills mDepths, unless it is told to stop at a vertex of the solid on the plane and meets one. Only the solid
    /// moves the plane, so that the cover cannot change how the solid is cut.
    bool Measure(const PartMesh& part, bool stopsAtVertexOnPlane);
    void MeasureSurface(const PartMesh::Surface& surface, std::vector<float>& depths) const;
    /// Cuts every triangle of a surface of the part into the half's solid, or into its cover.
    void AddSurface(PartMesh& half, const PartMesh::Surface& surface, const std::vector<float>& depths, bool isCover);
    void AddInside(PartMesh& half, int subMesh, const PartMesh::Surface& surface, const std::vector<float>& depths,
                   const int* indices, bool isCover);
    Corner Crossing(const Corner& from, const Corner& to) const;
    void AddEdge(int subMesh, PartMesh& half, const Corner& first, const Corner& second, bool isCover);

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
