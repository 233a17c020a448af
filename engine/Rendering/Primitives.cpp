/*
 * Builds the vertices, normals, UVs and triangle indices of the built-in shapes and hands them to
 * a new Mesh. A function makes its own Builder, adds surfaces to it and ends with Finish: flat
 * parts go through AddFace, round ones through AddTurned. Each added piece gets vertices of its
 * own, so normals stay sharp between pieces, while neighbouring triangles within a turned surface
 * share theirs. Triangles are wound so that the cross product of their edges points away from the
 * shape.
 */
#include "engine/Rendering/Primitives.h"

#include <algorithm>

namespace Engine::Primitives {
namespace {

constexpr float Half = 0.5f;
constexpr int MinSegments = 4;
constexpr int MaxSegments = 256;

/// Collects the surface of a convex shape around the origin.
class Builder {
public:
    /// A flat convex polygon whose corners are listed around it, either way.
    void AddFace(std::vector<Vec3> corners, Vec3 outward) {
        // The first three corners must not lie on one line, since their cross product shows which
        // way round the list runs. For Quad it points along -z, as `outward` does, so the order
        // stays; for one of each pair of opposite cube faces it points inward, and the list is
        // reversed.
        if (glm::dot(glm::cross(corners[1] - corners[0], corners[2] - corners[0]), outward) < 0) {
            std::ranges::reverse(corners);
        }
        const Vec3 normal = glm::normalize(outward);
        const int first = static_cast<int>(mVertices.size());
        for (const Vec3& corner : corners) AddVertex(corner, normal, BoxUV(corner, normal));
        // A fan from the first corner, which covers the polygon only because it is convex: four
        // corners give the triangles 0 1 2 and 0 2 3.
        for (int i = 2; i < static_cast<int>(corners.size()); ++i) AddTriangle(first, first + i - 1, first + i);
    }

    /// A point of an outline that is turned about y: x is the distance from the axis.
    struct OutlinePoint {
        Vec2 Position;
        // Of unit length, with x pointing away from the axis; AddTurned turns it but does not
        // normalize it.
        Vec2 Normal;
    };

    /// The outline runs from the bottom up.
    void AddTurned(const std::vector<OutlinePoint>& outline, int segments) {
        // There must be at least two rows, because v is divided by rows - 1.
        const int rows = static_cast<int>(outline.size());
        for (int row = 0; row < rows; ++row) {
            const auto [position, normal] = outline[row];
            for (int column = 0; column <= segments; ++column) {
                // The seam is at the back, and its two sides meet exactly.
                const Vec2 way = Around(column % segments, segments);
                const int here = AddVertex({way.x * position.x, position.y, way.y * position.x},
                                           {way.x * normal.x, normal.y, way.y * normal.x},
                                           Vec2(column, row) / Vec2(segments, rows - 1));
                if (row == 0 || column == 0) continue;
                // A row has segments + 1 vertices, as the seam is stored twice with u at 0 and at
                // 1. With 4 segments, row 1 column 1 is vertex 6 and the one below it is 1, which
                // gives the triangles 0 5 6 and 0 6 1.
                const int below = here - segments - 1;
                // Where the radius is zero, a whole row lies in one point, so the triangle with
                // two corners in that row would have no area and is left out.
                if (position.x > 0) AddTriangle(below - 1, here - 1, here);
                if (outline[row - 1].Position.x > 0) AddTriangle(below - 1, here, below);
            }
        }
    }

    /// A unit direction in the xz plane.
    static Vec2 Around(int step, int steps) {
        // Step 0 is +z, away from the viewer, and the steps go on by way of -x: four of them give
        // (0, 1), (-1, 0), (0, -1) and (1, 0).
        const float angle = 2 * Pi * static_cast<float>(step) / static_cast<float>(steps);
        return {-std::sin(angle), std::cos(angle)};
    }

    std::shared_ptr<Mesh> Finish(std::string name) const {
        auto mesh = std::make_shared<Mesh>();
        mesh->SetName(std::move(name));
        mesh->SetVertices(mVertices);
        mesh->SetNormals(mNormals);
        mesh->SetUVs(mUVs);
        mesh->SetTriangles(mTriangles);
        return mesh;
    }

private:
    /// Each side of the unit cube shows the whole texture, upright and unmirrored.
    static Vec2 BoxUV(const Vec3& point, const Vec3& normal) {
        // The texture is projected along the axis that the normal follows most. On a tie z wins,
        // then x, so the slanted faces of EdgeCube get a definite side too. On the -z side, x from
        // -0.5 to 0.5 becomes u from 0 to 1; on the +z side u is mirrored, as that side is seen
        // from behind.
        const Vec3 weight = glm::abs(normal);
        if (weight.z >= weight.x && weight.z >= weight.y) return Vec2(-point.x * glm::sign(normal.z), point.y) + Half;
        if (weight.x >= weight.y) return Vec2(point.z * glm::sign(normal.x), point.y) + Half;
        return Vec2(point.x, point.z * glm::sign(normal.y)) + Half;
    }

