#include "framework/Plugins/Carvex/Leak.h"

namespace Carvex {
namespace {

/// Flows without sources: as much enters a closed surface as leaves it, so what is left over went through a hole.
struct Flux {
    Vector3d uniform;
    Vector3d straining;  ///< Shows holes on opposite sides, which cancel in a uniform flow.

    /// `p` is the centre of the area, in units of the model's size.
    void add(const Vector3d& area, const Vector3d& p) {
        uniform.add(area);
        straining.add({area.x * p.x - area.y * p.y, area.y * p.y - area.z * p.z, area.dot({p.y, p.z, p.x})});
    }
};

}  // namespace

// If the intersection is closed and both objects agree on where they coincide, union and difference are closed too.
double measureLeak(const Object3D& object1, const Object3D& object2) {
    if (object1.getNumFaces() == 0 || object2.getNumFaces() == 0) return 0;
    const Point3d corner = object1.getBound().getMin();
    const double size = corner.distance(object1.getBound().getMax());

    Flux intersection;
    double unmatchedSame = 0, unmatchedOpposite = 0;
    for (const Object3D* object : {&object1, &object2}) {
        const bool isFirst = object == &object1;
        for (const Face& face : object->getFaces()) {
            if (face.status == Face::OUTSIDE) continue;
            const double area = face.getArea();
            if (face.status == Face::SAME) unmatchedSame += isFirst ? area : -area;
            if (face.status == Face::OPPOSITE) unmatchedOpposite += isFirst ? area : -area;
            if (face.status == Face::INSIDE || (face.status == Face::SAME && isFirst)) {
                intersection.add(face.getNormal() * area, (face.getCentroid() - corner) * (1 / size));
            }
        }
    }
    const double holes = intersection.uniform.length() + intersection.straining.length();
    return (holes + std::abs(unmatchedSame) + std::abs(unmatchedOpposite)) / (4 * size);
}

}  // namespace Carvex
