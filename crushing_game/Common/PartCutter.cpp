#include "crushing_game/Common/PartCutter.h"

#include <array>
#include <utility>

namespace Corvand::Common {
namespace {

using namespace Engine;

constexpr int MaxNudges = 10;

bool AreTooClose(const Vec3& a, const Vec3& b) {
    return glm::dot(a - b, a - b) < PartCutter::tooClose * PartCutter::tooClose;
}

}  // namespace

void PartCutter::Split(const PartMesh& part, const Plane& plane, int cascade, std::vector<PartMesh>& halves) {
    for (const bool isLeft : {true, false}) {
        PartMesh half = GenerateMesh(part, plane, isLeft, cascade);
        if (!half.Vertices().empty()) halves.push_back(std::move(half));
    }
}

PartMesh PartCutter::GenerateMesh(const PartMesh& part, const Plane& plane, bool isLeft, int cascade) {
    PartMesh half(part.ID + '-' + std::to_string(cascade) + (isLeft ? 'L' : 'R'), part.Offset);
    half.Reserve(part.Vertices().size() * 2);  // Cut triangles and the cap usually outnumber what is cut away.
    mSide = isLeft ? 1 : -1;
    edgeSet = false;
    NudgeAndMeasure(part, plane);

    // The solid first, so that its cap has the fan's anchor.
    AddSurface(half, part.Solid(), mDepths, false);
    AddSurface(half, part.Cover(), mCoverDepths, true);
    half.FillArrays();
    return half;
}

void PartCutter::AddSurface(PartMesh& half, const PartMesh::Surface& surface, const std::vector<float>& depths,
                            bool isCover) {
    for (int subMesh = 0; subMesh < std::ssize(surface.Triangles); ++subMesh) {
        const std::vector<int>& indices = surface.Triangles[subMesh];
        for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
            const Kinds kind = isCover                                ? Kinds::Cover
                               : surface.IsHidden(subMesh, first / 3) ? Kinds::HiddenSolid
                                                                      : Kinds::Solid;
            AddInside(half, subMesh, surface, depths, &indices[first], kind);
        }
    }
}

void PartCutter::NudgeAndMeasure(const PartMesh& part, const Plane& plane) {
    // A plane through vertices makes slivers, so it is moved. The shifts run 0, -1, 2, -3, 4 ... times the stride,
    // and only the positive ones take effect.
    const float stride = glm::length(part.Bounds.Size()) * tooClose * 10;
    mPlane.Normal = Normalized(plane.Normal);

    float shift = 0;
    for (int nudges = 0;; ++nudges) {
        mPlane.Distance = plane.Distance + (shift > 0 ? shift + mRandom.Range(0.0f, stride) : 0);
        if (Measure(part, nudges < MaxNudges)) return;
        shift = shift >= 0 ? -(shift + stride) : -(shift - stride);
    }
}

bool PartCutter::Measure(const PartMesh& part, bool stopsAtVertexOnPlane) {
    mDepths.clear();
    for (const Vec3& vertex : part.Vertices()) {
        const float depth = mSide * mPlane.SignedDistance(vertex);
        const bool isOnPlane = std::abs(depth) < tooClose;
        if (isOnPlane && stopsAtVertexOnPlane) return false;
        mDepths.push_back(isOnPlane ? 0 : depth);
    }
    MeasureCover(part);
    return true;
}

void PartCutter::MeasureCover(const PartMesh& part) {
    mCoverDepths.clear();
    for (const Vec3& vertex : part.Cover().Vertices) mCoverDepths.push_back(mSide * mPlane.SignedDistance(vertex));
}

