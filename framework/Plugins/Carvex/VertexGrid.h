#pragma once

#include "framework/Plugins/Carvex/HashIndex.h"
#include "framework/Plugins/Carvex/Vertex.h"

namespace Carvex {

/// A list of vertices with a hash grid over their positions.
class VertexGrid {
public:
    explicit VertexGrid(size_t expectedCount = 0) : mCells(expectedCount) {}

    const VertexStore& getVertices() const { return mVertices; }

    /// The first vertex of the list that equals this one, or null.
    Vertex* find(const Vertex& vertex);
    Vertex& append(const Vertex& vertex);

private:
    VertexStore mVertices;
    HashIndex mCells;
};

}  // namespace Carvex
