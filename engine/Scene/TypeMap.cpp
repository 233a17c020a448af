/*
 * Stores values in slots by type index and records the order of their making, which Clear follows
 * backwards.
 */
#include "engine/Scene/TypeMap.h"

#include "engine/Core/Error.h"

namespace Engine {

void TypeMap::Clear() {
    while (!mOrder.empty()) {
        // Taken out before it is destroyed, so a destructor that looks in the map finds its own
        // slot empty.
        const std::shared_ptr<void> last = std::move(mValues[mOrder.back()]);
        mOrder.pop_back();
    }
}

void TypeMap::Store(std::size_t index, std::shared_ptr<void> value) {
    if (index >= mValues.size()) mValues.resize(index + 1);
    if (mValues[index]) throw Error("TypeMap: a value of this type is there already");
    mValues[index] = std::move(value);
    mOrder.push_back(index);
}

}  // namespace Engine