void PartCutter::AddInside(PartMesh& half, int subMesh, const PartMesh::Surface& surface,
                           const std::vector<float>& cornerDepths, const int* indices, Kinds kind) {
    // A corner on the plane sides with the first one that is not.
    const std::array depths{cornerDepths[indices[0]], cornerDepths[indices[1]], cornerDepths[indices[2]]};
    const float lead = depths[0] != 0 ? depths[0] : depths[1] != 0 ? depths[1] : depths[2];
    const auto isIn = [&](int corner) { return (depths[corner] != 0 ? depths[corner] : lead) > 0; };
    const auto cornerAt = [&](int corner) { return surface.CornerAt(indices[corner % 3]); };
    const auto add = [&](const Corner& a, const Corner& b, const Corner& c) {
        kind == Kinds::Cover ? half.AddCoverTriangle(subMesh, a, b, c)
                             : half.AddTriangle(subMesh, a, b, c, kind == Kinds::HiddenSolid);
    };

    if (isIn(0) == isIn(1) && isIn(1) == isIn(2)) {
        if (isIn(0)) add(cornerAt(0), cornerAt(1), cornerAt(2));
        return;
    }

    const int lone = isIn(0) == isIn(1) ? 2 : isIn(0) == isIn(2) ? 1 : 0;
    const Corner single = cornerAt(lone);
    const Corner next1 = cornerAt(lone + 1);
    const Corner next2 = cornerAt(lone + 2);
    const Corner cut1 = Crossing(single, next1);
    const Corner cut2 = Crossing(single, next2);

    // The piece's side runs from cut1 to cut2 when the single corner is in, so then the cap's rim runs back.
    AddEdge(subMesh, half, cut1, cut2, isIn(lone), kind);
    if (isIn(lone)) {
        add(single, cut1, cut2);
    } else {
        add(cut1, next1, next2);
        add(cut1, next2, cut2);
    }
}

PartMesh::Corner PartCutter::Crossing(const Corner& from, const Corner& to) const {
    const float length = glm::distance(from.Position, to.Position);
    const Ray edge{from.Position, Normalized(to.Position - from.Position)};

    // An edge that ends just short of the plane, almost along it, would meet it far outside the piece.
    const float distance = Clamp(mPlane.Intersect(edge).value_or(0), 0.0f, length);
    const float ratio = length > 0 ? distance / length : 0;
    return {edge.PointAt(distance), Lerp(from.Normal, to.Normal, ratio), Lerp(from.UV, to.UV, ratio)};
}

void PartCutter::AddEdge(int subMesh, PartMesh& half, const Corner& first, const Corner& second, bool isRimReversed,
                         Kinds kind) {
    if (!std::exchange(edgeSet, true)) {
        edgeVertex = first.Position;
        edgeUV = first.UV;
        return;
    }
    const int capSubMesh = mHasInnerMaterial ? 1 : subMesh;
    const Corner& rimFrom = isRimReversed ? second : first;
    const Corner& rimTo = isRimReversed ? first : second;
    const bool isDrawn = kind != Kinds::Cover && AddSolidCap(capSubMesh, half, first, second, rimFrom, kind);
    // The cover of a hidden triangle closes its own cut.
    if (!isDrawn && kind != Kinds::HiddenSolid) AddCoverCap(capSubMesh, half, rimFrom, rimTo);
}

bool PartCutter::AddSolidCap(int capSubMesh, PartMesh& half, const Corner& first, const Corner& second,
                             const Corner& rimFrom, Kinds kind) {
    // It leaves out a triangle with corners nearer than tooClose, though a long one may have area, and faces each
    // triangle away from the half, which is wrong where the cut is not convex.
    if (AreTooClose(edgeVertex, first.Position) || AreTooClose(edgeVertex, second.Position) ||
        AreTooClose(first.Position, second.Position)) {
        return false;
    }
    const Vec3 outward = -mSide * mPlane.Normal;
    const Plane edgePlane = Plane::FromPoints(edgeVertex, first.Position, second.Position);
    const bool isInOrder = edgePlane.SignedDistance(edgeVertex + outward) > 0;
    const Corner& b = isInOrder ? first : second;
    const Corner& c = isInOrder ? second : first;
    const bool isDrawn = kind == Kinds::Solid && &b == &rimFrom;
    half.AddTriangle(capSubMesh, {edgeVertex, outward, edgeUV}, {b.Position, outward, b.UV},
                     {c.Position, outward, c.UV}, !isDrawn);
    return isDrawn;
}

void PartCutter::AddCoverCap(int capSubMesh, PartMesh& half, const Corner& rimFrom, const Corner& rimTo) {
    if (glm::length(glm::cross(rimFrom.Position - edgeVertex, rimTo.Position - edgeVertex)) / 2 < negligibleArea)
        return;
    const Vec3 outward = -mSide * mPlane.Normal;
    half.AddCoverTriangle(capSubMesh, {edgeVertex, outward, edgeUV}, {rimFrom.Position, outward, rimFrom.UV},
                          {rimTo.Position, outward, rimTo.UV});
}

}  // namespace Corvand::Common
