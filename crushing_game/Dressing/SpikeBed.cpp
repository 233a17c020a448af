/*
 * Builds one mesh while baking, sized from the grid settings of the ProtoGridMesh found upwards
 * and centred on this object's origin. SpikeBed works out the box, the plate and the places of the
 * spikes, and FacetList turns them into triangles. The plate goes into the first submesh and the
 * spikes into the second, so the two can have different materials.
 */
#include "crushing_game/Dressing/SpikeBed.h"

#include <array>

#include "crushing_game/Common/ProtoGridMesh.h"
#include "engine/Rendering/MeshFilter.h"
#include "engine/Scene/Scene.h"

namespace Tav {

using namespace Engine;

namespace {

// Bounds the mesh: 64 by 64 spikes of 12 vertices each make 49,152, and the plate adds 48.
constexpr int MaxSpikesPerRow = 64;

/// Flat-shaded: triangles share no vertices.
class FacetList {
public:
    /// The four corners of a level rectangle, in the order that makes the walls built on them face outwards.
    static std::array<Vec3, 4> Ring(const Vec3& center, const Vec2& half) {
        return {center + Vec3(half.x, 0, -half.y), center + Vec3(-half.x, 0, -half.y),
                center + Vec3(-half.x, 0, half.y), center + Vec3(half.x, 0, half.y)};
    }

    void AddPyramid(const std::array<Vec3, 4>& base, const Vec3& tip) {
        // The remainder closes the ring: side 3 joins corner 3 to corner 0.
        for (int side = 0; side < 4; ++side) Add(base[side], base[(side + 1) % 4], tip);
    }

    void AddWalls(const std::array<Vec3, 4>& base, const Vec3& rise) {
        for (int side = 0; side < 4; ++side) {
            const Vec3& next = base[(side + 1) % 4];
            Add(base[side], next, next + rise);
            Add(base[side], next + rise, base[side] + rise);
        }
    }

    // Later triangles go to a new list. One list exists from the start, so a single call gives two
    // submeshes.
    void EndSubMesh() { mSubMeshes.emplace_back(); }

    std::shared_ptr<Mesh> ToMesh() const {
        auto mesh = std::make_shared<Mesh>();
        mesh->SetVertices(mVertices);
        for (int i = 0; i < std::ssize(mSubMeshes); ++i) mesh->SetTriangles(mSubMeshes[i], i);
        mesh->RecalculateNormals();
        return mesh;
    }

private:
    void Add(const Vec3& a, const Vec3& b, const Vec3& c) {
        for (const Vec3& corner : {a, b, c}) {
            mSubMeshes.back().push_back(static_cast<int>(mVertices.size()));
            mVertices.push_back(corner);
        }
    }

    std::vector<Vec3> mVertices;
    std::vector<std::vector<int>> mSubMeshes{1};
};

}  // namespace

void SpikeBed::OnBake() {
    const auto* cell = GetObject().GetComponentUpwards<Corvand::Common::ProtoGridMesh>();
    if (!cell || !cell->Definition) return;

    const Vec3 size = cell->Definition->Step * Vec3(cell->GridWidth, cell->GridHeight, cell->SizeZ) * cell->Scale;
    const Vec2 footprint(size.x, size.z);
    // Heights are measured from the middle of the box: at a height of 2 the bottom is -1 and the
    // plate's top -0.64.
    const float plateTop = PlateHeight - size.y / 2;

    FacetList facets;
    facets.AddWalls(FacetList::Ring({0, -size.y / 2, 0}, footprint / 2.0f), {0, PlateHeight, 0});
    // The tip lies level with the base, which flattens the pyramid into a lid of four triangles.
    facets.AddPyramid(FacetList::Ring({0, plateTop, 0}, footprint / 2.0f), {0, plateTop, 0});
    // The underside: a mirrored ring runs the other way round.
    facets.AddPyramid(FacetList::Ring({0, -size.y / 2, 0}, footprint * Vec2(-0.5f, 0.5f)), {0, -size.y / 2, 0});
    facets.EndSubMesh();

    // A length of 1.2 at a spacing of 0.5 rounds to 2 spikes; the pitch then stretches to 0.6 to
    // fill the box. Even a very thin bed gets one row.
    const auto countAlong = [this](float length) { return Clamp(RoundToInt(length / Spacing), 1, MaxSpikesPerRow); };
    const Vec2i counts(countAlong(footprint.x), countAlong(footprint.y));
    const Vec2 pitch = footprint / Vec2(counts);
    for (int index = 0; index < counts.x * counts.y; ++index) {
        const Vec2 place = (Vec2(index % counts.x, index / counts.x) + 0.5f) * pitch - footprint / 2.0f;
        // A half width of 0.44 leaves a gap of 0.12 of the pitch between neighbours.
        facets.AddPyramid(FacetList::Ring({place.x, plateTop, place.y}, pitch * 0.44f), {place.x, size.y / 2, place.y});
    }
    GetObject().GetOrAddComponent<MeshFilter>().Mesh = facets.ToMesh();
}

void SpikeBed::Describe(Fields<SpikeBed>& fields) {
    fields.Add("Spacing", &SpikeBed::Spacing);
    fields.Add("PlateHeight", &SpikeBed::PlateHeight);
}

}  // namespace Tav
