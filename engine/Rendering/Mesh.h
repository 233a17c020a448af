#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/Core/Color.h"
#include "engine/Core/Geometry.h"
#include "engine/Rendering/GpuResource.h"
#include "engine/Scene/Asset.h"

namespace Engine {

class AssetStore;
class DataNode;
struct FieldReader;

/// Triangles in one or more sub-meshes that share their vertices. Front faces look clockwise.
///
/// A mesh is consistent at all times: set the vertices first, and the setters throw for anything that does not fit
/// them. They reuse its memory, so rebuilding a mesh every frame allocates nothing.
class Mesh : public Asset, public GpuResource<Mesh> {
public:
    int VertexCount() const { return static_cast<int>(mVertices.size()); }
    const std::vector<Vec3>& Vertices() const { return mVertices; }
    /// A different number of vertices than before empties every other list.
    void SetVertices(std::span<const Vec3> vertices);
    /// Always around the vertices.
    const Engine::Bounds& Bounds() const { return mBounds; }

    // Each of these lists is empty or has one value per vertex.
    const std::vector<Vec3>& Normals() const { return mNormals; }
    void SetNormals(std::span<const Vec3> normals);
    const std::vector<Color>& Colors() const { return mColors; }
    void SetColors(std::span<const Color> colors);
    const std::vector<Vec2>& UVs() const { return mUVs; }
    void SetUVs(std::span<const Vec2> uvs);
    /// Texture coordinates of four floats, in channel 0 or 1. Channel 0 takes the place of UVs(), which gives its xy.
    const std::vector<Vec4>& WideUVs(int channel) const { return mWideUVs.at(channel); }
    void SetWideUVs(int channel, std::span<const Vec4> uvs);

    /// At least 1.
    int SubMeshCount() const { return static_cast<int>(mSubMeshes.size()); }
    void SetSubMeshCount(int count);
    /// Three vertex indices for each triangle.
    const std::vector<int>& Triangles(int subMesh = 0) const;
    /// Those of every sub-mesh.
    std::vector<int> AllTriangles() const;
    /// The sub-mesh one past the last is added.
    void SetTriangles(std::span<const int> indices, int subMesh = 0);

    /// Each vertex gets the mean normal, weighted by area, of the triangles that use it; zero when they have no area.
    void RecalculateNormals();
    void Clear();

    /// The names of Primitives.h.
    static std::shared_ptr<Mesh> FindAsset(AssetStore& assets, const std::string& name);
    static constexpr std::string_view AssetFolder = "Meshes";
    static std::shared_ptr<Mesh> FromData(const DataNode& data, const FieldReader& reader);

private:
    template <class T>
    void SetPerVertex(std::vector<T>& list, std::span<const T> values, const char* what);
    void DropAllButVertices();

    std::vector<Vec3> mVertices;
    std::vector<Vec3> mNormals;
    std::vector<Color> mColors;
    std::vector<Vec2> mUVs;
    std::array<std::vector<Vec4>, 2> mWideUVs;
    std::vector<std::vector<int>> mSubMeshes{1};
    Engine::Bounds mBounds;
};

}  // namespace Engine
