#include "framework/Plugins/Carvex/VertexGrid.h"

#include <algorithm>

namespace Carvex {
namespace {

/// Cells are about 100 tolerances wide, so a search seldom has to look into a second one.
constexpr double CellsPerUnit = 1024;

int64_t cellOf(double coordinate) {
    // The shift makes truncation round down, and its half puts round coordinates in the middle of a cell.
    constexpr double Range = 1LL << 40;
    return static_cast<int64_t>(std::clamp(coordinate * CellsPerUnit, -Range, Range) + (Range + 0.5));
}

uint64_t hashOfCell(int64_t x, int64_t y, int64_t z) {
    return HashIndex::mix(HashIndex::mix(HashIndex::mix(0, x), y), z);
}

}  // namespace

Vertex* VertexGrid::find(const Vertex& vertex) {
    constexpr double Reach = Vertex::TOL;
    const auto isEqual = [&](int index) { return mVertices[index].equals(vertex); };
    int first = HashIndex::None;
    for (int64_t x = cellOf(vertex.x - Reach); x <= cellOf(vertex.x + Reach); ++x) {
        for (int64_t y = cellOf(vertex.y - Reach); y <= cellOf(vertex.y + Reach); ++y) {
            for (int64_t z = cellOf(vertex.z - Reach); z <= cellOf(vertex.z + Reach); ++z) {
                const int found = mCells.findFirst(hashOfCell(x, y, z), isEqual);
                if (found != HashIndex::None && (first == HashIndex::None || found < first)) first = found;
            }
        }
    }
    return first == HashIndex::None ? nullptr : &mVertices[first];
}

Vertex& VertexGrid::append(const Vertex& vertex) {
    mCells.add(hashOfCell(cellOf(vertex.x), cellOf(vertex.y), cellOf(vertex.z)));
    return mVertices.emplace_back(vertex);
}

}  // namespace Carvex
