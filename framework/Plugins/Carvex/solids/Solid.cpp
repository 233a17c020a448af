/*
 * Stores a mesh as parallel lists and moves its positions about in place. Both forms of setData
 * replace all five lists without checking them; validate is the separate step that does. The
 * transformations leave the indices alone, and ApplyMatrix is the one that also changes normals.
 */
#include "framework/Plugins/Carvex/solids/Solid.h"

#include <stdexcept>

#include <fmt/core.h>
#include <glm/mat4x4.hpp>

#include "framework/Plugins/Carvex/Helper.h"

namespace Carvex {
namespace {

template <class T>
std::vector<T> repeated(const T& value, size_t count) {
    std::vector<T> values(count);
    Helper::fill(values, value);
    return values;
}

/// `w` is 1 for a point and 0 for a direction.
Tuple3d transformed(const glm::mat4& m, const Tuple3d& t, float w) {
    // The matrix is in floats, so the coordinates are rounded to single precision here.
    const glm::vec4 result = m * glm::vec4(t.x, t.y, t.z, w);
    return {result.x, result.y, result.z};
}

}  // namespace

Solid::Solid(std::vector<Point3d> vertices, std::vector<int> indices, std::vector<Color3f> colors,
             std::vector<Vector3d> normals, std::vector<Point3d> uvms) {
    setData(std::move(vertices), std::move(indices), std::move(colors), std::move(normals), std::move(uvms));
}

void Solid::setData(std::vector<Point3d> vertices, std::vector<int> indices, std::vector<Color3f> colors,
                    std::vector<Vector3d> normals, std::vector<Point3d> uvms) {
    mVertices = std::move(vertices);
    mIndices = std::move(indices);
    mColors = std::move(colors);
    mNormals = std::move(normals);
    mUvms = std::move(uvms);
}

void Solid::setData(std::vector<Point3d> vertices, std::vector<int> indices, const Color3f& color,
                    const Vector3d& normal, const Point3d& uvm) {
    // Read before the call, because the arguments may be evaluated in any order and the move can
    // empty the list first.
    const size_t count = vertices.size();
    setData(std::move(vertices), std::move(indices), repeated(color, count), repeated(normal, count),
            repeated(uvm, count));
}

void Solid::validate() const {
    for (size_t i = 0; i < mVertices.size(); ++i) {
        const Point3d& p = mVertices[i];
        if (std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) continue;
        throw std::invalid_argument(fmt::format("Solid: vertex {} is not finite: {}", i, p.toString()));
    }
    for (size_t i = 0; i < mIndices.size(); ++i) {
        // The test for negative values must come first: the cast would turn −1 into a huge number
        // and hide it from the lower bound.
        if (mIndices[i] >= 0 && static_cast<size_t>(mIndices[i]) < mVertices.size()) continue;
        throw std::invalid_argument(
            fmt::format("Solid: index {} is {}, but there are {} vertices", i, mIndices[i], mVertices.size()));
    }
}

void Solid::ApplyMatrix(const glm::mat4& m) {
    // Multiplying by the identity would still round every position to a float.
    if (m == glm::mat4(1)) return;
    for (Point3d& vertex : mVertices) vertex = Point3d(transformed(m, vertex, 1));
    // With w = 0 the matrix's translation does not reach the normals.
    for (Vector3d& normal : mNormals) normal = Vector3d(transformed(m, normal, 0));
}

void Solid::translate(double dx, double dy) {
    for (Point3d& vertex : mVertices) vertex.add({dx, dy, 0});
}

void Solid::rotate(double dx, double dy) {
    if ((dx == 0 && dy == 0) || mVertices.empty()) return;
    const Point3d mean = getMean();
    const double cosX = std::cos(dx), sinX = std::sin(dx), cosY = std::cos(dy), sinY = std::sin(dy);
    for (Point3d& vertex : mVertices) {
        // Turning the offset from the mean, not the position itself, keeps the solid where it is.
        Vector3d v = vertex - mean;
        v = {v.x, cosX * v.y - sinX * v.z, sinX * v.y + cosX * v.z};
        // Works on the result of the first turn, so the order matters: with both angles π / 2, (0,
        // 1, 0) becomes (0, 0, 1) and then (1, 0, 0).
        v = {cosY * v.x + sinY * v.z, v.y, cosY * v.z - sinY * v.x};
        vertex = mean + v;
    }
}

void Solid::zoom(double dz) {
    for (Point3d& vertex : mVertices) vertex.z += dz;
}

void Solid::scale(double sx, double sy, double sz) {
    for (Point3d& vertex : mVertices) vertex = {vertex.x * sx, vertex.y * sy, vertex.z * sz};
}

Point3d Solid::getMean() const {
    Point3d sum;
    for (const Point3d& vertex : mVertices) sum.add(vertex);
    // Needs at least one vertex, which rotate ensures before it calls this.
    return sum.scale(1.0 / static_cast<double>(mVertices.size()));
}

}  // namespace Carvex
