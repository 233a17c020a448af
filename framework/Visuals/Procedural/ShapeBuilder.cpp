/*
 * Turns shape settings into vertex, normal, texture coordinate and triangle lists, and maps or
 * bends such lists for other meshes. Create picks one builder by shape; each builder checks its
 * parts counts, reserves room, then appends vertices and the triangles that index them. Texture
 * coordinates come from the grid position while vertices are added, and a planar mapping
 * overwrites them afterwards. Box and sphere are bent last, so that the planar mapping reads the
 * unbent positions. A builder holds only its copy of the settings and the matrix, so calls don't
 * affect one another.
 */
#include "framework/Visuals/Procedural/ShapeBuilder.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Core/Error.h"

namespace Corvand::Visuals {

using Engine::Normalized;
using Engine::Pi;
using Engine::Vec2;
using Engine::Vec3;
using UVMappings = ShapeSettings::UVMappings;

namespace {

/// Far beyond any use, and low enough that no index overflows.
constexpr double MaxVertices = 1 << 24;

// Guards the later divisions by a parts count: zero would divide by zero in Ratio and in the
// modulo of AroundY.
int CheckedParts(int count, const char* name) {
    if (count < 1)
        throw Engine::Error(fmt::format("ShapeBuilder::Create: {} is {}; it must be at least 1", name, count));
    return count;
}

// Takes the count as a double because a product of large parts counts would overflow an int before
// it could be compared. Callers therefore compute it in floating point and call this before any
// loop runs.
ShapeGeometry GeometryWithRoomFor(double vertexCount) {
    if (vertexCount > MaxVertices) {
        throw Engine::Error(fmt::format("ShapeBuilder::Create: the parts counts ask for {} vertices; the limit is {}",
                                        vertexCount, MaxVertices));
    }
    const auto count = static_cast<size_t>(vertexCount);
    ShapeGeometry geometry;
    geometry.Vertices.reserve(count);
    geometry.Normals.reserve(count);
    geometry.UVs.reserve(count);
    // A grid vertex starts at most one quad, which is two triangles or six indices, so this is an
    // upper bound.
    geometry.Triangles.reserve(6 * count);
    return geometry;
}

// Appends to the three lists together, so one index means the same vertex in each of them.
void AddVertex(ShapeGeometry& geometry, Vec3 position, Vec3 normal, Vec2 uv) {
    geometry.Vertices.push_back(position);
    geometry.Normals.push_back(normal);
    geometry.UVs.push_back(uv);
}

void AddTriangles(ShapeGeometry& geometry, std::initializer_list<int> indices) {
    geometry.Triangles.insert(geometry.Triangles.end(), indices);
}

float Ratio(int step, int steps) {
    return static_cast<float>(step) / static_cast<float>(steps);
}

/// A unit vector in the xz plane. The last step gives exactly the first, so seams close.
Vec3 AroundY(int step, int steps) {
    // The modulo maps the last step to angle 0. Without it, the rounded sine of a full turn would
    // leave a tiny gap at the seam.
    const float angle = 2 * Pi * Ratio(step % steps, steps);
    return {std::cos(angle), 0, std::sin(angle)};
}

/// Counter-clockwise, by radians.
Vec2 Turned(Vec2 v, float angle) {
    const float cos = std::cos(angle), sin = std::sin(angle);
    return {v.x * cos - v.y * sin, v.x * sin + v.y * cos};
}

// Dividing by the squared size gives the direction of the ellipsoid's gradient. With size (2, 1,
// 1), the point (0.707, 0.354, 0) gives (0.177, 0.354, 0) before normalizing, so the normal leans
// towards the short axis. A nearly flat axis would make that division blow up, so there the normal
// simply points along this axis, on the side where the point lies.
Vec3 EllipsoidNormal(Vec3 position, Vec3 size) {
    constexpr float Flat = 0.0001f;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(size[axis]) > Flat) continue;
        Vec3 normal(0);
        normal[axis] = position[axis];
        return Normalized(normal);
    }
    return Normalized(position / (size * size));
}

/// One direction of the grid on a box's face.
struct GridAxis {
    Vec3 Direction;
    float Length;
    int Parts;
};

/// A grid line, as a point on the flat middle of the face and the direction from the rounding's centre.
struct GridLine {
    float Along;
    float Outward = 1;
    float Sideways = 0;
};

