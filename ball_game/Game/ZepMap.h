#pragma once

#include <string_view>
#include <vector>

#include "engine/Core/Maths.h"

namespace Zep {

/// A level's cells, one character each: '1' to '9' for a base, 'B' for a block, 'X' for a harm cell.
struct ZepMap {
    static constexpr char EmptyCell = '-';
    /// Keeps a short text from asking for a huge grid, and bounds how deeply falling items recurse.
    static constexpr int MaxSide = 1024;

    Engine::Vec2i Size;
    std::vector<char> Cells;  ///< Index x + y * width; row 0 is the bottom one.
};

inline constexpr std::string_view GridMapSplitChars = "\r\n";
inline constexpr std::string_view GridLineSplitChars = ",";

/// The first line is a header, whose number of fields is the width. The others are the rows, from the top down; a field
/// gives its first character. Without rows the map is empty. Throws only for a side longer than ZepMap::MaxSide.
ZepMap ParseMap(std::string_view text);

}  // namespace Zep
