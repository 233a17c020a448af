#pragma once

#include <type_traits>
#include <utility>

namespace Engine {

/// Gives a variable a value until the end of the scope, however the scope is left.
template <class T>
class ScopedValue {
public:
    ScopedValue(T& variable, std::type_identity_t<T> value)
        : mVariable(variable), mPrevious(std::exchange(variable, std::move(value))) {}
    ~ScopedValue() { mVariable = std::move(mPrevious); }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    T& mVariable;
    T mPrevious;
};

}  // namespace Engine
