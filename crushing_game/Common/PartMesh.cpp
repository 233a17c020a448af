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

Renderer::MaterialList PieceMaterials(const MeshDestroyer& source) {
    const auto* renderer = source.GetObject().GetComponent<MeshRenderer>();
    Renderer::MaterialList materials = renderer ? renderer->Materials() : Renderer::MaterialList();
    if (source.InnerMaterial) {
        materials.resize(std::max<std::size_t>(2, materials.size()));
        materials[1] = source.InnerMaterial;
    }
    return materials;
}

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

PartMesh::PartMesh(std::string id, const Mesh* mesh) : ID(std::move(id)) {
    if (!mesh) return;

    Bounds = mesh->Bounds();
    mVertices = mesh->Vertices();
    mNormals = mesh->Normals();
    mUVs = mesh->UVs();
    mNormals.resize(mVertices.size());
    mUVs.resize(mVertices.size());
    for (int subMesh = 0; subMesh < mesh->SubMeshCount(); ++subMesh) mTriangles.push_back(mesh->Triangles(subMesh));
}

void PartMesh::Reserve(std::size_t vertexCount) {
    mVertices.reserve(vertexCount);
    mNormals.reserve(vertexCount);
    mUVs.reserve(vertexCount);
}

void PartMesh::AddTriangle(int subMesh, const Corner& a, const Corner& b, const Corner& c) {
    if (subMesh >= std::ssize(mTriangles)) mTriangles.resize(subMesh + 1);
    std::vector<int>& indices = mTriangles[subMesh];
    if (indices.empty()) indices.reserve(mVertices.capacity());

    for (const Corner* corner : {&a, &b, &c}) {
        indices.push_back(static_cast<int>(mVertices.size()));
        mVertices.push_back(corner->Position);
        mNormals.push_back(corner->Normal);
        mUVs.push_back(corner->UV);
    }
    const Vec3 low = glm::min(glm::min(a.Position, b.Position), c.Position);
    const Vec3 high = glm::max(glm::max(a.Position, b.Position), c.Position);
    Bounds = Engine::Bounds::FromMinMax(glm::min(Bounds.Min(), low), glm::max(Bounds.Max(), high));
}

void PartMesh::FillArrays() {
    if (mVertices.empty()) return;

    Vec3 low = mVertices.front();
    Vec3 high = low;
    for (const Vec3& vertex : mVertices) {
        low = glm::min(low, vertex);
        high = glm::max(high, vertex);
    }
    const Engine::Bounds span = Engine::Bounds::FromMinMax(low, high);
    for (Vec3& vertex : mVertices) vertex -= span.Center;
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
    const auto* sourceFilter = source.GetObject().GetComponent<MeshFilter>();
    if (sourceFilter && sourceFilter->Mesh) mesh->SetName(sourceFilter->Mesh->Name());
    Bounds = mesh->Bounds();
    piece.AddComponent<MeshRenderer>().SetMaterials(PieceMaterials(source));
    piece.AddComponent<MeshFilter>().Mesh = mesh;

    if (Device::Current().Random().Value() < source.chanceToPartGettingCollider) {
        auto& collider = piece.AddComponent<MeshCollider3D>();
        collider.Mesh = mesh;
        collider.IsConvex = true;
    }
    if (source.IsPartGettingRigidbody) piece.AddComponent<Body3D>();
    if (source.IsPartGettingMeshDestroyer) PassOnCutting(source, piece.AddComponent<MeshDestroyer>());
    return piece;
}

std::shared_ptr<Mesh> PartMesh::MakeMesh() const {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(mVertices);
    mesh->SetUVs(mUVs);
    for (int subMesh = 0; subMesh < std::ssize(mTriangles); ++subMesh) mesh->SetTriangles(mTriangles[subMesh], subMesh);
    mesh->RecalculateNormals();
    return mesh;
}

}  // namespace Corvand::Common
