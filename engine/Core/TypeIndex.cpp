/*
 * Hands out 0, 1, 2 and so on, one per call.
 */
#include "engine/Core/TypeIndex.h"

namespace Engine {

std::size_t Detail::NextTypeIndex() {
    static std::size_t count = 0;
    return count++;
}

}  // namespace Engine
