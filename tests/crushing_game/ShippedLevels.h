#pragma once

#include <string>
#include <vector>

namespace Testing {

/// The crushing game's levels in their order, as `LevelNames` in its world file gives them. Read from the file alone,
/// so that tests can be listed by it before any scene exists.
const std::vector<std::string>& ShippedLevelNames();
int ShippedLevelCount();

}  // namespace Testing
