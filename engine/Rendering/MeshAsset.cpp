/*
 * Makes meshes from a shape's name or from data. Both ways to a named shape end in MakeShape; data
 * without a Shape key is read list by list through Mesh's setters, whose checks apply to it.
 */
#include "engine/Rendering/OptionalKey.h"
#include "engine/Rendering/Primitives.h"

namespace Engine {
namespace {

// Segments matter only to Sphere and Cylinder, and the bevel only to EdgeCube. An unknown name
// gives null, which FindAsset passes on and ReadShape turns into an error.
std::shared_ptr<Mesh> MakeShape(std::string_view name, int segments, float bevel) {
    if (name == "Quad") return Primitives::Quad();
    if (name == "Cube") return Primitives::Cube();
    if (name == "EdgeCube") return Primitives::EdgeCube(bevel);
    if (name == "Sphere") return Primitives::Sphere(segments);
    if (name == "Cylinder") return Primitives::Cylinder(segments);
    return nullptr;
}

std::shared_ptr<Mesh> ReadShape(const DataNode& data, const FieldReader& reader) {
    data.AllowOnlyKeys({"Shape", "Segments", "Bevel"});
    const DataNode& shape = data.Get("Shape");
    std::shared_ptr<Mesh> mesh =
        MakeShape(shape.AsText(), ReadOr(data, "Segments", Primitives::DefaultSegments, reader),
                  ReadOr(data, "Bevel", Primitives::DefaultBevel, reader));
    if (!mesh) shape.FailExpecting("one of Quad, Cube, EdgeCube, Sphere, Cylinder");
    return mesh;
}

}  // namespace

std::shared_ptr<Mesh> Mesh::FindAsset(AssetStore&, const std::string& name) {
    return MakeShape(name, Primitives::DefaultSegments, Primitives::DefaultBevel);
}

std::shared_ptr<Mesh> Mesh::FromData(const DataNode& data, const FieldReader& reader) {
    if (data.Find("Shape")) return ReadShape(data, reader);

    data.AllowOnlyKeys({"Shape", "Vertices", "Normals", "UVs", "Colors", "Triangles", "SubMeshes"});
    auto mesh = std::make_shared<Mesh>();
    // Vertices come first, because the other setters compare against their count.
    mesh->SetVertices(ReadValue<std::vector<Vec3>>(data.Get("Vertices"), reader));
    mesh->SetNormals(ReadOr(data, "Normals", std::vector<Vec3>(), reader));
    mesh->SetUVs(ReadOr(data, "UVs", std::vector<Vec2>(), reader));
    mesh->SetColors(ReadOr(data, "Colors", std::vector<Color>(), reader));

    const DataNode* subMeshes = data.Find("SubMeshes");
    int index = 0;
    // SubMeshes wins over Triangles, which is then not read. Without it, the one Triangles node is
    // treated as a list of one.
    for (const DataNode& triangles : subMeshes ? subMeshes->AsList() : std::span(&data.Get("Triangles"), 1)) {
        // A new mesh has one empty sub-mesh: index 0 fills it, and each later index is one past
        // the last, which adds another.
        triangles.Blame([&] { mesh->SetTriangles(ReadValue<std::vector<int>>(triangles, reader), index++); });
    }
    // Must follow the triangles, from which the normals are computed.
    if (mesh->Normals().empty()) mesh->RecalculateNormals();
    return mesh;
}

}  // namespace Engine
