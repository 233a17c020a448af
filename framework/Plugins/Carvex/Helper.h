#pragma once

#include <algorithm>
#include <random>
#include <vector>

namespace Carvex::Helper {

/// The library's generator. Its seed is fixed, so a run can be repeated.
inline std::minstd_rand& rnd() {
    thread_local std::minstd_rand generator;
    return generator;
}

/// Uniform in [0, 1).
inline double random() {
    return static_cast<double>(rnd()() - std::minstd_rand::min()) / std::minstd_rand::max();
}

template <class T>
void fill(std::vector<T>& array, const T& value) {
    std::fill(array.begin(), array.end(), value);
}

}  // namespace Carvex::Helper
