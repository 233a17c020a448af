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
///
/// The piece's hull is made from its solid alone, whose caps leave out triangles with corners nearer than
/// PartCutter::tooClose and assume a convex cut. The cover draws what those caps leave out or face wrongly, and what
/// later cuts make of it, without giving the hull a point; a solid triangle that the cover draws instead is hidden.
class PartMesh {
public:
    struct Corner {
        Engine::Vec3 Position;
        Engine::Vec3 Normal;
        Engine::Vec2 UV;
    };

    /// Corners and, for each sub-mesh, three vertex indices per triangle.
    struct Surface {
        std::vector<Engine::Vec3> Vertices;
        std::vector<Engine::Vec3> Normals;
        std::vector<Engine::Vec2> UVs;
        std::vector<std::vector<int>> Triangles;
        std::vector<std::vector<bool>> Hidden;  ///< One for each triangle, or fewer: those missing are drawn.

        Corner CornerAt(int index) const { return {Vertices[index], Normals[index], UVs[index]}; }
        bool IsHidden(int subMesh, std::size_t triangle) const {
            return subMesh < std::ssize(Hidden) && triangle < Hidden[subMesh].size() && Hidden[subMesh][triangle];
        }
        void AddTriangle(int subMesh, const Corner& a, const Corner& b, const Corner& c, bool isHidden);
    };

    std::string ID;         ///< The source's name and, for each cut, '-', the cascade and 'L' or 'R'.
    Engine::Vec3 Offset;    ///< The piece's centre in the source object's space.
    Engine::Bounds Bounds;  ///< In the piece's own space, of the solid.
    Engine::Handle<Engine::SceneObject> Object;  ///< Once it is made.

    /// A whole mesh; empty for null. Normals and UVs that it lacks are zero.
    PartMesh(std::string id, const Engine::Mesh* mesh);
    PartMesh(std::string id, const Engine::Vec3& offset) : ID(std::move(id)), Offset(offset) {}

    // Those of the solid.
    const std::vector<Engine::Vec3>& Vertices() const { return mSolid.Vertices; }
    const std::vector<Engine::Vec3>& Normals() const { return mSolid.Normals; }
    const std::vector<Engine::Vec2>& UVs() const { return mSolid.UVs; }
    /// One list of vertex indices for each sub-mesh.
    const std::vector<std::vector<int>>& Triangles() const { return mSolid.Triangles; }
    Corner CornerAt(int index) const { return mSolid.CornerAt(index); }
    const Surface& Solid() const { return mSolid; }
    const Surface& Cover() const { return mCover; }

    void Reserve(std::size_t vertexCount);
    /// A hidden triangle shapes the hull but is not drawn.
    void AddTriangle(int subMesh, const Corner& a, const Corner& b, const Corner& c, bool isHidden = false);
    void AddCoverTriangle(int subMesh, const Corner& a, const Corner& b, const Corner& c);
    /// Centres the vertices on the bounds of the solid and moves Offset to match.
    void FillArrays();
    /// Makes the piece's object where the piece lies in the source's, with the components that the source asks for.
    Engine::SceneObject& MakeGameobject(const MeshDestroyer& source, Engine::Transform* parentT);

private:
    /// What is drawn of the solid, followed in each sub-mesh by the cover.
    std::shared_ptr<Engine::Mesh> MakeMesh() const;
    /// The whole solid, with neither normals nor UVs, which the hull does not need.
    std::shared_ptr<Engine::Mesh> MakeHullMesh() const;

    Surface mSolid;
    Surface mCover;
};

}  // namespace Corvand::Common