/// Each face takes 45° of a rounded edge, so that neighbours meet on the diagonal.
GridLine GridLineAt(int line, const GridAxis& axis, int roundingParts, float radius) {
    if (roundingParts == 0) return {axis.Length * Ratio(line, axis.Parts)};

    const int fromBorder = std::min(line, axis.Parts - line);
    if (fromBorder >= roundingParts) {
        return {radius + (axis.Length - 2 * radius) * Ratio(line - roundingParts, axis.Parts - 2 * roundingParts)};
    }
    const float angle = glm::radians(45 + 45 * Ratio(fromBorder, roundingParts));
    if (line == fromBorder) return {radius, std::sin(angle), -std::cos(angle)};
    return {axis.Length - radius, std::sin(angle), std::cos(angle)};
}

struct BoxFace {
    Vec3 Outward;
    Vec3 ColumnAxis;
    Vec3 RowAxis;
};

// The order must match the mappings in BoxFaceMapping. In each entry the cross product of column
// axis and row axis is the outward direction, which gives all faces the same winding.
const BoxFace BoxFaces[] = {
    {{0, 0, -1}, {1, 0, 0}, {0, -1, 0}},  {{0, 0, 1}, {-1, 0, 0}, {0, -1, 0}}, {{1, 0, 0}, {0, 0, 1}, {0, -1, 0}},
    {{-1, 0, 0}, {0, 0, -1}, {0, -1, 0}}, {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
};

void AddBoxFace(ShapeGeometry& box, const BoxFace& face, glm::ivec3 parts, const ShapeSettings& settings) {
    const Vec3 size = settings.Scale;
    const int rounding = std::max(settings.RoundingParts, 0);
    // Dividing by 2.01 instead of 2 leaves a thin flat middle between opposite roundings. On a
    // unit cube the radius stops at about 0.4975.
    const float radius =
        std::max(std::min(settings.RoundingScale, std::min({size.x, size.y, size.z}) / 2.01f), 0.0001f);
    const bool isChamfered = settings.RoundingType == ShapeSettings::RoundingTypes::Cut45;
    const auto gridAxis = [&](Vec3 direction) {
        const int axis = direction.x != 0 ? 0 : direction.y != 0 ? 1 : 2;
        return GridAxis{direction, size[axis], parts[axis]};
    };
    const GridAxis columns = gridAxis(face.ColumnAxis), rows = gridAxis(face.RowAxis);
    // The corner where row 0 and column 0 meet; Along is measured from here.
    const Vec3 corner = (face.Outward - columns.Direction - rows.Direction) * size / 2.0f;

    for (int j = 0; j <= rows.Parts; ++j) {
        const GridLine row = GridLineAt(j, rows, rounding, radius);
        for (int k = 0; k <= columns.Parts; ++k) {
            const GridLine column = GridLineAt(k, columns, rounding, radius);
            Vec3 bulge = row.Outward * column.Outward * face.Outward + row.Sideways * column.Outward * rows.Direction +
                         row.Outward * column.Sideways * columns.Direction;
            // Unit length puts the point on a sphere around the rounding's centre. Dividing by the
            // sum of the components puts it on a flat cut instead: (0.924, 0.383) becomes (0.707,
            // 0.293), on the straight line from (1, 0) to (0, 1). Without rounding the bulge
            // equals the outward direction, so the offset below vanishes and the edge stays sharp.
            bulge /= isChamfered ? std::max(glm::dot(glm::abs(bulge), Vec3(1)), 1.0f) : glm::length(bulge);
            const Vec3 onPlane = corner + column.Along * columns.Direction + row.Along * rows.Direction;
            // The row below is appended later, so triangles refer to vertices that don't exist
            // yet. The last row and column start no quad.
            const int i = static_cast<int>(box.Vertices.size()), below = i + columns.Parts + 1;
            AddVertex(box, onPlane + radius * (bulge - face.Outward),
                      Normalized(isChamfered ? glm::sign(bulge) : bulge), {0, 0});

            if (j == rows.Parts || k == columns.Parts) continue;
            // Alternates the diagonal like a chessboard, so the quads are not all split the same
            // way.
            if ((j + k) % 2 == 0) {
                AddTriangles(box, {i, i + 1, below + 1, i, below + 1, below});
            } else {
                AddTriangles(box, {i, i + 1, below, i + 1, below + 1, below});
            }
        }
    }
}

/// Wraps the coordinate `axis` around a centre behind the shape, so that `extent` of it becomes an arc of `degrees`.
void Bend(std::span<Vec3> vertices, std::span<Vec3> normals, int axis, float degrees, float extent, float depth) {
    // The sine is capped just below 90° because beyond a half circle it would fall again and the
    // radius would grow.
    const float halfSine = std::sin(glm::radians(std::min(degrees / 2, 89.9f)));
    if (!(degrees > 0 && halfSine > 0.00001f) || extent == 0) return;
    // This radius keeps the ends of the arc `extent` apart. For 90° and extent 1 it is 0.707, and
    // a vertex at 0.5 with z 0 stays at 0.5 while its z drops to -0.207. The lower limit `depth`
    // keeps the back of a thick shape from passing through the centre.
    const float radius = std::max(extent / 2 / halfSine, depth);
    if (!(radius > 0)) return;

    for (size_t i = 0; i < std::min(vertices.size(), normals.size()); ++i) {
        Vec3& vertex = vertices[i];
        Vec3& normal = normals[i];
        const float angle = glm::radians(degrees * vertex[axis] / extent);
        const Vec2 position = Turned({radius + vertex.z, 0}, angle);
        const Vec2 direction = Turned({normal.z, normal[axis]}, angle);
        vertex.z = position.x - radius;
        vertex[axis] = position.y;
        normal.z = direction.x;
        normal[axis] = direction.y;
    }
}

}  // namespace

