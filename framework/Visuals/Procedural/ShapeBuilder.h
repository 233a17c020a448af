#pragma once

#include <optional>
#include <span>
#include <vector>

#include "framework/Visuals/Procedural/ShapeSettings.h"

namespace Corvand::Visuals {

/// A shape's lists, with a normal and texture coordinates for every vertex.
struct ShapeGeometry {
    std::vector<Engine::Vec3> Vertices;
    std::vector<Engine::Vec3> Normals;
    std::vector<Engine::Vec2> UVs;
    std::vector<int> Triangles;
};

/// Makes the shapes of a ProceduralMesh, and maps and bends any mesh by the same settings.
class ShapeBuilder {
public:
    /// `toWorld` places the shape for the planar mappings that are not local.
    explicit ShapeBuilder(const ShapeSettings& settings, const Engine::Mat4& toWorld = Engine::Mat4(1))
        : mSettings(settings), mToWorld(toWorld) {}

    /// None for Shapes::None. Throws Engine::Error for a parts count below 1 or beyond all reason.
    std::optional<ShapeGeometry> Create() const;

    /// Writes the planar mapping's coordinates; does nothing for UVMappings::Shape.
    void ApplyUV(std::span<const Engine::Vec3> vertices, std::span<Engine::Vec2> uvs) const;
    /// Needs a normal for every vertex.
    void ApplyBending(std::span<Engine::Vec3> vertices, std::span<Engine::Vec3> normals) const;

private:
    struct Mapping {
        ShapeSettings::UVMappings Kind;
        Engine::Vec2 Offset;
        Engine::Vec2 Tiling;
    };

    ShapeGeometry CreateBox() const;
    ShapeGeometry CreateSphere() const;
    ShapeGeometry CreateTorus() const;
    ShapeGeometry CreateCylinder() const;

    Mapping OwnMapping() const { return {mSettings.UVMapping, mSettings.UVOffset, mSettings.UVTiling}; }
    Mapping BoxFaceMapping(int face) const;
    void ApplyUV(std::span<const Engine::Vec3> vertices, std::span<Engine::Vec2> uvs, const Mapping& mapping) const;
    /// Tiles, offsets, then turns about the origin.
    Engine::Vec2 ApplyUV(Engine::Vec2 uv, const Mapping& mapping) const;
    Engine::Vec2 ApplyUV(float u, float v) const { return ApplyUV({u, v}, OwnMapping()); }

    ShapeSettings mSettings;
    Engine::Mat4 mToWorld;
};

}  // namespace Corvand::Visuals
