#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "framework/Visuals/Bezier/BezierMeshSprite_Line.h"
#include "framework/Visuals/Sprites/AnySprite.h"

namespace Corvand::Visuals {

/// Sweeps a band or a four-sided tube along a chain of cubic Bezier segments, its "lines".
///
/// One parameter `t` runs from 0 to 1 along the whole chain, and each line has a share of it by its length. Positions
/// are in the sprite's own space unless a name says "World". Edits only mark what they change: RefreshLines shows them.
class BezierMeshSprite : public AnySprite {
public:
    using Line = BezierMeshSprite_Line;

    enum class Types { Band, Band2Sided, Cubic };
    friend constexpr auto NamesOf(Types) { return std::array{"Band", "Band2Sided", "Cubic"}; }

    std::vector<Common::BezierPoint> PointsDefined;  ///< The chain that loading starts from.
    Types Type = Types::Band;
    float TangentStep = 0.001f;  ///< How far to either side a tangent probes, in `t`.
    Engine::Vec3 Up{0, 0, -1};   ///< The way that a band faces.
    Engine::Vec3 Size{1};        ///< Times a node's size: x is the width, y a tube's height.

    float ResolutionByUnit = 12;  ///< Samples per unit of length.
    float ResolutionBendMin = 0;  ///< A sample is left out while 1 - cos(bend) stays within this; 0 keeps all.
    int ResolutionForced = 0;     ///< From 2 up, samples are left out for no more than 1 / this of `t`.
    float CacheResolutionByUnit = 12;

    // Texture coordinates run across the chain in u and along it in v.
    Engine::Vec2 UVOffset;
    Engine::Vec2 UVSize{1};
    Engine::Vec2 UVOffsetByDirection;  ///< When set, half the texture is shown, and the chain's heading chooses which.
    std::shared_ptr<Engine::Material> Material2;  ///< Drawn over the first.
    bool IsUV2 = false;                           ///< Material2 has the texture coordinates below.
    Engine::Vec2 UV2Offset;
    Engine::Vec2 UV2Size{1};
    Engine::Vec2 UV2OffsetByDirection;

    bool IsColored = false;             ///< The vertices hold the colours, so SetColor rebuilds the meshes.
    float HandleRatio = 0;              ///< For CreateHandles.
    bool HasLineSeperatedMesh = false;  ///< Each line gets a child object, and the main mesh stays empty.
    std::string MeshLayerName;          ///< The child that holds the meshes; empty for this object.
    bool IsCreatingAtStart = true;

    Engine::MeshRenderer* MeshRenderer() const { return mMeshRenderer; }
    const std::shared_ptr<Engine::Mesh>& Mesh() const { return mMesh; }

    // The chain.

    int LinesNumber() const { return static_cast<int>(mLines.size()); }
    /// A negative index counts from the end. Null when there is no such line; else valid until that line is deleted.
    Line* GetLine(int index) const;
    /// The line's start for a `pointIndexInLine` below 1, else its end.
    BezierNode GetPointOfLine(int lineIndex, int pointIndexInLine) const;
    BezierNode FirstPoint() const { return GetPointOfLine(0, 0); }
    BezierNode LastPoint() const { return GetPointOfLine(-1, 1); }

    /// Replaces the chain by one through copies of the points.
    void LoadPoints(std::span<const Common::BezierPoint> points);
    /// An index out of range means the end.
    void AddLine(BezierNode p0, BezierNode p1, int index = -1);
    /// Leads the chain through a node just before the line at `index`; out of range, after the last. Needs a line.
    void AddPoint(BezierNode p, int index = -1);
    /// An index out of range means the last line.
    void DeleteLine(int lineIndex);
    /// Also destroys the lines' objects, and the mesh layer when it has a name.
    void DeleteLines();
    void SetMeshDirty(bool areAllLines);
    /// Sets the handles for a smooth chain, each that share of its line's chord long; negative means HandleRatio.
    void CreateHandles(float handleRatio = -1, bool isOnlyOnDirtyLines = false);
    /// Moves the chain and what was built for it, without building it again.
    void MovePoints(const Engine::Vec3& offset);

    // Building.

    void LoadMesh();
    /// CreateMesh, and then the sprite's shader and colour.
    void ConstructMesh();
    void CreateMesh();
    void DeleteMesh();
    /// This object when the layer has no name, or is missing and not to be created.
    Engine::SceneObject& GetMeshLayer(bool isCreatingIfNotFound);
    void RefreshLinesOrder();
    void RefreshLines();
    void RefreshLine(Line& line);
    void CreateModelAsBandOrCubic(Line& line);
    void RefreshPointsAndTangentsCache(Line& line);

