/*
 * Finds the faces near a box or along a ray without visiting them all, through a tree with four
 * children per node. Construction sorts the faces along a space-filling curve, then cuts the
 * sorted keys recursively into nodes. The faces themselves stay in their given order; leaves refer
 * to runs of a separate order array. Box queries descend through each child that they touch, while
 * ray queries get the entry distances of four children at once.
 */
#include "framework/Plugins/Carvex/FaceTree.h"

#include <algorithm>
#include <bit>
#include <numeric>
#include <utility>

namespace Carvex {
namespace {

constexpr size_t MaxLeafSize = 4;

/// Boxes are widened by this, so that neither the tolerance nor rounding lets a query slip past a face.
constexpr double Padding = 100 * PlaneTolerance;

// A face's key holds its index in the lower half and, in the upper, its place on a Z-order curve through the model.
// Sorted keys are thus sorted by octant, then by octant within that, and so on: the tree can be read off them.
using Keys = std::span<const uint64_t>;
constexpr int BitsPerAxis = 10;
constexpr int CodeShift = 32;

/// Moves bit n of a 10-bit number to bit 3n.
uint64_t spreadBits(uint64_t bits) {
    // Each step doubles the gaps between ever smaller groups of bits, and the mask drops the stale
    // copies. For example, 3 (binary 11) becomes 9 (binary 1001).
    bits = (bits | bits << 16) & 0x030000FF;
    bits = (bits | bits << 8) & 0x0300F00F;
    bits = (bits | bits << 4) & 0x030C30C3;
    return (bits | bits << 2) & 0x09249249;
}

// Three stable passes, lowest digit first, sort the 30 bits of the code. The indices below it are
// not compared: keys arrive in index order, and stability keeps that order among equal codes, so
// the whole keys end up sorted, as divide needs.
void radixSortByCode(std::vector<uint64_t>& keys) {
    constexpr size_t DigitCount = 1 << BitsPerAxis;
    std::vector<uint64_t> sorted(keys.size());
    for (int shift = CodeShift; shift < CodeShift + 3 * BitsPerAxis; shift += BitsPerAxis) {
        std::array<uint32_t, DigitCount> starts{};
        for (uint64_t key : keys) ++starts[(key >> shift) % DigitCount];
        // Turns counts into first positions: 2, 0, 3 becomes 0, 2, 2.
        std::exclusive_scan(starts.begin(), starts.end(), starts.begin(), 0u);
        for (uint64_t key : keys) sorted[starts[(key >> shift) % DigitCount]++] = key;
        keys.swap(sorted);
    }
}

std::vector<uint64_t> sortedKeys(const std::vector<Face>& faces) {
    Bound centres;
    for (const Face& face : faces) centres.checkVertex(face.getCentroid());
    const Vector3d size = centres.getMax() - centres.getMin();
    // One scale for all axes keeps the cells cubic and the largest cell number at 1023, which fits
    // 10 bits. The tolerance keeps the divisor above zero when all centres coincide.
    const double cellsPerUnit = ((1 << BitsPerAxis) - 1) / std::max({size.x, size.y, size.z, PlaneTolerance});
    const auto bitsOf = [](double cell) { return cell > 0 ? spreadBits(static_cast<int>(cell)) : 0; };

    std::vector<uint64_t> keys(faces.size());
    for (size_t index = 0; index < faces.size(); ++index) {
        const Vector3d cell = (faces[index].getCentroid() - centres.getMin()) * cellsPerUnit;
        // Cell (1, 0, 1) has the code binary 101, so face 7 there gets the key 5 · 2^32 + 7.
        keys[index] = (bitsOf(cell.x) << 2 | bitsOf(cell.y) << 1 | bitsOf(cell.z)) << CodeShift | index;
    }
    radixSortByCode(keys);
    return keys;
}

/// Parts sorted keys at the highest bit in which they differ, which also bounds the tree's depth. What fits into a
/// leaf stays whole.
std::pair<Keys, Keys> divide(Keys keys) {
    if (keys.size() <= MaxLeafSize) return {keys, {}};
    // The index makes every key distinct, so this bit exists and neither part is empty. Keys 2, 3,
    // 5, 6, 7 differ at most in bit 4 (2 ^ 7 = 5) and part into 2, 3 and 5, 6, 7.
    const uint64_t bit = std::bit_floor(keys.front() ^ keys.back());
    const size_t count =
        std::ranges::partition_point(keys, [bit](uint64_t key) { return !(key & bit); }) - keys.begin();
    return {keys.first(count), keys.subspan(count)};
}

}  // namespace

FaceTree::FaceTree(std::vector<Face> faces) : mFaces(std::move(faces)) {
    // Without faces there is no root, which queries must check for.
    if (mFaces.empty()) return;
    const std::vector<uint64_t> keys = sortedKeys(mFaces);
    mOrder.reserve(keys.size());
    for (uint64_t key : keys) mOrder.push_back(static_cast<int>(key % (1ULL << CodeShift)));
    mNodes.reserve(mFaces.size() / MaxLeafSize);
    build(keys, keys.data());
}

// Dividing twice yields up to four children. The returned box is unpadded, so padding does not add
// up from level to level.
Bound FaceTree::build(Keys keys, const uint64_t* firstKey) {
    const auto [left, right] = divide(keys);
    const auto [a, b] = divide(left);
    const auto [c, d] = divide(right);
    const Keys children[Width] = {a, b, c, d};

    // Recursion appends to the node array and may move it, so the node is filled in a local copy
    // and stored by index at the end.
    const size_t nodeIndex = mNodes.size();
    mNodes.emplace_back();
    Node node{};
    Bound whole;
    for (int lane = 0; lane < Width; ++lane) {
        const Keys child = children[lane];
        Bound bound;
        if (child.size() > MaxLeafSize) {
            // The child's build appends its own node first, so the current size is its index.
            node.first[lane] = static_cast<int>(mNodes.size());
            bound = build(child, firstKey);
        } else if (!child.empty()) {
            // Keys and the order array run in parallel, so an offset into one serves for the
            // other.
            node.first[lane] = static_cast<int>(child.data() - firstKey);
            node.faceCount[lane] = static_cast<int>(child.size());
            for (int face : std::span(mOrder).subspan(node.first[lane], child.size())) {
                for (const Vertex* vertex : mFaces[face].getVertices()) bound.checkVertex(vertex->getPosition());
            }
        }
        // An empty child gets limits of +∞ below and −∞ above, which no finite box overlaps. This
        // matters because its zero count and zero link would otherwise read as the root.
        for (int axis = 0; axis < 3; ++axis) {
            node.limits[0][axis][lane] = bound.getMin()[axis] - Padding;
            node.limits[1][axis][lane] = bound.getMax()[axis] + Padding;
        }
        // An empty box's infinite corners would stretch the whole box without end.
        if (child.empty()) continue;
        whole.checkVertex(bound.getMin());
        whole.checkVertex(bound.getMax());
    }
    mNodes[nodeIndex] = node;
    return whole;
}

void FaceTree::findOverlapping(const Bound& bound, std::vector<const Face*>& found) const {
    found.clear();
    if (!mNodes.empty()) collect(mNodes.front(), bound, found);
    // Sorting by address restores the faces' original order, so results do not depend on the
    // tree's layout.
    std::ranges::sort(found);
}

void FaceTree::collect(const Node& node, const Bound& bound, std::vector<const Face*>& found) const {
    const auto& [lower, upper] = node.limits;
    for (int lane = 0; lane < Width; ++lane) {
        if (lower[0][lane] > bound.xMax || upper[0][lane] < bound.xMin || lower[1][lane] > bound.yMax ||
            upper[1][lane] < bound.yMin || lower[2][lane] > bound.zMax || upper[2][lane] < bound.zMin) {
            continue;
        }
        // A count of zero marks an inner node, whose link is a node index rather than a place in
        // the order array.
        if (node.faceCount[lane] == 0) collect(mNodes[node.first[lane]], bound, found);
        for (int i = 0; i < node.faceCount[lane]; ++i) {
            const Face& face = mFaces[mOrder[node.first[lane] + i]];
            if (face.getBound().overlap(bound)) found.push_back(&face);
        }
    }
}

FaceTree::Ray::Ray(const Point3d& start, const Vector3d& direction) {
    for (int axis = 0; axis < 3; ++axis) {
        origin[axis] = start[axis];
        // A finite inverse keeps 0 · ∞ out of the box test.
        inverseDirection[axis] = 1 / std::copysign(std::max(std::abs(direction[axis]), 1e-100), direction[axis]);
        // Moving down an axis, a ray meets the upper limit first, so this picks index 1 of the
        // limits.
        nearSide[axis] = inverseDirection[axis] < 0;
    }
}

// A ray is inside a box from its last entry to its first exit over the three axes. Entering at 2,
// 3 and 0 and leaving at 6, 5 and 9 gives 3, as 3 ≤ 5. Entries start at 0, so an origin inside
// yields 0 and a box behind the ray yields infinity, as a miss does.
FaceTree::Lanes FaceTree::entryDistances(const Node& node, const Ray& ray) {
    Lanes entries{};
    Lanes exits{HUGE_VAL, HUGE_VAL, HUGE_VAL, HUGE_VAL};
    for (int axis = 0; axis < 3; ++axis) {
        const Lanes& nearLimits = node.limits[ray.nearSide[axis]][axis];
        const Lanes& farLimits = node.limits[1 - ray.nearSide[axis]][axis];
        for (int lane = 0; lane < Width; ++lane) {
            entries[lane] = std::max(entries[lane], (nearLimits[lane] - ray.origin[axis]) * ray.inverseDirection[axis]);
            exits[lane] = std::min(exits[lane], (farLimits[lane] - ray.origin[axis]) * ray.inverseDirection[axis]);
        }
    }
    for (int lane = 0; lane < Width; ++lane) entries[lane] = entries[lane] <= exits[lane] ? entries[lane] : HUGE_VAL;
    return entries;
}

}  // namespace Carvex