    // The three vertex arrays grow together, so one index is good for all of them.
    int AddVertex(const Vec3& position, const Vec3& normal, const Vec2& uv) {
        mVertices.push_back(position);
        mNormals.push_back(normal);
        mUVs.push_back(uv);
        return static_cast<int>(mVertices.size()) - 1;
    }

    void AddTriangle(int a, int b, int c) { mTriangles.insert(mTriangles.end(), {a, b, c}); }

    std::vector<Vec3> mVertices;
    std::vector<Vec3> mNormals;
    std::vector<Vec2> mUVs;
    std::vector<int> mTriangles;
};

// The index wraps, so axis + 1 and axis + 2 are the two other axes: for z (2) they are x and y.
Vec3 Axis(int index) {
    Vec3 axis;
    axis[index % 3] = 1;
    return axis;
}

/// The six faces of the unit cube, each reaching `reach` from its centre.
void AddCubeFaces(Builder& builder, float reach) {
    for (int axis = 0; axis < 3; ++axis) {
        const Vec3 u = Axis(axis + 1) * reach, v = Axis(axis + 2) * reach;
        for (const float side : {-Half, Half}) {
            const Vec3 center = Axis(axis) * side;
            builder.AddFace({center - u - v, center - u + v, center + u + v, center + u - v}, center);
        }
    }
}

// The loops over `first` and `second` pick four edges along each of three axes, twelve in all, and
// with `third` the eight corners. `reach` must be the one given to AddCubeFaces, or gaps open
// between the pieces.
void AddBevels(Builder& builder, float reach) {
    for (const float first : {-1.0f, 1.0f}) {
        for (const float second : {-1.0f, 1.0f}) {
            for (int axis = 0; axis < 3; ++axis) {
                const Vec3 along = Axis(axis) * reach, u = Axis(axis + 1) * first, v = Axis(axis + 2) * second;
                // The long sides of the bevel lie on the borders of the two faces it joins. With a
                // reach of 0.45, the edge at +y and +z runs between (0.5, 0.45) and (0.45, 0.5) in
                // y and z.
                const Vec3 onU = u * Half + v * reach, onV = v * Half + u * reach;
                builder.AddFace({onU - along, onU + along, onV + along, onV - along}, u + v);
            }
            for (const float third : {-1.0f, 1.0f}) {
                const Vec3 corner(first, second, third);
                builder.AddFace({corner * Vec3(Half, reach, reach), corner * Vec3(reach, Half, reach),
                                 corner * Vec3(reach, reach, Half)},
                                corner);
            }
        }
    }
}

}  // namespace

std::shared_ptr<Mesh> Quad() {
    Builder builder;
    builder.AddFace({{-Half, -Half, 0}, {-Half, Half, 0}, {Half, Half, 0}, {Half, -Half, 0}}, {0, 0, -1});
    return builder.Finish("Quad");
}

std::shared_ptr<Mesh> Cube() {
    Builder builder;
    AddCubeFaces(builder, Half);
    return builder.Finish("Cube");
}

std::shared_ptr<Mesh> EdgeCube(float bevel) {
    // The limits keep the bevels from losing their width and the faces their size. The default of
    // 0.05 gives a reach of 0.45.
    const float reach = Half - Clamp(bevel, 0.001f, 0.49f);
    Builder builder;
    AddCubeFaces(builder, reach);
    AddBevels(builder, reach);
    return builder.Finish("EdgeCube");
}

std::shared_ptr<Mesh> Sphere(int segments) {
    segments = Clamp(segments, MinSegments, MaxSegments);
    // Half as many steps from pole to pole as around: 32 segments make 16 rings, thus 17 outline
    // points. An odd count is rounded down.
    const int rings = segments / 2;
    std::vector<Builder::OutlinePoint> outline;
    for (int ring = 0; ring <= rings; ++ring) {
        const float angle = Pi * static_cast<float>(ring) / static_cast<float>(rings);
        // The angle starts at the bottom pole. At the top, the sine of a rounded Pi is not quite
        // zero, so the radius is set to exactly 0, which puts the pole on the axis and lets
        // AddTurned leave out its flat triangles.
        const Vec2 normal(ring == rings ? 0 : std::sin(angle), -std::cos(angle));
        outline.push_back({normal * Half, normal});
    }
    Builder builder;
    builder.AddTurned(outline, segments);
    return builder.Finish("Sphere");
}

std::shared_ptr<Mesh> Cylinder(int segments) {
    segments = Clamp(segments, MinSegments, MaxSegments);
    Builder builder;
    builder.AddTurned({{{Half, -Half}, {1, 0}}, {{Half, Half}, {1, 0}}}, segments);
    // The caps are faces of their own, because their normals point along y and the side's do not.
    // Their rims use the same directions as the side, so the two meet.
    for (const float y : {-Half, Half}) {
        std::vector<Vec3> rim;
        for (int step = 0; step < segments; ++step) {
            const Vec2 point = Builder::Around(step, segments) * Half;
            rim.emplace_back(point.x, y, point.y);
        }
        builder.AddFace(std::move(rim), {0, y, 0});
    }
    return builder.Finish("Cylinder");
}

}  // namespace Engine::Primitives