    // Queries.

    /// Finds the line and the share of it at `t` + `offset`. The offset runs on across joints and stops at a gap.
    bool GetLineAt(int& lineIndex, float& tLine, float t, float offset = 0);
    /// An index out of range means the last line.
    float GetTimeAt(int lineIndex, float tLine);
    Engine::Vec3 GetPointAt(float t, float offset = 0);
    Engine::Vec3 GetWorldPointAt(float t);
    /// Of unit length, or zero where the curve stands still. A `step` that is not positive means TangentStep.
    Engine::Vec3 GetTangentAt(float t, float step = 0);
    Engine::Vec3 GetSizeAt(float t);
    Engine::Color GetColorAt(float t);

    // These give the `t` of the nearest cached sample, or -1 without lines.
    float GetNearestToPoint(const Engine::Vec3& point);
    /// Nearest in the world, whatever the sprite's turn, scale and parents.
    float GetNearestToWorldPoint(const Engine::Vec3& point);
    /// Nearest to the plane; with `isOnPlane`, nearest to `point` as seen along the normal.
    float GetNearestToPlane(const Engine::Vec3& point, const Engine::Vec3& normal, bool isOnPlane);
    /// The same with the plane, its point and its normal, in the world.
    float GetNearestToWorldPlane(const Engine::Vec3& point, const Engine::Vec3& normal, bool isOnPlane);

    static void Describe(Engine::Fields<BezierMeshSprite>& fields);

protected:
    void OnComponentIsLoading() override;
    void OnAnySpriteIsChangedTransparency() override;
    Engine::Color PaintedColor() const override;

private:
    /// A spot on one particular line. Where two lines meet, `t` alone does not say which is meant.
    struct Place {
        const Line* On = nullptr;  ///< Null when there are no lines.
        float TLine = 0;

        Engine::Vec3 Point() const { return On->PointAt(TLine); }
    };

    // BezierMeshSpriteChain.cpp
    /// The lines' objects, and any that a copy of the object came with and has not replaced yet.
    std::vector<Engine::Handle<Engine::SceneObject>> LineObjects() const;
    Line* LineOrLast(int index) const;
    /// The line before (-1) or after (1) the one at `index`, when the two are joined.
    Line* JoinedNeighbour(int index, int direction) const;
    void SetNeighboursDirty(int index);
    void CreateHandlesOfLine(int index, float ratio);

    // BezierMeshSpriteQueries.cpp
    Place Locate(float t, float offset = 0);
    Place WalkTo(const Line& start, float t) const;
    Engine::Vec3 TangentAt(const Place& place, float step) const;
    Engine::Vec3 SizeAt(const Place& place) const;
    Engine::Color ColorAt(const Place& place) const;
    template <class Distance>
    float FindNearest(const Distance& distanceOf);

    // BezierMeshSpriteModel.cpp
    bool IsSampleNeeded(float tSinceLast, const Engine::Vec3& lastTangent, const Engine::Vec3& tangent) const;
    void AddSample(Line& line, const Place& place, const Engine::Vec3& tangent);
    void AddUVs(std::vector<Engine::Vec2>& uvs, const Engine::Vec2& offset, const Engine::Vec2& size,
                const Engine::Vec2& byDirection, float t, const Engine::Vec3& tangent) const;
    void FillMesh(Engine::Mesh& mesh, std::span<const std::unique_ptr<Line>> lines) const;

    // BezierMeshSprite.cpp
    void CreateLineMesh(Line& line);
    void RefreshMainMesh();
    void PrepareRenderer(Engine::MeshRenderer& renderer);
    void Paint(Engine::MeshRenderer* renderer);

    std::vector<std::unique_ptr<Line>> mLines;
    /// Copies of the original's line objects, which came with a copy of the object.
    std::vector<Engine::Handle<Engine::SceneObject>> mCopiedLineObjects;
    bool mAreLinesOrderDirty = false;
    bool mAreLinesMeshDirty = false;
    Engine::Handle<Engine::SceneObject> mCreatedLayer;
    Engine::Handle<Engine::MeshFilter> mMeshFilter;
    Engine::Handle<Engine::MeshRenderer> mMeshRenderer;
    std::shared_ptr<Engine::Mesh> mMesh;
    int mLineMeshIndex = 1;
    Engine::Color mLastColor;  ///< The sprite's colour at the last painting.
};

}  // namespace Corvand::Visuals
