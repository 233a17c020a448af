#pragma once

#include <string>
#include <utility>
#include <vector>

#include <glm/fwd.hpp>

#include "framework/Plugins/Carvex/Color3f.h"
#include "framework/Plugins/Carvex/Tuple3d.h"
#include "framework/Plugins/Carvex/solids/Shape3D.h"

namespace Carvex {

/// A triangle mesh as it enters and leaves the library. A triangle's outward normal is (b − a) × (c − a).
class Solid : public Shape3D {
public:
    Solid() = default;
    /// Three indices make a triangle. `uvms` hold texture coordinates in x and y and a material number in z.
    /// An attribute list may be short: the vertices beyond it are white and have zero normals and uvms.
    Solid(std::vector<Point3d> vertices, std::vector<int> indices, std::vector<Color3f> colors,
          std::vector<Vector3d> normals, std::vector<Point3d> uvms);
    /// An empty solid: the library reads no files.
    Solid(const std::string& file, const Color3f& color) { loadCoordinateFile(file, color); }

    void setData(std::vector<Point3d> vertices, std::vector<int> indices, std::vector<Color3f> colors,
                 std::vector<Vector3d> normals, std::vector<Point3d> uvms);
    /// Gives every vertex the same attributes.
    void setData(std::vector<Point3d> vertices, std::vector<int> indices, const Color3f& color, const Vector3d& normal,
                 const Point3d& uvm);

    // A temporary hands its lists over, so a loop over `modeller.getUnion().getVertices()` is safe.
    const std::vector<Point3d>& getVertices() const& { return mVertices; }
    std::vector<Point3d> getVertices() && { return std::move(mVertices); }
    const std::vector<int>& getIndices() const& { return mIndices; }
    std::vector<int> getIndices() && { return std::move(mIndices); }
    const std::vector<Color3f>& getColors() const& { return mColors; }
    std::vector<Color3f> getColors() && { return std::move(mColors); }
    const std::vector<Vector3d>& getNormals() const& { return mNormals; }
    std::vector<Vector3d> getNormals() && { return std::move(mNormals); }
    const std::vector<Point3d>& getUVMs() const& { return mUvms; }
    std::vector<Point3d> getUVMs() && { return std::move(mUvms); }

    bool isEmpty() const { return mIndices.empty(); }
    /// Throws std::invalid_argument, naming the place, if an index is out of range or a position is not finite.
    void validate() const;

    /// Transforms positions as points and normals as directions, in single precision. Normals keep their new length.
    void ApplyMatrix(const glm::mat4& m);
    void translate(double dx, double dy);
    /// Turns the positions about their mean: by `dx` radians about the x axis, then by `dy` about the y axis.
    void rotate(double dx, double dy);
    /// Moves along z.
    void zoom(double dz);
    /// About the origin.
    void scale(double sx, double sy, double sz);

    /// Does nothing: the library reads no files.
    void loadCoordinateFile(const std::string& /*file*/, const Color3f& /*color*/) {}
    /// Does nothing: showing a solid is up to its user.
    void defineGeometry() {}

private:
    Point3d getMean() const;

    std::vector<int> mIndices;
    std::vector<Point3d> mVertices;
    std::vector<Color3f> mColors;
    std::vector<Vector3d> mNormals;
    std::vector<Point3d> mUvms;
};

}  // namespace Carvex