std::optional<ShapeGeometry> ShapeBuilder::Create() const {
    using enum ShapeSettings::Shapes;
    switch (mSettings.Shape) {
        case Box: return CreateBox();
        case Sphere: return CreateSphere();
        case Torus: return CreateTorus();
        case Cylinder: return CreateCylinder();
        default: return std::nullopt;
    }
}

ShapeGeometry ShapeBuilder::CreateBox() const {
    glm::dvec3 parts(CheckedParts(mSettings.LongitudeParts, "LongitudeParts"),
                     CheckedParts(mSettings.LatitudeParts, "LatitudeParts"),
                     CheckedParts(mSettings.DepthParts, "DepthParts"));
    // Leaves room for the rounding on both borders plus two flat parts: 3 rounding parts need at
    // least 8. Being doubles, the values can't overflow here, and the conversion to int comes
    // after the vertex limit was checked.
    if (mSettings.RoundingParts > 0) parts = glm::max(parts, 2.0 * mSettings.RoundingParts + 2);
    const glm::dvec3 lines = parts + 1.0;
    ShapeGeometry box = GeometryWithRoomFor(2 * (lines.x * lines.y + lines.y * lines.z + lines.z * lines.x));

    for (int face = 0; face < 6; ++face) {
        const size_t first = box.Vertices.size();
        AddBoxFace(box, BoxFaces[face], glm::ivec3(parts), mSettings);
        // Only the vertices of this face are passed, so a local planar mapping spans each face's
        // own bounds rather than the whole box.
        ApplyUV(std::span(box.Vertices).subspan(first), std::span(box.UVs).subspan(first), BoxFaceMapping(face));
    }
    ApplyBending(box.Vertices, box.Normals);
    return box;
}

// A box's own mapping unfolds it: the texture runs on from the front face over its four edges.
ShapeBuilder::Mapping ShapeBuilder::BoxFaceMapping(int face) const {
    if (mSettings.UVMapping != UVMappings::Shape) return OwnMapping();

    const Vec2 offset = mSettings.UVOffset, tiling = mSettings.UVTiling;
    // The depth relative to width and height keeps the texture's scale across an edge. With Scale
    // (2, 1, 1), tiling 1 and no offset, the front covers u from 0 to 1 and the +x face goes on
    // from 1 to 1.5.
    const Vec3 depthPer = Engine::DivideOrZero(Vec3(mSettings.Scale.z), mSettings.Scale);
    const Mapping mappings[] = {
        {UVMappings::PlanarXY, offset, tiling},
        {UVMappings::PlanarXY, {offset.x + tiling.x + depthPer.x, offset.y}, {-tiling.x, tiling.y}},
        {UVMappings::PlanarZY, {offset.x + tiling.x, offset.y}, {tiling.x * depthPer.x, tiling.y}},
        {UVMappings::PlanarZY, offset, {-tiling.x * depthPer.x, tiling.y}},
        {UVMappings::PlanarXZ, {offset.x, offset.y + tiling.y}, {tiling.x, tiling.y * depthPer.y}},
        {UVMappings::PlanarXZ, offset, {tiling.x, -tiling.y * depthPer.y}},
    };
    return mappings[face];
}

