#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "framework/Plugins/Carvex/Face.h"

namespace Carvex {

/// A fixed list of faces with a bounding-volume tree over them.
class FaceTree {
public:
    FaceTree() = default;
    explicit FaceTree(std::vector<Face> faces);

    /// Fills `found` with the faces whose bounds overlap `bound`, in list order.
    void findOverlapping(const Bound& bound, std::vector<const Face*>& found) const;

    /// Calls `visit(Face&)` for every face that a ray may meet, roughly the nearest first. `visit` returns how far
    /// along the ray, in lengths of `direction`, faces still matter.
    template <class Visitor>
    void forEachAlong(const Point3d& origin, const Vector3d& direction, Visitor visit) {
        if (mNodes.empty()) return;
        Ray ray(origin, direction);
        walk(mNodes.front(), ray, visit);
    }

private:
    static constexpr int Width = 4;
    using Lanes = std::array<double, Width>;

    /// The boxes of a node's children lie side by side, so that one pass over the lanes tests them all.
    struct Node {
        Lanes limits[2][3];                ///< [lower, upper][axis]. An unused lane holds an empty box.
        std::array<int, Width> first;      ///< The child's node, or its first place in mOrder if it is a leaf.
        std::array<int, Width> faceCount;  ///< 0 unless the child is a leaf.
    };

    struct Ray {
        Ray(const Point3d& start, const Vector3d& direction);

        double origin[3];
        double inverseDirection[3];
        int nearSide[3];  ///< 0 where the ray enters a box through its lower limit, else 1.
        double reach = HUGE_VAL;
    };

    Bound build(std::span<const uint64_t> keys, const uint64_t* firstKey);
    void collect(const Node& node, const Bound& bound, std::vector<const Face*>& found) const;
    /// How far along the ray it enters each child's box; infinite where it misses.
    static Lanes entryDistances(const Node& node, const Ray& ray);

    template <class Visitor>
    void walk(const Node& node, Ray& ray, Visitor& visit) {
        for (Lanes entries = entryDistances(node, ray);;) {
            const auto lane = std::ranges::min_element(entries) - entries.begin();
            if (entries[lane] == HUGE_VAL || entries[lane] > ray.reach) return;
            entries[lane] = HUGE_VAL;

            if (node.faceCount[lane] == 0) walk(mNodes[node.first[lane]], ray, visit);
            for (int i = 0; i < node.faceCount[lane]; ++i) ray.reach = visit(mFaces[mOrder[node.first[lane] + i]]);
        }
    }

    std::vector<Face> mFaces;
    std::vector<int> mOrder;  ///< Indices of the faces, leaf by leaf.
    std::vector<Node> mNodes;
};

}  // namespace Carvex
