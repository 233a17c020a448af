#pragma once

#include <vector>

#include "framework/Plugins/Carvex/Object3D.h"
#include "framework/Plugins/Carvex/solids/Solid.h"

namespace Carvex {

/// Boolean operations on two solids, each a closed surface wound outwards, or empty.
///
///     BooleanModeller modeller(box, sphere);
///     Solid hollowed = modeller.getDifference();
///
/// The constructor does the work: it splits each solid's faces along the other's surface and classifies every piece.
/// The results only pick pieces, and may be asked for in any order and any number of times. They enclose their
/// volume, but are not welded: along a cut each solid keeps vertices of its own, with its own attributes.
///
/// Where the two surfaces lie within rounding of each other and the results would have holes, the second solid is
/// grown by up to 1/100,000 of the largest coordinate. Exactly coplanar faces need no such help.
///
/// Tolerances are relative to the largest coordinate, so a model far from the origin loses its small features: keep
/// the solids within about a hundred times their size of the origin (at a thousand times, a few pairs in a hundred
/// come out with holes).
class BooleanModeller {
public:
    /// Throws std::invalid_argument if an index is out of range or a coordinate is not finite.
    BooleanModeller(const Solid& solid1, const Solid& solid2);

    /// Classified objects cannot be cloned, so this throws std::logic_error unless both solids were empty.
    BooleanModeller Clone() const;

    Solid getUnion() const;
    Solid getIntersection() const;
    /// The first solid without the second.
    Solid getDifference();

    /// Every face of both solids, uncut.
    static Solid ComposeSolidByMerge(const Solid& solid1, const Solid& solid2);

private:
    struct Composition;

    BooleanModeller() = default;
    /// Only builds the objects.
    BooleanModeller(const Solid& solid1, const Solid& solid2, double scale);

    /// Returns the leak of the results.
    double splitAndClassify();
    /// The first object's faces of status 1 or 2, and the second's of status 3; normals are negated on those of the
    /// second's faces that have `faceInvertStatus`.
    Solid composeSolid(int faceStatus1, int faceStatus2, int faceStatus3, int faceInvertStatus) const;
    static void groupObjectComponents(const Object3D& object, Composition& result, int faceStatus1, int faceStatus2,
                                      int faceStatusInverted);

    Object3D mObject1;
    Object3D mObject2;
    double mScale = 1;  ///< From the solids' units to the objects'.
};

}  // namespace Carvex
