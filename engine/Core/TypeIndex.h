#pragma once

#include <cstddef>

namespace Engine {

namespace Detail {
std::size_t NextTypeIndex();
}

/// A small number of its own for each type that asks, to index tables by. It differs from run to run.
template <class T>
std::size_t TypeIndex() {
    static const std::size_t index = Detail::NextTypeIndex();
    return index;
}

}  // namespace Engine
