#pragma once

#include <memory>
#include <vector>

#include "engine/Core/TypeIndex.h"

namespace Engine {

/// Owns at most one value of each type, found in constant time. Values are destroyed in the reverse order of making.
class TypeMap {
public:
    TypeMap() = default;
    TypeMap(const TypeMap&) = delete;
    TypeMap& operator=(const TypeMap&) = delete;
    ~TypeMap() { Clear(); }

    template <class T>
    T* Find() const {
        const std::size_t index = TypeIndex<T>();
        return index < mValues.size() ? static_cast<T*>(mValues[index].get()) : nullptr;
    }

    template <class T, class... Arguments>
    T& Emplace(Arguments&&... arguments) {
        const std::shared_ptr<T> value = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        Store(TypeIndex<T>(), value);
        return *value;
    }

    void Clear();

private:
    void Store(std::size_t index, std::shared_ptr<void> value);

    std::vector<std::shared_ptr<void>> mValues;
    std::vector<std::size_t> mOrder;
};

}  // namespace Engine
