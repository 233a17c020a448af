// The mesh sprite's lifecycle and working lists. The shapes that it generates are in MeshSpriteShapes.cpp.

#include "framework/Visuals/Meshes/MeshSprite.h"

#include <algorithm>

#include "engine/Rendering/MeshRenderer.h"
#include "engine/Scene/Fields.h"
#include "framework/Common/Toolkit/Destruction.h"

namespace Corvand::Visuals {

using Engine::Vec2;
using Engine::Vec3;

Engine::MeshRenderer* MeshSprite::MeshRenderer() const {
    return mMeshRenderer;
}

void MeshSprite::ConstructMesh() {
    CreateMesh();
    RebuildShader();
    RefreshPainters();
}

// With complex texture coordinates AddVertex leaves mUVs empty, and copying it would wipe the
// stored UVs.
void MeshSprite::StoreUVs() {
    if (!HasComplexUVs) UVs = mUVs;
}

void MeshSprite::PrepareMeshForCreating() {
    // Loading builds a mesh of its own, which must not come in the middle of this one.
    LoadComponent();
    RequireMeshComponents();
    RefreshShader();
    mVertices.clear();
    mUVs.clear();
    mUV1s.clear();
    mUV2s.clear();
    mColors.clear();
    mTriangles.clear();
}

int MeshSprite::AddQuadToMesh(Vec3 p00, Vec3 p10, Vec3 p01, Vec3 p11, Vec2 u0, Vec2 u1, Engine::Color color) {
    return AddQuadToMesh(p00, p10, p01, p11, u0, u1, color, color, color, color);
}

// Stores the corners in their order round the quad, p00, p10, p11, p01, which is not that of the
// parameters. The first quad of a mesh gets the vertices 0 to 3 and the triangles 0, 1, 2 and 0,
// 2, 3, which share the diagonal from p00 to p11; the second quad returns 4.
int MeshSprite::AddQuadToMesh(Vec3 p00, Vec3 p10, Vec3 p01, Vec3 p11, Vec2 u0, Vec2 u1, Engine::Color c00,
                              Engine::Color c10, Engine::Color c01, Engine::Color c11) {
    const int first = AddVertex(p00, u0);
    AddVertex(p10, {u1.x, u0.y});
    AddVertex(p11, u1);
    AddVertex(p01, {u0.x, u1.y});
    // Colours are collected even without HasColorOnVertices; FinishMesh decides whether the mesh
    // gets them.
    mColors.insert(mColors.end(), {c00, c10, c11, c01});
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first, first + 2, first + 3);
    return first;
}

int MeshSprite::AddTriangleToMesh(Vec3 p00, Vec3 p10, Vec3 p01, Vec2 u0, Vec2 u1, Engine::Color color) {
    return AddTriangleToMesh(p00, p10, p01, u0, u1, color, color, color);
}

// u1 belongs to the corner that a triangle lacks, so p10 takes only its x and p01 only its y.
int MeshSprite::AddTriangleToMesh(Vec3 p00, Vec3 p10, Vec3 p01, Vec2 u0, Vec2 u1, Engine::Color c00, Engine::Color c10,
                                  Engine::Color c01) {
    const int first = AddVertex(p00, u0);
    AddVertex(p10, {u1.x, u0.y});
    AddVertex(p01, {u0.x, u1.y});
    mColors.insert(mColors.end(), {c00, c10, c01});
    AddTriangle(first, first + 1, first + 2);
    return first;
}

// Needs a PrepareMeshForCreating of its own each time: ApplyFaceVisibility changes mTriangles in
// place, so with Back a second finish would turn the triangles round again.
void MeshSprite::FinishMesh() {
    RequireMeshComponents();
    ApplyFaceVisibility();

    mMesh->Clear();
    mMesh->SetVertices(mVertices);
    if (HasComplexUVs) {
        mMesh->SetWideUVs(0, mUV1s);
        mMesh->SetWideUVs(1, mUV2s);
    } else {
        mMesh->SetUVs(mUVs);
    }
    if (HasColorOnVertices) mMesh->SetColors(mColors);
    mMesh->SetTriangles(mTriangles);
    mMesh->RecalculateNormals();
    mMeshFilter->Mesh = mMesh;

    // Without a default, a material that was given to the renderer itself stays.
    if (DefaultMaterial) SetMaterial(DefaultMaterial);
}

// The index is the one that AddQuadToMesh returned, and the positions are passed on in its storing
// order, with p11 before p01.
void MeshSprite::ChangeQuadVerticesOnMesh(int i, Vec3 p00, Vec3 p10, Vec3 p01, Vec3 p11) {
    ChangeVertices(i, {p00, p10, p11, p01});
}

void MeshSprite::ChangeTriangleVerticesOnMesh(int i, Vec3 p00, Vec3 p10, Vec3 p01) {
    ChangeVertices(i, {p00, p10, p01});
}

