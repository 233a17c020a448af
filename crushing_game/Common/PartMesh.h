#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Geometry.h"
#include "engine/Core/Handle.h"

namespace Engine {
class Mesh;
class SceneObject;
class Transform;
}  // namespace Engine

namespace Corvand::Common {

class MeshDestroyer;

/// One piece of a mesh that is being shattered. The triangles of a piece made by a cut share no vertices.
class PartMesh {
public:
    struct Corner {
        Engine::Vec3 Position;
        Engine::Vec3 Normal;
        Engine::Vec2 UV;
    };

    std::string ID;         ///< The source's name and, for each cut, '-', the cascade and 'L' or 'R'.
    Engine::Vec3 Offset;    ///< The piece's centre in the source object's space.
    Engine::Bounds Bounds;  ///< In the piece's own space.
    Engine::Handle<Engine::SceneObject> Object;  ///< Once it is made.

    /// A whole mesh; empty for null. Normals and UVs that it lacks are zero.
    PartMesh(std::string id, const Engine::Mesh* mesh);
    PartMesh(std::string id, const Engine::Vec3& offset) : ID(std::move(id)), Offset(offset) {}

    const std::vector<Engine::Vec3>& Vertices() const { return mVertices; }
    const std::vector<Engine::Vec3>& Normals() const { return mNormals; }
    const std::vector<Engine::Vec2>& UVs() const { return mUVs; }
    /// One list of vertex indices for each sub-mesh.
    const std::vector<std::vector<int>>& Triangles() const { return mTriangles; }
    Corner CornerAt(int index) const { return {mVertices[index], mNormals[index], mUVs[index]}; }

    void Reserve(std::size_t vertexCount);
    void AddTriangle(int subMesh, const Corner& a, const Corner& b, const Corner& c);
    /// Centres the vertices on their bounds and moves Offset to match.
    void FillArrays();
    /// Makes the piece's object where the piece lies in the source's, with the components that the source asks for.
    Engine::SceneObject& MakeGameobject(const MeshDestroyer& source, Engine::Transform* parentT);

private:
    std::shared_ptr<Engine::Mesh> MakeMesh() const;

    std::vector<Engine::Vec3> mVertices;
    std::vector<Engine::Vec3> mNormals;
    std::vector<Engine::Vec2> mUVs;
    std::vector<std::vector<int>> mTriangles;
};

}  // namespace Corvand::Common
