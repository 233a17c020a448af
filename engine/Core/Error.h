#pragma once

#include <stdexcept>

namespace Engine {

/// The general exception, for programming and data errors. Its message names the place.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Engine
