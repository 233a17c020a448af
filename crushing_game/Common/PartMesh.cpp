/*
 * Holds one piece of a shattered mesh as two surfaces and turns it into a scene object. Triangles
 * go into the solid or the cover, FillArrays then centres both on the solid and moves the shift
 * into Offset, and MakeGameobject builds the meshes and components from the result. The drawn mesh
 * joins the visible solid triangles with the cover, while a collider is given the solid alone.
 * FillArrays has to run before MakeGameobject if the object's origin is to lie at the piece's
 * centre.
 */
#include "crushing_game/Common/PartMesh.h"

#include "crushing_game/Common/MeshDestroyer.h"
#include "engine/Device/Device.h"
#include "engine/Physics/Physics3D.h"
#include "engine/Rendering/MeshFilter.h"
#include "engine/Rendering/MeshRenderer.h"
#include "framework/Common/Toolkit/Hierarchy.h"

namespace Corvand::Common {
namespace {

using namespace Engine;

// Without a renderer the source's list counts as empty. InnerMaterial takes entry 1, so the list
// first grows to at least two entries: a source with one material gives its own and the inner one,
// and a source with three keeps its first and third.
Renderer::MaterialList PieceMaterials(const MeshDestroyer& source) {
    const auto* renderer = source.GetObject().GetComponent<MeshRenderer>();
    Renderer::MaterialList materials = renderer ? renderer->Materials() : Renderer::MaterialList();
    if (source.InnerMaterial) {
        materials.resize(std::max<std::size_t>(2, materials.size()));
        materials[1] = source.InnerMaterial;
    }
    return materials;
}

// A field not copied here keeps MeshDestroyer's default in the piece, so a new cutting setting
// must be added to this list to reach later cuts.
void PassOnCutting(const MeshDestroyer& source, MeshDestroyer& piece) {
    piece.DestroyCascadeOffset = source.DestroyCascadeOffset;
    piece.DestroyCascades = source.DestroyCascades;
    piece.DestroyExplodingForce = source.DestroyExplodingForce;
    piece.DestroyHalfRatio = source.DestroyHalfRatio;
    piece.DestroyForceOffset = source.DestroyForceOffset;
    piece.DestroyForceScale = source.DestroyForceScale;
    piece.InnerMaterial = source.InnerMaterial;
}

}  // namespace

void PartMesh::Surface::AddTriangle(int subMesh, const Corner& a, const Corner& b, const Corner& c, bool isHidden) {
    if (subMesh >= std::ssize(Triangles)) Triangles.resize(subMesh + 1);
    std::vector<int>& indices = Triangles[subMesh];
    if (indices.empty()) indices.reserve(Vertices.capacity());

    for (const Corner* corner : {&a, &b, &c}) {
        indices.push_back(static_cast<int>(Vertices.size()));
        Vertices.push_back(corner->Position);
        Normals.push_back(corner->Normal);
        UVs.push_back(corner->UV);
    }
    if (isHidden) {
        Hidden.resize(Triangles.size());
        // Flags reach only as far as the last hidden triangle. If the third triangle of a sub-mesh
        // is the first hidden one, the list grows from 0 to 3 flags: false, false, true. Visible
        // triangles added later need no flag.
        Hidden[subMesh].resize(indices.size() / 3);
        Hidden[subMesh].back() = true;
    }
}

PartMesh::PartMesh(std::string id, const Mesh* mesh) : ID(std::move(id)) {
    if (!mesh) return;

    Bounds = mesh->Bounds();
    mSolid.Vertices = mesh->Vertices();
    mSolid.Normals = mesh->Normals();
    mSolid.UVs = mesh->UVs();
    // CornerAt reads all three arrays at one index, so they must be equally long even when the
    // mesh lacks normals or UVs.
    mSolid.Normals.resize(mSolid.Vertices.size());
    mSolid.UVs.resize(mSolid.Vertices.size());
    for (int subMesh = 0; subMesh < mesh->SubMeshCount(); ++subMesh)
        mSolid.Triangles.push_back(mesh->Triangles(subMesh));
}

void PartMesh::Reserve(std::size_t vertexCount) {
    mSolid.Vertices.reserve(vertexCount);
    mSolid.Normals.reserve(vertexCount);
    mSolid.UVs.reserve(vertexCount);
}

void PartMesh::AddTriangle(int subMesh, const Corner& a, const Corner& b, const Corner& c, bool isHidden) {
    mSolid.AddTriangle(subMesh, a, b, c, isHidden);
    const Vec3 low = glm::min(glm::min(a.Position, b.Position), c.Position);
    const Vec3 high = glm::max(glm::max(a.Position, b.Position), c.Position);
    Bounds = Engine::Bounds::FromMinMax(glm::min(Bounds.Min(), low), glm::max(Bounds.Max(), high));
}

void PartMesh::AddCoverTriangle(int subMesh, const Corner& a, const Corner& b, const Corner& c) {
    mCover.AddTriangle(subMesh, a, b, c, false);
}

void PartMesh::FillArrays() {
    if (mSolid.Vertices.empty()) return;

    Vec3 low = mSolid.Vertices.front();
    Vec3 high = low;
    for (const Vec3& vertex : mSolid.Vertices) {
        low = glm::min(low, vertex);
        high = glm::max(high, vertex);
    }
    const Engine::Bounds span = Engine::Bounds::FromMinMax(low, high);
    // Both surfaces move by the solid's centre so that they stay aligned. A solid from x = 2 to 6
    // becomes -2 to 2 and Offset.x rises by 4; a second call finds the centre at 0 and moves
    // nothing.
    for (Surface* surface : {&mSolid, &mCover}) {
        for (Vec3& vertex : surface->Vertices) vertex -= span.Center;
    }
    Offset += span.Center;
    Bounds = {Vec3(0), span.Extents};
}

SceneObject& PartMesh::MakeGameobject(const MeshDestroyer& source, Transform* parentT) {
    const Transform& sourcePose = source.GetTransform();
    SceneObject& piece = *Toolkit::CreateObject(ID, parentT);
    piece.GetTransform().SetPosition(sourcePose.Position() + sourcePose.VectorToWorld(Offset));
    piece.GetTransform().SetRotation(sourcePose.Rotation());
    piece.GetTransform().SetLocalScale(sourcePose.LocalScale());
    Object = &piece;

    const std::shared_ptr<Mesh> mesh = MakeMesh();
    // One mesh serves for drawing and for the collider while no triangle is hidden and there is no
    // cover. Otherwise the drawn mesh lacks solid triangles or has extra points, and the collider
    // needs its own.
    const std::shared_ptr<Mesh> solid = mCover.Vertices.empty() && mSolid.Hidden.empty() ? mesh : MakeHullMesh();
    const auto* sourceFilter = source.GetObject().GetComponent<MeshFilter>();
    if (sourceFilter && sourceFilter->Mesh) mesh->SetName(sourceFilter->Mesh->Name());
    Bounds = solid->Bounds();
    piece.AddComponent<MeshRenderer>().SetMaterials(PieceMaterials(source));
    piece.AddComponent<MeshFilter>().Mesh = mesh;

    if (Device::Current().Random().Value() < source.chanceToPartGettingCollider) {
        auto& collider = piece.AddComponent<MeshCollider3D>();
        collider.Mesh = solid;
        collider.IsConvex = true;
    }
    if (source.IsPartGettingRigidbody) piece.AddComponent<Body3D>();
    if (source.IsPartGettingMeshDestroyer) PassOnCutting(source, piece.AddComponent<MeshDestroyer>());
    return piece;
}

std::shared_ptr<Mesh> PartMesh::MakeMesh() const {
    const auto appended = [](const auto& solid, const auto& cover) {
        std::remove_cvref_t<decltype(solid)> all;
        all.reserve(solid.size() + cover.size());
        all.insert(all.end(), solid.begin(), solid.end());
        all.insert(all.end(), cover.begin(), cover.end());
        return all;
    };
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(appended(mSolid.Vertices, mCover.Vertices));
    mesh->SetUVs(appended(mSolid.UVs, mCover.UVs));

    const int subMeshCount = static_cast<int>(std::max(mSolid.Triangles.size(), mCover.Triangles.size()));
    // Hidden triangles lose their indices but keep their vertices, so the cover starts right after
    // the whole solid: with 12 solid vertices, cover index 0 becomes 12.
    const int firstCoverIndex = static_cast<int>(mSolid.Vertices.size());
    for (int subMesh = 0; subMesh < subMeshCount; ++subMesh) {
        std::vector<int> indices;
        indices.reserve((subMesh < std::ssize(mSolid.Triangles) ? mSolid.Triangles[subMesh].size() : 0) +
                        (subMesh < std::ssize(mCover.Triangles) ? mCover.Triangles[subMesh].size() : 0));
        if (subMesh < std::ssize(mSolid.Triangles)) {
            const std::vector<int>& solid = mSolid.Triangles[subMesh];
            for (std::size_t first = 0; first + 2 < solid.size(); first += 3) {
                if (!mSolid.IsHidden(subMesh, first / 3))
                    indices.insert(indices.end(), solid.begin() + first, solid.begin() + first + 3);
            }
        }
        if (subMesh < std::ssize(mCover.Triangles)) {
            for (const int index : mCover.Triangles[subMesh]) indices.push_back(firstCoverIndex + index);
        }
        // Set even when the list is empty, so that sub-mesh numbers still match the entries of the
        // material list.
        mesh->SetTriangles(indices, subMesh);
    }
    // The normals stored in the surfaces are not handed over; the mesh works out its own from its
    // triangles.
    mesh->RecalculateNormals();
    return mesh;
}

std::shared_ptr<Mesh> PartMesh::MakeHullMesh() const {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(mSolid.Vertices);
    for (int subMesh = 0; subMesh < std::ssize(mSolid.Triangles); ++subMesh)
        mesh->SetTriangles(mSolid.Triangles[subMesh], subMesh);
    return mesh;
}

}  // namespace Corvand::Common
