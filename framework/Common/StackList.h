#pragma once

#include <utility>
#include <vector>

#include "framework/Common/Toolkit/Collections.h"

namespace Corvand::Common {

/// A list used as a stack: its top is the last element.
template <class T>
class StackList : public std::vector<T> {
public:
    using std::vector<T>::vector;

    void Push(T item) { this->push_back(std::move(item)); }
    /// An empty stack gives T's default value.
    T Pop() { return Toolkit::RemoveLastFromList<T>(this, T{}); }
};

}  // namespace Corvand::Common
