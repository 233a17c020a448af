/*
 * Turns a level's text into a grid of characters. The text is cut into lines, and then each row
 * into fields, with the same splitting helper.
 */
#include "ball_game/Game/ZepMap.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Core/Error.h"

namespace Zep {
namespace {

/// Empty parts too.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0; start <= text.size();) {
        // The end of the text closes the last part, so "a,,b" gives three parts and an empty text
        // gives one empty part.
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

}  // namespace

ZepMap ParseMap(std::string_view text) {
    std::vector<std::string_view> lines = Split(text, GridMapSplitChars);
    // "\r\n" counts as two separators and leaves an empty part between them; blank lines go too,
    // so neither adds to the height.
    std::erase(lines, std::string_view());
    if (lines.size() < 2) return {};

    const std::size_t width = Split(lines.front(), GridLineSplitChars).size();
    const std::size_t height = lines.size() - 1;
    if (std::max(width, height) > ZepMap::MaxSide) {
        throw Engine::Error(
            fmt::format("ParseMap: The map is {} x {}; a side may have {} cells", width, height, ZepMap::MaxSide));
    }

    ZepMap map{Engine::Vec2i(width, height), std::vector(width * height, ZepMap::EmptyCell)};
    for (std::size_t y = 0; y < height; ++y) {
        // With three rows, y = 0 reads lines[3], the last line, and y = 2 reads lines[1], just
        // below the header.
        const std::vector<std::string_view> fields = Split(lines[height - y], GridLineSplitChars);
        for (std::size_t x = 0; x < std::min(width, fields.size()); ++x) {
            if (!fields[x].empty()) map.Cells[x + y * width] = fields[x].front();
        }
    }
    return map;
}

}  // namespace Zep
