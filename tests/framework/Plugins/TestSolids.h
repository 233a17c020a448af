#pragma once

#include <random>
#include <string>
#include <vector>

#include "framework/Plugins/Carvex/BooleanModeller.h"
#include "framework/Visuals/Procedural/ShapeSettings.h"

namespace TestSolids {

Carvex::Solid Make(const Corvand::Visuals::ShapeSettings& settings);
/// Twelve triangles between two corners, without attributes.
Carvex::Solid Box(const Carvex::Point3d& low, const Carvex::Point3d& high);

double Volume(const Carvex::Solid& solid);
double Area(const Carvex::Solid& solid);
/// How much area is missing from a closed surface. Unlike pairing up edges, this allows a vertex on another's edge.
double Leak(const Carvex::Solid& solid);

struct Pair {
    Carvex::Solid A;
    Carvex::Solid B;
};

/// The worst relative miss among the three results: of being closed, and of the volumes adding up. It is 1 if a
/// result holds a sample point that it should not, or lacks one.
double BooleanError(const Pair& pair);

/// A kind of operand pair that is hard in a way of its own.
struct Family {
    std::string Name;
    Pair (*Draw)(std::mt19937& random);
};

const std::vector<Family>& Families();

}  // namespace TestSolids
