/*
 * Numbers layer names in the order of their first Add; the entries of mNames below mCount are the
 * ones in use.
 */
#include "engine/Scene/Layers.h"

#include <fmt/format.h>

#include "engine/Core/Error.h"

namespace Engine {

int LayerTable::Add(std::string_view name) {
    // Precedes the capacity check, so a known name still gets its number when the table is full.
    if (const std::optional<int> known = Find(name)) return *known;
    if (mCount == Capacity)
        throw Error(fmt::format("no room for the layer '{}'; there are {} at most", name, Capacity));
    mNames[mCount] = name;
    return mCount++;
}

std::optional<int> LayerTable::Find(std::string_view name) const {
    for (int layer = 0; layer < mCount; ++layer) {
        if (mNames[layer] == name) return layer;
    }
    return std::nullopt;
}

int LayerTable::Get(std::string_view name) const {
    if (const std::optional<int> layer = Find(name)) return *layer;
    // Lists only the used entries.
    throw Error(fmt::format("there is no layer '{}'; there are {}", name,
                            fmt::join(mNames.begin(), mNames.begin() + mCount, ", ")));
}

}  // namespace Engine
