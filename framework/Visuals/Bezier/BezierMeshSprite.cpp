/*
 * Builds and shows the meshes of a sprite swept along a Bezier chain, from loading to repainting.
 * CreateMesh clears the old result, refreshes the lines and then fills one main mesh, unless
 * HasLineSeperatedMesh leaves the drawing to an object for each line. Two flags drive the work:
 * mAreLinesOrderDirty for the lines' ranges and resolutions, mAreLinesMeshDirty for their samples.
 * RefreshLines settles them in that order. Colour arrives either as the renderer's tint or, with
 * IsColored, in the vertices.
 */
#include "framework/Visuals/Bezier/BezierMeshSprite.h"

#include <utility>

#include <fmt/format.h>

#include "engine/Rendering/Material.h"
#include "framework/Common/Toolkit/Hierarchy.h"
#include "framework/Common/Toolkit/Maths.h"

namespace Corvand::Visuals {

using Engine::SceneObject;
namespace Toolkit = Common::Toolkit;

namespace {

std::shared_ptr<Engine::Mesh> NewMeshFor(const SceneObject& object) {
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->SetName(object.Name() + "-mesh");
    return mesh;
}

}  // namespace

void BezierMeshSprite::Describe(Engine::Fields<BezierMeshSprite>& fields) {
    fields.Inherit<AnySprite>();
    fields.Add("PointsDefined", &BezierMeshSprite::PointsDefined);
    fields.Add("Type", &BezierMeshSprite::Type);
    fields.Add("TangentStep", &BezierMeshSprite::TangentStep);
    fields.Add("Up", &BezierMeshSprite::Up);
    fields.Add("Size", &BezierMeshSprite::Size);
    fields.Add("ResolutionByUnit", &BezierMeshSprite::ResolutionByUnit);
    fields.Add("ResolutionBendMin", &BezierMeshSprite::ResolutionBendMin);
    fields.Add("ResolutionForced", &BezierMeshSprite::ResolutionForced);
    fields.Add("CacheResolutionByUnit", &BezierMeshSprite::CacheResolutionByUnit);
    fields.Add("UVOffset", &BezierMeshSprite::UVOffset);
    fields.Add("UVSize", &BezierMeshSprite::UVSize);
    fields.Add("UVOffsetByDirection", &BezierMeshSprite::UVOffsetByDirection);
    fields.Add("Material2", &BezierMeshSprite::Material2);
    fields.Add("IsUV2", &BezierMeshSprite::IsUV2);
    fields.Add("UV2Offset", &BezierMeshSprite::UV2Offset);
    fields.Add("UV2Size", &BezierMeshSprite::UV2Size);
    fields.Add("UV2OffsetByDirection", &BezierMeshSprite::UV2OffsetByDirection);
    fields.Add("IsColored", &BezierMeshSprite::IsColored);
    fields.Add("HandleRatio", &BezierMeshSprite::HandleRatio);
    fields.Add("HasLineSeperatedMesh", &BezierMeshSprite::HasLineSeperatedMesh);
    fields.Add("MeshLayerName", &BezierMeshSprite::MeshLayerName);
    fields.Add("IsCreatingAtStart", &BezierMeshSprite::IsCreatingAtStart);
    // Not a setting: a copy of the object learns from it which of its new children are line objects to replace.
    fields.Add("LineObjects", &BezierMeshSprite::LineObjects,
               [](BezierMeshSprite& sprite, std::vector<Engine::Handle<SceneObject>> objects) {
                   // Kept apart from mLines until DeleteLines destroys the ones that lie under
                   // this object.
                   sprite.mCopiedLineObjects = std::move(objects);
               });
}

void BezierMeshSprite::OnComponentIsLoading() {
    AnySprite::OnComponentIsLoading();
    LoadMesh();
}

void BezierMeshSprite::LoadMesh() {
    Up = Engine::Normalized(Up);
    // A zero Up has no direction, so it falls back to the default facing.
    if (Toolkit::IsZero(Up)) Up = {0, 0, -1};
    mAreLinesOrderDirty = true;
    mAreLinesMeshDirty = true;
    mLineMeshIndex = 1;
    // Replaces whatever chain was there, so loading again drops the lines that were added since
    // the last load.
    LoadPoints(PointsDefined);
    if (IsCreatingAtStart) ConstructMesh();
}

void BezierMeshSprite::ConstructMesh() {
    CreateMesh();
    RebuildShader();
    RefreshPainters();
}

SceneObject& BezierMeshSprite::GetMeshLayer(bool isCreatingIfNotFound) {
    if (SceneObject* layer = Toolkit::FindChild(this, MeshLayerName)) return *layer;
    // A name that reads as a path does not lead to the direct child that was created under it.
    if (mCreatedLayer && mCreatedLayer->Parent() == &GetObject() && mCreatedLayer->Name() == MeshLayerName) {
        return *mCreatedLayer;
    }
    if (!isCreatingIfNotFound) return GetObject();
    mCreatedLayer = Toolkit::CreateObject(MeshLayerName, this);
    return *mCreatedLayer;
}

void BezierMeshSprite::CreateMesh() {
    DeleteMesh();
    if (mLines.empty()) return;
    if (DefaultMaterial) SetMaterial(DefaultMaterial);
    // mMesh is still null here, so the RefreshMainMesh at the end of RefreshLines returns at once.
    // The call further down, made when the filter, renderer and mesh exist, does the filling.
    RefreshLines();

    SceneObject& layer = GetMeshLayer(true);
    mMeshFilter = Toolkit::AddOneComponent<Engine::MeshFilter>(layer);
    mMeshRenderer = Toolkit::AddOneComponent<Engine::MeshRenderer>(layer);
    mMesh = NewMeshFor(layer);
    RefreshMainMesh();
}

void BezierMeshSprite::DeleteMesh() {
    if (mMeshFilter) mMeshFilter->Mesh = nullptr;
    mMesh = nullptr;

    SceneObject& layer = GetMeshLayer(false);
    // Without a separate layer the meshes sit on this very object, which must survive. Its filter
    // has been emptied above, and the components stay for the next CreateMesh.
    if (!Toolkit::IsAnyParent(layer, this)) return;
    Toolkit::Destroy(layer);
    mMeshFilter = nullptr;
    mMeshRenderer = nullptr;
    // The lines' objects went with the layer.
    for (const auto& line : mLines) line->ForgetMesh();
    SetMeshDirty(true);
}

void BezierMeshSprite::RefreshLines() {
    // Has to come first: it sets the LineIndex that CreateLineMesh relies on, and the ranges and
    // resolutions of the lines.
    RefreshLinesOrder();
    // The flag is lowered before the loop, so a mark made during the work survives for the next
    // call.
    if (!std::exchange(mAreLinesMeshDirty, false)) return;
    for (const auto& line : mLines) {
        RefreshPointsAndTangentsCache(*line);
        RefreshLine(*line);
    }
    RefreshMainMesh();
}

void BezierMeshSprite::CreateLineMesh(Line& line) {
    // The number is a running count and not the LineIndex: on an object named Road the first call
    // after loading makes "Road-line-1", and a later call for the same line takes the next number.
    std::string name = fmt::format("{}-line-{}", GetObject().Name(), mLineMeshIndex++);
    line.MeshObject = Toolkit::CreateObjectAndReset(line.MeshObject, std::move(name), GetMeshLayer(true));
    line.MeshFilter = Toolkit::AddOneComponent<Engine::MeshFilter>(line.MeshObject);
    line.MeshRenderer = Toolkit::AddOneComponent<Engine::MeshRenderer>(line.MeshObject);
    line.Mesh = NewMeshFor(*line.MeshObject);
    // A span of just this line. LineIndex must be current, or another line's samples would end up
    // in the mesh.
    FillMesh(*line.Mesh, {&mLines.at(line.LineIndex), 1});
    line.MeshFilter->Mesh = line.Mesh;
    PrepareRenderer(*line.MeshRenderer);
}

void BezierMeshSprite::RefreshMainMesh() {
    if (HasLineSeperatedMesh || !mMesh || !mMeshFilter || !mMeshRenderer) return;
    FillMesh(*mMesh, mLines);
    mMeshFilter->Mesh = mMesh;
    PrepareRenderer(*mMeshRenderer);
}

void BezierMeshSprite::PrepareRenderer(Engine::MeshRenderer& renderer) {
    Engine::Renderer::MaterialList materials{Material()};
    if (Material2) materials.push_back(Material2);
    renderer.SetMaterials(std::move(materials));
    renderer.GetObject().SetLayer(GetObject().Layer());
    Paint(&renderer);
}

void BezierMeshSprite::OnAnySpriteIsChangedTransparency() {
    AnySprite::OnAnySpriteIsChangedTransparency();
    // The exchange stores the new colour and yields the old one, so mLastColor keeps up even while
    // IsColored is off.
    const bool isRecolored = std::exchange(mLastColor, Color()) != Color();
    if (isRecolored && IsColored) {
        SetMeshDirty(true);
        // Without a main mesh the marks are enough, since the next refresh picks them up.
        if (mMesh) RefreshLines();
    }
    Paint(mMeshRenderer);
    for (const auto& line : mLines) Paint(line->MeshRenderer);
}

Engine::Color BezierMeshSprite::PaintedColor() const {
    // Coloured vertices hold the sprite's colour already.
    return IsColored ? Engine::Color::White().WithAlpha(GetTransparencyValue()) : AnySprite::PaintedColor();
}

void BezierMeshSprite::Paint(Engine::MeshRenderer* renderer) {
    // Happens when there is no main renderer yet, or a line has no object of its own.
    if (!renderer) return;
    // The base paints a renderer that the object came with. A copy comes with its original's, tint and all.
    renderer->Tint = renderer == Renderer() ? Engine::Color::White() : PaintedColor();
}

}  // namespace Corvand::Visuals