// Sends only positions and normals. Triangles, colours and texture coordinates stay, so the number
// of vertices must be what it was at the last FinishMesh.
void MeshSprite::RefreshMeshVertices() {
    if (!mMesh) return;
    mMesh->SetVertices(mVertices);
    mMesh->RecalculateNormals();
    if (mMeshFilter) mMeshFilter->Mesh = mMesh;
}

void MeshSprite::Describe(Engine::Fields<MeshSprite>& fields) {
    fields.Inherit<AnySprite>();
    fields.Add("Texels", &MeshSprite::Texels);
    fields.Add("TextureSizeForTexels", &MeshSprite::TextureSizeForTexels);
    fields.Add("TexelsOffset", &MeshSprite::TexelsOffset);
    fields.Add("TexelsScale", &MeshSprite::TexelsScale);
    fields.Add("TexelsPerUnit", &MeshSprite::TexelsPerUnit);
    fields.Add("VerticesScale", &MeshSprite::VerticesScale);
    fields.Add("VerticesOffset", &MeshSprite::VerticesOffset);
    fields.Add("Pivot", &MeshSprite::Pivot);
    fields.Add("UVs", &MeshSprite::UVs);
    fields.Add("HasColorOnVertices", &MeshSprite::HasColorOnVertices);
    fields.Add("HasComplexUVs", &MeshSprite::HasComplexUVs);
    fields.Add("FaceType", &MeshSprite::FaceType);
    fields.Add("FaceVisibility", &MeshSprite::FaceVisibility);
    fields.Add("SphereHorizontalAngle", &MeshSprite::SphereHorizontalAngle);
    fields.Add("SphereVerticalAngle", &MeshSprite::SphereVerticalAngle);
    fields.Add("SphereHorizontalResolution", &MeshSprite::SphereHorizontalResolution);
    fields.Add("SphereVerticalResolution", &MeshSprite::SphereVerticalResolution);
    fields.Add("SphereUVIsFlat", &MeshSprite::SphereUVIsFlat);
    fields.Add("IsCreatingAtStart", &MeshSprite::IsCreatingAtStart);
}

void MeshSprite::OnComponentIsLoading() {
    AnySprite::OnComponentIsLoading();
    // AddTexelVertices divides by this, so it is put right before the mesh is built.
    if (TexelsPerUnit <= 0) TexelsPerUnit = 1;
    if (IsCreatingAtStart) CreateMesh();
}

void MeshSprite::OnComponentIsDestroying() {
    // The filter lets go of the mesh first, so that it does not refer to one that has been
    // destroyed.
    if (mMeshFilter) mMeshFilter->Mesh = nullptr;
    mMesh = Common::Toolkit::DestroyObject(mMesh);
    AnySprite::OnComponentIsDestroying();
}

void MeshSprite::RequireMeshComponents() {
    if (!mMeshFilter) mMeshFilter = &GetObject().GetOrAddComponent<Engine::MeshFilter>();
    if (!mMeshRenderer) {
        mMeshRenderer = &GetObject().GetOrAddComponent<Engine::MeshRenderer>();
        ReloadRenderers();
    }
    if (!mMesh) {
        mMesh = std::make_shared<Engine::Mesh>();
        mMesh->SetName(GetObject().Name() + "-mesh");
    }
}

// Only one kind of texture coordinates grows with mVertices, so HasComplexUVs must not change
// between preparing and finishing. In the complex form uv fills the first two of eight floats and
// the rest are zero. The caller adds the colour.
int MeshSprite::AddVertex(const Vec3& position, const Vec2& uv) {
    if (HasComplexUVs) {
        mUV1s.emplace_back(uv, 0, 0);
        mUV2s.emplace_back(0);
    } else {
        mUVs.push_back(uv);
    }
    mVertices.push_back(position);
    return static_cast<int>(mVertices.size()) - 1;
}

void MeshSprite::AddTriangle(int a, int b, int c) {
    mTriangles.insert(mTriangles.end(), {a, b, c});
}

// Writes all the positions or none. Four positions from index 4 need at least eight vertices; with
// seven the list stays as it is.
void MeshSprite::ChangeVertices(int first, std::initializer_list<Vec3> positions) {
    if (first < 0 || first + std::ssize(positions) > std::ssize(mVertices)) return;
    std::ranges::copy(positions, mVertices.begin() + first);
}

// Swapping the last two indices reverses a triangle's winding: 0, 1, 2 becomes 0, 2, 1. Back does
// this in place, while Both appends reversed copies and so doubles the list.
void MeshSprite::ApplyFaceVisibility() {
    if (FaceVisibility == FaceVisibilities::Front) return;
    // Taken before the loop, because Both lengthens the list: a limit that grew with it would
    // never be reached.
    const std::size_t frontCount = mTriangles.size();
    for (std::size_t i = 0; i + 2 < frontCount; i += 3) {
        if (FaceVisibility == FaceVisibilities::Back) {
            std::swap(mTriangles[i + 1], mTriangles[i + 2]);
        } else {
            AddTriangle(mTriangles[i], mTriangles[i + 2], mTriangles[i + 1]);
        }
    }
}

}  // namespace Corvand::Visuals
