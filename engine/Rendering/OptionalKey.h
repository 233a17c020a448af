#pragma once

#include "engine/Scene/Codec.h"

namespace Engine {

/// The value under a key of an asset's data, or `fallback` when the key is absent.
template <class T>
T ReadOr(const DataNode& map, std::string_view key, T fallback, const FieldReader& reader) {
    if (const DataNode* node = map.Find(key)) ReadValue(*node, fallback, reader);
    return fallback;
}

}  // namespace Engine