// The rings lie between two pole rows, giving rings + 2 rows. Each row repeats its first position
// at the end, and each pole is repeated per column, so that every copy can have its own u.
ShapeGeometry ShapeBuilder::CreateSphere() const {
    const int columns = CheckedParts(mSettings.LongitudeParts, "LongitudeParts");
    const int rings = CheckedParts(mSettings.LatitudeParts, "LatitudeParts");
    ShapeGeometry sphere = GeometryWithRoomFor((columns + 1.0) * (rings + 2.0));

    for (int row = 0; row <= rings + 1; ++row) {
        const float polar = Pi * Ratio(row, rings + 1);
        const float radius = row == rings + 1 ? 0 : std::sin(polar);  // The sine of a rounded π is not 0.
        for (int j = 0; j <= columns; ++j) {
            const Vec3 position = (radius * AroundY(j, columns) + Vec3(0, std::cos(polar), 0)) * mSettings.Scale / 2.0f;
            AddVertex(sphere, position, EllipsoidNormal(position, mSettings.Scale),
                      ApplyUV(Ratio(j, columns), 1 - Ratio(row, rings + 1)));
        }
    }

    const auto at = [&](int row, int column) { return row * (columns + 1) + column; };
    // At a pole one side of each quad has no length, so a single triangle per column closes it.
    for (int j = 0; j < columns; ++j) AddTriangles(sphere, {at(1, j + 1), at(1, j), at(0, j)});
    for (int row = 1; row < rings; ++row) {
        for (int j = 0; j < columns; ++j) {
            const int a = at(row, j), d = at(row + 1, j);
            AddTriangles(sphere, {a, a + 1, d + 1, a, d + 1, d});
        }
    }
    for (int j = 0; j < columns; ++j) AddTriangles(sphere, {at(rings + 1, j), at(rings, j), at(rings, j + 1)});

    ApplyUV(sphere.Vertices, sphere.UVs);
    ApplyBending(sphere.Vertices, sphere.Normals);
    return sphere;
}

ShapeGeometry ShapeBuilder::CreateTorus() const {
    const int ringParts = CheckedParts(mSettings.LatitudeParts, "LatitudeParts");
    const int tubeParts = CheckedParts(mSettings.LongitudeParts, "LongitudeParts");
    const Vec3 radii = mSettings.Scale;
    ShapeGeometry torus = GeometryWithRoomFor((ringParts + 1.0) * (tubeParts + 1.0));

    for (int i = 0; i <= ringParts; ++i) {
        const Vec3 outward = AroundY(i, ringParts);
        for (int j = 0; j <= tubeParts; ++j) {
            const Vec3 turn = AroundY(j, tubeParts);
            // The tube's turn starts at the top: its x drives the height and its z the distance
            // from the axis.
            const Vec3 position = (radii.x + radii.y * turn.z) * outward + Vec3(0, radii.z * turn.x, 0);
            AddVertex(torus, position, Normalized(position - radii.x * outward),
                      ApplyUV(Ratio(i, ringParts), Ratio(j, tubeParts)));

            const int a = i * (tubeParts + 1) + j, b = a + tubeParts + 1;
            if (i < ringParts && j < tubeParts) AddTriangles(torus, {a, b, b + 1, a, b + 1, a + 1});
        }
    }
    ApplyUV(torus.Vertices, torus.UVs);
    return torus;
}

