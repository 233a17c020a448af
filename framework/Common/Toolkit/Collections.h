#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Corvand::Common {
class RandomList;
}

namespace Corvand::Common::Toolkit {

namespace Detail {
/// Draws the exchanges that shuffle `count` items.
void Shuffle(int count, int deep, RandomList* randomList, const std::function<void(int, int)>& exchange);
}  // namespace Detail

template <class T>
void SwapIt(T& a, T& b) {
    std::ranges::swap(a, b);
}

/// Shuffles the first `itemsNumber` items (all of them when that is out of range) in `deep` passes. It draws from
/// `randomList` when there is one, else from the global generator.
template <class Array>
void ShuffleArray(Array& items, int deep, RandomList* randomList = nullptr, int itemsNumber = -1) {
    const int size = static_cast<int>(std::size(items));
    const int count = itemsNumber >= 0 && itemsNumber <= size ? itemsNumber : size;
    const auto first = std::begin(items);
    Detail::Shuffle(count, deep, randomList, [first](int a, int b) { std::iter_swap(first + a, first + b); });
}

template <class T>
void ShuffleList(std::vector<T>* items, int deep, RandomList* randomList = nullptr, int itemsNumber = -1) {
    if (items) ShuffleArray(*items, deep, randomList, itemsNumber);
}

template <class T>
T RemoveLastFromList(std::vector<T>* items, std::type_identity_t<T> defaultValue) {
    if (!items || items->empty()) return defaultValue;
    T last = std::move(items->back());
    items->pop_back();
    return last;
}

/// The list form: appends to what `targetList` holds already.
template <class T>
std::vector<T> CopyTo(const std::vector<T>* sourceList, std::vector<T> targetList = {}) {
    if (sourceList) targetList.insert(targetList.end(), sourceList->begin(), sourceList->end());
    return targetList;
}

/// The array form: replaces what `targetArray` holds, in its own storage when that is large enough.
template <class T>
std::vector<T>& CopyTo(std::span<const std::type_identity_t<T>> sourceArray, std::vector<T>& targetArray) {
    if (sourceArray.data() != targetArray.data()) {
        targetArray.assign(sourceArray.begin(), sourceArray.end());
    } else {
        targetArray.resize(sourceArray.size());
    }
    return targetArray;
}

/// Inserts `size` default values before `at`, or at the end when `at` is out of range.
template <class T>
std::vector<T> InsertToArray(std::vector<T> array, int size, int at) {
    if (size < 1) return array;
    array.insert(at >= 0 && at < std::ssize(array) ? array.begin() + at : array.end(), size, T{});
    return array;
}

/// Deletes up to `size` elements from `at` on; a negative `at` means the last element.
template <class T>
std::vector<T> DeleteFromArray(std::vector<T> array, int size, int at) {
    const std::ptrdiff_t length = std::ssize(array);
    const std::ptrdiff_t first = at < 0 ? length - 1 : at;
    if (size < 1 || first < 0 || first >= length) return array;
    array.erase(array.begin() + first, array.begin() + std::min(first + size, length));
    return array;
}

/// True for an empty pointer, handle or optional; false for every plain value.
template <class T>
bool IsNull(const T& value) {
    if constexpr (std::is_pointer_v<T> || std::is_null_pointer_v<T> || requires { value.operator->(); }) {
        return !value;
    } else {
        return false;
    }
}

/// Also true for an empty text and for a value equal to its type's default.
template <class T>
bool IsNullOrEmpty(const T& value) {
    if constexpr (std::is_convertible_v<T, std::string_view>) {
        return IsNull(value) || std::string_view(value).empty();
    } else if constexpr (requires { value.has_value(); }) {
        return !value || IsNullOrEmpty(*value);
    } else {
        return IsNull(value) || value == T{};
    }
}

}  // namespace Corvand::Common::Toolkit