// Vertices are laid out as bottom centre and rim, top centre and rim, then pairs of top and bottom
// side vertices. The triangle loops below rely on this order. Caps and side share no vertices,
// since their normals differ.
ShapeGeometry ShapeBuilder::CreateCylinder() const {
    const int parts = CheckedParts(mSettings.LongitudeParts, "LongitudeParts");
    const float height = mSettings.Scale.y, bottomRadius = mSettings.Scale.z / 2, topRadius = mSettings.Scale.x / 2;
    const Vec3 up(0, 1, 0), top = up * (height / 2);
    ShapeGeometry cylinder = GeometryWithRoomFor(4.0 * parts + 4);

    const auto addCap = [&](float side, float radius) {
        AddVertex(cylinder, side * top, side * up, ApplyUV(0.5f, 0.5f));
        for (int n = 1; n <= parts; ++n) {
            const Vec3 outward = AroundY(n, parts);
            AddVertex(cylinder, side * top + radius * outward, side * up,
                      ApplyUV(0.5f + outward.x / 2, 0.5f + outward.z / 2));
        }
    };
    addCap(-1, bottomRadius);
    addCap(1, topRadius);

    const float meanRadius = (bottomRadius + topRadius) / 2;
    // Avoids dividing by zero when both radii are 0.
    const float topV = meanRadius != 0 ? height / meanRadius : 0;
    for (int n = 0; n <= parts; ++n) {
        const Vec3 outward = AroundY(n, parts);
        // Perpendicular to the slanted side. Height 2, bottom radius 1 and top radius 0 give 2
        // outwards and 1 up.
        const Vec3 normal = Normalized(height * outward + (bottomRadius - topRadius) * up);
        AddVertex(cylinder, topRadius * outward + top, normal, ApplyUV(Pi * Ratio(n, parts), topV));
        AddVertex(cylinder, bottomRadius * outward - top, normal, ApplyUV(Pi * Ratio(n, parts), 0));
    }

    const int topCentre = parts + 1;
    // The rim has no repeated vertex, so the modulo leads the last one back to the first: with 4
    // parts, n = 4 joins 4 to 1.
    for (int n = 1; n <= parts; ++n) AddTriangles(cylinder, {0, n, n % parts + 1});
    for (int n = 1; n <= parts; ++n) AddTriangles(cylinder, {topCentre + n % parts + 1, topCentre + n, topCentre});
    // With 4 parts the side starts at index 10 and u takes 10, 12, 14 and 16; the last quad ends
    // at 19, the final vertex.
    for (int u = 2 * parts + 2; u <= 4 * parts; u += 2) AddTriangles(cylinder, {u + 2, u + 1, u, u + 2, u + 3, u + 1});

    ApplyUV(cylinder.Vertices, cylinder.UVs);
    return cylinder;
}

void ShapeBuilder::ApplyUV(std::span<const Vec3> vertices, std::span<Vec2> uvs) const {
    ApplyUV(vertices, uvs, OwnMapping());
}

void ShapeBuilder::ApplyUV(std::span<const Vec3> vertices, std::span<Vec2> uvs, const Mapping& mapping) const {
    if (mapping.Kind == UVMappings::Shape) return;
    const int uAxis = mapping.Kind == UVMappings::PlanarZY ? 2 : 0,
              vAxis = mapping.Kind == UVMappings::PlanarXZ ? 2 : 1;

    Vec3 low(Engine::Infinity), high(-Engine::Infinity);
    for (const Vec3& vertex : vertices) {
        low = glm::min(low, vertex);
        high = glm::max(high, vertex);
    }
    for (size_t i = 0; i < std::min(vertices.size(), uvs.size()); ++i) {
        // Local points run from 0 to 1 across the bounds of the given vertices. A flat face has no
        // extent along one axis, hence DivideOrZero.
        const Vec3 point = mSettings.UVIsLocal ? Engine::DivideOrZero(vertices[i] - low, high - low)
                                               : Engine::MultiplyPoint(mToWorld, vertices[i]);
        uvs[i] = ApplyUV({point[uAxis], point[vAxis]}, mapping);
    }
}

Vec2 ShapeBuilder::ApplyUV(Vec2 uv, const Mapping& mapping) const {
    // The offset is turned as well. With tiling (2, 2), offset (0, 1) and 90°, (1, 0) becomes (2,
    // 1) and then (-1, 2).
    return Turned(mapping.Offset + mapping.Tiling * uv, glm::radians(mSettings.UVAngle));
}

// Height is bent first, and the width bend then works on the moved z values, so swapping the calls
// changes the result. The extents come from Scale, not from the vertices: a mesh reaching beyond
// half of Scale bends past the given angle.
void ShapeBuilder::ApplyBending(std::span<Vec3> vertices, std::span<Vec3> normals) const {
    const Vec3 size = mSettings.Scale;
    Bend(vertices, normals, 1, mSettings.BendingAngle.x, size.y, size.z);
    Bend(vertices, normals, 0, mSettings.BendingAngle.y, size.x, size.z);
}

}  // namespace Corvand::Visuals
